/*
 * Tells the player that a command is enabled only in the larger program, and offers its download
 * address and more details. The constructor builds the controls and then has FormCreate fill in
 * the placeholders of both texts. fnShowOptionNotEnabled keeps the notice on the stack over the
 * main window, while Details hides it, runs the upgrade dialog and shows it again.
 */
#include "shell/option_not_enabled.h"

#include "shell/edition_texts.h"
#include "shell/upgrade_dialog.h"
#include "view/table_window.h"

#include "platform/qt_text.h"

TfrmDisableFree::TfrmDisableFree(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Option not enabled");
    setFixedSize(290, 128);
    useDialogFont(this);
    auto* picture = new QLabel(this);
    picture->setObjectName("NOT_ENABLED");
    picture->setGeometry(10, 10, 40, 38);
    picture->setPixmap(dialogPicture("NOT_ENABLED", true));
    lblDesc1 = makeLabel(this, "This function is enabled in [Program_sw].", 58, 8, 226, 28);
    lblDesc2 =
        makeLabel(this, "You can download a FREE trial copy of [Program_sw] at:", 58, 38, 226, 28);
    lblDownload = new LinkLabel(platform::toQString(downloadPageAddress()), this);
    lblDownload->move(58, 68);
    lblDownload->adjustSize();
    lblDownload->onClick = [this] { lblDownloadClick(); };
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(110, 95, 80, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnDetails = new QPushButton("Details...", this);
    btnDetails->setGeometry(198, 95, 80, 25);
    // Enter therefore leads to the details, not to OK.
    btnDetails->setDefault(true);
    connect(btnDetails, &QPushButton::clicked, this, [this] { btnDetailsClick(); });
    FormCreate();
}

void TfrmDisableFree::FormCreate() {
    expandPlaceholdersOf(lblDesc1);
    expandPlaceholdersOf(lblDesc2);
}

void TfrmDisableFree::lblDownloadClick() {
    // Opens the label's own caption, so a change to the shown text also changes the target.
    fnOpenURL("HTTP", lblDownload->caption());
}

void TfrmDisableFree::btnDetailsClick() {
    hide();
    fnRefreshMain();
    showUpgradeDialog(parentWidget());
    show();
    repaint();
}

void TfrmDisableFree::btnOKClick() {
    accept();
}

void fnShowOptionNotEnabled() {
    TfrmDisableFree notice(mainForm());
    showModal(notice);
}
