// The information dialogs and the ad banner in the real main window: the menu items that open
// the dialogs, the banner on the toolbar strip, and the newsletter offer at start.

#include "main_window_fixture.h"

#include "shell/about_dialog.h"
#include "shell/ad_image.h"
#include "shell/advice_box.h"
#include "shell/news_dialog.h"
#include "shell/option_not_enabled.h"
#include "shell/upgrade_dialog.h"

#include "engine/shared_state.h"
#include "shell/start_up.h"

#include "platform/display.h"
#include "platform/shell.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

using Strings = std::vector<std::string>;

// Adds a shell handler that records each address the window asks to open. The handler holds this,
// so it is installed after the base fixture is set up and removed before the base is torn down.
class MainWindowDialogsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        platform::setShellOpenHandler([this](const std::string& address) {
            opened.push_back(address);
            return 42;
        });
    }
    void TearDown() override {
        platform::setShellOpenHandler(nullptr);
        MainWindowFixture::TearDown();
    }

    Strings opened;
};

// Sends a press and a release to the middle of the label, so the label's own mouse handling is
// tested along with what follows from it.
void clickLink(LinkLabel* link) {
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
}

TEST_F(MainWindowDialogsTest, MenuItemsOpenTheirDialogs) {
    TfrmMain& w = createWindow();
    w.show();
    // One menu item and the dialog it must open. The use function has to close the dialog, because
    // triggering the item does not return while a modal dialog is up.
    struct Case {
        QAction* item;
        std::string title;
        std::function<void(QWidget*)> use; // clicks a link and closes the dialog
        Strings opened;
    };
    const Case cases[] = {
        {w.mnuAbout,
         "About Quillbee",
         [](QWidget* d) {
             auto* about = dynamic_cast<TfrmAbout*>(d);
             ASSERT_NE(about, nullptr);
             clickLink(about->lblSupport);
             about->btnOK->click();
         },
         {"mailto:support@quillbee-games.example"}},
        {w.mnuUpgrade,
         "Upgrade to Veltrano 2000",
         [](QWidget* d) {
             auto* upgrade = dynamic_cast<TfrmUpgrade*>(d);
             ASSERT_NE(upgrade, nullptr);
             upgrade->btnDownload->click();
             upgrade->btnCancel->click();
         },
         {"http://www.veltrano.example/download.htm"}},
        {w.mnuNews,
         "Newsletter",
         [](QWidget* d) {
             auto* offer = dynamic_cast<TfrmNews*>(d);
             ASSERT_NE(offer, nullptr);
             // Opened from the menu, the offer has no check box to stop it; the start-up test
             // below sees that box from the second offer on.
             EXPECT_FALSE(offer->chkNotDisplay->isVisible());
             EXPECT_NE(labelText(offer->lblDesc1).find("of Quillbee updates"), std::string::npos);
             offer->btnCancel->click();
         },
         {}},
        {w.mnuUndo,
         "Option not enabled",
         [](QWidget* d) {
             auto* notice = dynamic_cast<TfrmDisableFree*>(d);
             ASSERT_NE(notice, nullptr);
             clickLink(notice->lblDownload);
             notice->btnOK->click();
         },
         {"http://www.veltrano.example/download.htm"}},
        {w.mnuRedo,
         "Option not enabled",
         [](QWidget* d) {
             ASSERT_NE(dynamic_cast<TfrmDisableFree*>(d), nullptr);
             static_cast<TfrmDisableFree*>(d)->btnOK->click();
         },
         {}},
    };
    for (const Case& c : cases) {
        opened.clear();
        bool shown = false;
        // Queued before the trigger, because the dialog runs its own event loop inside that call,
        // and it is this loop which delivers the callback. The references it captures are still
        // valid then.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << c.title;
            // Set only after a dialog was found, so that a menu item which opens nothing fails the
            // check after the trigger.
            shown = true;
            EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
            EXPECT_EQ(dialog->parentWidget(), &w) << c.title;
            c.use(dialog);
        });
        c.item->trigger();
        EXPECT_TRUE(shown) << c.title;
        EXPECT_EQ(opened, c.opened) << c.title;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.title;
    }
}

