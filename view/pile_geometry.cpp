/*
 * Turns pile names into table positions and points on the table back into piles and cards. A name
 * is first resolved to a reference with position, cards and fan style; a card's place is then the
 * base position plus the steps of the cards beneath it. The hit test walks the same steps to find
 * the card under a point, and the search for a card's rectangle mostly probes that hit test, so
 * drawing and clicking must keep the same arithmetic. Scroll offsets, steps and positions come
 * from the shared game object, and without one the lookups give empty results.
 */
#include "view/pile_geometry.h"

#include "engine/cards.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_state.h"
#include "view/card_metrics.h"
#include "view/pile_layout.h"

namespace {

// None stands for an unknown name or for no game at all. The three stock-group kinds have a
// position but no fan.
enum class Group { None, Stock, Waste, SecondWaste, Tableau, Foundation, Reserve };

// A named pile: its group, index, base position (y scrolled), cards and fan style.
struct PileRef {
    Group group = Group::None;
    int index = -1;
    int x = 0;
    int y = 0;
    // Points into the global pile list, or is null when the index lies outside it. A reference
    // must therefore not be kept across a change to that list.
    const std::string* cards = nullptr;
    // Taken from rule 3, 4 or 5 for tableau, foundation and reserve; 0 for the stock group.
    int style = 0;

