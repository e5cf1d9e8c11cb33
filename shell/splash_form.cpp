/*
 * Builds a frameless, always-on-top window of fixed size out of nested child widgets, laid out in
 * fixed pixels. The constructor makes a raised frame, puts the header, a white area and a black
 * notice band into it, centres the window on the primary screen and ends with FormCreate.
 * FormCreate reads the edition from MainGame to choose the logo and label, so the edition has to
 * be set before the window is constructed. Showing the window then forces an immediate paint.
 */
#include "shell/splash_form.h"

#include "engine/main_game.h"
#include "shell/form_pictures.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kWidth = 393;
constexpr int kHeight = 309;
constexpr int kHeaderHeight = 48;
constexpr int kNoticeHeight = 32;
constexpr int kLogoStripHeight = 58;

// The label belongs to its parent, which deletes it. The picture is stretched to fill the
// rectangle, so a rectangle of other proportions distorts it.
QLabel* picture(QWidget* parent, const char* name, const QRect& place) {
    auto* shown = new QLabel(parent);
    shown->setPixmap(formPicture(name));
    shown->setScaledContents(true);
    shown->setGeometry(place);
    return shown;
}

// Without the automatic fill a plain child widget would let the frame behind it show through.
// Labels inside inherit the text colour: white on black, black on every other colour.
QWidget* area(QWidget* parent, const QColor& colour, const QRect& place) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, colour == Qt::black ? Qt::white : Qt::black);
    panel->setPalette(palette);
    panel->setGeometry(place);
    return panel;
}

} // namespace

TfrmSplashForm::TfrmSplashForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(kWidth, kHeight);
    auto* raised = new QFrame(this);
    raised->setFrameShape(QFrame::Panel);
    raised->setFrameShadow(QFrame::Raised);
    raised->setLineWidth(2);
    raised->setGeometry(0, 0, kWidth, kHeight);

    picture(raised, "splash_header", {0, 0, kWidth - kHeaderHeight, kHeaderHeight});
    picture(raised, "splash_emblem", {kWidth - kHeaderHeight, 0, kHeaderHeight, kHeaderHeight});

    // What the two bands leave: 309 - 48 - 32 = 229, so the white area runs from 48 down to 277,
    // where the notice begins.
    const int whiteHeight = kHeight - kHeaderHeight - kNoticeHeight;
    QWidget* white = area(raised, Qt::white, {0, kHeaderHeight, kWidth, whiteHeight});
    picture(white, "splash_picture", {11, 12, 250, 150});
    lblEdition = new QLabel(white);
    QFont bold = lblEdition->font();
    bold.setBold(true);
    bold.setPointSize(11);
    lblEdition->setFont(bold);
    lblEdition->setWordWrap(true);
    lblEdition->setGeometry(270, 30, kWidth - 270 - 8, 60);
    lblEdition->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Placed in the white area's own coordinates: its top is 229 - 58 = 171, just below the splash
    // picture, which ends at 162.
    QWidget* strip =
        area(white, Qt::white, {0, whiteHeight - kLogoStripHeight, kWidth, kLogoStripHeight});
    // The three logos lie over one another in the strip, so no more than one may be visible at a
    // time.
    imgShareware = picture(strip, "logo_shareware", {(kWidth - 223) / 2, 8, 223, 41});
    imgTessaly = picture(strip, "logo_tessaly", {(kWidth - 250) / 2, 8, 250, 41});
    imgQuillbee = picture(strip, "logo_quillbee", {(kWidth - 250) / 2, 8, 250, 41});
    imgTessaly->hide();
    imgQuillbee->hide();

    QWidget* notice = area(raised, Qt::black, {0, kHeight - kNoticeHeight, kWidth, kNoticeHeight});
    auto* legal = new QLabel(QStringLiteral("Quillbee, a solitaire card game.\n"
                                            "Free to play and to share, without any warranty."),
                             notice);
    QFont small = legal->font();
    small.setPointSize(7);
    legal->setFont(small);
    legal->setGeometry(8, 2, kWidth - 16, kNoticeHeight - 4);

    // With no screen the pointer is null and the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
    FormCreate();
}

// Needs the labels the constructor has made. A missing MainGame counts as an edition other than 1.
// Exactly one of imgShareware and imgQuillbee is shown, and for edition 1 the label stays empty.
void TfrmSplashForm::FormCreate() {
    const bool collection = MainGame && MainGame->CollectionEdition == 1;
    imgShareware->setVisible(collection);
    imgTessaly->hide();
    imgQuillbee->setVisible(!collection);
    if (!collection)
        lblEdition->setText(QStringLiteral("Freeware version"));
}

// A normal update would wait for the event loop, which start-up enters only after this window is
// gone.
void TfrmSplashForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    repaint();
}
