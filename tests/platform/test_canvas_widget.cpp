/*
 * Shows a canvas over a green source bitmap, draws on its surface in red and records each paint,
 * so a pixel's colour tells whether it was drawn or refreshed from the source. The drawing tests
 * compare the recorded regions and the surface after an immediate repaint, a marked area and areas
 * gathered for a later paint. The others send resize, mouse and key events and check what reaches
 * the canvas callbacks, also under each input filter mode. Filter mode, hooks and handlers are set
 * through free functions and outlive a canvas, so tests put them back before they end.
 */
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"
#include "platform/input_filter.h"
#include "platform/sound.h"
#include "platform/ticks.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using platform::Bitmap;
using platform::CanvasWidget;
using platform::InputFilterMode;

namespace {

constexpr platform::TColor Green = platform::clGreen;
constexpr platform::TColor Red = platform::clRed;

// Records the area of every paint.
class RecordingCanvas : public CanvasWidget {
public:
    // One region per paint event, oldest first. SetUp empties it, so a test's first entry is the
    // first paint it caused.
    std::vector<QRegion> paints;
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override {
        paints.push_back(event->region());
        // Runs after the region is recorded and before the base class paints, so a callback can
        // read paints.back() as the current paint.
        if (onPaint)
            onPaint();
        CanvasWidget::paintEvent(event);
    }
};

class CanvasWidgetTest : public ::testing::Test {
protected:
    // One application serves the whole suite. It must exist before the first canvas is
    // constructed, since a QWidget needs a QApplication, and it is deleted only after the last
    // fixture is gone.
    static void SetUpTestSuite() { app = new platform_test::ApplicationScope; }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    void SetUp() override {
        source.fillRect(source.rect(), Green);
        canvas.resize(40, 30);
        canvas.setInvalidateSource(&source);
        canvas.show();
        // The window system exposes a window at a time of its own choosing. Waiting for that and
        // handling the events left over keeps late first paints out of the counts that the tests
        // make.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        QApplication::processEvents();
        canvas.paints.clear();
    }
    void TearDown() override { platform::setInputFilterMode(InputFilterMode::Normal); }

    static inline platform_test::ApplicationScope* app = nullptr;
    // Declared before the canvas and therefore destroyed after it: the canvas is given a pointer
    // to this bitmap.
    Bitmap source{40, 30};
    RecordingCanvas canvas;
};

} // namespace

TEST_F(CanvasWidgetTest, RepaintAtOnceAndInvalidateFromSource) {
    EXPECT_EQ(canvas.surface().width(), 40);
    EXPECT_EQ(canvas.surface().pixel(39, 29), Green); // the first paint took the source

    // A probe for the event loop: this call runs only when queued events are handled. It must
    // still be waiting after repaintRect and updateNow, which shows that both paint without
    // running other handlers.
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        qApp, [&] { queuedRan = true; }, Qt::QueuedConnection);

    canvas.surface().fillRect({5, 5, 15, 15}, Red);
    canvas.repaintRect({5, 5, 15, 15});
    ASSERT_EQ(canvas.paints.size(), 1u);
    // Rectangles passed to the canvas exclude their right and bottom edges, while QRegion takes a
    // width and height: 5 to 15 is 10 pixels, the last one being 14.
    EXPECT_EQ(canvas.paints[0], QRegion(5, 5, 10, 10));
    EXPECT_EQ(canvas.surface().pixel(6, 6), Red); // shown as drawn, not refreshed

    // Overlaps the red square in pixels 5 to 9 only. After the update (6, 6) is green again, while
    // (12, 12) lies outside the marked area and stays red.
    canvas.invalidateRect({0, 0, 10, 10});
    EXPECT_EQ(canvas.surface().pixel(6, 6), Red); // nothing happens before the paint
    canvas.updateNow();
    EXPECT_EQ(canvas.paints.size(), 2u);
    EXPECT_EQ(canvas.surface().pixel(6, 6), Green);
    EXPECT_EQ(canvas.surface().pixel(12, 12), Red);
    canvas.updateNow(); // nothing pending: no paint
    EXPECT_EQ(canvas.paints.size(), 2u);
    EXPECT_FALSE(queuedRan);

    QApplication::processEvents();
    EXPECT_TRUE(queuedRan);

    // What the widget shows is the surface.
    canvas.setInvalidateSource(nullptr);
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(platform::fromQRgb(shown.pixel(12, 12)), Red);
    EXPECT_EQ(platform::fromQRgb(shown.pixel(2, 2)), Green);
}