    // Gives an empty text for a missing pile, so callers need no null test.
    const std::string& pile() const {
        static const std::string empty;
        return cards ? *cards : empty;
    }
    bool isFanGroup() const {
        return group == Group::Tableau || group == Group::Foundation || group == Group::Reserve;
    }
};

const std::string* lineAt(const StringList& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

PileRef tableauRef(int i) {
    return {Group::Tableau,          i,           tableauXAt(i), fnGetTableauY(i),
            lineAt(TableauPiles, i), GameRules[3]};
}

PileRef foundationRef(int i) {
    return {Group::Foundation,           i,
            MainGame->GetFoundationX(i), MainGame->GetFoundationY(i),
            lineAt(FoundationPiles, i),  GameRules[4]};
}

PileRef reserveRef(int i) {
    return {Group::Reserve,           i,
            MainGame->GetReserveX(i), MainGame->GetReserveY(i),
            lineAt(ReservePiles, i),  GameRules[5]};
}

// k must be 0, 1 or 2, since it indexes the array unchecked.
PileRef specialRef(int k) {
    static constexpr Group groups[] = {Group::Stock, Group::Waste, Group::SecondWaste};
    return {groups[k],
            k,
            MainGame->GetSpecialPileX(k),
            MainGame->GetSpecialPileY(k),
            lineAt(SpecialPiles, k),
            0};
}

// A reference of a fan group comes back only when a game exists. The position functions below
// count on that when they read steps from MainGame without testing it again.
PileRef pileRefOf(const std::string& name) {
    if (!MainGame)
        return {};
    if (name == "Mazzo")
        return specialRef(0);
    if (name == "Mazzo_Vis")
        return specialRef(1);
    if (name == "Mazzo_Waste")
        return specialRef(2);
    // Pile names count from 1 and indices from 0, so "Fila3" is index 2.
    const int index = pileNumberOf(name) - 1;
    if (startsWith(name, "Fila"))
        return tableauRef(index);
    if (startsWith(name, "Dest"))
        return foundationRef(index);
    if (startsWith(name, "Appogg"))
        return reserveRef(index);
    return {};
}

std::string tableauName(int i) {
    return "Fila" + std::to_string(i + 1);
}
std::string foundationName(int i) {
    return "Dest" + std::to_string(i + 1);
}
std::string reserveName(int i) {
    return "Appogg" + std::to_string(i + 1);
}

// One absent coordinate is enough to take the pile off the table.
bool present(int x, int y) {
    return !isAbsent(x) && !isAbsent(y);
}

// The step belongs to the card being covered: its own face decides how far the next card is moved
// down.
int verticalStepByFace(int card) {
    return fnIsCardFaceDown(card) ? MainGame->VertStepFaceDown : MainGame->VertStepFaceUp;
}

int horizontalStepByFace(int card) {
    return fnIsCardFaceDown(card) ? MainGame->HorzStepFaceDown : MainGame->HorzStepFaceUp;
}

// Calls add(code) for the cards below the card with `above` cards over it (and for that card
// itself with ownStep); `reach` is the text length up to and including that card.
template <typename Add>
void forCountedCards(const std::string& pile, int above, bool ownStep, int& reach, Add add) {
    // For "005012031" with one card above, reach is 6. With ownStep the cards 5 and 12 are
    // counted, without it only 5. If more cards are said to lie above than the pile has, reach is
    // negative and nothing is counted.
    reach = static_cast<int>(pile.size()) - 3 * above;
    for (int pos = 1; pos < reach; pos += 3) {
        if (!ownStep && pos + 2 == reach)
            continue;
        // An empty "000" slot reads as 0 and still counts, so it keeps its place in the fan.
        const int code = groupAt(pile, pos);
        if (code >= 0)
            add(code);
    }
}

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Both ends are included, so a card's rectangle also holds the points at left + CardWidth and
    // top + CardHeight.
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Rect cardRectAt(int left, int top) {
    return {left, top, left + CardWidth, top + CardHeight};
}

// The top card's rectangle of a named pile, for the styles that fan no band of their own.
Rect topCardRect(const std::string& name, int i) {
    return cardRectAt(fnGetCardLeft(name, i, 0, false), fnGetCardTop(name, i, 0, false));
}

} // namespace

int fnGetTableauY(int i) {
    const int y = tableauYAt(i);
    // The absent mark is handed back unscrolled; subtracting ScrollY would change it, and later
    // isAbsent tests might miss it. A pile at y 120 with ScrollY 40 gives 80.
    if (isAbsent(y) || !MainGame)
        return y;
    return static_cast<int16>(y - MainGame->ScrollY);
}

bool fnIsCardFaceDown(int card) {
    // Card numbers start at 1. A number outside the table, including the 0 of an empty slot,
    // counts as not face down and so gets the face-up step.
    if (card < 1 || card > static_cast<int>(CardTable.size()))
        return false;
    // Character 20 of the card's record holds its face, with "0" for face down.
    return copyText(CardTable[static_cast<size_t>(card - 1)], 20, 1) == "0";
}

// Gives the y of the top edge of the card with `above` cards over it. In styles without a downward
// fan this is the pile's y, or one step lower for fsShifted. An unknown name gives 0.
int fnGetCardTop(const std::string& name, int /*pileIndex*/, int above, bool ownStep) {
    const PileRef ref = pileRefOf(name);
    if (!ref.isFanGroup())
        return ref.group == Group::None ? 0 : ref.y;
    int y = ref.y;
    const int reach = static_cast<int>(ref.pile().size()) - 3 * above;
    // The shift is applied once, however many cards there are, and only if at least one card is
    // counted.
    if (ref.style == fsShifted && reach >= 3)
        y += MainGame->VertStepFaceUp;
    const bool byFace = ref.style == fsDown;
    const bool byReserveStep = ref.group == Group::Reserve && ref.style == fsReserveDown;
    if (!byFace && !byReserveStep)
        return y;
    int ignored = 0;
    // Take a pile at y 100 with two face-down cards under a face-up one, and steps of 5 and 15.
    // The top card lies at 110; with ownStep the result is 125, the place for a next card.
    forCountedCards(ref.pile(), above, ownStep, ignored, [&](int code) {
        y += byFace ? verticalStepByFace(code) : MainGame->ReserveStep;
    });
    return y;
}

int fnGetCardLeft(const std::string& name, int pileIndex, int above, bool ownStep) {
    const PileRef ref = pileRefOf(name);
    if (!ref.isFanGroup())
        return ref.group == Group::None ? 0 : ref.x;
    int x = ref.x;
    const int s = ref.style;
    // The tight fan spreads only tableau piles; foundations and reserves of that style keep their
    // cards on one x.
    const bool fans =
        s == fsRight || s == fsRow || (ref.group == Group::Tableau && s == fsTightRight);
    int reach = 0;
    // Runs for styles that do not fan too, because it also sets reach, which the untidy offset
    // below needs.
    forCountedCards(ref.pile(), above, ownStep, reach, [&](int code) {
        if (!fans)
            return;
        if (s == fsRight)
            x += horizontalStepByFace(code);
        else if (s == fsRow)
            x += CardWidth + MainGame->RowGap;
        else
            x += MainGame->StyleSixStepFaceUp;
    });
    // Untidy piles: downward tableau fans get a small offset per card from the jitter table.
    if (ref.group == Group::Tableau && s == fsDown && fnGetSetting(Setting::Piles_TT) != "N") {
        const std::string* pile = lineAt(TableauPiles, pileIndex);
        // Both ways of asking for a card must find the same offset. In a pile of 5, the top card
        // asked for with above 0 gives k = 5; the drawing code asks with above 1 and ownStep, so
        // reach is 12 and k is 5 again.
        const int k = above == 0 && !ownStep ? (pile ? groupCount(*pile) : 0) : reach / 3 + 1;
        int j = k - 1;
        // Longer piles reuse the offsets: entry 12 is still used as it is, 13 becomes 1 and 14
        // becomes 2. Pile indices wrap in the same way, with 7 becoming 1.
        if (j > 12)
            j %= 12;
        int p = pileIndex;
        if (p > 6)
            p %= 6;
        // An empty pile asked for its top card has j = -1 and gets no offset.
        if (j >= 0)
            x += fnGetPileJitter(p + 1, j, 0);
    }
    return x;
}

// Gives the y just below the last card. For the stock group and unknown names it is only a card's
// height, not a position.
int fnGetPileBottom(const std::string& name) {
    const PileRef ref = pileRefOf(name);
    if (!ref.isFanGroup())
        return CardHeight;
    int y = ref.y;
    const std::string& pile = ref.pile();
    const int count = groupCount(pile);
    if (count == 0)
        return y + CardHeight;
    // Cards below the top one add their visible strip, the top one its full height. Two strips of
    // 5 under a card 96 high, starting at y 100, end at 206. Styles without a downward fan add
    // only the height.
    for (int m = 0; m < count; ++m) {
        if (m == count - 1)
            y += CardHeight;
        else if (ref.style == fsDown)
            y += verticalStepByFace(groupAt(pile, 3 * m + 1));
        else if (ref.style == fsReserveDown)
            y += MainGame->ReserveStep;
    }
    return y;
}

// Returns the card under the point, or 0 for a miss or an empty slot. Downward styles test only y
// and rightward styles only x, so the caller must first check that the point is within the pile's
// band.
int fnGetCardAt(const std::string& group, const std::string& pile, int pileIndex, int x, int y,
                int& left, int& top) {
    top = 0;
    const int count = groupCount(pile);
    if (count == 0 || !MainGame)
        return 0;
    PileRef ref;
    if (group == "Fila")
        ref = tableauRef(pileIndex);
    else if (group == "Appogg")
        ref = reserveRef(pileIndex);
    else
        return 0;
    const int style = ref.style;

    if (style == fsDown || style == fsStacked || style == fsReserveDown) {
        int cardY = ref.y;
        for (int m = 0; m < count; ++m) {
            const int code = groupAt(pile, 3 * m + 1);
            // A covered card answers only for its visible strip, the last one for its whole
            // height.
            const int step = m == count - 1           ? CardHeight - 1
                             : style == fsReserveDown ? MainGame->ReserveStep
                                                      : verticalStepByFace(code);
            // On a shared edge the covered card wins, as it is tested first: with cards at 100 and
            // 115, the point y = 115 belongs to the first.
            if (y >= cardY && y <= cardY + step) {
                if (style == fsStacked) {
                    left = ref.x;
                    top = ref.y;
                    return topCardOf(pile);
                }
                top = cardY;
                // Passing count - m makes the untidy offset use entry m, the same one the drawing
                // code uses for this card.
                left = fnGetCardLeft(group + std::to_string(pileIndex + 1), pileIndex, count - m,
                                     false);
                return code;
            }
            cardY += step;
        }
        return 0;
    }

    if (style == fsRight || style == fsRow || style == fsTightRight) {
        int cardX = ref.x;
        for (int m = 0; m < count; ++m) {
            const int code = groupAt(pile, 3 * m + 1);
            const bool last = m == count - 1;
            int band = 0;
            int advance = 0;
            // Cards in a row do not overlap, so each answers over its full width, and a point in
            // the gap between two of them misses.
            if (style == fsRow) {
                band = CardWidth;
                advance = CardWidth + MainGame->RowGap;
            } else {
                const int step = style == fsRight         ? horizontalStepByFace(code)
                                 : fnIsCardFaceDown(code) ? MainGame->StyleSixStepFaceDown
                                                          : MainGame->StyleSixStepFaceUp;
                band = last ? CardWidth - 1 : step;
                advance = step;
            }
            if (x >= cardX && x <= cardX + band) {
                left = cardX;
                top = ref.y;
                return code;
            }
            cardX += advance;
        }
        return 0;
    }

    // Piles whose cards all lie on one spot (styles 7, 8, 9 and any other) answer with their
    // top card at that spot.
    const std::string name = group + std::to_string(pileIndex + 1);
    const Rect place = topCardRect(name, pileIndex);
    if (!place.holds(x, y))
        return 0;
    left = place.left;
    top = place.top;
    return topCardOf(pile);
}

// Asks the stock group, then tableau, foundations and reserves; the first hit wins. The rectangle
// and name are written on a miss too, as zeros and an empty name. Over an empty stock-group pile
// or foundation, card is not set, so callers should start it at 0.
std::string fnGetPileAt(int x, int y, int& card, int& left, int& top, int& right, int& bottom,
                        std::string& name) {
    auto hit = [&](const std::string& pileName, const Rect& r) {
        left = r.left;
        top = r.top;
        right = r.right;
        bottom = r.bottom;
        name = pileName;
        return name;
    };
    if (!MainGame) {
        left = top = right = bottom = 0;
        return name = "";
    }

    static const char* const specialNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int k = 0; k < 3; ++k) {
        const PileRef ref = specialRef(k);
        if (!present(ref.x, ref.y))
            continue;
        const Rect band = cardRectAt(ref.x, ref.y);
        // An empty stock or waste still answers, so a click on its marker can be told from a click
        // on the bare table.
        if (band.holds(x, y)) {
            if (!ref.pile().empty())
                card = topCardOf(ref.pile());
            return hit(specialNames[k], band);
        }
    }

