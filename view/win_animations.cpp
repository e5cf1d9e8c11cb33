/*
 * Plays one of six card animations over the window until its time is up or kFlagWinAnimation is
 * cleared. fnPlayWinningAnimation sets the flag, settles the name and duration, and hands over to
 * a loop that draws random faces, pauses and lets events run. The loops keep testing the flag, so
 * clearing it during an event stops them. Some look at the time only after a whole path, line or
 * circle, so a run can last somewhat longer than asked. Faces go to the window and to TableBuffer
 * alike, so the buffer no longer holds the plain table afterwards.
 */
#include "view/win_animations.h"

#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "engine/utilities.h"
#include "view/card_drawing.h"
#include "view/card_metrics.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include "platform/canvas_widget.h"
#include "platform/ini_file.h"
#include "platform/random.h"
#include "platform/ticks.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The six animations, in the order "(Random)" picks from.
constexpr std::array<const char*, 6> kWinningAnimationNames = {
    "Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"};

constexpr int kDefaultMoveSpeed = 10;
constexpr int kDefaultSeconds = 30;
constexpr int kMaxSeconds = 3600;
constexpr int kRowWait = 700;
constexpr int kRowStep = 35;
constexpr int kCircleRadius = 150;
constexpr int kCirclePoints = 300;
// Marks an unused entry of the circle tables. Traced points run from 0 to 299, so none can be
// mistaken for it.
constexpr std::int16_t kNoPoint = -10000;

// The fall of a festoon card: per stage the vertical step and the number of draws.
constexpr int kFallSteps[] = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19};
// The last stage is long, 101 draws of 19 pixels or 1919 in all, after the 1048 pixels of the
// stages before it. It ends early once the card reaches the bottom.
constexpr int kFallCounts[] = {1, 4, 6, 8, 10, 12, 14, 16, 18, 101};

// The bounce: four shrinking arcs, then a last stage that rolls the card out sideways. The first
// arc draws by one of two count rows, chosen per card; the rest by the common counts. A stage
// draws one card more than its count.
constexpr int kBounceSteps[] = {
    -19, -17, -15, -13, -11, -9, -7, -5, -3, -1, 0,  0,  1,  3,  5, 7,  9,  11, 13,  15, 17, 19,
    -15, -13, -11, -9,  -7,  -5, -3, -1, 0,  0,  1,  3,  5,  7,  9, 11, 13, 15, -11, -9, -7, -5,
    -3,  -1,  0,   0,   1,   3,  5,  7,  9,  11, -7, -5, -3, -1, 0, 0,  1,  3,  5,   7,  0};
// With the extra draw per stage, this row lifts the card 372 pixels and brings it down by the same
// 372; the other row does 308 each way.
constexpr int kFirstArcCountsEven[] = {0, 0, 3, 4, 5, 6, 5, 4, 3, 2, 1,
                                       1, 2, 3, 4, 5, 6, 5, 4, 3, 0, 0};
constexpr int kFirstArcCountsOdd[] = {0, 0, 2, 3, 4, 5, 4, 3, 2, 1, 0,
                                      0, 1, 2, 3, 4, 5, 4, 3, 2, 0, 0};
constexpr int kLaterCounts[] = {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4, 4, 3, 1, 0, 1, 3,   4,
                                3, 1, 0, 0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 0, 1, 3, 4, 3, 1000};
constexpr int kFirstArcStages = static_cast<int>(std::size(kFirstArcCountsEven));
// The loops run over the step tables and use the same index for the counts, so a stage added to
// one table needs its partner in the other: 65 bounce steps stand against 22 first-arc counts and
// 43 later ones.
static_assert(std::size(kFallSteps) == std::size(kFallCounts));
static_assert(std::size(kFirstArcCountsOdd) == std::size(kFirstArcCountsEven));
static_assert(std::size(kBounceSteps) == std::size(kFirstArcCountsEven) + std::size(kLaterCounts));

bool running() {
    return fnGetGameFlag(kFlagWinAnimation) != 0;
}

void stopRunning() {
    fnSetGameFlag(kFlagWinAnimation, 0);
}

