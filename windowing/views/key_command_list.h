#pragma once

#include <algorithm>
#include <list>

#include "windowing/input/event.h"

namespace windowing {

struct KeyCommandNode {
    KeyCode key = 0;
    Command command = Command::none;
};

// Serves both for key bindings and, without keys, as a set of commands.
class KeyCommandList {
public:
    void pushFront(const KeyCommandNode& node) { nodes.push_front(node); }
    bool containsCommand(Command command) const { return find(command) != end(); }

    // Removes only the first node that has it.
    void removeCommand(Command command) {
        if (const auto node = find(command); node != end()) {
            nodes.erase(node);
        }
    }

    std::list<KeyCommandNode>::const_iterator begin() const { return nodes.begin(); }
    std::list<KeyCommandNode>::const_iterator end() const { return nodes.end(); }

private:
    std::list<KeyCommandNode>::const_iterator find(Command command) const {
        return std::ranges::find(nodes, command, &KeyCommandNode::command);
    }

    std::list<KeyCommandNode> nodes;
};

}  // namespace windowing
