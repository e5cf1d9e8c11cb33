/*
 * Runs the whole program through runProgram and checks what it shows, stores and loads. Successful
 * starts go through runStarted, whose timer works inside the program's own event loop: it waits
 * for the first deal, hands the window to the test and closes it, which lets runProgram return.
 * Starts that must fail go through runToItsStop, which turns the FatalStop exception into an exit
 * code. Message boxes and sounds are collected in boxes and sounds for the tests to compare, and
 * answer lets a test look around while a box is open.
 */
#include "shell/start_up.h"

#include "program_fixture.h"

#include "engine/main_game.h"
#include "engine/shared_state.h"
#include "shell/main_window.h"
#include "shell/open_game_dialog.h"
#include "view/shared_bitmaps.h"

#include "platform/resource_library.h"

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include <regex>

namespace {

class StartUpTest : public ProgramFixture {
protected:
    // A fatal stop leaves runProgram by an exception, so the game object and the resource library
    // are freed here whichever way the run ended, before the base class clears up.
    void TearDown() override {
        fnFreeMainGame();
        platform::freeResourceLibrary();
        ProgramFixture::TearDown();
    }

    // Starts the program, runs inspect once the first activation has dealt the game, then
    // closes the window as the player would; the program's exit code. Every window title
    // shown meanwhile goes to titles.
    int runStarted(const std::function<void(TfrmMain&)>& inspect) {
        QTimer poll;
        int polls = 0;
        titles.clear();
        TfrmMain* watched = nullptr;
        // The ticks arrive once runProgram runs its event loop. The captured locals stay valid
        // because this function does not return before runProgram does.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!frmMain)
                return;
            // Connects once per window; connecting on each tick would store every later title
            // several times.
            if (watched != frmMain) {
                watched = frmMain;
                QObject::connect(
                    frmMain, &QWidget::windowTitleChanged,
                    [this](const QString& title) { titles.push_back(title.toStdString()); });
            }
            // Both flags are needed: the first activation must be over and a game must be in
            // progress, or inspect could see a window without a deal.
            const bool started =
                fnGetGameFlag(kFlagFirstActivation) == 0 && fnGetGameFlag(kFlagGameInProgress) != 0;
            // Gives up at the 1000th tick that finds a window but no deal, at 5 ms a tick after
            // about five seconds, so a start that hangs fails instead of blocking the run.
            if (!started && ++polls < 1000)
                return;
            // Stopped before inspect, so that an event loop started in there or by the close
            // cannot run this handler again.
            poll.stop();
            // EXPECT and not ASSERT: the window must still be closed after a failure, or
            // runProgram would not return. This also means that inspect can run without a deal.
            EXPECT_TRUE(started) << "the first activation never dealt the game";
            inspect(*frmMain);
            frmMain->close();
        });
        poll.start(5);
        return runProgram();
    }

    // Runs the program that a fatal stop ends; the stop's exit code.
    static int runToItsStop() {
        try {
            runProgram();
        } catch (const FatalStop& stop) {
            return stop.code;
        }
        // A normal end is a failure in itself; the 0 below also differs from the stop code 1 that
        // the callers expect.
        ADD_FAILURE() << "the program ran to its end";
        return 0;
    }

    // Cleared at each runStarted, so it holds the titles of the latest run.
    std::vector<std::string> titles;
};

// Every file and folder below dir, with its size and time of change.
QStringList entriesOf(const std::string& dir) {
    QStringList entries;
    QDirIterator it(QString::fromStdString(dir), QDir::AllEntries | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The time goes down to milliseconds, so that a file rewritten with the same size still
        // changes its entry.
        entries << info.filePath() + " " + QString::number(info.size()) + " " +
                       info.lastModified().toString(Qt::ISODateWithMs);
    }
    // The iterator promises no order, and two lists are compared as wholes.
    entries.sort();
    return entries;
}

// The title after a deal: the game's name, two spaces and a number of 13 digits in brackets.
// regex_match needs the whole text to fit, so the earlier title without a number does not pass.
const std::regex kDealtTitle(R"(Quillbee \[Put-Them-In-Order \(3x3 square\)\]  \[[0-9]{13}\])");

