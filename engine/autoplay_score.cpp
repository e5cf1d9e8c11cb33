/*
 * Judges whether the table is won, keeps the score and plays cards to the foundations by itself.
 * GameRules[44], the game kind, picks both the win test and the score formula; for some kinds the
 * win test reads the stored score, which must be up to date by then. fnAutoPlay repeats cycles of
 * reserves, waste and tableau, whose passes report through the shared idle and stopped references;
 * kFlagStopAutoplay, read after the offers, cuts a cycle short.
 */
#include "engine/autoplay_score.h"

#include "engine/cards.h"
#include "engine/click_moves.h"
#include "engine/drop_rules.h"
#include "engine/game_life.h"
#include "engine/game_rules.h"
#include "engine/main_window_hooks.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/pile_geometry.h"

#include "platform/dialogs.h"

#include <string>

namespace {

// An index outside the list reads as an empty pile, so callers need no bounds check. The result
// refers into the list and must not be kept across a resize.
const std::string& lineOf(const StringList& list, int i) {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : empty;
}

int cardsIn(const std::string& pile) {
    return static_cast<int>(pile.size() / 3);
}

template <typename Test> bool everyTableauPile(Test test) {
    for (int i = 0; i < tableauCount(); ++i)
        if (!test(lineOf(TableauPiles, i)))
            return false;
    return true;
}

bool everyReserveEmpty() {
    for (int i = 0; i < reserveCount(); ++i)
        if (!lineOf(ReservePiles, i).empty())
            return false;
    return true;
}

bool stockEmpty() {
    return lineOf(SpecialPiles, 0).empty();
}

bool stockAndWasteEmpty() {
    return stockEmpty() && lineOf(SpecialPiles, 1).empty();
}

int storedScore() {
    return strToIntDef(fnGetSetting(Setting::Score), 0);
}

bool standardScoring() {
    return fnGetSetting(Setting::ScoringMode) == "01";
}

void showAndStore(int score) {
    const std::string text = std::to_string(score);
    mainSetScoreLabel(text);
    fnSetSetting(Setting::Score, text);
}

int scoreOfTable() {
    const int secondWaste = cardsIn(lineOf(SpecialPiles, 2));
    switch (GameRules[44]) {
    case 32:
    case 36:
    case 38:
        return 0;
    case 34: {
        int score = -GameRules[284];
        for (int i = 0; i < tableauCount(); ++i) {
            const std::string& pile = lineOf(TableauPiles, i);
            // Only the unbroken series from the first pile counts. For i = 2 the pile must start
            // with code 3 or 16, the three of hearts or diamonds; if piles 0 and 1 fit and pile 2
            // does not, 20 points are added whatever lies further on.
            const int bottom = groupAt(pile, 1);
            if (pile.empty() || (bottom != i + 1 && bottom != i + 14))
                break;
            score += 10;
        }
        return score;
    }
    case 35:
        return -GameRules[284] + 10 * secondWaste;
    case 37:
        // The integer division ignores an odd card: 5 cards give 5 / 2 = 2, so the score is -52 +
        // 40 = -12.
        return -52 + 20 * (secondWaste / 2);
    case 39:
        return -52 + 15 * (secondWaste / 2);
    default:
        break;
    }
    if (!standardScoring())
        return 0;
    int onFoundations = 0;
    for (int i = 0; i < foundationCount(); ++i)
        onFoundations += cardsIn(lineOf(FoundationPiles, i));
    // With GameRules[284] = 52, GameRules[41] = 1, GameRules[287] = 0, an empty third special pile
    // and 10 cards on the foundations this gives -52 + 5 + 50 = 3.
    return -GameRules[284] + 5 * GameRules[41] - 5 * GameRules[287] + 5 * secondWaste +
           5 * onFoundations;
}

} // namespace

bool fnIsGameWon() {
    switch (GameRules[44]) {
    case 9:
        return everyTableauPile([](const std::string& pile) { return !pile.empty(); });
    case 21:
    case 22:
        // Up to four cards may be left on the first pile; an empty one passes too.
        return stockEmpty() && cardsIn(lineOf(TableauPiles, 0)) <= 4;
    case 27:
        return everyTableauPile([](const std::string& pile) { return cardsIn(pile) == 1; });
    case 31:
        return stockEmpty() && everyTableauPile([](const std::string& pile) {
                   return cardsIn(pile) == 1 &&
                          fnRankOf(static_cast<CardCode>(groupAt(pile, 1))) == 1;
               });
    case 32:
        return false;
    case 34:
    case 35:
    case 36:
    case 37:
    case 39:
        return storedScore() >= GameRules[43];
    case 4:
        return stockAndWasteEmpty() && everyTableauPile(fnIsAllEmptySlots) && everyReserveEmpty();
    default:
        return stockAndWasteEmpty() &&
               everyTableauPile([](const std::string& pile) { return pile.empty(); }) &&
               everyReserveEmpty();
    }
}

