// The about box, the upgrade, newsletter and "Option not enabled" dialogs and the advice box:
// their texts with the edition's names, their links and how they open one another.

#include "shell/about_dialog.h"
#include "shell/advice_box.h"
#include "shell/help.h"
#include "shell/news_dialog.h"
#include "shell/option_not_enabled.h"
#include "shell/upgrade_dialog.h"

#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "shell_test_support.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/resource_library.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Every text a dialog shows: its title, labels, buttons and memo.
Strings textsOf(QWidget* dialog) {
    // Searches the children at every depth and includes hidden ones, so a wrong text is found even
    // where the dialog does not show it at the moment.
    Strings texts = {dialog->windowTitle().toStdString()};
    for (QLabel* label : dialog->findChildren<QLabel*>())
        texts.push_back(label->text().toStdString());
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts.push_back(button->text().toStdString());
    for (QPlainTextEdit* memo : dialog->findChildren<QPlainTextEdit*>())
        texts.push_back(memo->toPlainText().toStdString());
    return texts;
}

// Looks for the opening of a placeholder without its end, so every name that begins this way is
// caught. A failure prints the whole text.
void expectNoPlaceholders(QWidget* dialog) {
    for (const std::string& text : textsOf(dialog))
        EXPECT_EQ(text.find("[Program"), std::string::npos) << text;
}

// Finds part of a text, with upper and lower case told apart; a single match in any label, button,
// memo or title is enough.
bool showsText(QWidget* dialog, const std::string& wanted) {
    for (const std::string& text : textsOf(dialog)) {
        if (text.find(wanted) != std::string::npos)
            return true;
    }
    return false;
}

// Sends a real mouse click to the middle of the widget, so its own event handling is exercised as
// well.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Gives each test its own temporary program folder, fresh shared objects and the real picture
// library. Sounds and openings are recorded for comparison, and a timer ends dialogs that stay
// open.
class InformationDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ensureApplication();
        // The tests close their last window again and again. By default Qt would then ask the
        // application to quit, which could end the event loop of a later dialog.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void SetUp() override {
        // A fatal failure in SetUp() makes the test framework skip the test body, while TearDown()
        // still runs.
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath("DATA");
        platform::setProgramDir(dir_.path().toStdString() + "/");
        fnCreateSharedObjects();
        // The library comes from the built program's folder, not from the temporary one set above,
        // which starts out empty.
        ASSERT_TRUE(platform::loadResourceLibrary(std::string(QUILLBEE_PROGRAM_DIR) + "VEL.RGF"));
        // The recorder keeps a pointer to this fixture, so TearDown() has to remove it before the
        // fixture is destroyed.
        platform::setSoundRecorder(
            [this](const platform::SoundCall& call) { sounds.push_back(call.path); });
        // Should anything stay open, the watchdog closes it rather than let the test hang.
        watchdog_.setSingleShot(true);
        // Runs inside the event loop of whichever dialog blocks the test. Rejecting every open
        // dialog lets the blocked calls return, and the recorded failure keeps the test from
        // passing.
        watchdog_.callOnTimeout([] {
            ADD_FAILURE() << "a dialog was left open";
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->done(QDialog::Rejected);
            }
        });
        // 20000 milliseconds, so 20 seconds for the whole test and not for each dialog.
        watchdog_.start(20000);
    }
    // The watchdog stops first, so it cannot fire during the cleanup. The rest is undone in the
    // reverse order of SetUp().
    void TearDown() override {
        watchdog_.stop();
        platform::setSoundRecorder(nullptr);
        platform::freeResourceLibrary();
        fnFreeSharedObjects();
        platform::setProgramDir("");
    }

    // Runs action on the modal dialog as soon as the showing that follows has put it up.
    static void whenShown(std::function<void(QWidget*)> action) {
        // Must be called before the dialog is opened: the zero timer fires once an event loop
        // runs, which is the dialog's own. The action may receive null, which the callers' casts
        // pass on to their assertions. A failed assertion leaves just the action, so the dialog
        // stays open until the watchdog ends it.
        QTimer::singleShot(0, [action] { action(QApplication::activeModalWidget()); });
    }

    std::string setting(const std::string& section, const std::string& key) {
        // Reads the file anew on each call, so it sees what the dialogs have stored. A missing key
        // gives "(none)", which differs from a stored "N" or "Y".
        return platform::IniFile(settingsFilePath()).readString(section, key, "(none)");
    }

    // The upgrade dialog opened by button hides dialog while it is up and shows it again.
    void expectUpgradeOver(QWidget* dialog, QAbstractButton* button) {
        // Starts as false, so the check below also fails if the upgrade dialog never came up.
        bool hiddenMeanwhile = false;
        whenShown([&](QWidget* upgrade) {
            ASSERT_NE(dynamic_cast<TfrmUpgrade*>(upgrade), nullptr);
            hiddenMeanwhile = !dialog->isVisible();
            static_cast<TfrmUpgrade*>(upgrade)->btnCancel->click();
        });
        // Returns after the upgrade dialog has been closed by the action above, so both results
        // can be checked right away.
        button->click();
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_TRUE(dialog->isVisible());
    }

    // Holds the web and mail addresses that were opened and the message boxes shown. Its
    // openResult sets what an opening reports back.
    RecordedOutside outside;
    Strings sounds;

