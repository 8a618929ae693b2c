/*
 * Keeps the pen, the hidden page's number and the extended pages in one shared state, and passes
 * the rest on to the platform. Numbers below videoPageCount mean video pages, and higher ones are
 * looked up among the pages that allocateExtendedPage has made.
 */
#include "windowing/graphics/kit.h"

#include <map>

#include "platform/equipment.h"
#include "platform/speaker.h"
#include "platform/waiting.h"

namespace windowing::kit {
namespace {

struct State {
    Pen pen;
    int hiddenPage = screenPage;
    std::map<int, platform::Page> extendedPages;
    platform::Page missingPage;
};

State state;

}  // namespace

Pen& pen() { return state.pen; }

bool setMode(std::optional<platform::VideoMode> mode) {
    const bool done = !mode || platform::setVideoMode(*mode);
    // Happens even when the mode could not be set. The clip comes last because screenRect measures
    // the video page of the mode now in force, and a new pen's own clip covers just one pixel.
    state = {};
    state.pen.clip = screenRect();
    return done;
}

bool isModeAvailable(platform::VideoMode mode, int pages) {
    return pages <= platform::videoPageCount &&
           (mode == platform::VideoMode::text || platform::hasVgaAdapter());
}

Rect screenRect() {
    const platform::Page& screen = platform::videoPage();
    return {0, 0, screen.width() - 1, screen.height() - 1};
}

void loadPalette(std::span<const platform::Rgb> colours) { platform::setPalette(colours); }

platform::Page& page(int number) {
    if (number >= 0 && number < platform::videoPageCount) {
        return platform::videoPage(number);
    }
    const auto found = state.extendedPages.find(number);
    // A map does not move its elements, so this reference outlasts the adding of other pages, but
    // not the next setMode.
    return found != state.extendedPages.end() ? found->second : state.missingPage;
}

int activePage() { return state.pen.page; }

void setActivePage(int number) { state.pen.page = number; }

void setVisualPage(int number) { platform::setVisualPage(number); }

void setHiddenPage(int number) { state.hiddenPage = number; }

void transfer(const Rect& source, Point topLeft, int sourcePage, int destinationPage) {
    page(destinationPage)
        .copy(page(sourcePage), source.x1, source.y1, source.width(), source.height(), topLeft.x, topLeft.y);
}

void copyPage(int sourcePage, int destinationPage) {
    transfer(screenRect(), {}, sourcePage, destinationPage);
}

// The area keeps its place on the hidden page, so saving another that overlaps it overwrites the
// shared part.
void saveToHiddenPage(const Rect& area) { transfer(area, area.topLeft(), activePage(), state.hiddenPage); }

void restoreFromHiddenPage(const Rect& area) {
    transfer(area, area.topLeft(), state.hiddenPage, activePage());
}

int findFreePage() {
    // Reserves nothing: until the number is allocated, a second call gives the same one.
    int number = platform::videoPageCount;
    while (state.extendedPages.contains(number)) {
        ++number;
    }
    return number;
}

bool allocateExtendedPage(int number, ExtendedMemory memory) {
    const bool present =
        memory == ExtendedMemory::xms ? platform::equipment().hasXms : platform::equipment().hasEms;
    if (!present || number < platform::videoPageCount) {
        return false;
    }
    // A number already in use gives false and leaves that page and its pixels as they were.
    return state.extendedPages.try_emplace(number, screenRect().width(), screenRect().height()).second;
}

void sound(int hertz, int ticks) { platform::playTone({hertz, ticks * platform::tickLength}); }

void waitTicks(int ticks) { platform::delay(ticks * platform::tickLength); }

}  // namespace windowing::kit