    const int piles = tableauCount();
    const int tableauStyle = GameRules[3];
    // Rows may overlap: the later pile lies on top, so it answers first.
    if (tableauStyle == fsRow) {
        for (int i = piles - 1; i >= 0; --i) {
            const PileRef ref = tableauRef(i);
            if (!present(ref.x, ref.y))
                continue;
            const std::string pileName = tableauName(i);
            // The band runs from the first card to the right edge of the last one.
            const Rect band{ref.x, ref.y, fnGetCardLeft(pileName, i, 0, false) + CardWidth,
                            ref.y + CardHeight};
            if (!band.holds(x, y))
                continue;
            int cardLeft = left, cardTop = 0;
            card = fnGetCardAt("Fila", ref.pile(), i, x, y, cardLeft, cardTop);
            // Without a card here the search goes on to the earlier piles, which may show through
            // a gap.
            if (card > 0)
                return hit(pileName, cardRectAt(cardLeft, cardTop));
        }
    } else {
        for (int i = 0; i < piles; ++i) {
            const PileRef ref = tableauRef(i);
            if (!present(ref.x, ref.y))
                continue;
            const std::string pileName = tableauName(i);
            Rect band;
            if (tableauStyle == fsDown || tableauStyle == fsStacked)
                band = {ref.x, ref.y, ref.x + CardWidth, fnGetPileBottom(pileName)};
            else if (tableauStyle == fsRight || tableauStyle == fsTightRight)
                band = {ref.x, ref.y, fnGetCardLeft(pileName, i, 0, false) + CardWidth,
                        ref.y + CardHeight};
            else
                band = topCardRect(pileName, i);
            if (!band.holds(x, y))
                continue;
            int cardLeft = left, cardTop = 0;
            card = fnGetCardAt("Fila", ref.pile(), i, x, y, cardLeft, cardTop);
            if (card > 0)
                return hit(pileName, cardRectAt(cardLeft, cardTop));
            // The first pile whose band holds the point settles the tableau search. If it has no
            // card there, as with an empty pile, the foundations are tried next.
            break;
        }
    }