TEST_F(MainWindowDialogsTest, TheToolbarStripShowsAHouseBanner) {
    TfrmMain& w = createWindow();
    TAdImage* banner = w.AdImage1;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->parentWidget(), w.pnlTB);
    EXPECT_TRUE(banner->started());
    EXPECT_EQ(banner->ProgramID, kBannerProgramId);
    EXPECT_EQ(banner->Status(), TAdStatusSet{adiIdle});
    EXPECT_FALSE(banner->NetworkIsUp());
    // Other boxes are let pass; only one that mentions the Program ID fails.
    for (const std::string& box : boxes)
        EXPECT_EQ(box.find("Program ID"), std::string::npos) << box;
    // Leaves a maximized state first, as the size asked for next is meant for a normal window.
    w.showNormal();
    w.resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(banner->geometry().size(), QSize(468, 60));
    // 480 is the banner's 468 pixels plus the 12 left free at the right edge: a frame 1000 wide
    // puts it at 520.
    EXPECT_EQ(banner->x(), w.frameGeometry().width() - 480);
    const QImage picture = banner->grab().toImage();
    // Collects the distinct colours; a blank or evenly filled banner would give far fewer than the
    // 20 that must be exceeded.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
}

// The banner never covers the toolbar: at its place 12 pixels from the window's right edge
// where that is clear of the toolbar's controls, else right of them, else it is hidden until
// the window is wide enough.
TEST_F(MainWindowDialogsTest, TheBannerLeavesTheToolbarFree) {
    struct Case {
        int screenHeight; // below 500: the little toolbar buttons
        int width;
        bool shown;
        int left; // 0: 12 pixels from the right edge
    };
    // The first three rows narrow one window and widen it again, so a hidden banner must come
    // back. With the little buttons at width 640 the usual place would be 640 - 480 = 160, but the
    // controls reach further, so it moves to 164 and ends at 632. At width 490 that end lies
    // outside the window, so it is hidden.
    const Case cases[] = {
        {1024, 1000, true, 0}, {1024, 640, false, 0}, {1024, 1000, true, 0},
        {480, 640, true, 164}, {480, 490, false, 0},  {480, 1000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenHeight) + " " + std::to_string(c.width));
        platform::setScreenSize(c.screenHeight == 480 ? 640 : 1280, c.screenHeight);
        // Builds a new window only when the toolbar in use does not suit the screen height;
        // otherwise the same window is resized. isVisibleTo tells which toolbar is chosen even if
        // the window itself is not on show.
        if (!window || window->pnl_TB_Little->isVisibleTo(window.get()) != (c.screenHeight < 500)) {
            window.reset();
            createWindow().showNormal();
        }
        TfrmMain& w = *window;
        w.resize(c.width, 424);
        QApplication::processEvents();
        TAdImage* banner = w.AdImage1;
        ASSERT_EQ(banner->isVisible(), c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(banner->x(), c.left ? c.left : w.frameGeometry().width() - 480);
        EXPECT_LE(banner->geometry().right(), w.pnlTB->width() - 1) << "shown whole";
        for (const QWidget* control : w.pnlTB->findChildren<QWidget*>()) {
            // Containers around the banner overlap it by nature, so they are left out along with
            // hidden controls and the banner itself.
            if (control != banner && control->isVisible() && !control->isAncestorOf(banner)) {
                // Controls may sit in nested panels, so their corners are mapped to the strip, the
                // parent whose coordinates the banner's geometry already uses.
                EXPECT_FALSE(banner->geometry().intersects(
                    QRect(control->mapTo(w.pnlTB, QPoint(0, 0)), control->size())))
                    << control->metaObject()->className();
            }
        }
    }
}

