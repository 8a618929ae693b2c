/*
 * Sets environment variables in the test process, where they stay set afterwards, and checks the
 * drive folders, printout folder and window scale that are read from them.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(Settings, FollowTheEnvironment) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("QUARNELL_DRIVE_A", "/media/stick", 1);
    // Clears a value inherited from the caller, which would take the place of the default folder.
    unsetenv("QUARNELL_DRIVE_C");
    Settings settings = settingsFromEnvironment("fribb");
    EXPECT_EQ(settings.drives['A'].folder, "/media/stick");
    // XDG_DATA_HOME holds a relative path and is ignored, so the folder falls back to .local/share
    // under HOME.
    EXPECT_EQ(settings.drives['C'].folder, "/home/ann/.local/share/quarnell/drive-c");
    EXPECT_TRUE(settings.drives['C'].madeOnDemand);
    EXPECT_THAT(settings.drives['D'].folder, testing::EndsWith("/share/quarnell/fribb"));
    EXPECT_TRUE(settings.drives['D'].writeProtected);
    EXPECT_EQ(settings.drives['H'].folder, "/home/ann");

    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("QUARNELL_DRIVE_C", "/media/disk", 1);
    settings = settingsFromEnvironment("fribb");
    EXPECT_EQ(settings.printoutFolder, "/data/quarnell/printouts");
    EXPECT_EQ(settings.drives['C'].folder, "/media/disk");
    // A folder named by the user is not made on demand, unlike the default one.
    EXPECT_FALSE(settings.drives['C'].madeOnDemand);
}

TEST(Settings, AScaleThatMakesNoSenseIsIgnored) {
    for (const char* text : {"", "0", "-2", "big"}) {
        setenv("QUARNELL_SCALE", text, 1);
        EXPECT_EQ(windowScaleFromEnvironment(), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform
