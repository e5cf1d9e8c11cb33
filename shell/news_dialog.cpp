/*
 * Offers the newsletter in one small dialog and takes the sign-up in a second. showNewsletterOffer
 * runs TfrmNews, whose OK button hides it and runs TfrmNews2, handing over the panel picture.
 * There the user types where the program came from, and btnOKClick puts that text into the subject
 * of a mail opened through fnOpenURL. Once that call succeeds, the News_Question setting becomes
 * "N"; Cancel in either dialog leaves it alone.
 */
#include "shell/news_dialog.h"

#include "engine/settings_file.h"
#include "engine/utilities.h"
#include "shell/edition_texts.h"
#include "view/table_window.h"

#include "platform/qt_text.h"
#include "platform/screen_cursor.h"

#include <QUrl>

namespace {

// The label is a child of the panel and is deleted with it. Callers use the result without a null
// test, so makePicturePanel has to keep a QLabel somewhere inside its frame.
QLabel* newsletterPanel(QWidget* parent) {
    QFrame* panel = makePicturePanel(parent, QRect(8, 8, 72, 72), "NEWSLETTER");
    return panel->findChild<QLabel*>();
}

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

TfrmNews::TfrmNews(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Newsletter");
    setFixedSize(403, 111);
    setHelpContext(this, 4017);
    useDialogFont(this);
    imgNewsletter = newsletterPanel(this);
    lblDesc1 = makeLabel(this,
                         "If you'd like to be informed of [Program] updates and new releases via "
                         "E-Mail, please sign up for the Veltrano NewsLetter. ",
                         90, 8, 305, 44);
    makeLabel(this, "Simply click the OK button.", 90, 54, 305);
    chkNotDisplay = new QCheckBox("Don't show this message box again", this);
    chkNotDisplay->setGeometry(8, 86, 220, 20);
    btnSend = new QPushButton("OK", this);
    btnSend->setGeometry(236, 80, 75, 25);
    btnSend->setDefault(true);
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(318, 80, 75, 25);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // Comes last because it rewrites the text of a label that must already exist.
    FormCreate();
}

void TfrmNews::FormCreate() {
    expandPlaceholdersOf(lblDesc1);
}

void TfrmNews::btnSendClick() {
    hide();
    fnRefreshMain();
    {
        // signUp lives in this block alone, so it is destroyed before this dialog is accepted. The
        // accept() below follows however the sign-up ended, sent or cancelled.
        TfrmNews2 signUp(this);
        signUp.imgNewsletter->setPixmap(imgNewsletter->pixmap());
        showModal(signUp);
    }
    accept();
}

void TfrmNews::btnCancelClick() {
    reject();
}

TfrmNews2::TfrmNews2(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Newsletter");
    setFixedSize(424, 158);
    setHelpContext(this, 4017);
    useDialogFont(this);
    imgNewsletter = newsletterPanel(this);
    makeLabel(this, "Please send an E-Mail containing your E-Mail address at", 90, 8, 326);
    lblEmail = makeLabel(this, "", 90, 24, 326);
    QFont bold = lblEmail->font();
    bold.setBold(true);
    lblEmail->setFont(bold);
    makeLabel(this,
              "Please make sure that the word News shows up in the Subject of your mail. "
              "Thank you.",
              90, 40, 326, 30);
    // Up to the edit box: the caption needs a little more than the 100 pixels it was given.
    makeLabel(this, "Downloaded from:", 90, 77, 104);
    edtWhere = new QLineEdit(this);
    edtWhere->setGeometry(194, 74, 222, 22);
    edtWhere->setMaxLength(kDownloadedFromLength);
    makeLabel(this, "You can also sign up for Veltrano NewsLetter linking at this Web page: ", 8,
              102, 408);
    lblWWW = new LinkLabel("", this);
    lblWWW->move(8, 120);
    lblWWW->onClick = [this] { lblWWWClick(); };
    btnOK = new QPushButton("Send E-Mail", this);
    btnOK->setGeometry(248, 126, 85, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setGeometry(338, 126, 78, 25);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    FormCreate();
}

void TfrmNews2::FormCreate() {
    // btnOKClick and lblWWWClick read the addresses back from these two labels, so the texts must
    // stay bare addresses with nothing added for display.
    lblEmail->setText(weblinks::kNewsletterMail);
    lblWWW->setCaption(makerSiteCaption());
    lblWWW->adjustSize();
}

void TfrmNews2::btnOKClick() {
    // Blanks around the text count for nothing.
    if (edtWhere->text().trimmed().toUcs4().size() < 3) {
        fnShowInfo("Please enter at least 3 characters.");
        edtWhere->setFocus();
        return;
    }
    hide();
    fnRefreshMain();
    // The typed text goes into the subject percent-encoded, so that nothing in it can end the
    // subject or add a header or a body to the mail.
    const std::string mailbox = labelText(lblEmail);
    // Typing "web site " gives "News (web site)", which is encoded below as
    // "News%20%28web%20site%29". Only trailing blanks are cut; leading ones stay in the subject.
    const std::string subject =
        "News (" + withoutTrailingBlanks(platform::fromQString(edtWhere->text())) + ")";
    const QByteArray encoded = QUrl::toPercentEncoding(platform::toQString(subject));
    if (!fnOpenURL("EMAIL", mailbox + "?subject=" + encoded.toStdString())) {
        fnShowInfo("Your mail program could not be started. Please write to " + mailbox +
                   " by hand, with the word News in the subject.");
        show();
        edtWhere->setFocus();
        return;
    }
    // Signed up: the newsletter is not offered at start any more.
    SettingsFile().writeString("Preference", "News_Question", "N");
    accept();
}

void TfrmNews2::lblWWWClick() {
    fnOpenURL("HTTP", lblWWW->caption());
}

void TfrmNews2::btnCancelClick() {
    reject();
}

bool showNewsletterOffer(QWidget* owner, bool checkBox) {
    platform::HourglassCursor hourglass;
    TfrmNews offer(owner);
    offer.chkNotDisplay->setVisible(checkBox);
    // The normal cursor has to be back before showModal, which does not return until the user is
    // done with the dialog.
    hourglass.restore();
    showModal(offer);
    // The box is read whether the offer was accepted or cancelled. A hidden box cannot be ticked
    // by the user, so with checkBox false the answer stays false.
    return offer.chkNotDisplay->isChecked();
}
