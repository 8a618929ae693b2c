#pragma once

#include <optional>

#include "platform/key_codes.h"

// The key buffer. It fills only while the program waits, and it has no limit. Reading never sleeps.
namespace platform {

bool keyWaiting();
std::optional<Key> readKey();

// Drops every key typed so far, also those that no wait has handed over yet. A key that is still held
// stops repeating.
void discardKeys();

}  // namespace platform