private:
    // Deletes the folder when the fixture is destroyed, which is after TearDown() has freed the
    // objects that use it.
    QTemporaryDir dir_;
    QTimer watchdog_;
};

TEST_F(InformationDialogsTest, TheDialogsPicturesAreInTheResourceLibrary) {
    const struct {
        const char* name;
        int width;
        int height;
    } pictures[] = {
        {"ABOUT_LOGO", 111, 154},   {"LINK_WEB", 16, 16},        {"LINK_MAIL", 16, 16},
        {"UPGRADE_LOGO", 200, 201}, {"UPGRADE_TABLE", 351, 217}, {"NEWSLETTER", 64, 64},
        {"NOT_ENABLED", 40, 38},    {"ADVICE_COLOR", 65, 81},    {"ADVICE_640X480", 65, 81}};
    // A picture that cannot be loaded gives an empty image of size 0 by 0, so a missing name fails
    // the same comparison as a wrong size.
    for (const auto& picture : pictures) {
        const QImage image = platform::loadResourceImage(picture.name);
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height)) << picture.name;
    }
}

TEST_F(InformationDialogsTest, AboutBoxOpensWithTheEditionsTextsAndLinks) {
    bool opened = false;
    whenShown([&](QWidget* shown) {
        auto* about = dynamic_cast<TfrmAbout*>(shown);
        ASSERT_NE(about, nullptr);
        // Set inside the action and checked after the call, so the test cannot pass without the
        // box having been shown.
        opened = true;
        EXPECT_EQ(about->windowTitle().toStdString(), "About Quillbee");
        // The box is as wide as it was made, or wider where that cuts an address short.
        EXPECT_EQ(about->height(), 259);
        EXPECT_GE(about->width(), 450);
        EXPECT_TRUE(showsText(about, "Quillbee version"));
        EXPECT_TRUE(showsText(about, "Quillbee is freeware"));
        expectNoPlaceholders(about);
        EXPECT_FALSE(about->findChild<QLabel*>("ABOUT_LOGO")->pixmap().isNull());
        for (LinkLabel* link :
             {about->lblWeb, about->lblSupport, about->lblMail, about->lblMailMark}) {
            // Each link must lie wholly inside the box and be wide enough for its text in the font
            // in use, so that no address is cut off.
            EXPECT_TRUE(about->rect().contains(link->geometry())) << labelText(link);
            EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(link->text()));
            click(link);
        }
        // Compares the whole list, so each of the four clicks has to open exactly one address, in
        // the order of the loop.
        EXPECT_EQ(
            outside.opened,
            (Strings{"http://www.quillbee-games.example", "mailto:support@quillbee-games.example",
                     "mailto:info@quillbee-games.example", "mailto:sales@quillbee-games.example"}));
        // Ends the modal showing; without it showAboutDialog() would not return until the watchdog
        // stepped in.
        about->btnOK->click();
    });
    showAboutDialog(nullptr);
    EXPECT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InformationDialogsTest, F1OpensTheDialogsHelpTopic) {
    std::vector<int> topics;
    setHelpRequestHandler([&](const HelpRequest& request) { topics.push_back(request.topic); });
    TfrmAbout about(nullptr);
    TfrmUpgrade upgrade(nullptr);
    TfrmNews offer(nullptr);
    TfrmNews2 signUp(nullptr);
    // The element type is spelled out because the four pointers have different types, from which
    // the compiler could not deduce a common one.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &upgrade, &offer, &signUp}) {
        dialog->show();
        // The key goes to the child that has the focus, as with a real keyboard, so F1 must work
        // from there too. A dialog without such a child gets the key itself.
        QWidget* focused = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_F1);
        dialog->done(QDialog::Rejected);
    }
    // The handler refers to the local list, so it is removed before the list goes out of scope.
    setHelpRequestHandler(nullptr);
    EXPECT_EQ(topics, (std::vector<int>{2005, 4020, 4017, 4017}));
}

