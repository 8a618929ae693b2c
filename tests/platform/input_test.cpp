/*
 * Scripts key, mouse and close events for a host and checks in what order the platform calls
 * reveal them. Events go into host.script or through queueKey and queueClick, and a later
 * waitForInput or delay makes them visible. A click holds back the keys scripted behind it until
 * waitForInput or discardClicks takes it. The tests compare now() with exact values, so they rely
 * on a clock that real time does not move.
 */
#include <gmock/gmock.h>

#include "platform/keyboard.h"
#include "platform/waiting.h"
#include "support/machine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class UserInput : public support::MachineTest {
protected:
    UserInput() { setVideoMode(VideoMode::vga640x480); }

    static std::string typedText() {
        std::string text;
        // readKey gives an empty result when no key can be read at once, which ends the loop, so
        // callers must first let scripted keys arrive with a wait or a delay.
        while (const auto pressed = readKey()) {
            text += characterOf(pressed->code);
        }
        return text;
    }
};

TEST_F(UserInput, AQuickTapIsSeenAsBothByPollingAndByTheHandler) {
    std::vector<MouseClick> handled;
    setMouseHandler([&](const MouseClick& click) { handled.push_back(click); });
    queueClick(10, 20);
    host.script.emplace_back(MousePosition{300, 300});

    waitForInput();
    // The release stays back during the delay. Only the next waitForInput shows it, or a program
    // that polls between waits would miss a quick click.
    delay(1s);
    EXPECT_TRUE(isButtonDown(MouseButton::left));
    waitForInput();
    EXPECT_EQ(mouseButtons(), 0U);
    EXPECT_EQ(mousePosition(), (MousePosition{10, 20}));
    waitForInput();
    EXPECT_EQ(mousePosition(), (MousePosition{300, 300}));
    EXPECT_THAT(handled, ElementsAre(MouseClick{MouseButton::left, true, {10, 20}},
                                     MouseClick{MouseButton::left, false, {10, 20}}));
}

TEST_F(UserInput, AKeyNeverOvertakesAClick) {
    queueKey(key::typing('a'));
    queueClick(1, 1);
    queueKey(key::typing('b'));

    delay(1s);
    EXPECT_EQ(typedText(), "a");
    // Reading keys stops at the click without taking it, so b stays unread and no button shows.
    EXPECT_EQ(mouseButtons(), 0U);

    discardClicks();
    delay(1s);
    EXPECT_EQ(typedText(), "b");
    // The discarded click has still moved the pointer to the place where it happened.
    EXPECT_EQ(mousePosition(), (MousePosition{1, 1}));
}

TEST_F(UserInput, TypedKeysAreKeptButRepeatsDoNotPileUp) {
    const KeyPress repeat{{key::typing('r')}, true};
    host.script.assign(1000, KeyPress{{key::typing('t')}});
    host.script.insert(host.script.end(), 5, repeat);
    delay(1s);
    // Repeats are dropped while other keys wait, so the 1000 presses survive and the 5 repeats add
    // nothing. With nothing waiting, as below, the first repeat is kept and the other 4 go.
    EXPECT_EQ(typedText(), std::string(1000, 't'));

    host.script.assign(5, repeat);
    delay(1s);
    EXPECT_EQ(typedText(), "r");
}

TEST_F(UserInput, DiscardingKeysReachesBehindAClickAndKeepsIt) {
    queueClick(1, 1);
    queueKey(key::enter);
    discardKeys();

    waitForInput();
    EXPECT_TRUE(isButtonDown(MouseButton::left));
    waitForInput();
    // The press and the release took one wait each, so this third one would meet Enter had it
    // survived.
    waitForInput();
    EXPECT_FALSE(keyWaiting());
}

TEST_F(UserInput, AKeyHeldWhileKeysAreDiscardedStopsRepeating) {
    const auto typedBy = [this](const KeyPress& press) {
        host.script.emplace_back(press);
        delay(1s);
        return typedText();
    };
    discardKeys();
    // A repeat without a fresh press since the discard belongs to the held key and is swallowed.
    // The press of a below ends that, so its own repeat counts again.
    EXPECT_EQ(typedBy({{key::enter}, true}), "");
    EXPECT_EQ(typedBy({{key::typing('a')}}), "a");
    EXPECT_EQ(typedBy({{key::typing('a')}, true}), "a");
}

TEST_F(UserInput, AnIdleWaitLastsUntilTheNextTick) {
    while (now() < 10s) {
        waitForInput();
    }
    // The loop ends at the first tick that is not before 10 s. That this is the 183rd puts the
    // length of a tick between 10/183 and 10/182 s, about 54.6 to 54.9 ms.
    EXPECT_EQ(tickCount(), 183U);
    EXPECT_EQ(now(), 183 * tickLength);
}

TEST_F(UserInput, ThePositionIsClampedAndRunsTo639InTheNarrowMode) {
    const auto positionAt = [this](int x, int y) {
        host.script.emplace_back(MousePosition{x, y});
        waitForInput();
        return mousePosition();
    };
    EXPECT_EQ(positionAt(-5, 900), (MousePosition{0, 479}));
    setMouseRange({10, 20}, {30, 40});
    EXPECT_EQ(positionAt(500, 5), (MousePosition{30, 20}));

    resetMouse();
    setVideoMode(VideoMode::vga320x200);
    // In the mode 320 pixels wide x counts double, 100 giving 200, while y does not, and 250 stops
    // at the last line, 199.
    EXPECT_EQ(positionAt(100, 250), (MousePosition{200, 199}));
}

TEST_F(UserInput, EachHideNeedsItsOwnShowAndThePointerStaysOutOfThePage) {
    const auto isVisibleAfter = [this](void (*change)()) {
        change();
        waitForInput();
        return host.pointer.has_value();
    };
    EXPECT_TRUE(isVisibleAfter(showPointer));
    EXPECT_TRUE(isVisibleAfter(showPointer));
    // The pointer is visible at this point, yet the page still equals a blank one.
    EXPECT_EQ(screen(), Page(640, 480));
    // Hides add up but shows do not: after two shows one hide is enough, while after two hides it
    // takes two shows.
    EXPECT_FALSE(isVisibleAfter(hidePointer));
    EXPECT_FALSE(isVisibleAfter(hidePointer));
    EXPECT_FALSE(isVisibleAfter(showPointer));
    EXPECT_TRUE(isVisibleAfter(showPointer));
}

TEST_F(UserInput, WithoutAMouseClicksGoNowhere) {
    equipment().hasMouse = false;
    EXPECT_EQ(resetMouse(), 0);
    queueClick(5, 5);
    waitForInput();
    EXPECT_EQ(mouseButtons(), 0U);
}

TEST_F(UserInput, ClosingTheWindowEndsEveryWaitAfterTheKeysBeforeIt) {
    queueKey(key::typing('a'));
    host.script.emplace_back(CloseRequest{});
    waitForInput();
    EXPECT_EQ(typedText(), "a");
    EXPECT_THROW(waitForInput(), WindowClosed);
    EXPECT_THROW(delay(1min), WindowClosed);
    // Neither wait let any time pass before it threw.
    EXPECT_EQ(now(), 0s);
}

TEST_F(UserInput, ACloseHandlerIsToldOnceAndNothingIsThrown) {
    int requests = 0;
    setCloseHandler([&] { ++requests; });
    host.script.emplace_back(CloseRequest{});
    delay(1s);
    // With a handler set, waits after the request return normally and do not report it again.
    waitForInput();
    waitForInput();
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace platform
