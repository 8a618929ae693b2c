/*
 * Numbers the places in the program that have a line of their own on the status line, and declares
 * the lookup from such a number to its text. A button or view carries one of these contexts, and
 * storyHintText answers with the words for it, or with an empty optional, so that the caller can
 * tell a foreign context from a known one.
 */
#pragma once

#include <optional>
#include <string_view>

#include "windowing/input/commands.h"

namespace story {

// The program's own contexts for the status line.
struct StoryHint {
    using HintContext = windowing::HintContext;

    static constexpr HintContext fileMenu{1000};
    static constexpr HintContext newStory{1001};
    static constexpr HintContext open{1002};
    static constexpr HintContext save{1003};
    static constexpr HintContext saveAs{1004};
    static constexpr HintContext saveText{1005};
    static constexpr HintContext edit{1006};
    static constexpr HintContext exit{1007};
    static constexpr HintContext printMenu{1008};
    // Carried by the Print button of StoryWindow. The notice shown during printing uses
    // HintContext::print instead, which is not one of this set.
    static constexpr HintContext printStory{1009};
    static constexpr HintContext printForm{1010};
    static constexpr HintContext helpMenu{1011};
    static constexpr HintContext about{1012};
    // 1013 is left out, as are 1016, 1018 to 1021, 1035 and 1037. The values are written out, so a
    // gap shifts nothing after it. A new context needs a number that no other one has.
    static constexpr HintContext help{1014};
    static constexpr HintContext hints{1015};
    static constexpr HintContext acceptMessage{1017};
    static constexpr HintContext fileToOpen{1022};
    static constexpr HintContext fileToSave{1023};
    static constexpr HintContext directoryToOpen{1024};
    static constexpr HintContext directoryToSave{1025};
    static constexpr HintContext nameToOpen{1026};
    static constexpr HintContext nameToSave{1027};
    static constexpr HintContext pathToOpen{1028};
    static constexpr HintContext pathToSave{1029};
    static constexpr HintContext drive{1030};
    static constexpr HintContext openNewFile{1031};
    static constexpr HintContext openFile{1032};
    static constexpr HintContext saveFile{1033};
    static constexpr HintContext cancelFile{1034};
    static constexpr HintContext close{1036};
    static constexpr HintContext promptList{1038};
    static constexpr HintContext response{1039};
    static constexpr HintContext editMenu{1040};
    static constexpr HintContext clearResponses{1041};
    static constexpr HintContext editResponse{1042};
    static constexpr HintContext keepResponses{1043};
    static constexpr HintContext dropResponses{1044};
};

// Nothing for a context that is not one of these.
std::optional<std::string_view> storyHintText(windowing::HintContext context);

}  // namespace story
