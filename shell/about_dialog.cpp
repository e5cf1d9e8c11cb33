/*
 * Builds the fixed-size About box, reacts to its links and buttons, and puts the table's drawing
 * back in order when it ends. The constructor lays out all controls and ties each to its click
 * method; a link passes its own caption to fnOpenURL, so the visible text is also the address that
 * gets opened. Window activation arrives in event and goes on to FormActivate. OK and Escape both
 * end in done, which hides the box and then calls FormClose.
 */
#include "shell/about_dialog.h"

#include "engine/settings_record.h"
#include "shell/edition_texts.h"
#include "shell/upgrade_dialog.h"
#include "view/card_drawing.h"
#include "view/shared_bitmaps.h"
#include "view/sound_effects.h"
#include "view/table_window.h"

#include "platform/qt_text.h"
#include "platform/screen_cursor.h"

#include <QEvent>

namespace {

// fnExpandPlaceholders fills in [Program] here and in kUsageNotice. kNotice is shown as it stands,
// so a placeholder put there would appear literally.
constexpr const char* kVersionLine = "[Program] version 4.30, freeware edition";
constexpr const char* kNotice = "(C) 2000 the Veltrano team. All rights reserved.";
constexpr const char* kUsageNotice =
    "[Program] is freeware: you may use it, copy it and give it away free of charge, as long "
    "as it stays whole and unchanged and nothing is asked for it. It comes as it is, without "
    "a warranty of any kind.";

// Drops one slash at most: "a.b/" becomes "a.b". The empty test comes first because back() on an
// empty string is undefined.
std::string withoutTrailingSlash(std::string address) {
    if (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
    setWindowTitle(platform::toQString(fnExpandPlaceholders("About [Program]")));
    setFixedSize(450, 259);
    setHelpContext(this, 2005);
    useDialogFont(this);
    makePicturePanel(this, QRect(8, 8, 115, 158), "ABOUT_LOGO");
    lblVersion = makeLabel(this, fnExpandPlaceholders(kVersionLine), 133, 10, 309);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    makeLabel(this, kNotice, 133, 30, 309);
    // The scheme and the slash are removed for display, and lblWebClick later passes on this
    // shortened text together with the kind "HTTP".
    lblWeb = addLinkRow(56, "LINK_WEB",
                        "Web site:", withoutTrailingSlash(withoutScheme(weblinks::kMakerSite)));
    lblWeb->onClick = [this] { lblWebClick(); };
    lblSupport = addLinkRow(76, "LINK_MAIL", "For technical information:", weblinks::kSupportMail);
    lblSupport->onClick = [this] { lblSupportClick(); };
    lblMail = addLinkRow(96, "LINK_MAIL", "For general information:", weblinks::kInfoMail);
    lblMail->onClick = [this] { lblMailClick(); };
    lblMailMark = addLinkRow(116, "LINK_MAIL", "For sales/marketing:", weblinks::kSalesMail);
    lblMailMark->onClick = [this] { lblMailMarkClick(); };

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(133, 140, 309, 4);
    memLic = new QPlainTextEdit(platform::toQString(fnExpandPlaceholders(kUsageNotice)), this);
    memLic->setGeometry(133, 148, 309, 70);
    memLic->setReadOnly(true);
    memLic->setFrameShape(QFrame::NoFrame);
    memLic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memLic->setBackgroundVisible(false);
    QPalette face = memLic->palette();
    // The text field takes the window colour of the dialog, so the notice looks like part of the
    // box and not like an input field.
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    memLic->setPalette(face);

    btnUpgrade = new QPushButton("Upgrade info...", this);
    btnUpgrade->setGeometry(247, 226, 105, 25);
    // Enter presses this button, not OK, unless another button has the focus.
    btnUpgrade->setDefault(true);
    connect(btnUpgrade, &QPushButton::clicked, this, [this] { btnUpgradeClick(); });
    // Escape closes the box as OK does: QDialog maps it to reject.
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(357, 226, 85, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

// Builds one row: icon at x 133, caption at 154, link at 300, with both texts one pixel below the
// icon's top. All parts are children of the box, which frees them; the caller still has to set
// onClick on the returned link.
LinkLabel* TfrmAbout::addLinkRow(int top, const char* icon, const char* caption,
                                 const std::string& address) {
    auto* picture = new QLabel(this);
    picture->setGeometry(133, top, 16, 16);
    picture->setPixmap(dialogPicture(icon, true));
    makeLabel(this, caption, 154, top + 1, 140);
    auto* link = new LinkLabel(platform::toQString(address), this);
    link->move(300, top + 1);
    // Shrinks the link to its text, so the empty space to its right does not belong to it.
    link->adjustSize();
    return link;
}

// The base class handles the event first and its answer is returned unchanged; FormActivate only
// adds to the activation.
bool TfrmAbout::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmAbout::FormActivate() {
    // repaint draws at once where update would only queue a paint, so the box is drawn before the
    // sound is requested.
    repaint();
    // Once per showing: the box is activated again after every dialog over it.
    if (soundPlayed_)
        return;
    soundPlayed_ = true;
    fnPlaySound("About.wav", isSettingOn(Setting::Sounds_About));
}

void TfrmAbout::lblWebClick() {
    fnOpenURL("HTTP", lblWeb->caption());
}

void TfrmAbout::lblSupportClick() {
    fnOpenURL("EMAIL", lblSupport->caption());
}

void TfrmAbout::lblMailClick() {
    fnOpenURL("EMAIL", lblMail->caption());
}

void TfrmAbout::lblMailMarkClick() {
    fnOpenURL("EMAIL", lblMailMark->caption());
}

// The upgrade dialog gets the box's parent as its owner, because the box itself is hidden by then.
// Showing the box again can activate it once more; soundPlayed_ keeps the sound from repeating.
void TfrmAbout::btnUpgradeClick() {
    hide();
    fnRefreshMain();
    showUpgradeDialog(parentWidget());
    show();
    repaint();
}

void TfrmAbout::btnOKClick() {
    accept();
}

void TfrmAbout::done(int result) {
    // Hides the box before FormClose runs, so the table is refreshed with the box already gone.
    QDialog::done(result);
    FormClose();
}

void TfrmAbout::FormClose() {
    fnRefreshMain();
    // The table under the box shows the selection of the pair-removal games again.
    fnInvertSelectedCards(TableBuffer, false);
    fnInvertSelectedCards(fnWindowCanvas(), true);
}

void showAboutDialog(QWidget* owner) {
    platform::HourglassCursor hourglass;
    TfrmAbout about(owner);
    // The hourglass covers only the building of the box; it must end before the box runs, or the
    // user would work under it.
    hourglass.restore();
    showModal(about);
}