TEST_F(InformationDialogsTest, AboutSoundPlaysOncePerShowingWhenSwitchedOn) {
    struct Case {
        const char* enabled;
        const char* about;
        std::size_t plays;
    };
    // Both switches must be "Y" for the sound to play; the other two rows each turn one of them
    // off.
    for (const Case& c : {Case{"Y", "Y", 1}, Case{"Y", "N", 0}, Case{"N", "Y", 0}}) {
        fnSetSetting(Setting::Sounds_Enabled, c.enabled);
        fnSetSetting(Setting::Sounds_About, c.about);
        sounds.clear();
        // A new box for each row, so the memory of having played once does not carry over to the
        // next.
        TfrmAbout about(nullptr);
        about.show();
        about.FormActivate();
        about.FormActivate(); // activated again after a dialog over it
        // Has to be fatal, because the check below reads the first entry and must not do so on an
        // empty list.
        ASSERT_EQ(sounds.size(), c.plays) << c.enabled << c.about;
        if (c.plays) {
            EXPECT_NE(sounds[0].find("SOUNDS/About.wav"), std::string::npos);
        }
        about.done(QDialog::Accepted);
    }
}

TEST_F(InformationDialogsTest, UpgradeInfoAndDetailsHideTheirDialogMeanwhile) {
    TfrmAbout about(nullptr);
    about.show();
    expectUpgradeOver(&about, about.btnUpgrade);
    bool noticeShown = false;
    // This action runs inside the notice's own event loop and opens the upgrade dialog from there,
    // so two modal dialogs are nested. The notice is visible again before its OK button is
    // clicked.
    whenShown([&](QWidget* shown) {
        auto* notice = dynamic_cast<TfrmDisableFree*>(shown);
        ASSERT_NE(notice, nullptr);
        noticeShown = true;
        expectUpgradeOver(notice, notice->btnDetails);
        notice->btnOK->click();
    });
    fnShowOptionNotEnabled();
    EXPECT_TRUE(noticeShown);
    about.done(QDialog::Accepted);
}

TEST_F(InformationDialogsTest, UpgradeDialogShowsTheCollectionAndItsDownloadPage) {
    bool opened = false;
    whenShown([&](QWidget* shown) {
        auto* upgrade = dynamic_cast<TfrmUpgrade*>(shown);
        ASSERT_NE(upgrade, nullptr);
        opened = true;
        EXPECT_EQ(upgrade->windowTitle().toStdString(), "Upgrade to Veltrano 2000");
        EXPECT_EQ(labelText(upgrade->lblDesc1),
                  "Veltrano 2000 is our highly popular implementation of the Quillbee version.");
        EXPECT_EQ(upgrade->btnDownload->text().toStdString(), "Download Veltrano 2000...");
        EXPECT_EQ(upgrade->btnDownload->toolTip().toStdString(),
                  "www.veltrano.example/download.htm");
        expectNoPlaceholders(upgrade);
        // The button and the link lead to different addresses, the download page and the site's
        // front page, and the list below tells them apart by order.
        upgrade->btnDownload->click();
        click(upgrade->lblwww);
        EXPECT_EQ(outside.opened, (Strings{"http://www.veltrano.example/download.htm",
                                           "http://www.veltrano.example"}));
        upgrade->btnCancel->click();
    });
    showUpgradeDialog(nullptr);
    EXPECT_TRUE(opened);
}