// The score is worked out afresh from the table and the rules, so it replaces whatever fnAddScore
// had made of the stored value.
void fnCalcScore() {
    if (GameRules[44] == 9)
        return;
    showAndStore(scoreOfTable());
}

void fnAddScore(std::int8_t units) {
    if (GameRules[44] == 9)
        return;
    int score = storedScore();
    // Without standard scoring the stored score is written back unchanged. Negative units take
    // points away: -2 subtracts 10.
    if (standardScoring())
        score += 5 * units;
    showAndStore(score);
}

namespace {

bool autoplayOn() {
    return mainAutoplayChecked() && mainAutoplayEnabled();
}

bool stopRequested() {
    return fnGetGameFlag(kFlagStopAutoplay) != 0;
}

// Offers one card to the foundations as autoplay's own move.
bool playToFoundation(int card) {
    int left = 0, top = 0, right = 0, bottom = 0;
    fnGetCardRect(card, left, top, right, bottom);
    return fnFindAndMoveCard(card, left, top, right, bottom, true, false, false, true, true);
}

// One pass over count piles; playPile(i) offers pile i's top card and says whether it moved.
// The pass ends once the game has ended, and with stopAfterFirst after the first move.
template <typename PlayPile>
bool playPass(int count, PlayPile playPile, bool& idle, bool& stopped, bool stopAfterFirst) {
    bool moved = false;
    for (int i = 0; i < count; ++i) {
        const bool played = playPile(i);
        if (played) {
            moved = true;
            idle = false;
        }
        // Read after the offer, so the move that raised the flag still counts in moved and idle. A
        // flag left over from earlier would end the pass after its first pile.
        if (stopRequested()) {
            stopped = true;
            break;
        }
        // This ends the pass but leaves stopped alone, so the caller goes on with its next cycle.
        if (played && stopAfterFirst)
            break;
    }
    return moved;
}

} // namespace

bool fnAutoPlay(bool finish) {
    if (!autoplayOn() || !fnGetGameFlag(kFlagGameInProgress))
        return false;
    if (finish) {
        const int answer = platform::messageBox(
            {kFinishQuestion, "", platform::MessageIcon::Question, platform::MbOkCancel});
        if (answer == platform::IdCancel)
            return false;
    }
    // After one tableau move the next cycle then offers the reserves and the waste again before a
    // second tableau card.
    const bool stopAfterFirst = GameRules[282] > 0;
    fnSetGameFlag(kFlagStopAutoplay, 0);
    bool result = false;
    for (;;) {
        bool idle = true, stopped = false;
        // A pass offers each reserve once, and a move may uncover another playable card, so passes
        // repeat until one moves nothing.
        while (!stopped && fnAutoPlayReserves(idle, stopped, false)) {
        }
        if (stopped)
            break;
        fnAutoPlayWaste(idle, stopped);
        if (stopped)
            break;
        fnAutoPlayTableau(idle, stopped, stopAfterFirst);
        if (stopped || idle)
            break;
        result = true;
    }
    if (fnGetGameFlag(kFlagGameWon))
        fnEndGame();
    fnSetGameFlag(kFlagStopAutoplay, 0);
    return result;
}

bool fnAutoPlayReserves(bool& idle, bool& stopped, bool stopAfterFirst) {
    return playPass(
        reserveCount(),
        [](int i) {
            const int card = topCardOf(lineOf(ReservePiles, i));
            return card > 0 && playToFoundation(card);
        },
        idle, stopped, stopAfterFirst);
}

bool fnAutoPlayWaste(bool& idle, bool& stopped) {
    bool moved = false;
    const int card = topCardOf(lineOf(SpecialPiles, 1));
    if (card > 0 && GameRules[17] != 2 && playToFoundation(card)) {
        moved = true;
        idle = false;
    }
    if (stopRequested())
        stopped = true;
    return moved;
}

bool fnAutoPlayTableau(bool& idle, bool& stopped, bool stopAfterFirst) {
    // The old value is lost here, so a caller must act on a stop from the earlier passes before
    // this call, as fnAutoPlay does.
    stopped = false;
    return playPass(
        tableauCount(),
        [](int i) {
            const int card = topCardOf(lineOf(TableauPiles, i));
            if (card < 1)
                return false;
            if (fnGetSetting(Setting::Automatic_FaceUp) != "N" && GameRules[40] == 1 &&
                fnIsCardFaceDown(card)) {
                int left = 0, top = 0, right = 0, bottom = 0;
                fnGetCardRect(card, left, top, right, bottom);
                // Turning a card is not a move: idle stays as it was unless the turned card,
                // offered right below, goes to a foundation.
                fnTurnCardFaceUp(card, left, top, i);
            }
            return playToFoundation(card);
        },
        idle, stopped, stopAfterFirst);
}
