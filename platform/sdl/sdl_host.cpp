#include "platform/sdl/sdl_host.h"

#include <atomic>
#include <csignal>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/sdl/sdl_keys.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::atomic<bool> askedToEnd = false;

// Logging out, or Ctrl-C in the terminal, counts as the close button, so that nothing unsaved is dropped
// unasked. Unlike with SDL's own handlers, the same signal a second time ends the program at once.
void closeOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
            action.sa_handler = [](int) { askedToEnd = true; };
            action.sa_flags = SA_RESETHAND | SA_RESTART;
            sigaction(signal, &action, nullptr);
        }
    }
}

// Left to itself SDL tries every driver it has, and some of them complain aloud.
std::string videoDriversToTry() {
    std::string drivers = environmentVariable("SDL_VIDEODRIVER");
    if (drivers.empty()) {
        drivers += environmentVariable("DISPLAY").empty() ? "" : "x11,";
        drivers += environmentVariable("WAYLAND_DISPLAY").empty() ? "" : "wayland";
    }
    return drivers;
}

bool startVideo() {
    const std::string drivers = videoDriversToTry();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        // X11 takes plain pixels, which spares us loading OpenGL: a third of the time, a tenth of the memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return driver != "offscreen" && driver != "dummy";
}

// SDL reports what a key types as an event of its own, right behind the key's.
std::string takeTextOfKey() {
    SDL_Event next{};
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT) {
        return {};
    }
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return next.text.text;
}

}  // namespace

SdlHost::SdlHost(std::string windowTitle) : title(std::move(windowTitle)) {}

// The display is left for the end of the process to close. SDL wakes itself with messages to the window, and
// one may arrive after the window has gone; closing the display would read that error and exit with status 1.
SdlHost::~SdlHost() {
    speaker.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlHost::hasDisplay() {
    if (!displayFound) {
        displayFound = startVideo();
    }
    return *displayFound;
}

bool SdlHost::openWindow() {
    if (!window && hasDisplay()) {
        window.emplace(title);
        if (window->isOpen()) {
            window->showPointer(pointer);
            closeOnSignals();
        } else {
            window.reset();
        }
    }
    return window.has_value();
}

void SdlHost::closeWindow() { window.reset(); }

void SdlHost::showFrame(const Frame& frame) {
    if (window) {
        window->show(frame);
    }
}

void SdlHost::showPointer(const std::optional<PointerShape>& shape) {
    pointer = shape;
    if (window) {
        window->showPointer(pointer);
    }
}

std::optional<Input> SdlHost::pollInput() {
    SDL_Event event{};
    while (window && arrived.empty() && SDL_PollEvent(&event) != 0) {
        translate(event);
    }
    if (window && arrived.empty()) {
        buttons.catchUp();
    }
    if (arrived.empty() && askedToEnd.exchange(false)) {
        return CloseRequest{};
    }
    if (arrived.empty()) {
        return std::nullopt;
    }
    const Input input = arrived.front();
    arrived.pop_front();
    return input;
}

void SdlHost::sleepUntil(Duration deadline, Waiting /*reason*/) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now());
    SDL_Event event{};
    if (!window) {
        std::this_thread::sleep_for(left);
    } else if (left.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) != 0) {
        translate(event);
    }
}

Duration SdlHost::now() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - started);
}

std::chrono::system_clock::time_point SdlHost::wallClock() { return std::chrono::system_clock::now(); }

void SdlHost::startTones(std::span<const Tone> tones) {
    if (!speaker) {
        speaker.emplace();
    }
    speaker->play(tones);
}

void SdlHost::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        translateKey(event.key);
        break;
    case SDL_TEXTINPUT:  // composed with dead keys or an input method, so no one key typed it
        for (const Key& key : keysFor(SDL_Keysym{}, event.text.text, layoutAlphabet())) {
            arrived.emplace_back(KeyPress{key});
        }
        break;
    case SDL_MOUSEMOTION:
        buttons.moveTo(window->toFrame(event.motion.x, event.motion.y));
        arrived.emplace_back(window->toFrame(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        buttons.moveTo(window->toFrame(event.button.x, event.button.y));
        buttons.translate(event.button);
        break;
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window);
        break;
    case SDL_QUIT:
        arrived.emplace_back(CloseRequest{});
        break;
    default:
        break;
    }
}

void SdlHost::translateKey(const SDL_KeyboardEvent& event) {
    // SDL also takes a key for held when it is struck twice within a millisecond or two, as by a program
    // that types. No desktop starts repeating that soon.
    constexpr Uint32 shortestRepeatDelayMs = 100;
    const bool isRepeat = event.repeat != 0 && event.timestamp - lastStrokeMs >= shortestRepeatDelayMs;
    for (const Key& key : keysFor(event.keysym, takeTextOfKey(), layoutAlphabet())) {
        arrived.emplace_back(KeyPress{key, isRepeat});
        if (!isRepeat) {
            lastStrokeMs = event.timestamp;
        }
    }
}

void SdlHost::translateWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window->repaint();
        window->showPointer(pointer);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        buttons.releaseAll();
    } else if (event.event == SDL_WINDOWEVENT_LEAVE) {
        buttons.pointerLeft();
    }
}

}  // namespace platform