TEST_F(MainWindowDialogsTest, TheColourAdviceShowsAtStartUntilTicked) {
    // 8 bits give 256 colours. This is set before the window is made because the advice comes up
    // during its creation.
    platform::setDisplayBitsPerPixel(8);
    int shown = 0;
    auto answerAdvice = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = dynamic_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
            // No box is the expected outcome of the second start, where returning here leaves the
            // count at 1.
            if (!box)
                return;
            ++shown;
            EXPECT_NE(labelText(box->lblMessage).find("supports 256 colors or less"),
                      std::string::npos);
            EXPECT_EQ(box->Notebook1->currentIndex(), 0);
            // The main window is still being made: the box has no owner, and stays on top.
            EXPECT_EQ(box->parentWidget(), nullptr);
            EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
            box->chkNotDisplay->setChecked(true);
            box->btnOK->click();
        });
    };
    // Queued before createWindow, which does not return until the advice box is answered.
    answerAdvice();
    createWindow();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(readSetting("Show_Messages", "Screen_Under_256_Colors"), "N");
    window.reset();
    answerAdvice();
    createWindow();
    // Without a modal box nothing may yet have run the queued callback, so it is given its turn
    // before the count is checked.
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
    platform::setDisplayBitsPerPixel(0);
}

// Starts the program, answers the newsletter offer with answer when it comes, and closes the
// window once the first activation has dealt the game. How often the offer came.
int startAnsweringTheOffer(const std::function<void(TfrmNews&)>& answer) {
    int offers = 0;
    int polls = 0;
    // runProgram returns only when the program ends, so a timer does the answering and closing
    // from inside its event loops, those of modal dialogs included.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The answer has to close the offer, or the next tick would find it again and count it
        // twice.
        if (auto* offer = dynamic_cast<TfrmNews*>(QApplication::activeModalWidget())) {
            ++offers;
            answer(*offer);
            return;
        }
        if (!frmMain || QApplication::activeModalWidget())
            return;
        const bool started =
            fnGetGameFlag(kFlagFirstActivation) == 0 && fnGetGameFlag(kFlagGameInProgress) != 0;
        // Counts only ticks with a window and no dialog in front. After 1000 of them, at 5 ms
        // about five seconds, the window is closed anyway, so a start that never deals fails
        // instead of hanging.
        if (!started && ++polls < 1000)
            return;
        // Stopped before closing, so that no further tick can call close again while the window is
        // shutting.
        poll.stop();
        EXPECT_TRUE(started);
        frmMain->close();
    });
    poll.start(5);
    runProgram();
    return offers;
}

// Runs the whole program and not just its window, and so frees the main game and the resource
// library itself before the base fixture cleans up.
class NewsletterAtStartTest : public ProgramFixture {
protected:
    void TearDown() override {
        fnFreeMainGame();
        platform::freeResourceLibrary();
        ProgramFixture::TearDown();
    }
};

TEST_F(NewsletterAtStartTest, OfferedFromTheFifthStartUntilTheBoxIsTicked) {
    // Three starts are on record, so the runs below are the fourth to the seventh: no offer, an
    // offer without the check box, one with it, and none after it was ticked.
    writeSetting("Parameters", "Run_Exe", "3");
    auto cancel = [](TfrmNews& offer) { offer.btnCancel->click(); };
    EXPECT_EQ(startAnsweringTheOffer(cancel), 0) << "the fourth start";
    // Begins as true, so that false can only have come from the offer itself.
    bool checkBoxShown = true;
    EXPECT_EQ(startAnsweringTheOffer([&](TfrmNews& offer) {
                  checkBoxShown = offer.chkNotDisplay->isVisible();
                  offer.btnCancel->click();
              }),
              1);
    EXPECT_FALSE(checkBoxShown) << "the first offer has no check box";
    EXPECT_EQ(readSetting("Preference", "News_First_Display"), "N");
    EXPECT_EQ(startAnsweringTheOffer([](TfrmNews& offer) {
                  ASSERT_TRUE(offer.chkNotDisplay->isVisible());
                  offer.chkNotDisplay->setChecked(true);
                  offer.btnCancel->click();
              }),
              1);
    EXPECT_EQ(readSetting("Preference", "News_Question"), "N");
    EXPECT_EQ(startAnsweringTheOffer(cancel), 0);
}

} // namespace