// The unsigned difference keeps the test right across a wrap of the tick counter.
bool timeIsUp(std::uint32_t start, std::uint32_t duration) {
    // With start at 4294967290 and the counter wrapped round to 4, the difference is 10
    // milliseconds.
    return platform::tickCount() - start >= duration;
}

void handleMessages() {
    platform::processEvents();
}

// Milliseconds per animation step; a value that is not a number counts as the default.
int moveSpeed() {
    return platform::strToIntDef(fnGetSetting(Setting::Speed_Move_Card), kDefaultMoveSpeed);
}

int randomCard() {
    return platform::randomInt(51) + 1;
}

// A card face on the window, shown at once as one frame, and at the same place in the table
// buffer.
void drawFace(int card, int x, int y) {
    fnDrawCard(card, x, y, fnWindowCanvas(), false);
    fnShowWindowFrame();
    // Invalid window areas are refilled from the table buffer, so without this second drawing a
    // repaint would wipe out faces already shown.
    fnDrawCard(card, x, y, TableBuffer, false);
}

// Waits ms milliseconds letting events run, ending early once the animation is stopped.
void waitHandlingMessages(int ms) {
    const std::uint32_t start = platform::tickCount();
    for (;;) {
        handleMessages();
        // Messages are handled once even for a wait of 0, and the flag is tested straight after,
        // since a handled event may have cleared it.
        if (!running() || timeIsUp(start, static_cast<std::uint32_t>(ms)))
            return;
        platform::sleepMs(1);
    }
}

void focusMainWindow() {
    if (platform::CanvasWidget* widget = tableWidget())
        widget->window()->activateWindow();
}

// Faces thrown at random places over the whole window.
void animateOpenOrder(const WindowMetrics& window, std::uint32_t start, std::uint32_t duration,
                      int pause) {
    const int h = CardWidth / 2;
    const int v = CardHeight / 2;
    int count = 0;
    while (running()) {
        // A face may begin half a card above or left of the window: with a height of 600 and v 48,
        // y runs from -48 to 599.
        const int y = platform::randomInt(window.height + v) - v;
        const int x = platform::randomInt(window.width + h) - h;
        drawFace(randomCard(), x, y);
        if (++count == 5) {
            fnBusyDelay(pause);
            handleMessages();
            count = 0;
        }
        if (timeIsUp(start, duration))
            return;
    }
}

// Rows of faces sweeping right, each row 35 pixels lower; from the bottom, a new sweep starts
// 35 pixels lower than the one before.
void animateLeftToRight(const WindowMetrics& window, int top, std::uint32_t start,
                        std::uint32_t duration, int pause) {
    int x = -20;
    int y = top;
    int restart = 0;
    int rows = 0;
    int count = 0;
    // Rows start left of the edge by two alternating amounts, so neighbouring rows do not line up:
    // with a 71-pixel card even rows start at -17 and odd ones at -23.
    const auto rowStart = [&rows] { return rows % 2 == 0 ? -(CardWidth / 4) : -(CardWidth / 3); };
    while (running()) {
        drawFace(randomCard(), x, y);
        if (++count == 5) {
            fnBusyDelay(pause);
            handleMessages();
            count = 0;
        }
        // The division is cut to whole pixels: a 71-pixel card moves on by 12, so each face leaves
        // only a narrow strip of the one before.
        x += static_cast<int>(CardWidth / 5.8);
        if (x >= window.width) {
            ++rows;
            x = rowStart();
            waitHandlingMessages(kRowWait);
            y += kRowStep;
        }
        // When a row would cross the bottom edge, the sweep begins again at restart, which grows
        // from 0 to 35, then 70 and so on; at the window height it goes back to 35 below top.
        if (y + CardHeight >= window.height) {
            x = rowStart();
            restart += kRowStep;
            if (restart >= window.height)
                restart = top + kRowStep;
            y = restart;
        }
        if (timeIsUp(start, duration))
            return;
    }
}

