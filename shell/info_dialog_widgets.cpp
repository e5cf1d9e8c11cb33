/*
 * Supplies the parts from which information dialogs are put together, and the loop that shows
 * them. A dialog takes its small font first, since one-line labels measure their height when made;
 * then come its pictures, labels and help topic, and at the end showModal blocks until the dialog
 * reports finished. Text passes between std::string and QString through the platform conversions,
 * and placeholders are expanded in place on a label or window title. The web address helpers only
 * shorten text for display.
 */
#include "shell/info_dialog_widgets.h"

#include "shell/edition_texts.h"
#include "shell/help.h"
#include "shell/main_window.h"

#include "platform/qt_text.h"
#include "platform/resource_library.h"

#include <QApplication>
#include <QBitmap>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::setCaption(const std::string& caption) {
    setText(platform::toQString(caption));
}

std::string LinkLabel::caption() const {
    return platform::fromQString(text());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The base class sees the release first and the action runs last, so nothing here touches the
    // label after onClick.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

QPixmap dialogPicture(const std::string& name, bool keyed) {
    const QImage image = platform::loadResourceImage(name);
    if (image.isNull())
        return {};
    QPixmap picture = QPixmap::fromImage(image);
    // Reading the bottom-left pixel needs at least one row, which the null test above ensures.
    if (keyed)
        picture.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    return picture;
}

QFrame* makePicturePanel(QWidget* parent, const QRect& bounds, const std::string& picture) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(bounds);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* image = new QLabel(panel);
    // The picture's name becomes the object name, so the label can be found among the panel's
    // children by it.
    image->setObjectName(QString::fromStdString(picture));
    image->setPixmap(dialogPicture(picture, false));
    image->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(image);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const std::string& text, int x, int y, int width, int height) {
    auto* label = new QLabel(platform::toQString(text), parent);
    // With height 0 the label stays on one line and takes its own preferred height in the font it
    // has now; a font set on the parent later would not change that height.
    if (height > 0) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(x, y, width, height);
    } else {
        label->setGeometry(x, y, width, label->sizeHint().height());
    }
    return label;
}

std::string labelText(const QLabel* label) {
    return platform::fromQString(label->text());
}

void expandPlaceholdersOf(QLabel* label) {
    label->setText(platform::toQString(fnExpandPlaceholders(labelText(label))));
}

void expandTitlePlaceholders(QWidget* window) {
    window->setWindowTitle(
        platform::toQString(fnExpandPlaceholders(platform::fromQString(window->windowTitle()))));
}

namespace {

// The filter is a child of the dialog, so Qt deletes it together with the dialog it watches.
class HelpContextFilter : public QObject {
public:
    HelpContextFilter(QObject* dialog, int topic) : QObject(dialog), topic_(topic) {}

    // An F1 press that a focused child leaves unhandled travels up to the dialog and is caught
    // here. Returning true ends its way; other events go on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        fnHelpCommand(HelpCommand::Context, topic_);
        return true;
    }

private:
    int topic_;
};

} // namespace

void setHelpContext(QDialog* dialog, int topic) {
    dialog->installEventFilter(new HelpContextFilter(dialog, topic));
}

void useDialogFont(QWidget* dialog) {
    QFont small = QApplication::font();
    small.setPointSize(8);
    dialog->setFont(small);
}

int showModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    // Centring uses the dialog's present size, so its layout must be fixed before this call.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    // A dialog that finishes during show() has already sent its quit, which a loop not yet running
    // ignores. Entering the loop then would wait for a signal that has passed.
    if (dialog.isVisible())
        loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

QWidget* mainForm() {
    return frmMain && frmMain->isVisible() ? frmMain : nullptr;
}

std::string withoutScheme(const std::string& address) {
    // The match is case-sensitive and looks only at the start; an address with neither scheme
    // comes back unchanged.
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (address.compare(0, prefix.size(), prefix) == 0)
            return address.substr(prefix.size());
    }
    return address;
}

std::string makerSiteCaption() {
    std::string address = withoutScheme(weblinks::kMakerSite);
    if (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}