// Three areas drawn in one handler call: nothing shows until whatever comes next, which finds
// them shown in one paint of their union, as drawn.
TEST_F(CanvasWidgetTest, GatheredAreasShowInOnePaintBeforeAnythingElseRuns) {
    const QRegion drawn = QRegion(2, 2, 5, 5) + QRect(20, 10, 6, 4) + QRect(30, 20, 4, 4);
    auto draw = [&] {
        for (const QRect& r : drawn) {
            // QRect::right() and bottom() name the last pixel inside, so one is added for the
            // exclusive edge: the area at x 20 with width 6 has right() 25 and is passed as 26.
            canvas.surface().fillRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, Red);
            canvas.showRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        }
        EXPECT_TRUE(canvas.paints.empty()) << "drawing alone paints nothing";
    };
    // Has no connection with the canvas, so the case shows that an event for another object is
    // enough to bring the gathered areas out first.
    class Receiver : public QObject {
    public:
        std::function<void()> onEvent;
        bool event(QEvent* event) override {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            onEvent();
            return true;
        }
    } receiver;
    struct Case {
        const char* next;
        // Starts the action and calls seen from inside it, at the point where the areas must
        // already be visible. Hooks capture seen by reference, so each case removes its hook
        // before it returns.
        std::function<void(const std::function<void()>& seen)> run;
    };
    const Case cases[] = {
        {"the next event",
         [&](const auto& seen) {
             receiver.onEvent = seen;
             QEvent event(QEvent::User);
             QCoreApplication::sendEvent(&receiver, &event);
         }},
        {"a wait",
         [](const auto& seen) {
             platform::setSleepHook([&](int) { seen(); });
             platform::sleepMs(5);
             platform::setSleepHook(nullptr);
         }},
        {"event processing",
         [](const auto& seen) {
             platform::setProcessEventsHook(seen);
             platform::processEvents();
             platform::setProcessEventsHook(nullptr);
         }},
        {"a message box",
         [](const auto& seen) {
             platform::setMessageBoxHandler([&](const platform::MessageBoxRequest&) {
                 seen();
                 return platform::IdOk;
             });
             platform::messageBox({"text", "caption"});
             platform::setMessageBoxHandler(nullptr);
         }},
        {"a modal dialog",
         [](const auto& seen) {
             platform::setModalDialogHandler([&](QDialog&) { seen(); });
             QDialog dialog;
             platform::execDialog(dialog);
             platform::setModalDialogHandler(nullptr);
         }},
        {"a sound that is waited for",
         [](const auto& seen) {
             platform::setSoundRecorder([&](const platform::SoundCall&) { seen(); });
             platform::playSound("none.wav", platform::SoundMode::PlayAndWait);
             platform::setSoundRecorder(nullptr);
         }},
    };
    for (const Case& c : cases) {
        canvas.surface().fillRect(canvas.surface().rect(), Green);
        canvas.paints.clear();
        draw();
        // Stays -1 if the action never calls back, which is then told apart from 0, a callback
        // that ran before the paint.
        int paintsSeen = -1;
        c.run([&] { paintsSeen = static_cast<int>(canvas.paints.size()); });
        EXPECT_EQ(paintsSeen, 1) << c.next;
        // Counted again after the action has ended: the areas must not be painted a second time.
        ASSERT_EQ(canvas.paints.size(), 1u) << c.next;
        EXPECT_EQ(canvas.paints[0], drawn) << c.next;
        EXPECT_EQ(canvas.surface().pixel(3, 3), Red) << c.next; // shown as drawn
    }

    // A handler whose drawing nothing follows: the event loop shows it before it waits, long
    // before the timer that ends the loop. The events that the dialog left go first; a paint
    // that Qt still owes the widget may come with it.
    QTest::qWait(50);
    canvas.paints.clear();
    QElapsedTimer clock;
    qint64 paintedAfter = -1;
    QEventLoop loop;
    // Queued, so the drawing happens inside loop.exec(), as in an ordinary handler, with no
    // further event sent by the test.
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            draw();
            clock.start();
        },
        Qt::QueuedConnection);
    canvas.onPaint = [&] {
        // Takes the first paint that covers all three areas. A larger region counts too, since an
        // owed paint may be merged with it; a partial one does not.
        if (paintedAfter < 0 && drawn.subtracted(canvas.paints.back()).isEmpty())
            paintedAfter = clock.elapsed();
    };
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    // The callback refers to local variables of this test, while the canvas lives on until the
    // fixture is destroyed.
    canvas.onPaint = nullptr;
    EXPECT_GE(paintedAfter, 0);
    // Without a paint before the wait, the areas would show no earlier than the timer's event at
    // about 400 ms, or never, leaving -1. The limit of 200 separates these cases and leaves room
    // for a slow machine.
    EXPECT_LT(paintedAfter, 200);
    EXPECT_EQ(canvas.surface().pixel(3, 3), Red);
}

