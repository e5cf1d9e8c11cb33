// The five games of the program folder's game data file: the game list, the rule values every
// reader relies on, their deals, their layouts and drawing at every card size, their previews
// and their rules topics.

#include "free_game_fixture.h"

#include "engine/cards.h"
#include "engine/main_game.h"
#include "tools/game_previews/preview_picture.h"
#include "view/card_metrics.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"

#include "platform/display.h"

#include <algorithm>
#include <fstream>

namespace {

using testdata::cardsOf;

std::string lowerCase(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Asks the engine's table state about each card in the pile's text, so the answer holds for the
// current deal only.
int faceUpCount(const std::string& pile) {
    int n = 0;
    for (int card : cardsOf(pile))
        n += fnIsCardFaceUpInTable(card) ? 1 : 0;
    return n;
}

// The right and bottom edges lie one pixel outside the box. Boxes that merely touch, such as 0 to
// 71 and 71 to 142, therefore do not overlap.
struct Box {
    std::string pile;
    int left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Every present pile's rectangle: the card place of stock-group piles, foundations and
// reserves, the whole fan of a tableau pile as dealt.
std::vector<Box> pileBoxes() {
    // Absent piles are skipped, so the result can be shorter than the pile counts; a caller that
    // needs every pile has to check the size.
    std::vector<Box> boxes;
    const char* const special[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int k = 0; k < 3; ++k) {
        const int x = MainGame->GetSpecialPileX(k), y = MainGame->GetSpecialPileY(k);
        if (!isAbsent(x) && !isAbsent(y))
            boxes.push_back({special[k], x, y, x + CardWidth, y + CardHeight});
    }
    for (int i = 0; i < foundationCount(); ++i) {
        const int x = MainGame->GetFoundationX(i), y = MainGame->GetFoundationY(i);
        if (!isAbsent(x) && !isAbsent(y))
            boxes.push_back({"Dest" + std::to_string(i + 1), x, y, x + CardWidth, y + CardHeight});
    }
    for (int i = 0; i < tableauCount(); ++i) {
        const std::string name = "Fila" + std::to_string(i + 1);
        const int x = TableauX[static_cast<size_t>(i)], y = fnGetTableauY(i);
        if (isAbsent(x) || isAbsent(y))
            continue;
        // The top card's left edge widens the box when the pile fans out to the right; for a pile
        // that runs straight down the maximum is simply x.
        const int right = std::max(x, fnGetCardLeft(name, i, 0, false)) + CardWidth;
        boxes.push_back({name, x, y, right, fnGetPileBottom(name)});
    }
    for (int i = 0; i < reserveCount(); ++i) {
        const int x = MainGame->GetReserveX(i), y = MainGame->GetReserveY(i);
        if (!isAbsent(x) && !isAbsent(y))
            boxes.push_back(
                {"Appogg" + std::to_string(i + 1), x, y, x + CardWidth, y + CardHeight});
    }
    return boxes;
}

} // namespace

TEST(FreeGameList, HoldsTheFiveGamesInTheTreesOrder) {
    StringList lines, games;
    ASSERT_TRUE(readTextLines(QUILLBEE_PROGRAM_DIR "GAMES.DAT", lines));
    readGameList(lines, games);
    // This must stop the test on failure, because the loop below uses the same index for
    // kFreeGames.
    ASSERT_EQ(games.size(), std::size(kFreeGames));
    std::vector<std::string> names;
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string& line = games[i];
        const FreeGame& expected = kFreeGames[i];
        EXPECT_EQ(gameNumberOfLine(line), expected.number);
        EXPECT_NE(gameNumberOfLine(line), 3) << "game 3 is treated specially";
        EXPECT_EQ(copyText(line, 1, 3), expected.category) << expected.name;
        EXPECT_EQ(copyText(line, 8, 1), "4") << expected.name;
        EXPECT_EQ(fnTrimRightSpaces(copyText(line, 11, 50)), expected.name);
        names.push_back(lowerCase(fnTrimRightSpaces(copyText(line, 11, 50))));
    }
    // The names are compared in lower case, so capitals do not affect the order.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// The values that the engine's readers need to find, game by game.
TEST_F(FreeGames, RuleValuesFitEveryReader) {
    for (const FreeGame& game : kFreeGames) {
        SCOPED_TRACE(game.name);
        setUp(game.number);
        // The lambda reads GameRules at the moment of the call, so it gives the values of the game
        // that setUp has just loaded.
        const auto r = [](int i) { return GameRules[static_cast<size_t>(i)]; };
        EXPECT_EQ(r(284), 52);
        if (r(280) > 0) {
            EXPECT_GE(r(31), 13) << "a foundation holds a whole suit";
            EXPECT_NE(r(18), 0) << "autoplay in a game with foundations";
        } else {
            EXPECT_EQ(r(18), 0) << "nothing to autoplay";
        }
        // Rule 285 is the number of cards dealt to the stock; games without a stock are free to
        // leave the click rules unset.
        if (r(285) > 0) {
            EXPECT_GE(r(21), 1) << "a stock click deals at least one card";
            EXPECT_TRUE(r(7) == 1 || r(8) == 1) << "the stock answers a click";
        }
        EXPECT_EQ(r(38), 0) << "no first-move rule";
        EXPECT_LE(r(14), 0) << "no counted passes";
        EXPECT_EQ(r(37), 0) << "no set removal";
        const std::vector<int> settledKinds = {0, 2, 4, 34};
        // A list is searched rather than a range tested, because the kinds between these values
        // are not accepted.
        EXPECT_NE(std::find(settledKinds.begin(), settledKinds.end(), r(44)), settledKinds.end())
            << "game kind " << r(44);
        for (int i = 0; i < tableauCount(); ++i) {
            const int rule = r(165 + i);
            // Only these two tableau rules need the column count, so the other games may leave
            // rule 27 at zero.
            if (rule == 70 || rule == 71) {
                EXPECT_GE(r(27), 1) << "grid columns for the slide";
            }
            EXPECT_NE(r(193 + i), 2) << "no turn at the ends";
        }
        // Every card of the deck is dealt somewhere (Put-Them-In-Order deals nine of them).
        int dealt = r(285) + r(286) + r(344);
        // The tableau counts fill cells 288 to 315, one for each of 28 piles, and the reserve
        // counts cells 345 to 352. All of them are added up, so a stray count for a pile the game
        // does not use shows as a wrong total.
        for (int i = 0; i < 28; ++i)
            dealt += r(288 + i);
        for (int i = 0; i < 8; ++i)
            dealt += r(345 + i);
        EXPECT_EQ(dealt, r(32) == 9 ? 9 : 52);
        // The game information of the selection dialog.
        EXPECT_GE(r(364), 0);
        EXPECT_LE(r(364), 2);
        EXPECT_GE(r(365), 0);
        EXPECT_LE(r(365), 2);
        EXPECT_GE(r(366), 0);
        EXPECT_LE(r(366), 4);
        EXPECT_GE(r(367), 0);
        EXPECT_LE(r(367), 4);
        EXPECT_GT(r(369), 0) << "a measured chance of about A in B";
        EXPECT_GT(r(368), 0);
        // The chance is A out of B, so A runs from 1 up to B and B can never be zero here.
        EXPECT_LE(r(368), r(369));
    }
}

TEST_F(FreeGames, ThousandDealsEachHoldTheDeckOnceInTheirPiles) {
    // The numbers are fetched once, so all the games are tested on the same thousand deals.
    const std::vector<std::string> numbers = programDealNumbers(1000);
    for (const FreeGame& game : kFreeGames) {
        SCOPED_TRACE(game.name);
        setUp(game.number);
        const auto r = [](int i) { return GameRules[static_cast<size_t>(i)]; };
        for (const std::string& number : numbers) {
            deal(number);
            // Cards that the deal leaves out are passed in too, so the 52 cards are complete even
            // for a game that plays with a few. Failures here end the test at once instead of
            // repeating for hundreds of deals.
            ASSERT_TRUE(testdata::holdsTheDeckOnce(outOfGame)) << number;
            if (r(32) == 9) { // Put-Them-In-Order: eight hearts and one empty cell
                // 52 cards less the eight on the table leave 44.
                ASSERT_EQ(outOfGame.size(), 44u) << number;
                int empty = 0;
                for (int i = 0; i < tableauCount(); ++i) {
                    const auto cards = cardsOf(TableauPiles[static_cast<size_t>(i)]);
                    empty += cards.empty() ? 1 : 0;
                    ASSERT_LE(cards.size(), 1u);
                    ASSERT_TRUE(cards.empty() || (cards[0] >= 1 && cards[0] <= 8)) << number;
                }
                ASSERT_EQ(empty, 1) << number;
                // The general checks below do not fit this game: its rules count nine dealt cards,
                // while one cell ends up empty and cards remain out of the game.
                continue;
            }
            ASSERT_TRUE(outOfGame.empty()) << number;
            for (int i = 0; i < tableauCount(); ++i) {
                const std::string& pile = TableauPiles[static_cast<size_t>(i)];
                ASSERT_EQ(groupCount(pile), r(288 + i)) << number << " pile " << i;
                // The rule may ask for more face-up cards than the pile holds, hence the minimum:
                // a rule of 5 on a pile of 3 expects 3.
                ASSERT_EQ(faceUpCount(pile), std::min<int>(r(316 + i), groupCount(pile)))
                    << number << " pile " << i;
            }
            ASSERT_EQ(groupCount(SpecialPiles[0]), r(285));
            // The stock lies either wholly face up, when rule 6 is zero, or wholly face down.
            ASSERT_EQ(faceUpCount(SpecialPiles[0]), r(6) == 0 ? r(285) : 0);
            ASSERT_EQ(groupCount(SpecialPiles[2]), r(344));
            // All 16 lines are checked, not just the foundations the game uses.
            for (int f = 0; f < 16; ++f)
                ASSERT_TRUE(FoundationPiles[static_cast<size_t>(f)].empty());
        }
    }
}

// On small, middle and large screens at every card size, every pile lies inside the table,
// its dealt fan included, and no two piles cover each other (a pyramid's rows excepted).
TEST_F(FreeGames, LaidOutInsideTheTableAtEveryCardSize) {
    struct Screen {
        int width, height;
    };
    for (const FreeGame& game : kFreeGames) {
        for (const Screen screen : {Screen{640, 480}, Screen{800, 600}, Screen{1280, 1024}}) {
            for (const char* size : {"B", "M", "L"}) {
                SCOPED_TRACE(std::string(game.name) + " " + size + " " +
                             std::to_string(screen.width));
                // The game is set up afresh for each combination, since card size and screen size
                // both change the positions. That makes nine layouts for each game.
                setUp(game.number, size, screen.width, screen.height);
                const std::vector<Box> boxes = pileBoxes();
                // pileBoxes leaves out absent piles, so without this count a tableau pile that got
                // no place would pass unnoticed.
                ASSERT_GE(static_cast<int>(boxes.size()), tableauCount());
                for (size_t a = 0; a < boxes.size(); ++a) {
                    const Box& box = boxes[a];
                    EXPECT_GE(box.left, 0) << box.pile;
                    EXPECT_GE(box.top, 0) << box.pile;
                    // Equality is allowed because the right edge is exclusive: on a 640 wide
                    // screen a box ending at 640 has its last pixel in column 639.
                    EXPECT_LE(box.right, screen.width) << box.pile;
                    EXPECT_LE(box.bottom, screen.height) << box.pile;
                    // Starting at a + 1 tests each pair once, which is enough because overlapping
                    // works both ways.
                    for (size_t b = a + 1; b < boxes.size(); ++b) {
                        // The exception holds only between two tableau rows. A pyramid row that
                        // covers the stock or a foundation still fails.
                        const bool rows = GameRules[3] == fsRow && startsWith(box.pile, "Fila") &&
                                          startsWith(boxes[b].pile, "Fila");
                        if (!rows) {
                            EXPECT_FALSE(box.overlaps(boxes[b]))
                                << box.pile << " " << boxes[b].pile;
                        }
                    }
                }
            }
        }
    }
}

// The drawn table shows every dealt tableau card that is not covered: the top card of a fan,
// every card of a pyramid row (its upper part) and of the square.
TEST_F(FreeGames, DrawnTableShowsTheDealtCards) {
    for (const FreeGame& game : kFreeGames) {
        for (const char* size : {"B", "M", "L"}) {
            SCOPED_TRACE(std::string(game.name) + " " + size);
            setUp(game.number, size);
            int checked = 0;
            for (int i = 0; i < tableauCount(); ++i) {
                const std::string name = "Fila" + std::to_string(i + 1);
                const std::vector<int> cards = cardsOf(TableauPiles[static_cast<size_t>(i)]);
                const int shown = GameRules[3] == fsRow ? static_cast<int>(cards.size()) : 1;
                // The minimum with the pile's size lets an empty pile pass without a check.
                for (int above = 0; above < std::min<int>(shown, cards.size()); ++above) {
                    // The list runs from the bottom card to the top one, while above counts down
                    // from the top: in a pile of five, above 0 is index 4 and above 4 is index 0.
                    const int card = cards[cards.size() - 1 - static_cast<size_t>(above)];
                    const int x = fnGetCardLeft(name, i, above, false) + CardWidth / 2;
                    // A quarter of the way down is still in the part that the next pyramid row
                    // leaves visible; the middle of the card could be covered.
                    const int y = fnGetCardTop(name, i, above, false) + CardHeight / 4;
                    const platform::Bitmap& picture =
                        fnIsCardFaceUpInTable(card)
                            ? CardBitmaps[static_cast<size_t>(
                                  fnCardImageIndex(static_cast<std::int16_t>(card)))]
                            : CardBackBitmap;
                    // The same offset is read from the card's own picture, so the comparison needs
                    // no colour values and works at every card size.
                    EXPECT_EQ(TableBuffer.pixel(x, y), picture.pixel(CardWidth / 2, CardHeight / 4))
                        << name << " card " << card;
                    ++checked;
                }
            }
            // Guards against a test that passes because the loops found nothing to compare.
            EXPECT_GE(checked, 7);
        }
    }
}

// Each preview in the library is the picture that the program's drawing makes of the game's
// preview deal today.
TEST(FreeGameFiles, EveryGameHasItsPreviewAndRulesTopic) {
    QTemporaryDir work;
    for (const FreeGame& game : kFreeGames) {
        SCOPED_TRACE(game.name);
        QImage drawn;
        std::string error;
        // The preview is drawn anew from the game data file, so a change to the drawing or the
        // deal makes the stored picture fail until it is renewed.
        ASSERT_TRUE(tools::drawGamePreview(QUILLBEE_PROGRAM_DIR "GAMES.DAT", game.number,
                                           QUILLBEE_PROGRAM_DIR, QUILLBEE_PROGRAM_DIR "VEL.RGF",
                                           work.path().toStdString(), drawn, error))
            << error;
        const QImage preview = platform::loadResourceImage("GAME" + fnIntToDigits(game.number, 4));
        EXPECT_EQ(preview.width(), 300);
        EXPECT_EQ(preview.height(), 185);
        // QImage's comparison treats different pixel formats as unequal, so both pictures are
        // first brought to the same one.
        EXPECT_TRUE(preview.convertToFormat(QImage::Format_RGB32) ==
                    drawn.convertToFormat(QImage::Format_RGB32));

        // The topic's number is 3000 plus the game's number: game 21 has its rules in 3021.txt.
        std::ifstream topic(QUILLBEE_SOURCE_DIR "resources/help/" +
                            std::to_string(3000 + game.number) + ".txt");
        ASSERT_TRUE(topic) << "rules topic " << 3000 + game.number;
        std::string title;
        std::getline(topic, title);
        // The first line of the topic is its title and must match the game's name exactly,
        // capitals and spaces included.
        EXPECT_EQ(title, game.name);
    }
    // This test has no fixture to tidy up after it, and the resource library and program folder
    // outlast the test, so it resets both itself.
    platform::freeResourceLibrary();
    platform::setProgramDir("");
}
