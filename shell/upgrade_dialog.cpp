/*
 * Builds a fixed-size dialog whose texts carry placeholders in square brackets, and expands them
 * when it is shown. The link and the download button both hand an address without its scheme to
 * fnOpenURL, which gets the scheme as a separate argument. Closing with the button passes through
 * done, which refreshes the main window once the dialog is hidden. The dialog lives on the stack
 * of showUpgradeDialog, so it exists only while that call runs.
 */
#include "shell/upgrade_dialog.h"

#include "shell/edition_texts.h"
#include "view/table_window.h"

#include "platform/qt_text.h"
#include "platform/screen_cursor.h"

TfrmUpgrade::TfrmUpgrade(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Upgrade to [Program_sw]");
    setFixedSize(589, 343);
    setHelpContext(this, 4020);
    useDialogFont(this);
    makePicturePanel(this, QRect(8, 8, 206, 217), "UPGRADE_LOGO");
    auto* table = new QLabel(this);
    table->setObjectName("UPGRADE_TABLE");
    table->setGeometry(222, 8, 351, 217);
    table->setPixmap(dialogPicture("UPGRADE_TABLE", false));

    auto* panel = new QFrame(this);
    panel->setGeometry(8, 232, 573, 103);
    panel->setFrameShape(QFrame::StyledPanel);
    lblDesc1 = makeLabel(
        panel, "[Program_sw] is our highly popular implementation of the [Program] version.", 10, 8,
        553);
    lblDesc2 = makeLabel(
        panel,
        "To download a FREE copy of [Program_sw] click the button below or visit our site:", 10, 28,
        553);
    lblwww = new LinkLabel(platform::toQString(withoutScheme(weblinks::kCollectionSite)), panel);
    lblwww->move(10, 48);
    // The label that follows starts 6 pixels after this link's right edge, so the link must have
    // its final width first.
    lblwww->adjustSize();
    lblwww->onClick = [this] { lblwwwClick(); };
    makeLabel(panel, "for more information.", lblwww->geometry().right() + 6, 48, 200);
    btnDownload = new QPushButton("Download [Program_sw]...", panel);
    btnDownload->setGeometry(353, 45, 210, 50);
    btnDownload->setToolTip(platform::toQString(downloadPageAddress()));
    connect(btnDownload, &QPushButton::clicked, this, [this] { lblDownloadClick(); });
    btnCancel = new QPushButton("Close", panel);
    btnCancel->setGeometry(10, 70, 85, 25);
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmUpgrade::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Expands the texts in place, inside the controls. A new text with a placeholder has to be added
// here, or it appears with its brackets.
void TfrmUpgrade::FormShow() {
    expandTitlePlaceholders(this);
    expandPlaceholdersOf(lblDesc1);
    expandPlaceholdersOf(lblDesc2);
    btnDownload->setText(
        platform::toQString(fnExpandPlaceholders(platform::fromQString(btnDownload->text()))));
}

void TfrmUpgrade::lblDownloadClick() {
    fnOpenURL("HTTP", downloadPageAddress());
}

// The caption doubles as the address, so changing the visible text changes the page that is
// opened.
void TfrmUpgrade::lblwwwClick() {
    fnOpenURL("HTTP", lblwww->caption());
}

// The Close button arrives here through reject. The base call comes first because it hides the
// dialog, and the main window is refreshed after that.
void TfrmUpgrade::done(int result) {
    QDialog::done(result);
    FormClose();
}

void TfrmUpgrade::FormClose() {
    fnRefreshMain();
}

void showUpgradeDialog(QWidget* owner) {
    platform::HourglassCursor hourglass;
    TfrmUpgrade upgrade(owner);
    // Restored before the modal loop starts, since the hourglass would otherwise stay while the
    // user works in the dialog.
    hourglass.restore();
    showModal(upgrade);
    fnRefreshMain();
}

// The slash is added here, so the site constant must not end in one.
std::string downloadPageAddress() {
    return withoutScheme(weblinks::kCollectionSite) + "/download.htm";
}
