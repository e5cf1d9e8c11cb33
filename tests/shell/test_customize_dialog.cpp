/*
 * Drives the options dialog through its own trees, check boxes and buttons, then compares what
 * reached the live settings, the settings file and the painted table. A test first prepares any
 * settings it needs, because the dialog takes its preselection and samples from them when it
 * opens. It then calls open(), picks entries by their text and leaves by OK or another way out.
 * The live settings are read with fnGetSetting and the file with stored(), and the two can differ
 * on purpose. TableBuffer and CardBackBitmap show whether the choice was also drawn.
 */
#include "shell/customize_dialog.h"

#include "shell/dialog_widgets.h"

#include "view/card_images.h"
#include "view/table_window.h"

#include "dialog_fixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using platform::Bitmap;
using platform::TColor;

// A TColor has red in its lowest byte, as the tests with 255 and clRed show. So 0x6000 is green
// 96, and 8388608, which is 0x800000, is blue 128.
constexpr TColor kDefaultGreen = 0x6000;
constexpr TColor kNavy = 8388608;

class CustomizeDialogTest : public DialogFixture {
protected:
    void TearDown() override {
        // The dialog goes first, while everything DialogFixture set up is still there.
        dialog.reset();
        DialogFixture::TearDown();
    }

    // Uses show() rather than a modal call, so the test keeps control and can click at once. A
    // second call destroys the earlier dialog, and references to it must not be used afterwards.
    TfrmCustomize_Freeware& open() {
        dialog = std::make_unique<TfrmCustomize_Freeware>();
        dialog->show();
        return *dialog;
    }