// Both runs use the same folder, so the second one reads what the first one stored.
TEST_F(StartUpTest, AFirstStartWritesTheDefaultsAndTheNextStartReadsThemBack) {
    EXPECT_EQ(runStarted([](TfrmMain&) {}), 0);
    // The title comes at least twice, first with the game's name alone and then with the deal
    // number; the size is asserted because the first and last elements are read next.
    ASSERT_GE(titles.size(), 2u);
    EXPECT_EQ(titles[0], "Quillbee [Put-Them-In-Order (3x3 square)]");
    EXPECT_TRUE(std::regex_match(titles.back(), kDealtTitle)) << titles.back();
    EXPECT_TRUE(boxes.empty());
    // The loader stores "Player 1"; the game switch then stores the player it was given, who
    // is nobody in this edition.
    EXPECT_EQ(readSetting("Preference", "UserDefault"), "");
    EXPECT_EQ(readSetting("Users", "User001"), "Player 1");
    EXPECT_EQ(readSetting("Users", "User003"), "Player 3");
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "1");
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "Y");
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Maximized"), "Y");
    // This window closed maximized and so left no position; the next test closes a normal window
    // and finds its numbers.
    EXPECT_EQ(readSetting("Preference", "MainWindowState_Left"), "<none>");

    writeSetting("Preference", "AutoPlay", "N");
    // Starts as true, the opposite of what is expected, so an inspect that never ran would fail
    // the check.
    bool autoplay = true;
    EXPECT_EQ(runStarted([&](TfrmMain& window) { autoplay = window.mnuAutoPlay->isChecked(); }), 0);
    EXPECT_FALSE(autoplay);
    EXPECT_EQ(readSetting("Parameters", "Run_Exe"), "2");
    EXPECT_EQ(readSetting("Preference", "AutoPlay"), "N");
}

// The placement must come back as it went in, 60, 40, 900 and 700. A window that counted its frame
// in one direction alone would drift at each start, and that would show here.
TEST_F(StartUpTest, TheCloseWritesTheNormalPlacementAndTheAutoplaySwitch) {
    writeSetting("Preference", "MainWindowState_Maximized", "N");
    writeSetting("Preference", "MainWindowState_Left", "60");
    writeSetting("Preference", "MainWindowState_Top", "40");
    writeSetting("Preference", "MainWindowState_Width", "900");
    writeSetting("Preference", "MainWindowState_Height", "700");
    EXPECT_EQ(runStarted([](TfrmMain& window) {
                  EXPECT_FALSE(window.isMaximized());
                  // Game 87 has no autoplay, so its item is disabled: the switch itself.
                  ASSERT_TRUE(window.mnuAutoPlay->isChecked());
                  window.mnuAutoPlayClick();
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

// Each case spoils one file, expects a single box and exit code 1, and then puts the intact file
// back for the next case.
TEST_F(StartUpTest, AMissingOrDamagedEssentialFileStopsWithItsRealPathAndWritesNothing) {
    struct Case {
        const char* file;
        const char* damaged; // a file of the damaged-file corpus in its place, or none at all
        std::string box;
    };
    const std::string library = "Can't find/load " + folder + "VEL.RGF";
    const Case cases[] = {
        {"VEL.RGF", nullptr, library},
        {"VEL.RGF", "bundle/not_a_bundle.rgf", library},
        {"VEL.RGF", "bundle/cut_in_half.rgf", library},
        {"VEL.RGF", "bundle/header_only_pointing_outside.rgf", library},
        {"GAMES.DAT", nullptr,
         "Cannot find file:\n" + folder + "GAMES.DAT" +
             "\nCopy the file into the directory that above is specified\n"
             "or reinstall the program."},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.file) + " " + (c.damaged ? c.damaged : "missing");
        // Also needed for the damaged cases, because QFile::copy does not overwrite an existing
        // file.
        QFile::remove(QString::fromStdString(folder + c.file));
        if (c.damaged) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLBEE_SOURCE_DIR "tests/corpus/") +
                                        QString::fromUtf8(c.damaged),
                                    QString::fromStdString(folder + c.file)))
                << what;
        }
        // Taken after the file was swapped, so a difference later on can come from the program
        // alone.
        const QStringList entries = entriesOf(folder);
        boxes.clear();
        bool onTop = false;
        // Whether boxes are on top can be asked only while one is open, hence from inside the
        // answer.
        answer = [&](const platform::MessageBoxRequest&) {
            onTop = platform::messageBoxesOnTop();
            return platform::IdOk;
        };
        EXPECT_EQ(runToItsStop(), 1) << what;
        EXPECT_EQ(entriesOf(folder), entries) << what;
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << what;
        EXPECT_TRUE(onTop) << "the box must show above the splash window";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "DATA"))) << what;
        EXPECT_EQ(frmMain, nullptr);
        // The next case starts in the same process, so it must not find a game object or library
        // left from this one.
        fnFreeMainGame();
        platform::freeResourceLibrary();
        // A damaged copy has to go before the intact file is linked in under the same name.
        QFile::remove(QString::fromStdString(folder + c.file));
        linkFromProgram(c.file);
    }
}

