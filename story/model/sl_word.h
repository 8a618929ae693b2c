#pragma once

#include <cstddef>
#include <string>

#include "story/model/list_item.h"

namespace story {

// The most that can be typed as a response, and that the list shows of one. A file may hold longer ones.
constexpr std::size_t typedResponseLength = 30;

// One blank of a story: what the user is asked, and what they answered.
class SLWord : public ListItem {
public:
    SLWord(std::string prompt, std::string response, int number);

    std::string_view nameOf() const override { return "SLWord"; }
    bool isEqual(const Object& other) const override { return &other == this; }
    void printOn(std::ostream& out) const override;
    bool isLessThan(const Object& other) const override;
    std::string shortText() const override { return prompt; }
    std::string longText() const override;

    std::string prompt;
    std::string response;  // empty while the blank is not filled
    int number;            // from 1
};

}  // namespace story