    // Searches all levels of the tree for the exact text. It gives the first match, or null when
    // there is none.
    static QTreeWidgetItem* node(QTreeWidget* tree, const char* text) {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Changing the current item makes the tree send the signals a player's selection would. A
    // failed assertion leaves this helper but not the calling test.
    void choose(QTreeWidget* tree, const char* text) {
        QTreeWidgetItem* item = node(tree, text);
        ASSERT_NE(item, nullptr) << text;
        tree->setCurrentItem(item);
    }

    // Collects live values in a fixed order, so that two snapshots can be compared as a whole.
    std::vector<std::string> savedFields() const {
        std::vector<std::string> fields;
        for (SettingField field : kCustomizeSavedFields)
            fields.push_back(fnGetSetting(field));
        fields.push_back(fnGetSetting(Setting::Sounds_Enabled));
        fields.push_back(fnGetSetting(Setting::ConfirmQuitGame));
        return fields;
    }

    // The default "(none)" tells a key that was not written from one with a value.
    std::string stored(const char* key) const {
        return settings().readString("Preference", key, "(none)");
    }

    static Bitmap picture(const std::string& name) {
        Bitmap bitmap;
        fnLoadImageFile(bitmap, name);
        return bitmap;
    }

    std::unique_ptr<TfrmCustomize_Freeware> dialog;
};

TEST_F(CustomizeDialogTest, EveryWayOutButOkRestoresTheSettings) {
    const std::vector<std::string> before = savedFields();
    const std::function<void(TfrmCustomize_Freeware&)> ways[] = {
        [](TfrmCustomize_Freeware& form) { form.btnAnnulla->click(); },
        [](TfrmCustomize_Freeware& form) {
            // The key goes straight to the form, so the test does not depend on which widget has
            // the focus.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&form, &escape);
        },
        [](TfrmCustomize_Freeware& form) { form.close(); },
    };
    // Each way out gets a new dialog and the same set of changes, and must lead back to the one
    // snapshot taken before the loop.
    for (const auto& leave : ways) {
        TfrmCustomize_Freeware& form = open();
        choose(form.trvCardBack, "Roses");
        choose(form.trvBackGround, "Navy");
        form.chkFadeBackground->click();
        form.chkSoundsEnabled->click();
        form.chkConfirmQuitGame->click();
        leave(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(savedFields(), before);
        // No settings file may exist at all, so even writing the old values back would fail here.
        EXPECT_FALSE(platform::fileExists(settingsFilePath()));
        // Both the buffer and the window are checked, because restoring the settings alone would
        // not prove that the table was repainted.
        EXPECT_EQ(TableBuffer.pixel(10, 10), kDefaultGreen);
        EXPECT_EQ(fnWindowCanvas().pixel(10, 10), kDefaultGreen);
    }
}

TEST_F(CustomizeDialogTest, OkStoresEachPageAndTheTableShowsIt) {
    TfrmCustomize_Freeware& form = open();
    form.chkConfirmOnExit->click();
    form.chkConfirmQuitGame->click();
    form.TabbedNotebook1->setCurrentIndex(1);
    choose(form.trvCardBack, "Roses");
    EXPECT_EQ(form.lblDecks->text().toStdString(), "Roses");
    // Only the inner 40 by 40 pixels are compared, which leaves the edges and corners of the card
    // out.
    EXPECT_TRUE(form.imgDorsoEsempio->picture.image().copy(10, 10, 40, 40) ==
                picture("DB014").image().copy(10, 10, 40, 40));
    form.TabbedNotebook1->setCurrentIndex(2);
    choose(form.trvBackGround, "Meadow");
    form.TabbedNotebook1->setCurrentIndex(3);
    form.chkSoundsEnabled->click();
    form.btnOK->click();

    EXPECT_EQ(stored("ConfirmQuit"), "Y");
    EXPECT_EQ(stored("ConfirmQuitGame"), "N");
    EXPECT_EQ(fnGetSetting(Setting::ConfirmQuitGame), "N");
    // This option was not touched; OK stores it along with the changed ones.
    EXPECT_EQ(stored("Winning_Animation"), "Y");
    // The file holds the number as 14, while the live setting keeps three digits, 014, as in the
    // picture name DB014.
    EXPECT_EQ(stored("Back_Card"), "14");
    EXPECT_EQ(fnGetSetting(Setting::Back_Card), "014");
    EXPECT_TRUE(CardBackBitmap.image() == picture("DB014").image());
    // Choosing a picture also switches off the default background and resets the fixed colour to
    // 0, so one kind of background is in force.
    EXPECT_EQ(stored("Background_bmp"), "324");
    EXPECT_EQ(stored("Background_Def"), "N");
    EXPECT_EQ(stored("Background_Fixed_Col"), "0");
    EXPECT_EQ(fnGetSetting(Setting::Background_bmp), "324");
    EXPECT_EQ(fnGetSetting(Setting::Background_def), "N");
    EXPECT_EQ(fnGetSetting(Setting::Background_Fixed_Col), "0");
    // Reading both at the same point works because the picture lies on the table from its top-left
    // corner.
    EXPECT_EQ(TableBuffer.pixel(3, 4), picture("B324").pixel(3, 4));
    EXPECT_EQ(stored("Sounds_Enabled"), "N");
    EXPECT_EQ(fnGetSetting(Setting::Sounds_Enabled), "N");
}

TEST_F(CustomizeDialogTest, PlainColoursFadeAndCategoriesGiveTheDefault) {
    TfrmCustomize_Freeware& form = open();
    choose(form.trvBackGround, "Navy");
    // A reference, so the reads after the click see the sample as repainted.
    const Bitmap& sample = form.imgSfondoEsempio->picture;
    EXPECT_EQ(sample.pixel(5, sample.height() - 1), kNavy);
    form.chkFadeBackground->click();
    // The fade starts with the chosen colour in the top row and changes downwards, so the bottom
    // row tells whether it is on.
    EXPECT_EQ(sample.pixel(5, 0), kNavy);
    EXPECT_NE(sample.pixel(5, sample.height() - 1), kNavy);
    form.btnOK->click();
    EXPECT_EQ(stored("Background_Fixed_Col"), "8388608");
    EXPECT_EQ(stored("Background_bmp"), "0");
    EXPECT_EQ(stored("Fade_Background"), "Y");
    EXPECT_EQ(TableBuffer.pixel(5, 0), kNavy);
    EXPECT_NE(TableBuffer.pixel(5, 600), kNavy);

    // On a display of 256 colours nothing fades.
    platform::setDisplayBitsPerPixel(8);
    TfrmCustomize_Freeware& again = open();
    EXPECT_EQ(again.trvBackGround->currentItem()->text(0).toStdString(), "Navy");
    // The fade is still stored as Y, yet row 100 has the plain colour on this display.
    EXPECT_EQ(again.imgSfondoEsempio->picture.pixel(5, 100), kNavy);
    // "Colors" is a category without a colour of its own, and OK turns it into the default
    // background.
    choose(again.trvBackGround, "Colors");
    again.btnOK->click();
    EXPECT_EQ(stored("Background_Def"), "Y");
    EXPECT_EQ(fnGetSetting(Setting::Background_def), "Y");
}

TEST_F(CustomizeDialogTest, TheDefaultBackgroundSurvivesOk) {
    TfrmCustomize_Freeware& form = open();
    EXPECT_EQ(form.trvBackGround->currentItem(), form.DefaultBackgroundNode);
    EXPECT_EQ(form.imgSfondoEsempio->picture.pixel(5, 5), kDefaultGreen);
    EXPECT_EQ(form.lblBackGround->text().toStdString(), "Default");
    form.btnOK->click();
    EXPECT_EQ(stored("Background_Def"), "Y");
    EXPECT_EQ(fnGetSetting(Setting::Background_def), "Y");
    EXPECT_EQ(TableBuffer.pixel(10, 10), kDefaultGreen);
}

TEST_F(CustomizeDialogTest, AColourWithoutAnEntryKeepsTheStoredBackground) {
    // These calls change the live settings and not the file, so "(none)" after OK proves that the
    // dialog wrote no background.
    fnSetSetting(Setting::Background_def, "N");
    fnSetSetting(Setting::Background_Col, "255");
    TfrmCustomize_Freeware& form = open();
    EXPECT_EQ(form.trvBackGround->currentItem(), nullptr);
    EXPECT_EQ(form.imgSfondoEsempio->picture.pixel(5, 5), platform::clRed);
    form.btnOK->click();
    EXPECT_EQ(stored("Background_Def"), "(none)");
    EXPECT_EQ(stored("Background_Col"), "(none)");
    EXPECT_EQ(fnGetSetting(Setting::Background_def), "N");
    EXPECT_EQ(fnGetSetting(Setting::Background_Col), "255");
    EXPECT_EQ(TableBuffer.pixel(10, 10), platform::clRed);
}

// Tabbing into the background tree of a colour without an entry chooses nothing: OK keeps
// the stored colour. Only the player's own choice selects an entry.
TEST_F(CustomizeDialogTest, FocusOnTheBackgroundTreeChoosesNothing) {
    fnSetSetting(Setting::Background_def, "N");
    fnSetSetting(Setting::Background_Col, "255");
    TfrmCustomize_Freeware& form = open();
    form.TabbedNotebook1->setCurrentIndex(2);
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
        QFocusEvent focus(QEvent::FocusIn, reason);
        // A Qt item view without a current item picks one when it gets the focus. The dialog has
        // to prevent that, or OK would replace the stored colour.
        QApplication::sendEvent(form.trvBackGround, &focus);
        EXPECT_EQ(form.trvBackGround->currentItem(), nullptr) << reason;
    }
    EXPECT_TRUE(form.lblBackGround->text().isEmpty());
    EXPECT_EQ(form.imgSfondoEsempio->picture.pixel(5, 5), platform::clRed);
    form.btnOK->click();
    EXPECT_EQ(stored("Background_Def"), "(none)");
    EXPECT_EQ(fnGetSetting(Setting::Background_def), "N");
    EXPECT_EQ(fnGetSetting(Setting::Background_Col), "255");

    // With the focus in it, the keyboard chooses as the player goes.
    TfrmCustomize_Freeware& again = open();
    again.TabbedNotebook1->setCurrentIndex(2);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(again.trvBackGround, &focus);
    QTest::keyClick(again.trvBackGround, Qt::Key_Down);
    ASSERT_NE(again.trvBackGround->currentItem(), nullptr);
    EXPECT_EQ(again.trvBackGround->currentItem()->text(0).toStdString(), "Colors");
}

TEST_F(CustomizeDialogTest, MediumCardsKeepThePlayersBack) {
    fnSetSetting(Setting::Card_Size, "M");
    fnSetSetting(Setting::Back_Card, "011");
    // The file and the live setting differ here: 14 is Roses, which must be preselected, while 011
    // is the back in use and must survive OK.
    settings().writeInteger("Preference", "Back_Card", 14);
    TfrmCustomize_Freeware& form = open();
    // The player's back is preselected and its sample drawn at the big size.
    EXPECT_EQ(form.trvCardBack->currentItem()->text(0).toStdString(), "Roses");
    EXPECT_EQ(form.imgDorsoEsempio->picture.width(), 71);
    EXPECT_EQ(fnGetSetting(Setting::Card_Size), "M");
    form.btnOK->click();
    EXPECT_EQ(stored("Back_Card"), "14");
    EXPECT_EQ(fnGetSetting(Setting::Back_Card), "011");
    EXPECT_EQ(fnGetSetting(Setting::Card_Size), "M");
    // The table's own back keeps the medium width of 59, although the sample was 71 wide.
    EXPECT_EQ(CardBackBitmap.width(), 59);
}

TEST_F(CustomizeDialogTest, AMissingBackStopsTheProgramWithTheCardSizeGivenBack) {
    fnSetSetting(Setting::Card_Size, "L");
    TfrmCustomize_Freeware& form = open();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folder + "Images/DB019.bmp")));
    // With signals blocked the selection draws no sample, so the exception comes from the direct
    // call below and does not have to pass through Qt's signal delivery.
    form.trvCardBack->blockSignals(true);
    choose(form.trvCardBack, "Tropical fish");
    form.trvCardBack->blockSignals(false);
    EXPECT_THROW(form.ShowCardBackSample(), FatalStop);
    // The size has to be given back even though the sample was left by an exception.
    EXPECT_EQ(fnGetSetting(Setting::Card_Size), "L");
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("DB019"), std::string::npos);
}