TEST_F(InformationDialogsTest, OptionNotEnabledPointsToTheDownloadPage) {
    TfrmDisableFree notice(nullptr);
    EXPECT_EQ(notice.windowTitle().toStdString(), "Option not enabled");
    EXPECT_EQ(labelText(notice.lblDesc1), "This function is enabled in Veltrano 2000.");
    EXPECT_EQ(labelText(notice.lblDesc2),
              "You can download a FREE trial copy of Veltrano 2000 at:");
    // Shown without blocking, so the test can click straight away and needs no action prepared
    // with whenShown().
    notice.show();
    click(notice.lblDownload);
    EXPECT_EQ(outside.opened, Strings{"http://www.veltrano.example/download.htm"});
    notice.done(QDialog::Accepted);
}

TEST_F(InformationDialogsTest, NewsletterOfferOpensTheSignUpWithThePicture) {
    bool signUpShown = false;
    whenShown([&](QWidget* shown) {
        auto* offer = dynamic_cast<TfrmNews*>(shown);
        ASSERT_NE(offer, nullptr);
        // The false passed to showNewsletterOffer() hides the tick box; the second showing below
        // passes true and has it.
        EXPECT_FALSE(offer->chkNotDisplay->isVisible());
        EXPECT_TRUE(showsText(offer, "informed of Quillbee updates"));
        expectNoPlaceholders(offer);
        // Prepared before the button is clicked, because that click opens the sign-up dialog and
        // blocks until it is closed.
        whenShown([&, offer](QWidget* next) {
            auto* signUp = dynamic_cast<TfrmNews2*>(next);
            ASSERT_NE(signUp, nullptr);
            signUpShown = true;
            EXPECT_FALSE(offer->isVisible());
            EXPECT_EQ(labelText(signUp->lblEmail), "newsletter@quillbee-games.example");
            EXPECT_FALSE(signUp->imgNewsletter->pixmap().isNull());
            // The web address reads as in the About box.
            EXPECT_EQ(signUp->lblWWW->caption(), TfrmAbout(nullptr).lblWeb->caption());
            click(signUp->lblWWW);
            EXPECT_EQ(outside.opened, Strings{"http://www.quillbee-games.example"});
            signUp->btnCancel->click();
        });
        offer->btnSend->click();
    });
    // False, since the tick was not set. Cancelling the sign-up has stored nothing either, as the
    // next check but one shows.
    EXPECT_FALSE(showNewsletterOffer(nullptr, false));
    EXPECT_TRUE(signUpShown);
    EXPECT_EQ(setting("Preference", "News_Question"), "(none)");

    whenShown([](QWidget* shown) {
        auto* offer = dynamic_cast<TfrmNews*>(shown);
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->chkNotDisplay->isVisible());
        offer->chkNotDisplay->setChecked(true);
        offer->btnCancel->click();
    });
    // The result reports the tick, even though the offer itself was cancelled.
    EXPECT_TRUE(showNewsletterOffer(nullptr, true));
}