// Repainting marked areas is one paint with what was drawn: the drawn parts show as drawn, the
// marked ones as the source has them, also where they were drawn on.
TEST_F(CanvasWidgetTest, UpdateShowsDrawnAndMarkedAreasInOnePaint) {
    canvas.surface().fillRect({0, 0, 20, 20}, Red);
    canvas.showRect({0, 0, 20, 20});
    // Covers pixels 10 to 29 and so overlaps the drawn square in 10 to 19. There the source wins:
    // (15, 15) turns green, while (5, 5), only drawn, stays red.
    canvas.invalidateRect({10, 10, 30, 30});
    canvas.updateNow();
    ASSERT_EQ(canvas.paints.size(), 1u);
    EXPECT_EQ(canvas.paints[0], QRegion(0, 0, 20, 20) + QRect(10, 10, 20, 20));
    EXPECT_EQ(canvas.surface().pixel(5, 5), Red);
    EXPECT_EQ(canvas.surface().pixel(15, 15), Green);
    canvas.updateNow();
    EXPECT_EQ(canvas.paints.size(), 1u) << "nothing is left to paint";
}

TEST_F(CanvasWidgetTest, ResizeKeepsSurfaceAtClientSize) {
    int resized = 0;
    canvas.onResize = [&](int w, int h) {
        ++resized;
        EXPECT_EQ(w, 60);
        EXPECT_EQ(h, 50);
    };
    canvas.resize(60, 50);
    QApplication::processEvents();
    // A single resize must be reported once, with the new size, and the surface must have followed
    // it.
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(canvas.surface().width(), 60);
    EXPECT_EQ(canvas.surface().height(), 50);
}

TEST_F(CanvasWidgetTest, MouseAndKeysAreForwarded) {
    std::vector<platform::MouseInput> presses, doubles;
    std::vector<platform::KeyInput> keys;
    canvas.onMousePress = [&](const platform::MouseInput& m) { presses.push_back(m); };
    canvas.onDoubleClick = [&](const platform::MouseInput& m) { doubles.push_back(m); };
    canvas.onKeyPress = [&](const platform::KeyInput& k) { keys.push_back(k); };

    QTest::mousePress(&canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
    QTest::mouseRelease(&canvas, Qt::RightButton, {}, QPoint(3, 4));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].button, platform::MouseButton::Right);
    EXPECT_EQ(presses[0].x, 3);
    EXPECT_EQ(presses[0].y, 4);
    // The held state includes the button whose press is being reported.
    EXPECT_TRUE(presses[0].rightHeld);
    EXPECT_TRUE(presses[0].shift);
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(7, 8));
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].button, platform::MouseButton::Left);
    QTest::keyClick(&canvas, Qt::Key_A);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, Qt::Key_A);
    // The key code names the key whatever the case, while the text is what was typed: without
    // Shift a small letter.
    EXPECT_EQ(keys[0].text, "a");
}

