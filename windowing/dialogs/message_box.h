#pragma once

#include <string_view>

#include "windowing/flags.h"
#include "windowing/input/commands.h"

namespace windowing {

enum class MessageKind { warning, error, information, confirmation, customTitle };
enum class ButtonKind { yes = 0x100, no = 0x200, ok = 0x400, cancel = 0x800 };

template <>
inline constexpr bool isFlagEnum<ButtonKind> = true;

// Shows a message on the desktop, in the status line's colours, and returns the command of the answer. Esc
// gives Command::cancel, and so does a box that cannot be shown: more than 300 characters or nine lines.
Command messageBox(std::string_view text, MessageKind kind, Flags<ButtonKind> buttons,
                   std::string_view title = {});

}  // namespace windowing
