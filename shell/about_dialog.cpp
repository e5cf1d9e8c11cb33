/*
 * Builds and runs the About box: a logo, version and notice texts, four link rows and two buttons.
 * The constructor lays out the link rows first, because their measured width decides the width of
 * the box and of everything placed after them. Clicks reach the handlers through lambdas, and
 * activation reaches FormActivate through event. However the dialog ends, it passes through done,
 * which lets FormClose redraw the table beneath.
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

#include <algorithm>

namespace {

// The narrowest the box gets, in pixels; longer link addresses widen it.
constexpr int kDesignedWidth = 450;
constexpr int kMargin = 8;
constexpr int kTextLeft = 133;
constexpr int kCaptionLeft = 154;
constexpr int kLinkLeft = 300;
constexpr const char* kVersionLine = "[Program] version 4.30, freeware edition";
constexpr const char* kNotice = "(C) 2000 the Veltrano team. All rights reserved.";
constexpr const char* kUsageNotice =
    "[Program] is freeware: you may use it, copy it and give it away free of charge, as long "
    "as it stays whole and unchanged and nothing is asked for it. It comes as it is, without "
    "a warranty of any kind.";

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner) : QDialog(owner) {
    setWindowTitle(platform::toQString(fnExpandPlaceholders("About [Program]")));
    setHelpContext(this, 2005);
    useDialogFont(this);
    makePicturePanel(this, QRect(8, 8, 115, 158), "ABOUT_LOGO");
    // The click handlers open whatever the label shows, so the text of a link row must stay the
    // address itself.
    lblWeb = addLinkRow(56, "LINK_WEB", "Web site:", makerSiteCaption());
    lblWeb->onClick = [this] { lblWebClick(); };
    lblSupport = addLinkRow(76, "LINK_MAIL", "For technical information:", weblinks::kSupportMail);
    lblSupport->onClick = [this] { lblSupportClick(); };
    lblMail = addLinkRow(96, "LINK_MAIL", "For general information:", weblinks::kInfoMail);
    lblMail->onClick = [this] { lblMailClick(); };
    lblMailMark = addLinkRow(116, "LINK_MAIL", "For sales/marketing:", weblinks::kSalesMail);
    lblMailMark->onClick = [this] { lblMailMarkClick(); };
    // The addresses are longer than the box was made for: it widens until they show whole,
    // and the texts and buttons along its right side follow its edge.
    int linksRight = 0;
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge just
    // past it.
    for (const QLabel* link : {lblWeb, lblSupport, lblMail, lblMailMark})
        linksRight = std::max(linksRight, link->geometry().right() + 1);
    // Links ending at 442 or less keep the width of 450. Links ending at 480 give width 488, right
    // 480 and textWidth 347.
    const int width = std::max(kDesignedWidth, linksRight + kMargin);
    const int right = width - kMargin;
    const int textWidth = right - kTextLeft;
    // The size is fixed only now, when the link rows have been measured; the widgets below are
    // placed from right and textWidth.
    setFixedSize(width, 259);

    lblVersion = makeLabel(this, fnExpandPlaceholders(kVersionLine), kTextLeft, 10, textWidth);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    makeLabel(this, kNotice, kTextLeft, 30, textWidth);

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(kTextLeft, 140, textWidth, 4);
    memLic = new QPlainTextEdit(platform::toQString(fnExpandPlaceholders(kUsageNotice)), this);
    memLic->setGeometry(kTextLeft, 148, textWidth, 70);
    memLic->setReadOnly(true);
    memLic->setFrameShape(QFrame::NoFrame);
    memLic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memLic->setBackgroundVisible(false);
    QPalette face = memLic->palette();
    // The text field takes the window's colour as its background, so the notice looks like part of
    // the box and not like an input field.
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    memLic->setPalette(face);

    btnUpgrade = new QPushButton("Upgrade info...", this);
    // Both buttons hang on the right margin: at width 450, this one covers 247 to 352 and OK
    // covers 357 to 442, which leaves a gap of 5.
    btnUpgrade->setGeometry(right - 195, 226, 105, 25);
    // Enter presses the default button, so it opens the upgrade information unless another button
    // has the focus.
    btnUpgrade->setDefault(true);
    connect(btnUpgrade, &QPushButton::clicked, this, [this] { btnUpgradeClick(); });
    // Escape closes the box as OK does: QDialog maps it to reject.
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(right - 85, 226, 85, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

// Adds an icon, a caption and a link in one row and returns the link, for the caller to set its
// onClick. The widgets are children of the dialog, which deletes them.
LinkLabel* TfrmAbout::addLinkRow(int top, const char* icon, const char* caption,
                                 const std::string& address) {
    auto* picture = new QLabel(this);
    picture->setGeometry(kTextLeft, top, 16, 16);
    picture->setPixmap(dialogPicture(icon, true));
    // The caption runs up to its link, as wide as the longest caption needs.
    makeLabel(this, caption, kCaptionLeft, top + 1, kLinkLeft - kCaptionLeft);
    auto* link = new LinkLabel(platform::toQString(address), this);
    link->move(kLinkLeft, top + 1);
    // Gives the label the size its text needs; the constructor reads that geometry to find the
    // width of the box.
    link->adjustSize();
    return link;
}

bool TfrmAbout::event(QEvent* event) {
    // The base class handles the event first, so the dialog's own activation is done before
    // FormActivate runs.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmAbout::FormActivate() {
    // Paints at once instead of queueing an update, so the box is drawn before the sound is asked
    // for.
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

void TfrmAbout::btnUpgradeClick() {
    hide();
    fnRefreshMain();
    // The upgrade dialog gets this box's owner as its parent, because the box itself is hidden
    // meanwhile.
    showUpgradeDialog(parentWidget());
    show();
    repaint();
}

void TfrmAbout::btnOKClick() {
    accept();
}

// QDialog sends accept and reject through here, so OK, Escape and the window's close button all
// lead to FormClose. The base call comes first and hides the box, so the table is refreshed when
// it is no longer covered.
void TfrmAbout::done(int result) {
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
    // The hourglass covers only the building of the box. It is restored before showModal, which
    // would otherwise run the whole dialog under a waiting cursor; the destructor then sets the
    // same kept cursor once more.
    platform::HourglassCursor hourglass;
    TfrmAbout about(owner);
    hourglass.restore();
    showModal(about);
}