    const int foundationStyle = GameRules[4];
    for (int i = 0; i < 16; ++i) {
        const PileRef ref = foundationRef(i);
        if (!present(ref.x, ref.y))
            continue;
        const std::string pileName = foundationName(i);
        Rect band;
        if (foundationStyle == fsDown || foundationStyle == fsStacked) {
            const int pileBottom = fnGetPileBottom(pileName);
            // Only the last card's height answers for a foundation, not the strips of the cards
            // beneath it.
            band = {ref.x, pileBottom - CardHeight, ref.x + CardWidth, pileBottom};
        } else {
            band = topCardRect(pileName, i);
        }
        if (band.holds(x, y)) {
            if (!ref.pile().empty())
                card = topCardOf(ref.pile());
            return hit(pileName, band);
        }
    }

    const int reserveStyle = GameRules[5];
    for (int i = 0; i < reserveCount(); ++i) {
        const PileRef ref = reserveRef(i);
        // Empty reserves are passed over, unlike empty foundations.
        if (!present(ref.x, ref.y) || ref.pile().empty())
            continue;
        const std::string pileName = reserveName(i);
        Rect band;
        if (reserveStyle == fsDown || reserveStyle == fsStacked || reserveStyle == fsReserveDown)
            band = {ref.x, ref.y, ref.x + CardWidth, fnGetPileBottom(pileName)};
        else
            band = topCardRect(pileName, i);
        if (!band.holds(x, y))
            continue;
        int cardLeft = left, cardTop = 0;
        card = fnGetCardAt("Appogg", ref.pile(), i, x, y, cardLeft, cardTop);
        if (card > 0) {
            // With single-card reserve moves the hit box is that one card.
            const int hitBottom = GameRules[12] == -11 ? cardTop + CardHeight : band.bottom;
            // The rectangle starts at the card that was hit and runs to the end of the pile, so it
            // takes in the cards lying over it.
            return hit(pileName, {cardLeft, cardTop, band.right, hitBottom});
        }
    }

