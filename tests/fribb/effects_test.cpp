/*
 * Times the four intermissions and looks at the screen partway through them. makeLastMatchOf
 * returns as the flash ends, so the waits that follow count from the start of the intermission.
 * Its end is read from one pixel near the bottom right corner, which changes when the next level's
 * background appears. All times come from the host's clock, not from real time.
 */
#include "fribb_test.h"

namespace fribb {
namespace {

constexpr int risingLevel = 0;
constexpr int stampsLevel = 3;
constexpr int meltLevel = 6;
constexpr int dissolveLevel = 9;

struct Intermission : FribbTest {
    // These four levels have the sun behind them, and the levels after them the water.
    bool isOver() const { return pixel(310, 190) == waterInk; }

    platform::Duration timeToEnd() {
        const platform::Duration from = host.time;
        EXPECT_TRUE(waitUntil([&] { return isOver(); }));
        return host.time - from;
    }
};

TEST_F(Intermission, EachKeepsItsPaceOnFastAndSlowDisplays) {
    struct Case {
        int level;
        platform::Duration least;
        platform::Duration most;
    };
    for (const auto frameCost : {0ms, 40ms}) {
        // Each frame moves the clock on by its cost. The same limits must hold for both costs, so
        // the pace cannot depend on the number of frames.
        host.onFrame = [this, frameCost] { host.time += frameCost; };
        for (const Case& each : {Case{risingLevel, 1800ms, 2400ms},
                                 {stampsLevel, 6s, 10s},
                                 {meltLevel, 4s, 5s},
                                 {dissolveLevel, 1800ms, 2400ms}}) {
            makeLastMatchOf(each.level);
            const platform::Duration taken = timeToEnd();
            EXPECT_TRUE(taken > each.least && taken < each.most) << each.level << ": " << taken.count();
        }
    }
}

TEST_F(Intermission, KeyEndsTheStampsAndTheMeltEvenBehindAStrayClick) {
    for (const int level : {stampsLevel, meltLevel}) {
        makeLastMatchOf(level);
        wait(1s);
        // The click is queued first, so the program has to get past it to find the key.
        queueClick(9, 9);
        queueKey(key::space);
        EXPECT_LT(timeToEnd(), 400ms);
        settle();
        // The key is used up by the intermission, so the level box is still open.
        EXPECT_TRUE(says(102, 82, "Level"));
    }
}

TEST_F(Intermission, KeyDuringTheOthersWaitsAndClosesTheLevelBox) {
    for (const int level : {risingLevel, dissolveLevel}) {
        makeLastMatchOf(level);
        // Here the key stays queued through the whole intermission and then closes the box, so
        // play has begun.
        queueKey(key::space);
        EXPECT_GT(timeToEnd(), 1800ms);
        settle();
        EXPECT_TRUE(inGame());
    }
}

TEST_F(Intermission, RisingSpritesLeaveTrailsButSpareTheTopRow) {
    makeLastMatchOf(risingLevel);
    wait(1950ms);
    // 14 steps of 15 pixels and one sprite's width of 16 make 226 columns. Without the top row
    // they are 199 high, 44,974 pixels in all.
    EXPECT_EQ(pixelsOf(inkOf(11)), (14 * 15 + 16) * 199);
    EXPECT_EQ(pixel(30, 1), inkOf(11));
    EXPECT_EQ(pixel(30, 0), sunInk);
}

TEST_F(Intermission, MeltDragsTheSecondRowDownUnderADarkEdge) {
    makeLastMatchOf(meltLevel);
    wait(4450ms);
    // One full row of 128 is the dark edge.
    EXPECT_EQ(pixelsOf(128), 320);
    EXPECT_EQ(pixel(50, 9), sunInk);
    // The board ends at row 159, so its empty-cell colour can only be here if it was dragged down.
    EXPECT_EQ(pixel(150, 180), inkOf(7));
}

TEST_F(Intermission, DissolveIsSeenToThinOutAndEndInDarkness) {
    makeLastMatchOf(dissolveLevel);
    wait(1s);

    // After 120,000 dots, 1 - exp(-120/64) of the screen.
    EXPECT_NEAR(pixelsOf(0), 54'200, 1000);
    // Dots that land at random often hit dark spots again, so about 9,800 pixels are still lit
    // after one second. They must all be gone before the next level appears.
    wait(1050ms);
    EXPECT_EQ(pixelsOf(0), 64'000);
}

}  // namespace
}  // namespace fribb
