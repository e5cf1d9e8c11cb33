/*
 * Checks the help system from the file format up to the running program: parsing help text,
 * turning topic bodies into HTML, sending help requests and showing topics in a window. The plain
 * HelpFile tests work on text held in memory or on the program's own help file, while the fixture
 * tests read the requests collected in helpRequests. The last test walks the main window's menus
 * and the dialogs they open, gathers the topic numbers met on the way, and looks each of them up
 * in the help file. That walk depends on shared fixture state, so the handlers it installs are
 * taken out again before the objects they refer to go away.
 */
#include "shell/help.h"
#include "shell/help_file.h"
#include "shell/help_window.h"

#include "main_window_fixture.h"
#include "program_fixture.h"

#include "engine/settings_record.h"
#include "engine/shared_objects.h"

#include "platform/shell.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <regex>
#include <set>

namespace {

// A minimal valid file: topic 1000 is the contents and links to topic 3087. A leading bar marks a
// body line, so a bar alone gives an empty line.
const char* const kSmallFile = "QUILLBEE-HELP 1\n"
                               "CONTENTS 1000\n"
                               "TOPIC 1000\n"
                               "TITLE Contents\n"
                               "|See [[3087 the rules]].\n"
                               "TOPIC 3087\n"
                               "TITLE Rules of 87\n"
                               "|First line\n"
                               "|second line.\n"
                               "|\n"
                               "|- one\n"
                               "|- two\n";

// The same HelpFile object first takes a good text and then the damaged ones, so the zero count
// after the first refusal shows that a failed parse also drops the topics loaded earlier.
TEST(HelpFile, ReadsTopicsAndRefusesADamagedFile) {
    HelpFile file;
    ASSERT_TRUE(file.parse(kSmallFile));
    EXPECT_EQ(file.contentsTopic(), 1000);
    EXPECT_EQ(file.topicCount(), 2u);
    ASSERT_NE(file.topic(3087), nullptr);
    EXPECT_EQ(file.topic(3087)->title, "Rules of 87");
    EXPECT_EQ(file.topic(3087)->body, "First line\nsecond line.\n\n- one\n- two");
    EXPECT_EQ(file.topic(42), nullptr);

    // Each sample breaks one rule. Those without a remark are an empty text, another format
    // number, a missing CONTENTS line, topic 1 given twice, a line with no known keyword or bar,
    // and a contents number that is not numeric.
    const char* const damaged[] = {
        "",
        "QUILLBEE-HELP 2\nCONTENTS 1\nTOPIC 1\nTITLE a\n",
        "QUILLBEE-HELP 1\nTOPIC 1\nTITLE a\n",
        "QUILLBEE-HELP 1\nCONTENTS 2\nTOPIC 1\nTITLE a\n",        // no contents topic
        "QUILLBEE-HELP 1\nCONTENTS 1\nTOPIC 1\n|body\nTITLE a\n", // body before its title
        "QUILLBEE-HELP 1\nCONTENTS 1\nTOPIC 1\nTITLE a\nTOPIC 1\nTITLE b\n",
        "QUILLBEE-HELP 1\nCONTENTS 1\nTOPIC 1\nTITLE a\nstray text\n",
        "QUILLBEE-HELP 1\nCONTENTS x\nTOPIC 1\nTITLE a\n",
    };
    for (const char* text : damaged) {
        EXPECT_FALSE(file.parse(text)) << text;
        EXPECT_EQ(file.topicCount(), 0u);
    }
}

TEST(HelpFile, BodiesBecomeParagraphsListsAndLinks) {
    // Neighbouring lines join with a space, so "One" and "two." make one paragraph, while "- "
    // lines become list items and a plain line after them ends the list. Link labels are escaped
    // like other text.
    EXPECT_EQ(helpBodyHtml("One\ntwo.\n\n- a & b\n- [[3087 Rules <87>]]\nAfter"),
              "<p>One two.</p>\n<ul>\n<li>a &amp; b</li>\n"
              "<li><a href=\"topic:3087\">Rules &lt;87&gt;</a></li>\n</ul>\n<p>After</p>\n");
    // A bracket pair that is no link stays as it is written.
    EXPECT_EQ(helpBodyHtml("[[no number]] and [[7]]"), "<p>[[no number]] and [[7]]</p>\n");
}

TEST(HelpFile, TheProgramsHelpFileHasItsContentsAndRulesAndNoBrokenLink) {
    HelpFile file;
    ASSERT_TRUE(file.load(std::string(QUILLBEE_PROGRAM_DIR) + "veltrano.hlp"));
    ASSERT_NE(file.topic(file.contentsTopic()), nullptr);
    EXPECT_NE(file.topic(3087), nullptr);
    const std::regex link("topic:([0-9]+)");
    // Walks the numbers 0 to 9999 and skips those without a topic; a topic numbered outside that
    // range would not be checked.
    for (int number = 0; number < 10000; ++number) {
        const HelpTopic* topic = file.topic(number);
        if (!topic)
            continue;
        const std::string html = helpBodyHtml(topic->body);
        // Searches the generated HTML rather than the raw body, so just the brackets that
        // helpBodyHtml really turned into links are followed.
        for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it)
            EXPECT_NE(file.topic(std::stoi((*it)[1])), nullptr) << "topic " << number;
    }
}

class HelpTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fnCreateSharedObjects();
        // The part after the > names a help window. A rules request below drops it from the file
        // name and uses its own window, yet leaves this stored value unchanged.
        setApplicationHelpFile(folder + "veltrano.hlp>proc");
    }
    // Undoes SetUp in reverse: the help window goes first, while the shared objects and the base
    // fixture still exist.
    void TearDown() override {
        closeHelpWindow();
        setApplicationHelpFile("");
        fnFreeSharedObjects();
        ProgramFixture::TearDown();
    }
};

TEST_F(HelpTest, RulesOfTheCurrentGameOpenInTheRulesWindow) {
    fnSetSetting(Setting::Game, "0087");
    // -1 asks for the game in the settings. Its code is added to 3000, so "0087" gives topic 3087.
    fnShowRulesHelp(-1);
    ASSERT_EQ(helpRequests.size(), 1u);
    EXPECT_EQ(helpRequests[0].file, folder + "veltrano.hlp");
    EXPECT_EQ(helpRequests[0].window, "rules");
    EXPECT_EQ(helpRequests[0].command, HelpCommand::Context);
    EXPECT_EQ(helpRequests[0].topic, 3087);
    EXPECT_EQ(applicationHelpFile(), folder + "veltrano.hlp>proc");

    // A number of 8000 makes no request at all, so the count stays at one.
    fnShowRulesHelp(8000);
    EXPECT_EQ(helpRequests.size(), 1u);
    fnSetSetting(Setting::Game, "-001");
    fnShowRulesHelp(-1);
    // The same sum holds for a negative code: "-001" gives 3000 - 1 = 2999.
    ASSERT_EQ(helpRequests.size(), 2u);
    EXPECT_EQ(helpRequests[1].topic, 2999);
}

TEST_F(HelpTest, TheHelpWindowShowsTheContentsForATopicItLacks) {
    HelpFile file;
    ASSERT_TRUE(file.parse(kSmallFile));
    THelpWindow window;
    // Topic 2999 is not in kSmallFile, so the window falls back to the contents topic, 1000.
    window.showTopic(file, 2999);
    EXPECT_EQ(window.shownTopic(), 1000);
    window.showTopic(file, 3087);
    EXPECT_EQ(window.shownTopic(), 3087);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&window, &f1);
    EXPECT_EQ(window.shownTopic(), 1000);
}

TEST_F(HelpTest, AMissingHelpFileIsReportedAndNothingOpens) {
    // Without a handler the command really tries to open the file instead of being recorded. The
    // message then names the file without its window part.
    setHelpRequestHandler(nullptr);
    setApplicationHelpFile(folder + "missing.hlp>proc");
    fnHelpCommand(HelpCommand::Contents, 0);
    EXPECT_EQ(boxes,
              std::vector<std::string>{"Cannot open the help file " + folder + "missing.hlp."});
}

// Every menu item a player can highlight, in menu order, submenus included.
void reachableItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // An item with a submenu is added before its entries, and disabled items are kept too,
        // since both can carry a help topic.
        items.push_back(action);
        if (action->menu())
            reachableItems(action->menu()->actions(), items);
    }
}

