#pragma once

// The palette entries that the program uses by number. Their look comes from the palette file.
namespace fribb {

constexpr int dissolvedColour = 0;
constexpr int textColour = 15;
constexpr int headingColour = 51;
constexpr int boxFaceColour = 117;
constexpr int questionFaceColour = 118;
constexpr int shadowColour = 128;

}  // namespace fribb
