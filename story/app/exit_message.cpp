/*
 * Writes the closing text for the way a run ended. printExitMessage picks the text by its message
 * and sends it to the caller's stream, with the version and usage texts put together by two
 * helpers from the product constants. It keeps no state and does not decide the exit status.
 */
#include "story/app/exit_message.h"

#include <ostream>
#include <string_view>

#include "story/texts/product.h"
#include "windowing/version.h"

namespace story {

namespace {

// Fixed text, not built from the switch parser, so a change to the switches has to be made here
// too. The columns are lined up with spaces.
constexpr std::string_view switchList =
    "Switch      What it does\n"
    "/?,H        This Information\n"
    "/NOMOUSE    Don't use the Mouse\n"
    "/VER        Print Program Version Information\n"
    "/V          Force VGA video mode\n"
    "/NOXMS      Don't use XMS memory\n"
    "/NOEMS      Don't use EMS memory\n"
    "/NOXMEM     Don't use XMS memory or EMS memory\n\n"
    "Each switch must include a '/' and multiple switches\n"
    "must be separated by at least one space.\n\n";

// The literals join into one string, so each line needs its own line break.
constexpr std::string_view outOfMemoryText =
    "Mabrelle has run out of memory.\n"
    "Try removing any TSR's you may be\n"
    "running and if you are running from\n"
    "from a shell type program like WINDOWS\n"
    "or DOSSHELL, exit from them and rerun\n"
    "Mabrelle from the DOS command line.\n\n";

void printVersion(ExitMessage message, std::ostream& out) {
    out << product::name << "\nVersion " << product::version << "     " << product::revision << '\n'
        << "Programmed by " << product::programmers << '\n';
    // The library's two lines go between the programmers and the rights notice, which closes both
    // forms.
    if (message == ExitMessage::libraryVersion) {
        out << "QAV VGA Library Version " << windowing::libraryVersionMajor() << '.'
            << windowing::libraryVersionMinor() << " (Rev " << windowing::libraryRevision() << ")\n"
            << "Library by " << product::libraryAuthor << '\n';
    }
    out << product::rightsNotice << "\n\n";
}

void printUsage(std::ostream& out) {
    out << product::name << " v" << product::version << "\nby " << product::programmers << '\n'
        << product::rightsNotice << "\nSyntax:\n"
        << product::programName << " [/<switch>]\n\n"
        << switchList;
}

}  // namespace

void printExitMessage(ExitMessage message, std::ostream& out) {
    // There is no default case, which lets a compiler warn about an enumerator that is not
    // handled. At run time such a value would print nothing.
    switch (message) {
    case ExitMessage::none:
        break;
    case ExitMessage::version:
    // Both share one printer, which gets the message to tell them apart.
    case ExitMessage::libraryVersion:
        printVersion(message, out);
        break;
    case ExitMessage::usage:
        printUsage(out);
        break;
    case ExitMessage::dosTooOld:
        out << "This program requires DOS 3.3 or higher\n";
        break;
    case ExitMessage::outOfMemory:
        out << outOfMemoryText;
        break;
    case ExitMessage::noVga:
        out << "This program requires a VGA video card and monitor to run\n\n";
        break;
    }
}

}  // namespace story
