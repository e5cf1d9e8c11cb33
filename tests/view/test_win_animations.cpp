#include "view/win_animations.h"

#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/display.h"
#include "platform/input_filter.h"
#include "platform/random.h"
#include "platform/ticks.h"

#include "view_fixture.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

using namespace platform;

namespace {

constexpr TColor kTable = clGreen;
constexpr TColor kFace = clRed;
constexpr TColor kJoker = clYellow; // the face of code 52, which no animation draws
constexpr std::uint32_t kRunaway = 10'000'000;

enum class Press { Mouse, Key };

// An 800 x 600 screen and window, 71 x 96 faces on a plain table, and a clock that moves only
// while the program waits. The animation filter stops the run as the main window's does.
class WinAnimation : public ViewFixture {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "view_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    void SetUp() override {
        ViewFixture::SetUp();
        setScreenSize(800, 600);
        setTableWindowHooks({});
        CardWidth = 71;
        CardHeight = 96;
        CardRect = {0, 0, 71, 96};
        for (Bitmap& face : CardBitmaps) {
            face.setSize(71, 96);
            face.fillRect(face.rect(), kFace);
        }
        CardBitmaps[51].fillRect(CardBitmaps[51].rect(), kJoker);
        TableBuffer.setSize(830, 630);
        BackgroundCache.setSize(830, 630);
        clearTable();
        fnSetSetting(Setting::Speed_Move_Card, "10");
        fnSetGameFlag(kFlagWinAnimation, 0);
        randomSeed(7);
        target = std::make_unique<QWidget>();

        setTickSource([this] { return now; });
        setSleepHook([this](int ms) {
            now += static_cast<std::uint32_t>(ms) * scale;
            if (press && elapsed() >= pressAt) {
                post(*press);
                press.reset();
            }
            if (elapsed() > kRunaway) {
                runaway = true;
                fnSetGameFlag(kFlagWinAnimation, 0);
            }
        });
        setInputFilterMode(InputFilterMode::Animation);
        setAnimationInputHandler([] {
            if (fnGetGameFlag(kFlagWinAnimation) == 1)
                fnSetGameFlag(kFlagWinAnimation, 0);
        });
    }
    void TearDown() override {
        setInputFilterMode(InputFilterMode::Normal);
        setAnimationInputHandler(nullptr);
        setTickSource(nullptr);
        setSleepHook(nullptr);
        setRandomSource(nullptr);
        setTableWindowHooks({});
        setScreenSize(0, 0);
        target.reset();
        ViewFixture::TearDown();
    }

    void clearTable() {
        for (Bitmap* canvas : {&fnWindowCanvas(), &TableBuffer, &BackgroundCache})
            canvas->fillRect(canvas->rect(), kTable);
    }

    // Plays the animation from tick count startTick and answers the milliseconds it took.
    std::uint32_t play(const std::string& name, int seconds, std::uint32_t startTick = 1000) {
        now = base = startTick;
        fnPlayWinningAnimation(name, seconds);
        EXPECT_EQ(fnGetGameFlag(kFlagWinAnimation), 0) << name;
        EXPECT_FALSE(runaway) << name << " never ended";
        return elapsed();
    }

    std::uint32_t elapsed() const { return now - base; }

