/*
 * Builds the one-line text of a critical error: the locus picks a table or a fixed text, the code
 * picks the entry, and the result is formatted into the caller's buffer. The returned view points
 * into that buffer, so it is good only until the buffer is reused or destroyed.
 */
#include "windowing/dialogs/error_messages.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "windowing/graphics/text.h"

namespace windowing {
namespace {

enum class Drive { unnamed, named };

struct Message {
    int code;
    const char* text;
    Drive drive = Drive::unnamed;
};

constexpr std::array diskMessages{
    Message{2, "File not found", Drive::named},
    Message{3, "Path not found", Drive::named},
    Message{4, "Too many open files"},
    Message{5, "Access denied", Drive::named},
    Message{6, "Invalid handle"},
    Message{15, "Invalid drive", Drive::named},
    Message{16, "Can't remove current directory", Drive::named},
    Message{17, "Not same device", Drive::named},
    Message{18, "No more files", Drive::named},
    Message{19, "Disk write-protected", Drive::named},
    Message{20, "Unknown unit", Drive::named},
    Message{21, "Drive not ready", Drive::named},
    Message{25, "Seek error", Drive::named},
    Message{26, "Unknown media (non-DOS disk)", Drive::named},
    Message{27, "Sector not found", Drive::named},
    Message{29, "Write fault", Drive::named},
    Message{30, "Read fault", Drive::named},
    Message{31, "General failure", Drive::named},
    Message{32, "Sharing violation", Drive::named},
    Message{33, "Lock violation", Drive::named},
    Message{34, "Disk change invalid", Drive::named},
};

// Codes 21 and 29 stand in both tables with different texts, so the locus has to be settled before
// a code is looked up.
constexpr std::array printerMessages{
    Message{21, "Printer not responding"},
    Message{28, "Printer out of paper"},
    Message{29, "Printer write fault"},
};

// The general message is both the key and the fallback. Code 99 on a block device is not listed,
// so it gives "Disk Error" and still shows its own number.
Message lookUp(std::span<const Message> messages, const Message& general) {
    const auto found = std::ranges::find(messages, general.code, &Message::code);
    return found != messages.end() ? *found : general;
}

Message messageFor(platform::ErrorLocus locus, int code) {
    switch (locus) {
    case platform::ErrorLocus::blockDevice:
        return lookUp(diskMessages, {code, "Disk Error", Drive::named});
    case platform::ErrorLocus::network:
        return {code, "Network Error"};
    case platform::ErrorLocus::serialDevice:
        return lookUp(printerMessages, {code, "Printer Error"});
    case platform::ErrorLocus::memory:
        return {code, "Memory Error"};
    default:
        return {code, "Unknow Error"};
    }
}

}  // namespace

std::string_view formatErrorMessage(const platform::CriticalError& error, ErrorMessageBuffer& buffer) {
    const Message message = messageFor(error.locus, static_cast<int>(error.extendedError));
    if (message.drive == Drive::named) {
        // A text too long for the buffer is cut, and still ends in a null. Code 21 with drive 'A'
        // gives "Drive not ready (15h) - Drive A" after the mark. The width of two pads with a
        // space, so code 2 shows as "( 2h)".
        std::snprintf(buffer.data(), buffer.size(), "%c%s (%2Xh) - Drive %c", centreMark, message.text,
                      message.code, error.drive);
    } else {
        std::snprintf(buffer.data(), buffer.size(), "%c%s (%2Xh)", centreMark, message.text, message.code);
    }
    return buffer.data();
}

}  // namespace windowing
