/*
 * Builds a window's buttons from a table, in the order of its rows, all with one colour scheme and
 * a grey background.
 */
#pragma once

#include <span>
#include <string_view>

#include "story/views/colours.h"
#include "windowing/controls/button.h"
#include "windowing/views/group.h"

namespace story {

// One row of a window's table of buttons.
struct ButtonSpot {
    windowing::Bounds bounds;
    std::string_view label;
    windowing::Command command;
    // This and role have defaults, so a row may end after its command.
    windowing::HintContext hint = windowing::HintContext::none;
    windowing::ButtonRole role = windowing::ButtonRole::normal;
};

inline void addButtons(windowing::Group& window, std::span<const ButtonSpot> spots,
                       const windowing::ButtonColours& colours = buttonColours) {
    for (const ButtonSpot& spot : spots) {
        auto& button =
            window.add<windowing::Button>(spot.bounds, grey, spot.label, spot.command, colours, spot.role);
        // Set afterwards because the call above does not pass it.
        button.hintContext = spot.hint;
    }
}

}  // namespace story
