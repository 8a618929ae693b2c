/*
 * Gathers the fixed strings by which the program names itself and its makers, as constants that
 * several source files can include without clashing at link time.
 */
#pragma once

#include <string_view>

// The product's names, credits and notices.
namespace story::product {

constexpr std::string_view name = "Mabrelle";
constexpr std::string_view programName = "MABRELLE";
constexpr std::string_view version = "2.01";
constexpr std::string_view revision = "(Rev 1)";

constexpr std::string_view publisherCredit = "by Quarnell Publishing";
constexpr std::string_view programmers = "Brennick and Tallowby";
constexpr std::string_view artist = "Quennet";
constexpr std::string_view libraryAuthor = "Osmer Vandrell";

constexpr std::string_view rightsNotice = "Copyright 2025-2026 Quarnell Publishing. All rights reserved.";
// Spells out name and rightsNotice again with a dash between, so a change to either has to be made
// here too.
constexpr std::string_view statusLineNotice =
    "Mabrelle - Copyright 2025-2026 Quarnell Publishing. All rights reserved.";
constexpr std::string_view trademarkNotice = "Quarnell is a registered trademark of Quarnell Publishing.";

}  // namespace story::product
