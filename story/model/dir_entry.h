#pragma once

#include <string>
#include <utility>

#include "story/model/list_item.h"

namespace story {

// The name of a file or a directory in the file dialog's lists.
class DirEntry : public ListItem {
public:
    explicit DirEntry(std::string name) : name(std::move(name)) {}

    std::string_view nameOf() const override { return "DirEntry"; }
    bool isEqual(const Object& other) const override { return name == nameIn(other); }
    void printOn(std::ostream& /*out*/) const override {}
    bool isLessThan(const Object& other) const override { return name < nameIn(other); }
    std::string shortText() const override { return name; }

private:
    static const std::string& nameIn(const Object& other) {
        return dynamic_cast<const DirEntry&>(other).name;
    }

    std::string name;
};

}  // namespace story
