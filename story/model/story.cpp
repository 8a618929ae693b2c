/*
 * Rebuilds a story's word records from its prompt count, checking the free heap before each one.
 */
#include "story/model/story.h"

#include "platform/equipment.h"

namespace story {

namespace {

constexpr std::size_t heapReserve = 38'000;

}  // namespace

bool hasRoomForRecord() { return platform::equipment().freeHeapBytes > heapReserve; }

bool allocPrompts(Story& story) {
    story.words.flush();
    // A count of zero or less adds no records and still succeeds.
    for (int number = 1; number <= story.promptCount; ++number) {
        if (!hasRoomForRecord()) {
            story.words.flush();
            return false;
        }
        story.words.add(SLWord("", "", number));
    }
    return true;
}

}  // namespace story
