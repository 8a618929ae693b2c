/*
 * Reduces text to plainer characters and writes it to the printer, with success passed back as a
 * bool. Characters are swapped one for one, so the length of a text stays the same.
 */
#include "windowing/printing/printer_output.h"

#include <algorithm>
#include <array>

#include "platform/printer.h"
#include "windowing/dialogs/critical_error_handler.h"
#include "windowing/graphics/text.h"

namespace windowing {
namespace {

struct StandIn {
    std::string_view characters;
    char plain;
};

constexpr std::array standIns{
    StandIn{"\xB0\xB1\xB2", ':'}, StandIn{"\xB3\xBA", '|'}, StandIn{"\xC4\xCD", '-'},
    StandIn{"\xF9\xFA\xFE", '#'}, StandIn{"\x10\xAF", '>'}, StandIn{"\x11\xAE", '<'},
    StandIn{"\x1E", '^'},         StandIn{"\x1F", 'v'},
};

// What the table above leaves of this range is corners and junctions.
constexpr unsigned char firstJunction = 0xB4;
constexpr unsigned char lastJunction = 0xDA;

char toPrinterCharacter(char character) {
    // The table is searched first because some of its characters, such as 0xBA, lie within the
    // junction range and would otherwise become '+'.
    for (const StandIn& standIn : standIns) {
        if (standIn.characters.find(character) != std::string_view::npos) {
            return standIn.plain;
        }
    }
    // Where char is signed, these codes would be negative and miss the range.
    const auto code = static_cast<unsigned char>(character);
    return code >= firstJunction && code <= lastJunction ? '+' : character;
}

}  // namespace

bool printString(std::string_view text) { return text.empty() || platform::writePrinter(text); }

bool printCentered(std::string_view text, int width) {
    // The field ends where the text ends: width 80 and length 20 give 50, so 30 spaces go in
    // front. Text longer than the width gets none and is not cut.
    const int field = (width + lengthOf(text)) / 2;
    return printString(std::string(std::max(field - lengthOf(text), 0), ' ').append(text));
}

std::string toPrinterCharacters(std::string_view text) {
    std::string plain(text);
    std::ranges::transform(plain, plain.begin(), toPrinterCharacter);
    return plain;
}

void showPrintFailed() {
    // The handler is shared, so its mode is put back after this box.
    const ErrorBoxMode before = criticalErrorHandler->getMode();
    criticalErrorHandler->setOneButton(ErrorButton::ok, DosAction::ignore);
    criticalErrorHandler->run("\x03Printing NOT successful");
    criticalErrorHandler->setMode(before);
}

}  // namespace windowing
