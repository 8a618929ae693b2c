/*
 * Defines the sixteen colours as indices and gives their red, green and blue values, then builds
 * from them the schemes for frames, buttons, scroll bars and input lines. Views pass the indices
 * around, and appPalette says what each looks like on screen.
 */
#pragma once

#include <array>

#include "platform/video.h"
#include "windowing/controls/button.h"
#include "windowing/controls/editor.h"
#include "windowing/controls/scroll_bar.h"
#include "windowing/views/frame.h"

// The program's sixteen colours, and the schemes that several of its windows share.
namespace story {

// Unscoped, so the names convert to windowing::Colour by themselves. A name's position is its
// index in appPalette, and the two lists have to be changed together.
enum PaletteColour : windowing::Colour {
    black,
    crimson,
    darkGreen,
    skyBlue,
    navy,
    purple,
    darkSand,
    sand,
    green,
    blue,
    darkGrey,
    grey,
    orange,
    lime,
    yellow,
    white,
};

// Parts run from 0 to 63, the range of a VGA palette register. Crimson is 1 and so takes the
// second row, {47, 1, 12}.
constexpr std::array<platform::Rgb, 16> appPalette{{
    {0, 0, 0},
    {47, 1, 12},
    {12, 31, 9},
    {0, 45, 63},
    {0, 0, 42},
    {31, 7, 40},
    {53, 37, 26},
    {58, 46, 36},
    {12, 42, 9},
    {21, 21, 63},
    {23, 23, 24},
    {39, 40, 41},
    {63, 20, 12},
    {37, 63, 12},
    {53, 53, 4},
    {63, 63, 63},
}};

constexpr windowing::FrameColours frameWithTitleBar(windowing::Colour bar) {
    return {.bevelLight = white,
            .bevelDark = darkGrey,
            .activeTitleText = white,
            .activeTitleBar = bar,
            .inactiveTitle = black};
}

constexpr windowing::FrameColours navyFrame = frameWithTitleBar(navy);
constexpr windowing::FrameColours crimsonFrame = frameWithTitleBar(crimson);

// A field left out of such a list would come out as 0, which is black, unless its struct gives
// another default.
constexpr windowing::ButtonColours buttonColours{.bevelLight = white,
                                                 .bevelDark = darkGrey,
                                                 .text = navy,
                                                 .hotLetter = crimson,
                                                 .disabledText = black,
                                                 .frame = black};

constexpr windowing::ScrollBarColours scrollBarColours{.boxLight = white,
                                                       .boxDark = darkGrey,
                                                       .frameLight = white,
                                                       .frameDark = darkGrey,
                                                       .arrow = black,
                                                       .arrowShade = white};

constexpr windowing::MessageColours inputLineColours{
    .editor = {.text = navy, .marked = white, .cursor = darkGrey},
    .frameLight = white,
    .frameDark = darkGrey};

}  // namespace story
