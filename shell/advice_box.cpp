/*
 * Shows an advice text with a picture and remembers, per key, whether the player wants to see it
 * again. fnShowAdviceOnce reads the setting, fills the box, runs it and afterwards stores the
 * tick. Closing with OK leads through done to FormClose, which refreshes the main window.
 */
#include "shell/advice_box.h"

#include "engine/settings_file.h"
#include "view/table_window.h"

#include "platform/qt_text.h"

#include <algorithm>

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* owner)
    // On top like the splash window, so that the advice shown during start-up is seen above it.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setFixedSize(418, 161);
    useDialogFont(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setGeometry(10, 10, 65, 81);
    // The order here is the page number that callers of fnShowAdviceOnce pass.
    for (const char* picture : {"ADVICE_COLOR", "ADVICE_640X480"}) {
        auto* page = new QLabel(Notebook1);
        page->setObjectName(picture);
        page->setPixmap(dialogPicture(picture, true));
        Notebook1->addWidget(page);
    }
    lblMessage = makeLabel(this, "", 84, 8, 326, 93);
    chkNotDisplay = new QCheckBox("&Don't show this message box again", this);
    chkNotDisplay->setGeometry(84, 104, 326, 20);
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(169, 130, 80, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    FormCreate();
}

void TfrmMsgAdvice::FormCreate() {
    setWindowTitle("Information");
}

void TfrmMsgAdvice::btnOKClick() {
    accept();
    fnRefreshMain();
}

void TfrmMsgAdvice::done(int result) {
    QDialog::done(result);
    FormClose();
}

void TfrmMsgAdvice::FormClose() {
    fnRefreshMain();
}

void fnShowAdviceOnce(const std::string& text, const std::string& key, int page) {
    SettingsFile settings;
    // A missing key reads as "Y", so new advice is shown; only an exact "N" suppresses it.
    if (settings.readString("Show_Messages", key, "Y") == "N")
        return;
    TfrmMsgAdvice box(mainForm());
    // The advice breaks its lines with carriage returns.
    QString message = platform::toQString(text);
    // The pair is replaced first; otherwise "\r\n" would turn into two line breaks.
    message.replace("\r\n", "\n").replace('\r', '\n');
    box.lblMessage->setText(message);
    // An out-of-range page shows the nearest picture: with two pages, 5 gives page 1 and -1 gives
    // page 0.
    box.Notebook1->setCurrentIndex(std::clamp(page, 0, box.Notebook1->count() - 1));
    showModal(box);
    // Without a tick nothing is written, and the advice returns next time.
    if (box.chkNotDisplay->isChecked())
        settings.writeString("Show_Messages", key, "N");
}