// Columns of faces sweeping down, the same with the axes swapped.
void animateUpToDown(const WindowMetrics& window, int top, std::uint32_t start,
                     std::uint32_t duration, int pause) {
    int x = -10;
    int y = top;
    int restart = 0;
    int columns = 0;
    int count = 0;
    const auto columnStart = [&columns] {
        return columns % 2 == 0 ? -(CardHeight / 4) : -(CardHeight / 3);
    };
    while (running()) {
        drawFace(randomCard(), x, y);
        ++count;
        if (count == 2 || count == 4)
            fnBusyDelay(pause);
        if (count == 5) {
            handleMessages();
            count = 0;
        }
        y += static_cast<int>(CardHeight / 5.3);
        if (y >= window.height) {
            ++columns;
            y = columnStart();
            waitHandlingMessages(kRowWait);
            // Columns overlap by about a third of a card: a 71-pixel card moves on by 47.
            x += static_cast<int>(CardWidth / 1.5);
        }
        if (x >= window.width) {
            y = columnStart();
            restart += kRowStep;
            if (restart >= window.width)
                restart = kRowStep;
            x = restart;
        }
        if (timeIsUp(start, duration))
            return;
    }
}

// One festoon card on its way.
struct FlyingCard {
    int code = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
};

enum class StageEnd { Complete, CardDone, Stopped };

// Draws the card count times, moving it by (dx, dy) after each; a pause and messages follow
// draws 0, 4, 8, ... The stage ends early once cardDone holds after a draw.
template <typename CardDone>
StageEnd runStage(FlyingCard& card, int count, int dy, int pause, CardDone cardDone) {
    for (int i = 0; i < count; ++i) {
        drawFace(card.code, card.x, card.y);
        // The card moves right after it is drawn, so cardDone judges the place of the next draw,
        // not of the last one.
        card.y += dy;
        card.x += card.dx;
        if (i % 4 == 0) {
            fnBusyDelay(pause);
            handleMessages();
        }
        // A stop is tested ahead of cardDone, so that the caller leaves altogether and does not go
        // on to the next phase.
        if (!running())
            return StageEnd::Stopped;
        if (cardDone())
            return StageEnd::CardDone;
    }
    return StageEnd::Complete;
}

} // namespace

// The flag has to be set before a loop starts, because the loops run only while it is set. A name
// that matches none of the six draws nothing, and the flag is cleared all the same.
void fnPlayWinningAnimation(const std::string& name, int seconds) {
    fnSetGameFlag(kFlagWinAnimation, 1);
    focusMainWindow();
    const WindowMetrics window = measureMainWindow();
    // A window without a visible toolbar reports a bottom of 0.
    const int top = window.toolbarBottom > 0 ? window.toolbarBottom : 5;

    std::string chosen = name;
    // An empty name means the player's settings: they give both the animation and the time, and
    // the seconds passed in are replaced.
    if (name.empty()) {
        const platform::IniFile settings(settingsFilePath());
        chosen = settings.readString("Preference", "Winning_Animations", "(Random)");
        seconds = settings.readInteger("Preference", "Winning_Animations_Time", kDefaultSeconds);
    }
    // Clamped before the multiplication, so that no setting can overflow the duration.
    const auto duration = static_cast<std::uint32_t>(std::clamp(seconds, 0, kMaxSeconds) * 1000);
    if (chosen == "(Random)")
        chosen = kWinningAnimationNames[static_cast<size_t>(
            platform::randomInt(static_cast<int>(kWinningAnimationNames.size())))];

    const std::uint32_t start = platform::tickCount();
    // Half of the step time in whole milliseconds: the default of 10 gives 5, and a setting of 1
    // gives 0.
    const int pause = moveSpeed() / 2;
    if (chosen == "Open order")
        animateOpenOrder(window, start, duration, pause);
    else if (chosen == "Left to right")
        animateLeftToRight(window, top, start, duration, pause);
    else if (chosen == "Up to down")
        animateUpToDown(window, top, start, duration, pause);
    else if (chosen == "Festoons")
        fnAnimateFestoons(top, start, duration);
    else if (chosen == "Lines")
        fnAnimateLines(top, start, duration);
    else if (chosen == "Circles")
        fnAnimateCircles(top, start, duration);
    stopRunning();
}

