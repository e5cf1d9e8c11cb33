#pragma once
// The options dialog "Customize": the exit and quit-game confirmations, the card back, the
// table background with or without fading, and all sounds off. While it is open it draws
// samples of the chosen back and background inside itself; the table takes the new look when
// the dialog closes. OK stores the choices in the settings record and the settings file; any
// other way out puts back the settings saved when the dialog opened.

#include "engine/settings_record.h"

#include "platform/colors.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class PictureBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The settings record fields the dialog saves at opening and puts back on Cancel.
inline constexpr std::array<SettingField, 9> kCustomizeSavedFields = {Setting::Card_Size,
                                                                      Setting::Card,
                                                                      Setting::Fade_Background,
                                                                      Setting::Back_Card,
                                                                      Setting::Background_bmp,
                                                                      Setting::Background_Col,
                                                                      Setting::Background_Fixed_Col,
                                                                      Setting::Background_def,
                                                                      Setting::Piles_TT};

class TfrmCustomize_Freeware : public QDialog {
public:
    explicit TfrmCustomize_Freeware(QWidget* parent = nullptr);

    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnAiuto = nullptr;
    QTabWidget* TabbedNotebook1 = nullptr;
    // "General"
    QGroupBox* grpShow = nullptr;
    QCheckBox* chkConfirmOnExit = nullptr;
    QCheckBox* chkConfirmQuitGame = nullptr;
    QCheckBox* chkWinningAnimation = nullptr;
    QGroupBox* grpToolbar = nullptr;
    QGroupBox* grpButtons = nullptr;
    QCheckBox* chkTBLargeIcons = nullptr;
    QCheckBox* chkTBFlatBtn = nullptr;
    QGroupBox* grpTimeScores = nullptr;
    QCheckBox* chkShowTime = nullptr;
    QCheckBox* chkShowScore = nullptr;
    // "Decks"
    QTreeWidget* trvCardBack = nullptr;
    QLabel* lblDecks = nullptr;
    PictureBox* imgSfondoEsempio2 = nullptr;
    PictureBox* imgDorsoEsempio = nullptr;
    // "Backgrounds"
    QTreeWidget* trvBackGround = nullptr;
    QLabel* lblBackGround = nullptr;
    PictureBox* imgSfondoEsempio = nullptr;
    QCheckBox* chkFadeBackground = nullptr;
    // The background entry of the default green.
    QTreeWidgetItem* DefaultBackgroundNode = nullptr;
    // "Sounds"
    PictureBox* imgSounds = nullptr;
    QCheckBox* chkSoundsEnabled = nullptr;
    // The tree icons.
    std::vector<QIcon> ImageList1;

    // Set from opening until OK; set at closing, the saved settings go back.
    bool CancelPending = true;
    std::array<std::string, kCustomizeSavedFields.size()> SavedSettings;
    // The stored background colour; the button face colour when none is stored.
    int CustomColour = 0;

    void FormCreate() {}
    void FormDestroy() {}
    void FormShow();
    void FormClose();
    void trvCardBackChange();
    void trvBackGroundChange();
    void chkFadeBackgroundClick();
    void TabbedNotebook1Change();
    void btnOKClick();
    void btnAnnullaClick();
    void btnAiutoClick();
    // No control and no timer calls these.
    void btnApplyClick() {}
    void btnColoreClick() {}
    void Timer1Timer() {}

    void ShowCardBackSample();
    void ShowBackgroundSample();
    void RefreshSamples();
    void FillSample(PictureBox* image, int colour);
    void ApplyPreviewSettings();
    void RestoreSavedSettings();
    void BackgroundChanged() {}

protected:
    void showEvent(QShowEvent* event) override;
    // OK, Cancel, Escape and the close box all end here.
    void done(int result) override;
    // F1 opens the dialog's help topic, as "&?" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createGeneralPage();
    void createDecksPage();
    void createBackgroundsPage();
    void createSoundsPage();
    void selectBackground();
    void applyIcons(QTreeWidget* tree);
    // The four background fields for the selected entry: picture number, default flag, colour
    // and fixed colour; false when no entry is selected.
    bool backgroundFields(int colour, std::string& picture, std::string& isDefault,
                          int& customColour, int& fixedColour) const;
};
