/*
 * Writes the text for an exit message to a stream.
 */
#pragma once

#include <iosfwd>

#include "story/model/switches.h"

namespace story {

void printExitMessage(ExitMessage message, std::ostream& out);

}  // namespace story