// Each card falls in ever faster stages, then bounces until it leaves at a side; its sideways step
// dx stays the same throughout.
void fnAnimateFestoons(int top, std::uint32_t start, std::uint32_t duration) {
    const WindowMetrics window = measureMainWindow();
    const int pause = moveSpeed() / 2;
    const auto atBottom = [&window](const FlyingCard& card) {
        return card.y + CardHeight >= window.clientHeight;
    };
    const auto outAtSide = [&window](const FlyingCard& card) {
        return card.x > window.width || card.x < -CardWidth;
    };
    for (;;) {
        FlyingCard card;
        const int direction = (platform::randomInt(10) + 1) % 2 == 0 ? 1 : -1;
        card.code = randomCard();
        // The card starts around the top edge: with top 5 its y lies between -45 and -6.
        card.y = platform::randomInt(40) + top - 50;
        card.x = platform::randomInt(window.width);
        if (card.x + CardWidth > window.clientWidth)
            card.x = window.clientWidth - CardWidth;
        if (!running())
            return;
        card.dx = (platform::randomInt(5) + 2) * direction;

        for (size_t k = 0; k < std::size(kFallSteps); ++k) {
            const StageEnd end = runStage(card, kFallCounts[k], kFallSteps[k], pause,
                                          [&] { return atBottom(card); });
            if (end == StageEnd::Stopped)
                return;
            if (end == StageEnd::CardDone || atBottom(card))
                break;
        }
        handleMessages();
        if (timeIsUp(start, duration)) {
            stopRunning();
            return;
        }

        const bool even = (platform::randomInt(10) + 1) % 2 == 0;
        // The sides are not tested during the fall; a card that left the window then is given up
        // here after a single draw.
        for (int k = 0; k < static_cast<int>(std::size(kBounceSteps)); ++k) {
            const int count = k < kFirstArcStages
                                  ? (even ? kFirstArcCountsEven[k] : kFirstArcCountsOdd[k])
                                  : kLaterCounts[k - kFirstArcStages];
            const StageEnd end =
                runStage(card, count + 1, kBounceSteps[k], pause, [&] { return outAtSide(card); });
            if (end == StageEnd::Stopped)
                return;
            if (end == StageEnd::CardDone || outAtSide(card))
                break;
            handleMessages();
            if (!running())
                return;
        }
        if (timeIsUp(start, duration)) {
            stopRunning();
            return;
        }
    }
}

// Draws one card along a diagonal until it touches an edge, then another card from that place, so
// the lines form one unbroken path.
void fnAnimateLines(int top, std::uint32_t start, std::uint32_t duration) {
    const WindowMetrics window = measureMainWindow();
    const int pause = moveSpeed();
    const auto atWall = [&](int x, int y) {
        return x <= 0 || x + CardWidth >= window.clientWidth || y <= top ||
               y + CardHeight >= window.clientHeight;
    };
    int x = platform::randomInt(window.width);
    if (x + CardWidth > window.clientWidth)
        x = window.clientWidth - CardWidth;
    int y = top;
    // Every line keeps the directions of the one before; the first goes down, left or right.
    int xSign = platform::randomInt(2) == 0 ? 1 : -1;
    int ySign = 1;
    int count = 0;
    for (;;) {
        // The same step serves both directions, so the lines run at 45 degrees, 4 to 11 pixels per
        // face.
        const int step = platform::randomInt(8) + 4;
        int dx = xSign * step;
        int dy = ySign * step;
        const int card = randomCard();
        // A line whose first step would touch a side has its direction turned. With a client width
        // of 800, a 71-pixel card at 725 and dx 8 would reach 804, so dx becomes -8.
        if (x + dx <= 0 || x + dx + CardWidth >= window.clientWidth)
            dx = -dx;
        if (y + dy <= top || y + dy + CardHeight >= window.clientHeight)
            dy = -dy;
        xSign = dx < 0 ? -1 : 1;
        ySign = dy < 0 ? -1 : 1;
        for (;;) {
            drawFace(card, x, y);
            x += dx;
            y += dy;
            if (atWall(x, y))
                break;
            ++count;
            if (count == 2 || count == 4)
                fnBusyDelay(pause);
            fnBusyDelay(5);
            if (count == 4) {
                handleMessages();
                count = 0;
            }
            if (!running())
                return;
        }
        handleMessages();
        if (!running())
            return;
        // The time is tested only between lines, so a line under way is finished first.
        if (timeIsUp(start, duration)) {
            stopRunning();
            return;
        }
    }
}

