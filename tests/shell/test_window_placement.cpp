/*
 * Checks where the main window opens and what is written about its place when it is saved. The
 * clamp is tested as a plain calculation on invented screens; the other tests send a real widget
 * through the settings file, loading a placement, moving or minimizing the window, saving, and
 * reading the keys again. The expected sizes of a first start rely on a test screen of 1280 by
 * 1024 pixels.
 */
#include "shell/window_placement.h"

#include "program_fixture.h"

#include "engine/settings_file.h"
#include "engine/shared_objects.h"

#include <QWidget>

namespace {

TEST(WindowPlacementClamp, KeepsTheWindowOnAVisibleScreen) {
    // The same values that a first start gets on a 1280 by 1024 screen: 50, 50 and 150 pixels less
    // each way.
    const WindowPlacement defaults{50, 50, 1130, 874};
    const std::vector<WindowPlacement> screens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    struct Case {
        WindowPlacement stored;
        WindowPlacement placed;
    };
    // A window belongs to the screen that shows most of it. In the third case it spans 1200 to
    // 2000, with 80 pixels on the first screen and 720 on the second, so its left edge moves to
    // 1280. A size of zero or less, or no overlap with any screen, gives the defaults.
    const Case cases[] = {
        {{100, 80, 700, 500}, {100, 80, 700, 500}},     // on the first screen: unchanged
        {{1500, 100, 800, 600}, {1500, 100, 800, 600}}, // on the second screen
        {{1200, 100, 800, 600}, {1280, 100, 800, 600}}, // mostly on the second: moved there
        {{-300, -40, 700, 500}, {0, 0, 700, 500}},      // partly off the left and top edges
        {{100, 100, 2000, 1500}, {0, 0, 1280, 1024}},   // larger than its screen: cut
        {{-5000, 200, 700, 500}, defaults},             // on no screen at all
        {{100, 100, 0, 500}, defaults},                 // no size
        {{100, 100, -700, -500}, defaults},
    };
    for (const Case& c : cases) {
        const WindowPlacement placed = clampWindowPlacement(c.stored, screens, defaults);
        EXPECT_EQ(placed, c.placed) << c.stored.left << "," << c.stored.top << " " << c.stored.width
                                    << "x" << c.stored.height;
    }
}

class WindowPlacementTest : public ProgramFixture {
protected:
    // The shared objects are created after the base fixture is set up and freed before it is torn
    // down, so they live entirely within it.
    void SetUp() override {
        ProgramFixture::SetUp();
        fnCreateSharedObjects();
    }
    void TearDown() override {
        fnFreeSharedObjects();
        ProgramFixture::TearDown();
    }
};

TEST_F(WindowPlacementTest, ANormalWindowWritesWhereItStandsAndReadsItBackExactly) {
    writeSetting("Preference", "MainWindowState_Maximized", "N");
    writeSetting("Preference", "MainWindowState_Left", "120");
    writeSetting("Preference", "MainWindowState_Top", "90");
    writeSetting("Preference", "MainWindowState_Width", "700");
    writeSetting("Preference", "MainWindowState_Height", "500");
    QWidget window;
    fnLoadWindowPlacement(window);
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    window.show();
    // The window system has to place the shown window before its position is read for the move
    // below.
    QApplication::processEvents();
    // A little move between the two starts must come back as it is, with no creep by a frame.
    window.move(window.x() + 3, window.y() + 2);
    SettingsFile settings;
    saveWindowPlacement(settings, window);
    // 120 + 3 and 90 + 2. Storing the position without the frame and restoring it with the frame,
    // or the reverse, would shift these values at each start.
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "123");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Top"), "92");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Width"), "700");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Height"), "500");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "N");
    QWidget second;
    fnLoadWindowPlacement(second);
    EXPECT_EQ(second.pos(), QPoint(123, 92));
    EXPECT_EQ(second.size(), QSize(700, 500));
}

TEST_F(WindowPlacementTest, MaximizedAndMinimizedWindowsWriteOnlyTheMaximizedFlag) {
    // These two values must come through both saves unchanged, which shows that neither save
    // touches the placement keys.
    writeSetting("Preference", "MainWindowState_Left", "120");
    writeSetting("Preference", "MainWindowState_Width", "700");
    QWidget window;
    fnLoadWindowPlacement(window);
    // No maximized key: a first start opens maximized.
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    SettingsFile settings;
    saveWindowPlacement(settings, window);
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "Y");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "120");

    // Minimized replaces maximized, so the flag becomes N. Windows parks minimized windows at
    // -32000, and a placement stored from there would be on no screen at the next start.
    window.setWindowState(Qt::WindowMinimized);
    window.move(-32000, -32000);
    saveWindowPlacement(settings, window);
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "N");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "120");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Width"), "700");
}

// No placement key exists here, so the values come from the screen: 1280 - 150 = 1130 wide and
// 1024 - 150 = 874 high.
TEST_F(WindowPlacementTest, AFirstStartStandsAt50By50And150PixelsSmallerThanTheScreen) {
    QWidget window;
    fnLoadWindowPlacement(window);
    EXPECT_EQ(window.pos(), QPoint(50, 50));
    EXPECT_EQ(window.size(), QSize(1280 - 150, 1024 - 150));
}

} // namespace
