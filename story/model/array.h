#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "story/model/list_item.h"

namespace story {

// Ends the program: an index outside an array is a bug, never a user's mistake.
[[noreturn]] void preconditionViolated(const char* condition, const char* file, int line);

// Owns its items and keeps them in the order in which they were added.
template <class Item>
class Array : public ListItems {
public:
    virtual void add(Item item) { items.push_back(std::make_unique<Item>(std::move(item))); }
    void destroy(int index) { items.erase(items.begin() + checked(index)); }
    void flush() { items.clear(); }

    int count() const override { return static_cast<int>(items.size()); }
    const Item& operator[](int index) const override { return *items[checked(index)]; }
    Item& operator[](int index) { return *items[checked(index)]; }

protected:
    std::vector<std::unique_ptr<Item>> items;

private:
    int checked(int index) const {
        if (index < 0 || index >= count()) {
            preconditionViolated("index >= 0 && index < count()", "array.h", __LINE__);
        }
        return index;
    }
};

// Keeps its items in ascending order. A new item goes before those equal to it.
template <class Item>
class SortedArray : public Array<Item> {
public:
    void add(Item item) override {
        const auto place = std::ranges::partition_point(
            this->items, [&](const std::unique_ptr<Item>& present) { return present->isLessThan(item); });
        this->items.insert(place, std::make_unique<Item>(std::move(item)));
    }
};

}  // namespace story