TEST_F(InformationDialogsTest, SignUpMailCarriesTheTypedTextSafelyInItsSubject) {
    struct Case {
        QString typed;
        const char* opened; // nullptr: refused with the notice
    };
    // Outer blanks do not count: "   ab   " has two characters left and is refused, while "a b"
    // has three with its inner blank. The subject "News (a b)" becomes News%20%28a%20b%29. In the
    // last row & turns into %26 and the line break into %0D%0A, so typed text stays within the
    // subject and cannot add a recipient or a body.
    const Case cases[] = {
        {"ab", nullptr},
        {"   ab   ", nullptr},
        {"a b", "mailto:newsletter@quillbee-games.example?subject=News%20%28a%20b%29"},
        {"abc   ", "mailto:newsletter@quillbee-games.example?subject=News%20%28abc%29"},
        {"x&cc=e@y.example&body=hi\r\nBcc: z@y.example",
         "mailto:newsletter@quillbee-games.example?subject=News%20%28x%26cc%3De%40y.example%26body%"
         "3Dhi%0D%0ABcc%3A%20z%40y.example%29"},
    };
    int processed = 0;
    // Counts the calls that let other events run. The count must still be 0 after all rows.
    platform::setProcessEventsHook([&] { ++processed; });
    for (const Case& c : cases) {
        // The recorder lives as long as the test, so the entries of the row before have to go
        // first.
        outside.opened.clear();
        outside.boxes.clear();
        TfrmNews2 signUp(nullptr);
        signUp.show();
        signUp.edtWhere->setText(c.typed);
        signUp.btnOKClick();
        if (!c.opened) {
            EXPECT_EQ(outside.boxes, Strings{"Please enter at least 3 characters."});
            EXPECT_TRUE(outside.opened.empty());
            // After a refusal the dialog stays open for another try; it is destroyed at the end of
            // this round.
            EXPECT_TRUE(signUp.isVisible());
            continue;
        }
        EXPECT_TRUE(outside.boxes.empty());
        EXPECT_EQ(outside.opened, Strings{c.opened});
        EXPECT_FALSE(signUp.isVisible());
        EXPECT_EQ(signUp.result(), QDialog::Accepted);
    }
    // The hook refers to the local counter and must not outlive it.
    platform::setProcessEventsHook(nullptr);
    // No wait that lets other input run while the dialog is hidden.
    EXPECT_EQ(processed, 0);
    // Signed up: no more offers at start.
    EXPECT_EQ(setting("Preference", "News_Question"), "N");

    TfrmNews2 signUp(nullptr);
    // 200 characters are more than the field takes, so the text is cut to the limit.
    signUp.edtWhere->setText(QString(200, 'w'));
    EXPECT_EQ(signUp.edtWhere->text().size(), kDownloadedFromLength);
}

TEST_F(InformationDialogsTest, AFailedMailOpenNamesTheAddressAndKeepsTheDialog) {
    // Makes the opening of the mail address report a failure.
    outside.openResult = 2;
    TfrmNews2 signUp(nullptr);
    signUp.show();
    signUp.edtWhere->setText("a site");
    signUp.btnOKClick();
    ASSERT_EQ(outside.boxes.size(), 1u);
    EXPECT_NE(outside.boxes[0].find("newsletter@quillbee-games.example"), std::string::npos);
    EXPECT_TRUE(signUp.isVisible());
    // A failed sign-up must not be stored as done, so the preference stays absent.
    EXPECT_EQ(setting("Preference", "News_Question"), "(none)");
    signUp.btnCancel->click();
}

TEST_F(InformationDialogsTest, AdviceBoxShowsUntilTheTickAsksNotTo) {
    // The advice text separates its lines with a lone carriage return; the label must show a line
    // feed in its place.
    const std::string advice = "First line." + std::string("\r") + "Second line.";
    struct Case {
        bool tick;
        const char* stored;
    };
    // The order matters: without the tick nothing is stored, so the box comes again in the second
    // round. With the rows swapped, the stored "N" would suppress it there.
    for (const Case& c : {Case{false, "(none)"}, Case{true, "N"}}) {
        bool shown = false;
        whenShown([&](QWidget* widget) {
            auto* box = dynamic_cast<TfrmMsgAdvice*>(widget);
            ASSERT_NE(box, nullptr);
            shown = true;
            EXPECT_EQ(box->windowTitle().toStdString(), "Information");
            EXPECT_EQ(box->lblMessage->text().toStdString(), "First line.\nSecond line.");
            EXPECT_EQ(box->Notebook1->currentWidget()->objectName().toStdString(),
                      "ADVICE_640X480");
            // Above the splash window, which stays on top; only OK closes it.
            EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
            // Escape closes a QDialog by default, so this box has to hold it back itself.
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible());
            box->chkNotDisplay->setChecked(c.tick);
            box->btnOK->click();
        });
        fnShowAdviceOnce(advice, "Screen_Under_256_Colors", 1);
        EXPECT_TRUE(shown);
        EXPECT_EQ(setting("Show_Messages", "Screen_Under_256_Colors"), std::string(c.stored));
    }
    // Stored "N": not shown again (a box would be left open for the watchdog).
    fnShowAdviceOnce(advice, "Screen_Under_256_Colors", 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