TEST_F(CanvasWidgetTest, InputFilterModes) {
    int pressed = 0, moved = 0, typed = 0, shortcuts = 0, interrupted = 0;
    canvas.onMousePress = [&](const platform::MouseInput&) { ++pressed; };
    canvas.onMouseMove = [&](const platform::MouseInput&) { ++moved; };
    // Counts only A, so that presses of Control or N that reach the canvas do not change the
    // number.
    canvas.onKeyPress = [&](const platform::KeyInput& key) { typed += key.key == Qt::Key_A; };
    QAction action(&canvas);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    action.setShortcutContext(Qt::ApplicationShortcut);
    canvas.addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++shortcuts; });
    platform::setAnimationInputHandler([&] { ++interrupted; });

    // Each round clicks elsewhere, so that no two clicks make a double click.
    int round = 0;
    auto act = [&] {
        // The interrupted count is left out on purpose: it runs on through the rounds, so the last
        // check can show that Normal mode adds nothing to the 5 from Animation mode.
        shortcuts = typed = pressed = moved = 0;
        // Gives 2, 11, 20 and 29 for the four rounds, all inside the 40 pixel wide canvas, as is
        // the move one pixel further right.
        const int x = 2 + 9 * round++;
        QTest::keyClick(&canvas, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&canvas, Qt::Key_A);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(x, 5));
        QTest::mouseClick(&canvas, Qt::MiddleButton, {}, QPoint(x, 15));
        QTest::mouseMove(&canvas, QPoint(x + 1, 25));
        QApplication::processEvents();
    };
    act();
    EXPECT_EQ(shortcuts, 1);
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(pressed, 2);
    EXPECT_GE(moved, 1);

    platform::setInputFilterMode(InputFilterMode::Swallow);
    act();
    EXPECT_EQ(shortcuts, 0);
    EXPECT_EQ(typed, 0);
    EXPECT_EQ(pressed, 1); // the middle button passes
    EXPECT_GE(moved, 1);
    EXPECT_EQ(interrupted, 0);

    platform::setInputFilterMode(InputFilterMode::Animation);
    act();
    // Nothing gets through in this mode, not even the middle button that Swallow lets pass; mouse
    // moves still do.
    EXPECT_EQ(shortcuts + typed + pressed, 0);
    // One per key press (Control, N, A) and per mouse press.
    EXPECT_EQ(interrupted, 5);
    EXPECT_GE(moved, 1);

    platform::setInputFilterMode(InputFilterMode::Normal);
    act();
    // One shortcut, one A and two mouse presses: the same as in the first round, so the filter
    // leaves nothing behind.
    EXPECT_EQ(shortcuts + typed + pressed, 4);
    EXPECT_EQ(interrupted, 5);
    // The handler refers to a local counter and would otherwise stay installed after this test.
    platform::setAnimationInputHandler(nullptr);
}

TEST_F(CanvasWidgetTest, SystemColoursFollowThePalette) {
    const QPalette palette = QGuiApplication::palette();
    // The system colours are looked up rather than fixed, so the expected values come from the
    // current palette and the test holds under any desktop theme.
    EXPECT_EQ(platform::colorToRGB(platform::clBtnFace),
              platform::fromQColor(palette.color(QPalette::Button)));
    EXPECT_EQ(platform::colorToRGB(platform::clHighlight),
              platform::fromQColor(palette.color(QPalette::Highlight)));
}
