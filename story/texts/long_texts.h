#pragma once

#include <span>
#include <string_view>

// The texts that the user scrolls through, line by line: two for the Help menu and two for the about box.
namespace story {

extern const std::span<const std::string_view> helpText;
extern const std::span<const std::string_view> hintsText;
extern const std::span<const std::string_view> contactText;
extern const std::span<const std::string_view> warrantyText;

}  // namespace story