TEST_F(CustomizeDialogTest, HelpOpensTheDialogsTopic) {
    TfrmCustomize_Freeware& form = open();
    form.btnAiuto->click();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&form, &f1);
    ASSERT_EQ(helpRequests.size(), 2u);
    EXPECT_EQ(helpRequests[0].topic, 1019);
    EXPECT_EQ(helpRequests[1].topic, 1019);
}

TEST_F(CustomizeDialogTest, ClosingLetsNoWaitingInputRun) {
    struct PressRecorder : QObject {
        bool pressed = false;
        // Returning false lets the event continue to the table; the filter just takes note of it.
        bool eventFilter(QObject*, QEvent* event) override {
            pressed = pressed || event->type() == QEvent::MouseButtonPress;
            return false;
        }
    } recorder;
    QWidget table;
    table.installEventFilter(&recorder);
    TfrmCustomize_Freeware& form = open();
    // The press is queued, not delivered, and the queue owns the event. It stands for a click made
    // while the dialog is closing.
    QCoreApplication::postEvent(&table, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                        QPointF(5, 5), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    form.btnOK->click();
    EXPECT_FALSE(recorder.pressed);
    // Delivering the press now proves that it was still waiting. Without this step a lost event
    // would pass the check above.
    QCoreApplication::sendPostedEvents(&table);
    EXPECT_TRUE(recorder.pressed);
}

} // namespace