// The outline is traced once into offsets, and each round draws one card at those offsets from a
// random starting place.
void fnAnimateCircles(int /*top*/, std::uint32_t start, std::uint32_t duration) {
    const WindowMetrics window = measureMainWindow();
    std::array<std::int16_t, kCirclePoints> xs;
    std::array<std::int16_t, kCirclePoints> ys;
    xs.fill(kNoPoint);
    ys.fill(kNoPoint);
    fnTraceCirclePoints(kCircleRadius, kCirclePoints - 1, xs, ys);
    const int pause = moveSpeed() / 2;
    const auto within = [](int value, int limit) { return value >= 0 && value <= limit; };
    for (;;) {
        int cy = platform::randomInt(window.clientHeight);
        // cy is the top of the square round the circle, not its centre. If less than 150 pixels of
        // the square would show at the bottom, it starts above the window instead: with a client
        // height of 600, 500 becomes -50.
        if (cy > window.clientHeight - kCircleRadius)
            cy = window.clientHeight - kCircleRadius - cy;
        int cx = platform::randomInt(window.clientWidth);
        if (cx > window.clientWidth - kCircleRadius)
            cx = window.clientWidth - kCircleRadius - cx;
        const int card = randomCard();
        for (int k = 0; k < kCirclePoints; ++k) {
            if (xs[static_cast<size_t>(k)] <= kNoPoint || ys[static_cast<size_t>(k)] <= kNoPoint)
                continue;
            const int px = cx + xs[static_cast<size_t>(k)];
            const int py = cy + ys[static_cast<size_t>(k)];
            // One edge inside is enough: at px -30 a 71-pixel card still shows its right part, up
            // to 41.
            const bool across =
                within(px, window.clientWidth) || within(px + CardWidth, window.clientWidth);
            const bool down =
                within(py, window.clientHeight) || within(py + CardHeight, window.clientHeight);
            if (across && down) {
                drawFace(card, px, py);
                if (k % 4 == 0)
                    fnBusyDelay(pause);
            }
            handleMessages();
            if (!running())
                return;
        }
        if (timeIsUp(start, duration)) {
            stopRunning();
            return;
        }
    }
}

// Draws the circle on a scratch bitmap and reads its outline back, the right half from top to
// bottom and the left half from bottom to top, so the points follow one another clockwise. With
// radius 150 about 150 entries are filled, and the rest keep what the caller put there.
void fnTraceCirclePoints(int radius, int highestIndex, std::span<std::int16_t> xs,
                         std::span<std::int16_t> ys) {
    if (radius <= 0)
        return;
    const int size = 2 * radius;
    platform::Bitmap square(size, size);
    square.ellipse({0, 0, size - 1, size - 1}, platform::clBlack, platform::clWhite);
    const int mid = size / 2;
    const int last =
        std::min({highestIndex, static_cast<int>(xs.size()) - 1, static_cast<int>(ys.size()) - 1});
    // The first outline row found and every fourth after it is kept.
    int rowCounter = 4;
    int n = 0;
    const auto found = [&](int x, int y) {
        // Starting at 4, the counter lets the first row through; set back to 1, it reaches 5 again
        // four rows later. It is not reset between the two halves.
        if (++rowCounter < 5)
            return;
        if (n <= last) {
            xs[static_cast<size_t>(n)] = static_cast<std::int16_t>(x);
            ys[static_cast<size_t>(n)] = static_cast<std::int16_t>(y);
            ++n;
        }
        rowCounter = 1;
    };
    // The search goes outward from the middle, so the first black pixel is the inner side of the
    // outline; a row without a black pixel adds nothing.
    for (int y = 0; y < size; ++y)
        for (int x = mid; x < size; ++x)
            if (square.pixel(x, y) == platform::clBlack) {
                found(x, y);
                break;
            }
    for (int y = size - 1; y >= 0; --y)
        for (int x = mid - 1; x >= 0; --x)
            if (square.pixel(x, y) == platform::clBlack) {
                found(x, y);
                break;
            }
}