TEST_F(StartUpTest, AnUnwritableSettingsFileIsReportedOnceAndTheProgramStillRuns) {
    makeDataUnwritable();
    EXPECT_EQ(runStarted([](TfrmMain& window) { window.mnuAutoPlayClick(); }), 0);
    EXPECT_TRUE(std::regex_match(titles.back(), kDealtTitle)) << titles.back();
    // The start and the close both store settings, yet the list must hold exactly one box: later
    // failed writes stay silent.
    EXPECT_EQ(boxes, std::vector<std::string>{"Unable to write to " + settingsPath()});
}

// The main window's first picture shows no card and no game selection, so it comes before the
// card pictures of the resource library are read and the selection is made, and before the splash
// sound starts its library; the card back, whose absence stops the program, is read before it.
// By the first activation everything is there, and the splash sound was the first to play.
TEST_F(StartUpTest, TheFirstPictureWaitsForNothingItDoesNotShow) {
    struct AtFirstPaint : QObject {
        explicit AtFirstPaint(const std::vector<std::string>& played) : sounds(played) {}
        // A reference, so the filter sees the sounds played up to the moment of the paint and not
        // a copy from before the start.
        const std::vector<std::string>& sounds;
        bool painted = false, back = false, faces = false, markers = false, selection = false;
        bool sound = false;
        // Installed on the application, it sees events before their receivers do, so the flags
        // describe the state before the table is drawn. It returns false to let each event go on
        // to its receiver.
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The test for painted comes first, so later paints cannot overwrite the record of the
            // first one.
            if (!painted && event->type() == QEvent::Paint && frmMain &&
                watched == frmMain->imgSfondo) {
                painted = true;
                back = CardBackBitmap.width() > 0;
                // Either picture being loaded counts as too early.
                faces = CardBitmaps[0].width() > 0 || CardBitmaps[52].width() > 0;
                markers = PileMarkerBitmaps[0].width() > 0 || ShadowBitmaps[0].width() > 0;
                selection = frmOpenGame != nullptr;
                sound = !sounds.empty();
            }
            return false;
        }
    } firstPaint(sounds);
    qApp->installEventFilter(&firstPaint);
    bool allThere = false;
    EXPECT_EQ(runStarted([&](TfrmMain&) {
                  // The counterpart of the flags above: pictures that had to be absent at the
                  // first paint must be loaded by the time the game is dealt.
                  allThere = frmOpenGame && CardBitmaps[0].width() == 71 &&
                             CardBitmaps[52].width() == 71 && PileMarkerBitmaps[0].width() > 0 &&
                             ShadowBitmaps[1].width() > 0 && StackEdgeBitmaps[1].width() > 0 &&
                             DragBitmap.width() == 71;
              }),
              0);
    qApp->removeEventFilter(&firstPaint);
    // The flags start as false, so without this the four EXPECT_FALSE checks would pass even if
    // nothing had been painted.
    ASSERT_TRUE(firstPaint.painted);
    EXPECT_TRUE(firstPaint.back);
    EXPECT_FALSE(firstPaint.faces);
    EXPECT_FALSE(firstPaint.markers);
    EXPECT_FALSE(firstPaint.selection);
    EXPECT_FALSE(firstPaint.sound);
    EXPECT_TRUE(allThere);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "Splash");
}

TEST_F(StartUpTest, AMissingCardBackStopsTheStartAboveTheSplashWindow) {
    // The default card back is "011", so this is the picture a start without stored settings asks
    // for.
    const std::string back = folder + "Images/DB011.bmp";
    ASSERT_TRUE(QFile::remove(QString::fromStdString(back)));
    bool onTop = false;
    answer = [&](const platform::MessageBoxRequest&) {
        onTop = platform::messageBoxesOnTop();
        return platform::IdOk;
    };
    EXPECT_EQ(runToItsStop(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests how the text begins: the box must open with this message and the
    // full path, and what follows is left open.
    EXPECT_EQ(boxes[0].rfind("Cannot find images file:\r" + back + "\r", 0), 0u) << boxes[0];
    EXPECT_TRUE(onTop) << "the box comes while the splash window shows";
    // The stop comes before a main window exists, in line with the previous test, where the card
    // back is loaded by the first paint.
    EXPECT_EQ(frmMain, nullptr);
}

} // namespace
