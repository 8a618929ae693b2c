#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

namespace story {

// What every item of a container can say about itself.
class Object {
public:
    using Action = std::function<void(const Object&)>;
    using Test = std::function<bool(const Object&)>;

    virtual ~Object() = default;

    virtual int isA() const = 0;
    virtual std::string_view nameOf() const = 0;
    virtual unsigned hashValue() const = 0;
    virtual bool isEqual(const Object& other) const = 0;
    virtual bool isSortable() const { return false; }
    virtual bool isAssociation() const { return false; }
    virtual void printOn(std::ostream& out) const = 0;

    // An item that holds no others visits only itself.
    virtual void forEach(const Action& action) const { action(*this); }
    virtual const Object* firstThat(const Test& test) const { return test(*this) ? this : nullptr; }
    virtual const Object* lastThat(const Test& test) const { return firstThat(test); }
};

// An item that has a place among others of its own class.
class Sortable : public Object {
public:
    bool isSortable() const override { return true; }
    virtual bool isLessThan(const Object& other) const = 0;
};

}  // namespace story
