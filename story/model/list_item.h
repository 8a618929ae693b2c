#pragma once

#include <string>

#include "story/model/object.h"

namespace story {

// Anything that a pick list can show. An item that lacks one of the two texts gives an empty one.
class ListItem : public Sortable {
public:
    int isA() const override { return listItemClass; }
    unsigned hashValue() const override { return 0; }

    virtual std::string shortText() const { return {}; }
    virtual std::string longText() const { return {}; }

private:
    static constexpr int listItemClass = 256;
};

// A row of such items, as a pick list sees it.
class ListItems {
public:
    virtual ~ListItems() = default;

    virtual int count() const = 0;
    virtual const ListItem& operator[](int index) const = 0;
};

}  // namespace story
