/*
 * Supplies the address and contact page of the about box as a fixed array of lines, published to
 * other files as a span. The layout lives in the strings themselves: an empty string is a blank
 * line, two blanks indent headings and paragraphs, six or more an entry, and dots fill the gap up
 * to the second column. The array takes its length from the list, so a line can be added or
 * dropped without changing a count.
 */
#include <array>

#include "story/texts/long_texts.h"

namespace story {
namespace {

// The about box shows 60 characters of a line.
constexpr auto lines = std::to_array<std::string_view>({
    "",
    "  Mabrelle is the property of Quarnell Publishing.  It is",
    "  neither public domain nor shareware.",
    "",
    "  Questions, ideas or a story to share?  We would love to",
    "  hear from you.",
    "",
    "  STREET ADDRESS",
    "      Quarnell Publishing",
    "      12 Blank Verse Lane",
    "      Inkwell Falls, State of Make-Believe 00000",
    "",
    "  MAILING ADDRESS",
    "      Quarnell Publishing",
    "      P.O. Box 000",
    "      Inkwell Falls, State of Make-Believe 00000",
    "",
    "  TELEPHONE",
    "      Offices ........................ 555-0100",
    "      Orders ......................... 555-0101",
    "      Technical support .............. 555-0102",
    "      Fax ............................ 555-0103",
    "",
    "  MONTHLY SOFTWARE SUBSCRIPTIONS",
    "      A new collection of programs for the whole family",
    "      comes out every month for each of these platforms:",
    "",
    "      Text-mode home computers",
    "      VGA home computers",
    "      Windowed desktops",
    "",
    "  ONLINE STORES",
    "      Visit our stores on these online services:",
    "",
    "      Porchlight Online .............. keyword QUARNELL",
    "      Tin Can Network ................ area QUARNELL",
    "      Pigeon Post Exchange ........... loft 42",
    "",
    "  WEB SITE",
    "      www.quarnell.example",
    "",
    "  E-MAIL",
    "      Technical support:",
    "          support@quarnell.example",
    "",
    "      Program and story submissions:",
    "          submissions@quarnell.example",
    "",
    "      Letters from readers:",
    "          letters@quarnell.example",
    "",
    "  Thank you for choosing Quarnell!",
});

}  // namespace

// The header's extern declaration gives this const external linkage; without that include it would
// be private to this file and the name would not link.
constinit const std::span<const std::string_view> contactText = lines;

}  // namespace story
