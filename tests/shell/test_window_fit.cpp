// Every window of the program in turn, as a player meets it: each shows the whole text of its
// labels, buttons and check boxes, and each control it shows takes the clicks made on it.

#include "main_window_fixture.h"

#include "shell/about_dialog.h"
#include "shell/ad_image.h"
#include "shell/advice_box.h"
#include "shell/customize_dialog.h"
#include "shell/dialog_widgets.h"
#include "shell/help_window.h"
#include "shell/news_dialog.h"
#include "shell/option_not_enabled.h"
#include "shell/splash_form.h"
#include "shell/upgrade_dialog.h"
#include "shell/window_placement.h"

#include "platform/display.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <sstream>
#include <typeinfo>

namespace {

using Faults = std::vector<std::string>;

std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// How a control is named in a fault: its kind, its name when it has one, and its text.
std::string nameOf(const QWidget* control, const QString& text) {
    // typeid on the dereferenced pointer gives the run-time class, so a class without its own
    // Q_OBJECT still appears under its own name. The demangler returns a buffer from malloc, which
    // the caller must free; when it fails, the pointer is null, free accepts that, and the nearest
    // meta-object name is used instead.
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*control).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : control->metaObject()->className();
    std::free(demangled);
    if (!control->objectName().isEmpty())
        name += " " + control->objectName().toStdString();
    return name + " " + quoted(text);
}