    return hit("", {});
}

// Finds where a card is shown by probing the hit test just inside the spots where piles show their
// cards. A card that is covered is therefore mostly not found, except in the stock group and in
// rows.
bool fnGetCardRect(int card, int& left, int& top, int& right, int& bottom) {
    left = top = right = bottom = 0;
    if (card < 1 || !MainGame)
        return false;
    auto set = [&](const Rect& r) {
        left = r.left;
        top = r.top;
        right = r.right;
        bottom = r.bottom;
        return true;
    };
    // Whether the hit test at (x, y) reports the card; then its rectangle is the hit's.
    auto probe = [&](int x, int y) {
        // Must start at 0, because the hit test leaves it alone over an empty foundation.
        int found = 0;
        Rect r;
        std::string name;
        fnGetPileAt(x, y, found, r.left, r.top, r.right, r.bottom, name);
        // The results are written only on a match, so failed probes leave them at zero.
        return found == card && set(r);
    };

    for (int k = 0; k < 3; ++k) {
        const PileRef ref = specialRef(k);
        // The stock group is looked up in the pile list instead of being probed, and the answer is
        // the pile's own card place.
        if (present(ref.x, ref.y) && fnFindCard(SpecialPiles, k, card, 0))
            return set(cardRectAt(ref.x, ref.y));
    }

    for (int i = 0; i < 16; ++i) {
        const PileRef ref = foundationRef(i);
        if (!present(ref.x, ref.y))
            continue;
        const std::string pileName = foundationName(i);
        // Downward and stacked piles are probed one pixel above their bottom edge, which lies on
        // the last card whatever the fan's length.
        const bool found = ref.style == fsDown || ref.style == fsStacked
                               ? probe(ref.x + 1, fnGetPileBottom(pileName) - 1)
                               : probe(fnGetCardLeft(pileName, i, 0, false) + 1,
                                       fnGetCardTop(pileName, i, 0, false) + 1);
        if (found)
            return true;
    }

    for (int i = 0; i < tableauCount(); ++i) {
        const PileRef ref = tableauRef(i);
        if (!present(ref.x, ref.y))
            continue;
        const std::string pileName = tableauName(i);
        const int topLeft = fnGetCardLeft(pileName, i, 0, false);
        bool found = false;
        if (ref.style == fsDown || ref.style == fsStacked) {
            found = probe(topLeft + 1, fnGetPileBottom(pileName) - 1);
        } else if (ref.style == fsRight || ref.style == fsTightRight) {
            found = probe(topLeft + 1, ref.y + 1);
        } else if (ref.style == fsRow) {
            // A row shows all its cards, so each one is probed, from the last back to the first.
            for (int above = 0; above < groupCount(ref.pile()) && !found; ++above)
                found = probe(fnGetCardLeft(pileName, i, above, false) + 1, ref.y + 1);
        } else {
            found = probe(topLeft + 1, fnGetCardTop(pileName, i, 0, false) + 1);
        }
        if (found)
            return true;
    }

    for (int i = 0; i < reserveCount(); ++i) {
        const PileRef ref = reserveRef(i);
        if (!present(ref.x, ref.y))
            continue;
        const std::string pileName = reserveName(i);
        const bool found =
            ref.style == fsDown || ref.style == fsStacked || ref.style == fsReserveDown
                ? probe(ref.x + 1, fnGetPileBottom(pileName) - 1)
                : probe(fnGetCardLeft(pileName, i, 0, false) + 1,
                        fnGetCardTop(pileName, i, 0, false) + 1);
        if (found)
            return true;
    }
    left = top = right = bottom = 0;
    return false;
}