    void post(Press kind) {
        if (kind == Press::Mouse)
            QCoreApplication::postEvent(target.get(),
                                        new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                        QPointF(5, 5), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
        else
            QCoreApplication::postEvent(
                target.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    }

    static int countPixels(const QImage& image, TColor colour) {
        const Bitmap picture(image);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == colour;
        return count;
    }

    // The window shows faces, never the joker, and the table buffer holds the same picture.
    void expectFacesOnWindowAndBuffer(const std::string& name) {
        const QImage window = fnWindowCanvas().image();
        const QImage buffer = TableBuffer.image().copy(0, 0, window.width(), window.height());
        EXPECT_TRUE(window == buffer) << name;
        bool face = false;
        bool joker = false;
        for (int y = 0; y < TableBuffer.height(); ++y)
            for (int x = 0; x < TableBuffer.width(); ++x) {
                const TColor colour = TableBuffer.pixel(x, y);
                face = face || colour == kFace;
                joker = joker || colour == kJoker;
            }
        EXPECT_TRUE(face) << name;
        EXPECT_FALSE(joker) << name;
    }

    static inline QApplication* app = nullptr;
    std::unique_ptr<QWidget> target;
    std::uint32_t now = 0;
    std::uint32_t base = 0;
    std::uint32_t scale = 1;
    std::optional<Press> press;
    std::uint32_t pressAt = 0;
    bool runaway = false;
};

// How far past its time each animation may run: it looks at the clock only between its units
// (a card, a row wait, a card's whole festoon, a line, a circle).
struct Overrun {
    const char* name;
    std::uint32_t most;
};
constexpr Overrun kOverruns[] = {{"Festoons", 4000}, {"Circles", 500},       {"Lines", 3000},
                                 {"Open order", 5},  {"Left to right", 710}, {"Up to down", 710}};

} // namespace

TEST_F(WinAnimation, EachRunsItsTimeOnTheTable) {
    for (const Overrun& animation : kOverruns) {
        clearTable();
        const std::uint32_t took = play(animation.name, 2);
        EXPECT_GE(took, 2000u) << animation.name;
        EXPECT_LE(took, 2000u + animation.most) << animation.name;
        expectFacesOnWindowAndBuffer(animation.name);
    }
}

TEST_F(WinAnimation, ClickOrKeyStopsEachAtOnce) {
    // At 300 ms the rows and columns are in their 700 ms wait, which must end too.
    for (size_t i = 0; i < std::size(kOverruns); ++i) {
        press = i % 2 == 0 ? Press::Mouse : Press::Key;
        pressAt = 300;
        const std::uint32_t took = play(kOverruns[i].name, 30);
        EXPECT_GE(took, 300u) << kOverruns[i].name;
        EXPECT_LE(took, 400u) << kOverruns[i].name;
    }
}

TEST_F(WinAnimation, EndTimeSurvivesTickWrap) {
    // The tick counter wraps 100 ms after the start, or 1200 ms after it, in the middle of the
    // row wait that outlasts the end time.
    struct Case {
        const char* name;
        std::uint32_t wrapAfter;
        std::uint32_t most;
    };
    for (const Case& c : {Case{"Open order", 100, 1005}, Case{"Left to right", 1200, 1710}}) {
        const std::uint32_t took = play(c.name, 1, 0u - c.wrapAfter);
        EXPECT_GE(took, 1000u) << c.name;
        EXPECT_LE(took, c.most) << c.name;
    }
}

TEST_F(WinAnimation, SettingsChooseNameAndTime) {
    // Every pause takes a thousand times its length, so an hour passes quickly.
    struct Case {
        const char* settings; // nullptr: no settings file
        std::uint32_t scale;
        bool draws;
        std::uint32_t least;
        std::uint32_t most;
    };
    const Case cases[] = {
        {"Winning_Animations=Open order\nWinning_Animations_Time=99999\n", 1000, true, 3'600'000,
         3'605'000},
        {"Winning_Animations=Open order\nWinning_Animations_Time=-5\n", 1, true, 0, 0},
        {"Winning_Animations=Fireworks\nWinning_Animations_Time=30\n", 1, false, 0, 0},
        {"Winning_Animations_Time=x\nWinning_Animations=Open order\n", 1, true, 30'000, 30'005},
        {nullptr, 1, true, 30'000, 30'005}, // "(Random)" for 30 seconds
    };
    setRandomSource([](int range) { return range == 6 ? 3 : range / 2; }); // "Open order"
    for (const Case& c : cases) {
        const std::string context = c.settings ? c.settings : "no file";
        QFile::remove(QString::fromStdString(settingsFilePath()));
        if (c.settings) {
            QFile file(QString::fromStdString(settingsFilePath()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Preference]\n");
            file.write(c.settings);
        }
        clearTable();
        scale = c.scale;
        const std::uint32_t took = play("", 0);
        EXPECT_GE(took, c.least) << context;
        EXPECT_LE(took, c.most) << context;
        EXPECT_EQ(countPixels(fnWindowCanvas().image(), kFace) > 0, c.draws) << context;
    }
}

TEST_F(WinAnimation, RandomPicksAmongTheSixInOrder) {
    // With no time each animation draws its first unit: "(Random)" drawing i must look exactly
    // like the animation named at i, and the six must all look different.
    const char* const order[] = {"Festoons",   "Circles",       "Lines",
                                 "Open order", "Left to right", "Up to down"};
    std::vector<QImage> pictures;
    for (int i = 0; i < 6; ++i) {
        setRandomSource([i](int range) { return range == 6 ? i : range / 2; });
        clearTable();
        play("(Random)", 0);
        const QImage picked = fnWindowCanvas().image().copy();
        clearTable();
        play(order[i], 0);
        EXPECT_TRUE(picked == fnWindowCanvas().image()) << order[i];
        EXPECT_GT(countPixels(picked, kFace), 0) << order[i];
        for (const QImage& other : pictures)
            EXPECT_FALSE(picked == other) << order[i];
        pictures.push_back(picked);
    }
}

TEST_F(WinAnimation, FestoonFallStartsAboveToolbarInsideClientArea) {
    // A window narrower than the screen, its toolbar ending at 60; the card starts at the right
    // edge, so it is moved in, and drifts left.
    TableWindowHooks hooks;
    hooks.windowMetrics = [] {
        WindowMetrics window;
        window.width = 800;
        window.height = 600;
        window.clientWidth = 700;
        window.clientHeight = 560;
        window.toolbarBottom = 60;
        return window;
    };
    setTableWindowHooks(hooks);
    for (int drop : {0, 39}) {
        setRandomSource([drop](int range) {
            switch (range) {
            case 40:
                return drop;
            case 800:
                return 799;
            default:
                return 0; // card 1, moving left by 2
            }
        });
        clearTable();
        play("Festoons", 0);
        const Bitmap& window = fnWindowCanvas();
        const int firstRow = drop + 60 - 50;
        int topmost = -1;
        for (int y = 0; y < window.height() && topmost < 0; ++y)
            for (int x = 0; x < window.width(); ++x)
                if (window.pixel(x, y) == kFace) {
                    topmost = y;
                    break;
                }
        EXPECT_EQ(topmost, firstRow) << drop;
        EXPECT_EQ(window.pixel(631, firstRow), kFace) << drop;
        EXPECT_EQ(window.pixel(697, firstRow), kFace) << drop;
        int beyondClient = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 700; x < window.width(); ++x)
                beyondClient += window.pixel(x, y) == kFace;
        EXPECT_EQ(beyondClient, 0) << drop;
    }
}

TEST(TraceCirclePoints, EveryFourthOutlineRowClockwiseFromTheTop) {
    std::array<std::int16_t, 300> xs;
    std::array<std::int16_t, 300> ys;
    xs.fill(-10000);
    ys.fill(-10000);
    fnTraceCirclePoints(150, 299, xs, ys);
    size_t n = 0;
    while (n < xs.size() && xs[n] > -10000)
        ++n;
    EXPECT_GT(n, 100u);
    EXPECT_LT(n, 200u);
    EXPECT_GE(xs[0], 150);
    EXPECT_LE(ys[0], 3);
    double previous = -1;
    for (size_t k = 0; k < n; ++k) {
        const double dx = xs[k] - 149.0;
        const double dy = ys[k] - 149.0;
        const double distance = std::hypot(dx, dy);
        EXPECT_GE(distance, 147.0) << k;
        EXPECT_LE(distance, 151.0) << k;
        // The angle clockwise from the top, measured about the middle between the halves.
        double angle = std::atan2(xs[k] - 149.5, 149.5 - ys[k]);
        if (angle < 0)
            angle += 2 * std::numbers::pi;
        EXPECT_GT(angle, previous) << k;
        previous = angle;
    }
    for (size_t k = n; k < xs.size(); ++k)
        EXPECT_EQ(ys[k], -10000) << k;

    // The highest index and the arrays' own ends both bound the writing.
    std::array<std::int16_t, 12> few;
    few.fill(-10000);
    fnTraceCirclePoints(150, 9, few, few);
    EXPECT_NE(few[9], -10000);
    EXPECT_EQ(few[10], -10000);
    std::array<std::int16_t, 5> shortXs;
    std::array<std::int16_t, 5> shortYs;
    fnTraceCirclePoints(150, 299, shortXs, shortYs);
    EXPECT_EQ(shortXs[0], xs[0]);
    EXPECT_EQ(shortYs[4], ys[4]);
}
