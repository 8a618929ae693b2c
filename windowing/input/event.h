#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "platform/key_codes.h"
#include "windowing/flags.h"
#include "windowing/geometry.h"
#include "windowing/input/commands.h"

namespace windowing {

class View;

using platform::KeyCode;
namespace key = platform::key;

enum class EventKind { nothing = 0, key = 1, command = 2, mouse = 4, broadcast = 16 };

enum class MouseCondition {
    leftDown = 0x02,
    leftUp = 0x04,
    rightDown = 0x08,
    rightUp = 0x10,
    middleDown = 0x20,
    middleUp = 0x40,
};

template <>
inline constexpr bool isFlagEnum<EventKind> = true;
template <>
inline constexpr bool isFlagEnum<MouseCondition> = true;

// What an event is about: nothing, a view, a command or a count. Compare it directly: `event.info == &list`.
class EventInfo {
public:
    EventInfo() = default;
    EventInfo(View* view) : value(view) {}
    EventInfo(Command command) : value(command) {}
    EventInfo(std::int32_t number) : value(number) {}

    // Null, or 0, when it is something else. A queued event may outlive its view.
    View* view() const { return std::holds_alternative<View*>(value) ? std::get<View*>(value) : nullptr; }
    std::int32_t number() const {
        return std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value) : 0;
    }

    bool operator==(const EventInfo&) const = default;

private:
    std::variant<View*, Command, std::int32_t> value;
};

struct Event {
    EventKind kind = EventKind::nothing;  // nothing also once it has been handled
    std::uint32_t time = 0;               // in ticks
    KeyCode keyCode = 0;
    std::uint8_t shiftState = 0;
    Command command = Command::none;
    Flags<MouseCondition> mouseCondition{};
    EventInfo info{};
    unsigned buttonState = 0;  // of the empty event
    Point position{};          // on the screen: of mouse events and the empty event

    bool isKey(KeyCode code) const { return kind == EventKind::key && keyCode == code; }
    bool isCommand(Command which) const { return kind == EventKind::command && command == which; }
    bool isBroadcast(Command which) const { return kind == EventKind::broadcast && command == which; }
    bool isMouse(MouseCondition which) const { return kind == EventKind::mouse && mouseCondition.has(which); }

    // For the broadcasts that enable and disable that command: which of the two this is.
    std::optional<bool> enablingOf(Command which) const {
        if (info == which &&
            (isBroadcast(Command::commandEnabled) || isBroadcast(Command::commandDisabled))) {
            return command == Command::commandEnabled;
        }
        return {};
    }
};

inline Event commandEvent(Command command, EventInfo info = {}) {
    return {.kind = EventKind::command, .command = command, .info = info};
}

inline Event broadcastEvent(Command command, EventInfo info = {}) {
    return {.kind = EventKind::broadcast, .command = command, .info = info};
}

}  // namespace windowing
