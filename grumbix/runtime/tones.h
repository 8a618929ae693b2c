#pragma once

#include <span>
#include <vector>

#include "platform/speaker.h"

namespace grumbix {

enum class NoteLength { quarter = 4, eighth = 8, sixteenth = 16 };

struct Note {
    int hertz = 0;
    NoteLength length = NoteLength::quarter;
};

// At 120 quarter notes a minute, with a short rest at the end of each note.
std::vector<platform::Tone> tonesOf(std::span<const Note> notes);

// Both return when the sound is over, or at once when the window has been closed. They leave it to the next
// wait for input to report that, so that no move and no save is ever broken off halfway.
void playTones(std::span<const platform::Tone> tones);
void beep();

}  // namespace grumbix
