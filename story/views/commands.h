#pragma once

#include "windowing/input/commands.h"

namespace story {

// What the menus, the function keys and the story window's buttons ask of the application.
struct StoryCommand {
    using Command = windowing::Command;

    static constexpr Command about{1000};
    static constexpr Command help{1002};
    static constexpr Command newStory{1003};
    static constexpr Command close{1005};
    static constexpr Command open{2001};
    static constexpr Command save{2002};
    static constexpr Command saveAs{2003};
    static constexpr Command saveText{2004};
    static constexpr Command edit{2005};
    static constexpr Command hints{2009};
    static constexpr Command printForm{2010};
    static constexpr Command printStory{2011};
    static constexpr Command outOfMemory{2099};  // a broadcast
};

}  // namespace story