// Each dialog the program shows, once: F1 in it, then its default button as Enter would press
// it (which leads on to the dialogs it opens), and closed when it is still open.
class DialogWalker : public QObject {
public:
    explicit DialogWalker(std::function<void(QDialog&)> answerDialog)
        : answer(std::move(answerDialog)) {
        // A filter on the application object sees the events of every widget in it, so dialogs are
        // noticed without knowing in advance which ones will open.
        QApplication::instance()->installEventFilter(this);
    }
    ~DialogWalker() override { QApplication::instance()->removeEventFilter(this); }

    const std::function<void(QDialog&)> answer;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // The answer waits for the next turn of the event loop, when the dialog has finished
        // showing. The QPointer turns null if the dialog is deleted before then.
        if (event->type() == QEvent::Show && dialog)
            QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog)] {
                if (shown)
                    answer(*shown);
            });
        // False lets the event go on to the dialog; the walker just watches.
        return false;
    }
};

class HelpTopicsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeSetting("Preference", "Deal_Animation", "N");
        // Takes the place of opening addresses outside the program, so the walk can trigger web
        // links and simply gets 42 back.
        platform::setShellOpenHandler([](const std::string&) { return 42; });
    }
    void TearDown() override {
        platform::setShellOpenHandler(nullptr);
        MainWindowFixture::TearDown();
    }
};

TEST_F(HelpTopicsTest, EveryTopicOfTheMenusAndDialogsIsInTheHelpFile) {
    std::set<std::string> reached;
    std::set<int> dialogTopics;
    DialogWalker walker([&](QDialog& dialog) {
        // A dialog hidden while another is up sends a second Show event when it returns, and it
        // may also arrive through answerDialog. The mark, set before any key or click, keeps it
        // from being walked twice.
        if (dialog.property("walked").toBool() || !dialog.isVisible())
            return;
        dialog.setProperty("walked", true);
        reached.insert(dialog.windowTitle().toStdString());
        // Only requests added by this F1 are read, and before the button is clicked, so the topics
        // of dialogs opened later are not mixed in.
        const std::size_t before = helpRequests.size();
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
        for (std::size_t i = before; i < helpRequests.size(); ++i)
            if (helpRequests[i].command == HelpCommand::Context)
                dialogTopics.insert(helpRequests[i].topic);
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                // One click is enough, and it may already have closed the dialog, so the loop ends
                // here.
                break;
            }
        if (dialog.isVisible())
            dialog.reject();
    });
    answerDialog = walker.answer;

    TfrmMain& w = createWindow();
    w.show();
    w.m_AppActivate();
    std::vector<QAction*> items;
    reachableItems(w.menuBar()->actions(), items);
    std::set<int> menuTopics;
    // The list was gathered before anything was triggered. Topics are taken from disabled items as
    // well, but just enabled items without a submenu are triggered, and mnuEsci is left out so
    // that the window stays open.
    for (QAction* item : items) {
        if (item->data().isValid())
            menuTopics.insert(item->data().toInt());
        if (!item->menu() && item->isEnabled() && item != w.mnuEsci)
            item->trigger();
    }
    // The function stored here refers to the local sets of this test, so it must not outlive them.
    answerDialog = nullptr;

    // The walk got everywhere: every dialog of the menus and the ones they open.
    EXPECT_EQ(reached,
              (std::set<std::string>{"About Quillbee", "Customize", "Newsletter", "Open a game",
                                     "Option not enabled", "Upgrade to Veltrano 2000"}));
    EXPECT_GE(menuTopics.size(), 10u);
    // The rules of every game in the game selection.
    std::set<int> rulesTopics;
    // Tree nodes with a negative code are skipped; the others use the same 3000 + code sum as the
    // rules command.
    for (QTreeWidgetItemIterator it(frmOpenGame->trvGames); *it; ++it)
        if (nodeCode(*it) >= 0)
            rulesTopics.insert(3000 + nodeCode(*it));
    EXPECT_FALSE(rulesTopics.empty());

    HelpFile file;
    ASSERT_TRUE(file.load(std::string(QUILLBEE_PROGRAM_DIR) + "veltrano.hlp"));
    for (const std::set<int>* topics : {&menuTopics, &dialogTopics, &rulesTopics})
        for (int topic : *topics)
            EXPECT_NE(file.topic(topic), nullptr) << "topic " << topic;
}

} // namespace
