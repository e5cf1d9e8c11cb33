#include "shell/start_up.h"

#include "program_fixture.h"

#include "engine/main_game.h"
#include "engine/shared_state.h"
#include "shell/main_window.h"

#include "platform/resource_library.h"

#include <QAction>
#include <QTimer>

namespace {

class StartUpTest : public ProgramFixture {
protected:
    void TearDown() override {
        fnFreeMainGame();
        platform::freeResourceLibrary();
        ProgramFixture::TearDown();
    }

    // Starts the program, runs inspect once the first activation has started the game, then
    // closes the window as the player would; the program's exit code.
    int runStarted(const std::function<void(TfrmMain&)>& inspect) {
        QTimer poll;
        int polls = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!frmMain)
                return;
            const bool started = fnGetGameFlag(kFlagFirstActivation) == 0;
            if (!started && ++polls < 1000)
                return;
            poll.stop();
            EXPECT_TRUE(started) << "the first activation never came";
            inspect(*frmMain);
            frmMain->close();
        });
        poll.start(5);
        return runProgram();
    }
};

TEST_F(StartUpTest, AFirstStartWritesTheDefaultsAndTheNextStartReadsThemBack) {
    std::string title;
    EXPECT_EQ(runStarted([&](TfrmMain& window) { title = window.windowTitle().toStdString(); }), 0);
    EXPECT_EQ(title, "Quillbee [Put-Them-In-Order (3x3 square)]");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(readSetting("Preference", "UserDefault"), "Player 1");
    EXPECT_EQ(readSetting("Users", "User001"), "Player 1");
    EXPECT_EQ(readSetting("Users", "User003"), "Player 3");
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "1");
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "Y");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "Y");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "<none>");

    writeSetting("Preference", "AutoPlay", "N");
    bool autoplay = true;
    EXPECT_EQ(runStarted([&](TfrmMain& window) { autoplay = window.mnuAutoPlay->isChecked(); }), 0);
    EXPECT_FALSE(autoplay);
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "2");
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "N");
}

TEST_F(StartUpTest, TheCloseWritesTheNormalPlacementAndTheAutoplaySwitch) {
    writeSetting("Preference", "MainWindowState_Maximized", "N");
    writeSetting("Preference", "MainWindowState_Left", "60");
    writeSetting("Preference", "MainWindowState_Top", "40");
    writeSetting("Preference", "MainWindowState_Width", "900");
    writeSetting("Preference", "MainWindowState_Height", "700");
    EXPECT_EQ(runStarted([](TfrmMain& window) {
                  EXPECT_FALSE(window.isMaximized());
                  ASSERT_TRUE(window.mnuAutoPlay->isChecked());
                  window.mnuAutoPlay->trigger();
                  EXPECT_FALSE(window.mnuAutoPlay->isChecked());
              }),
              0);
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "N");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "60");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Top"), "40");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Width"), "900");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Height"), "700");
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "N");
}

TEST_F(StartUpTest, AMissingEssentialFileStopsWithItsRealPathAndWritesNothing) {
    struct Case {
        const char* file;
        std::string box;
    };
    const Case cases[] = {
        {"VEL.RGF", "Can't find/load " + folder + "VEL.RGF"},
        {"GAMES.DAT", "Cannot find file:\n" + folder + "GAMES.DAT" +
                          "\nCopy the file into the directory that above is specified\n"
                          "or reinstall the program."},
    };
    for (const Case& c : cases) {
        QFile::remove(QString::fromStdString(folder + c.file));
        boxes.clear();
        bool onTop = false;
        answer = [&](const platform::MessageBoxRequest&) {
            onTop = platform::messageBoxesOnTop();
            return platform::IdOk;
        };
        int code = 0;
        try {
            runProgram();
        } catch (const FatalStop& stop) {
            code = stop.code;
        }
        EXPECT_EQ(code, 1) << c.file;
        EXPECT_EQ(boxes, std::vector<std::string>{c.box});
        EXPECT_TRUE(onTop) << "the box must show above the splash window";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "DATA"))) << c.file;
        EXPECT_EQ(frmMain, nullptr);
        fnFreeMainGame();
        platform::freeResourceLibrary();
        linkFromProgram(c.file);
    }
}

TEST_F(StartUpTest, AnUnwritableSettingsFileIsReportedOnceAndTheProgramStillRuns) {
    makeDataUnwritable();
    std::string title;
    EXPECT_EQ(runStarted([&](TfrmMain& window) {
                  title = window.windowTitle().toStdString();
                  window.mnuAutoPlay->trigger();
              }),
              0);
    EXPECT_EQ(title, "Quillbee [Put-Them-In-Order (3x3 square)]");
    EXPECT_EQ(boxes, std::vector<std::string>{"Unable to write to " + settingsPath()});
}

} // namespace
