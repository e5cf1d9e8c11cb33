#pragma once
// What the information and promotion dialogs share: link labels, white picture panels,
// pictures from the resource library, placeholder texts and the modal showing.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <string>

// A label that reads as a link: blue, underlined, the hand cursor; a click runs onClick.
class LinkLabel : public QLabel {
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    std::function<void()> onClick;
    // Sets the address shown.
    void setCaption(const std::string& caption);
    std::string caption() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The picture of that name in the resource library; with keyed, the colour of its bottom-left
// pixel is transparent. An empty picture when the name is missing.
QPixmap dialogPicture(const std::string& name, bool keyed);

// A white framed panel at bounds showing the picture centred in it.
QFrame* makePicturePanel(QWidget* parent, const QRect& bounds, const std::string& picture);

// A label at (x, y), width wide, word-wrapped when height is given.
QLabel* makeLabel(QWidget* parent, const std::string& text, int x, int y, int width,
                  int height = 0);

// The text of a label or a window title, and the same with its placeholders expanded.
std::string labelText(const QLabel* label);
void expandPlaceholdersOf(QLabel* label);
void expandTitlePlaceholders(QWidget* window);

// F1 in the dialog opens the help topic.
void setHelpContext(QDialog* dialog, int topic);

// The dialogs' small font, which their fixed layouts are made for.
void useDialogFont(QWidget* dialog);

// Shows the dialog modally, centred on the screen, until it is done; returns its result.
// Unlike QDialog::exec, hiding the dialog for a while does not end its showing.
int showModal(QDialog& dialog);

// The main window while it is shown; nullptr before (and in tests without one).
QWidget* mainForm();

// Writes a key of the settings file; a refused write is reported with its path.
void writeSettingsKey(const std::string& section, const std::string& key, const std::string& value);

// An address without its "http://" or "https://", as the dialogs show web links.
std::string withoutScheme(const std::string& address);
// The maker's web site as the dialogs write it: without its scheme and its closing "/".
std::string makerSiteCaption();