// The part of the control that its parents and its window leave in sight, in its own
// coordinates.
QRect shownPart(const QWidget* control) {
    QRect shown = control->rect();
    QPoint offset(0, 0);
    // The offset grows to the control's position within the parent looked at, and shifting that
    // parent's rectangle back by it expresses the rectangle in the control's coordinates. A
    // control 100 px wide at x = 10 in a parent 80 px wide keeps x from 0 to 69, so 70 px. The
    // walk ends after clipping to the window itself. Siblings lying on top are not considered
    // here; checkClicks finds those.
    for (const QWidget* inner = control; !inner->isWindow(); inner = inner->parentWidget()) {
        offset += inner->pos();
        shown &= inner->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// The rectangle a label lays its text out in: its contents less its margin and indent.
QRect labelTextRect(const QLabel* label) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent means that QLabel picks it: half the width of an x when the label has a
    // frame, otherwise none.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
    // The indent is taken only from the edge the text is aligned to, so centred text loses nothing
    // to it in that direction.
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    else if (align & Qt::AlignRight)
        room.setRight(room.right() - indent);
    if (align & Qt::AlignTop)
        room.setTop(room.top() + indent);
    else if (align & Qt::AlignBottom)
        room.setBottom(room.bottom() - indent);
    return room;
}

void checkLabel(const QLabel* label, Faults& faults) {
    const QString text = label->text();
    // Rich text is left out because the plain font metrics below would measure its tags as if they
    // were drawn.
    if (text.isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    // Only a label with a buddy turns an ampersand into an underlined mnemonic. Without one the
    // ampersand is drawn, and its width must count.
    const int mnemonic = label->buddy() ? Qt::TextShowMnemonic : 0;
    const QRect room = labelTextRect(label) & shownPart(label);
    const QFontMetrics metrics(label->font());
    std::ostringstream fault;
    if (label->wordWrap()) {
        // Wrapping happens at the width of the room, so text that is too long normally shows as
        // too much height. The width can still exceed the room when a single word is wider than
        // it, hence both comparisons.
        const QRect needed = metrics.boundingRect(
            room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | mnemonic, text);
        if (needed.height() > room.height() || needed.width() > room.width())
            fault << " needs " << needed.width() << " x " << needed.height() << " px, has "
                  << room.width() << " x " << room.height();
    } else {
        const QSize needed = metrics.size(mnemonic, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            fault << " needs " << needed.width() << " x " << needed.height() << " px, has "
                  << room.width() << " x " << room.height();
    }
    if (!fault.str().empty())
        faults.push_back(nameOf(label, text) + fault.str());
}

// Only the width is compared. The style is asked where it would put the contents, so that the room
// left by frames and check marks matches what is drawn.
void checkButton(const QAbstractButton* button, Faults& faults) {
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    // initFrom fills in the rectangle, state and font of the widget but knows nothing of buttons,
    // so text and icon are set by hand.
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    QRect area;
    if (qobject_cast<const QCheckBox*>(button)) {
        area = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        area = tool->rect().adjusted(2, 0, -2, 0);
    } else {
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    int room = (area & shownPart(button)).width();
    // The icon shares the contents area with the text: 80 px with a 16 px icon leave 80 - 16 - 4 =
    // 60 px for the text.
    if (!option.icon.isNull() && !qobject_cast<const QToolButton*>(button))
        room -= option.iconSize.width() + 4;
    if (textWidth > room)
        faults.push_back(nameOf(button, text) + " needs " + std::to_string(textWidth) +
                         " px, has " + std::to_string(room));
}

// An entry cut short by its tree carries its whole text as its tooltip.
void checkEntries(const QTreeView* tree, const QModelIndex& parent, Faults& faults) {
    // The delegate works out an entry's size from this option, so it needs the tree's own font and
    // icon size to give the width the tree would use.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.font = tree->font();
    option.decorationSize = tree->iconSize();
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex entry = model->index(row, 0, parent);
        // The children are visited before the entry's own place is tested, so the skip below never
        // cuts off a branch. An invalid parent index stands for the top level.
        checkEntries(tree, entry, faults);
        // Entries scrolled out of sight count too: only a collapsed one has no place.
        QRect place = tree->visualRect(entry);
        if (!place.isValid())
            continue;
        // QRect's right edge is inclusive, so the last visible column of a viewport 200 px wide is
        // 199.
        place.setRight(std::min(place.right(), tree->viewport()->width() - 1));
        const QString text = entry.data().toString();
        const int needed = tree->itemDelegate()->sizeHint(option, entry).width();
        // A tooltip excuses the cut only when it equals the entry's text exactly.
        if (needed > place.width() && entry.data(Qt::ToolTipRole).toString() != text)
            faults.push_back(nameOf(tree, text) + " cuts its entry short (needs " +
                             std::to_string(needed) + " px, has " + std::to_string(place.width()) +
                             ") and has no tooltip with it");
    }
}

// Plain labels and bare containers are left out, since being covered costs them no click. The last
// three classes are found by dynamic_cast, which works without Q_OBJECT in the class.
bool takesClicks(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QTabBar*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
           dynamic_cast<const ClickLabel*>(widget) || dynamic_cast<const LinkLabel*>(widget) ||
           dynamic_cast<const TAdImage*>(widget);
}

QString textOf(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// Every point of the part of the control that its parents show must reach the control.
void checkClicks(QWidget& window, QWidget* control, Faults& faults) {
    // childAt expects window coordinates, while shownPart answers in those of the control.
    const QRect shown = shownPart(control).translated(control->mapTo(&window, QPoint(0, 0)));
    int covered = 0;
    int points = 0;
    QWidget* first = nullptr;
    // The area is sampled on a grid of 3 px from its top left corner: a control of 30 x 12 px
    // gives 10 x 4 = 40 points. A control wholly clipped away has an empty rectangle, gives no
    // points and reports nothing.
    for (int y = shown.top(); y <= shown.bottom(); y += 3)
        for (int x = shown.left(); x <= shown.right(); x += 3) {
            ++points;
            QWidget* hit = window.childAt(x, y);
            // A hit on a descendant counts as the control's own, as with the viewport of a scroll
            // area or the edit field of a combo box. Where no child lies at the point, hit is null
            // and the point counts as covered.
            if (hit == control || control->isAncestorOf(hit))
                continue;
            ++covered;
            if (!first)
                first = hit;
        }
    if (covered > 0)
        faults.push_back(nameOf(control, textOf(control)) + " lies under " +
                         (first ? nameOf(first, textOf(first)) : std::string("nothing")) + " at " +
                         std::to_string(covered) + " of " + std::to_string(points) + " points");
}

// What in the shown window does not show its whole text or take its clicks.
Faults faultsOf(QWidget& window) {
    // Pending layout and resize events must be handled first, or the controls would be measured at
    // their old geometry.
    QApplication::processEvents();
    Faults faults;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisible is also false for a control whose parent is hidden, so pages of a notebook
        // that are not in front are skipped. The caller has to bring each page forward and check
        // again.
        if (!control->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            checkLabel(label, faults);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            checkButton(button, faults);
        if (auto* tree = qobject_cast<QTreeView*>(control))
            checkEntries(tree, QModelIndex(), faults);
        if (takesClicks(control))
            checkClicks(window, control, faults);
    }
    return faults;
}

class WindowFitTest : public MainWindowFixture {
protected:
    void expectWhole(QWidget& window, const std::string& name) {
        // ADD_FAILURE does not end the test, so one run lists the faults of many windows.
        for (const std::string& fault : faultsOf(window))
            ADD_FAILURE() << name << ": " << fault;
    }
};

TEST_F(WindowFitTest, EveryWindowShowsItsWholeTextsAndTakesEveryClick) {
    // From the ninth start on, with the promotion button; the newsletter is not offered.
    writeSetting("Parameters", "Run_Exe", "9");
    writeSetting("Preference", "News_Question", "N");
    struct Screen {
        int width;
        int height;
    };
    for (const Screen screen : {Screen{1280, 1024}, Screen{640, 480}}) {
        const std::string on = " on a " + std::to_string(screen.width) + " x " +
                               std::to_string(screen.height) + " screen";
        // The screen size is set before the window is created, and the previous window is
        // destroyed first, so that each window starts on the screen under test.
        platform::setScreenSize(screen.width, screen.height);
        window.reset();
        TfrmMain& w = createWindow();
        w.showNormal();
        // The second size follows the screen: 1130 x 874 on the large one and 490 x 330 on the
        // small one. The failure text names the size asked for, even if the window settles on
        // another.
        const QSize sizes[] = {{640, 424}, {screen.width - 150, screen.height - 150}};
        for (const QSize& size : sizes) {
            w.resize(size);
            expectWhole(w, "main window " + std::to_string(size.width()) + " x " +
                               std::to_string(size.height()) + on);
        }
    }
    // This is the window from the last pass, so the windows below are checked with the 640 x 480
    // screen still set. The reference is valid only until the reset before the advice box.
    TfrmMain& w = *window;

    frmOpenGame->show();
    QTreeWidgetItem* allGames = frmOpenGame->trvGames->topLevelItem(0);
    // The count must stop the test when it is wrong, because child() returns null for a missing
    // entry and the list below dereferences it.
    ASSERT_EQ(allGames->childCount(), 5);
    // Hidden controls are passed over by faultsOf, so without this the button could go unchecked
    // unnoticed.
    ASSERT_TRUE(frmOpenGame->btnFreeware->isVisible());
    for (QTreeWidgetItem* game : {allGames, allGames->child(0), allGames->child(1),
                                  allGames->child(2), allGames->child(3), allGames->child(4)}) {
        frmOpenGame->trvGames->setCurrentItem(game);
        expectWhole(*frmOpenGame, "game selection with " + game->text(0).toStdString());
    }
    frmOpenGame->hide();

    {
        TfrmCustomize_Freeware options(&w);
        options.show();
        for (int page = 0; page < options.TabbedNotebook1->count(); ++page) {
            options.TabbedNotebook1->setCurrentIndex(page);
            expectWhole(options,
                        "options page " + options.TabbedNotebook1->tabText(page).toStdString());
        }
        options.btnAnnulla->click();
    }
    // The table holds makers rather than dialogs, so that only one exists at a time. Several
    // capture the main window by reference and must run before it is reset.
    const std::pair<std::function<std::unique_ptr<QWidget>()>, const char*> dialogs[] = {
        {[&] { return std::make_unique<TfrmAbout>(&w); }, "About"},
        {[&] { return std::make_unique<TfrmUpgrade>(&w); }, "Upgrade"},
        {[&] {
             auto offer = std::make_unique<TfrmNews>(&w);
             // Shown explicitly so that its text and clicks are checked along with the rest.
             offer->chkNotDisplay->show();
             return offer;
         },
         "newsletter offer"},
        {[&] { return std::make_unique<TfrmNews2>(&w); }, "newsletter sign-up"},
        {[&] { return std::make_unique<TfrmDisableFree>(&w); }, "Option not enabled"},
        {[] { return std::make_unique<TfrmSplashForm>(); }, "splash"},
        {[] { return std::make_unique<THelpWindow>(); }, "help window"},
    };
    for (const auto& [make, name] : dialogs) {
        std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        expectWhole(*dialog, name);
    }

    // The advice box comes with its text at start, on a display of 256 colours.
    window.reset();
    platform::setDisplayBitsPerPixel(8);
    bool adviceShown = false;
    // The timer is queued before createWindow because the box is modal: the lambda runs from the
    // event loop while the box is open, and its click on OK lets the start go on.
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
        // A failed assertion here leaves only the lambda, and adviceShown then stays false. The
        // flag also catches the case where the timer never ran.
        ASSERT_NE(box, nullptr);
        adviceShown = true;
        expectWhole(*box, "advice box");
        box->btnOK->click();
    });
    createWindow();
    platform::setDisplayBitsPerPixel(0);
    EXPECT_TRUE(adviceShown);
}

} // namespace
