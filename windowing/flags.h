#pragma once

#include <type_traits>

namespace windowing {

// Set to true for each enum whose enumerators are single bits, so that they combine with |.
template <typename Enum>
constexpr bool isFlagEnum = false;

// A set of the bits of one enum.
template <typename Enum>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(Enum bit) : bits(static_cast<unsigned>(bit)) {}

    // Whether any of the given bits is set.
    constexpr bool has(Flags other) const { return (bits & other.bits) != 0; }

    constexpr void set(Flags other, bool enable = true) {
        bits = enable ? bits | other.bits : bits & ~other.bits;
    }
    constexpr void clear(Flags other) { set(other, false); }

    constexpr Flags operator|(Flags other) const { return other |= *this; }
    constexpr Flags& operator|=(Flags other) {
        set(other);
        return *this;
    }

    constexpr bool operator==(const Flags&) const = default;

private:
    unsigned bits = 0;
};

template <typename Enum, typename = std::enable_if_t<isFlagEnum<Enum>>>
constexpr Flags<Enum> operator|(Enum a, Enum b) {
    return Flags<Enum>(a) | b;
}

}  // namespace windowing
