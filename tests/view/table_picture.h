#pragma once
// The table buffer against a fresh drawing of the same piles: the background copied into a
// clean buffer, the whole table drawn into it and the selected cards inverted, as the full
// redraw does. A failure names the first differing pixel, its colours on both sides and the
// piles whose area holds it.

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "view/background_painter.h"
#include "view/card_drawing.h"
#include "view/card_metrics.h"
#include "view/pile_drawing.h"
#include "view/pile_geometry.h"
#include "view/pile_layout.h"
#include "view/shared_bitmaps.h"
#include "view/table_window.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <string>
#include <vector>

namespace picture {

// The stock group's top-card places, which every drawing of a stack edge sets.
struct StockGroupPlaces {
    int x[3] = {}, y[3] = {};

    static StockGroupPlaces now() {
        StockGroupPlaces places;
        for (int i = 0; i < 3; ++i) {
            places.x[i] = MainGame->GetSpecialPileX(i);
            places.y[i] = MainGame->GetSpecialPileY(i);
        }
        return places;
    }
    void restore() const {
        for (int i = 0; i < 3; ++i) {
            MainGame->SetSpecialPileX(i, static_cast<int16>(x[i]));
            MainGame->SetSpecialPileY(i, static_cast<int16>(y[i] + MainGame->ScrollY));
        }
    }
    bool operator==(const StockGroupPlaces&) const = default;
};

// The table as a full drawing of the current piles shows it. The table buffer and the stock
// group's places are left as they were, so that a stale place is not mended by the test.
inline QImage freshTableDrawing(StockGroupPlaces* freshPlaces = nullptr) {
    const QImage current = TableBuffer.image().copy();
    const StockGroupPlaces places = StockGroupPlaces::now();
    fnCopyBackgroundTo(TableBuffer);
    fnDrawTable(TableBuffer, false);
    if (!TableauPiles.empty())
        fnInvertSelectedCards(TableBuffer, false);
    const QImage fresh = TableBuffer.image().copy();
    if (freshPlaces)
        *freshPlaces = StockGroupPlaces::now();
    TableBuffer.assign(current);
    places.restore();
    return fresh;
}

// The areas that the piles' drawings may touch: a stock-group pile's card place with the 15
// pixels of its stack edges above and left of it, any other pile from its bottom card to its
// top card with the shadow below and right of it.
struct PileAreas {
    struct Area {
        std::string name;
        int left, top, right, bottom;
    };
    std::vector<Area> areas;

    PileAreas() {
        static const char* const kStockGroup[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
        for (int i = 0; i < 3; ++i) {
            const int bx = MainGame->SpecialPileXCopy[i], by = MainGame->SpecialPileYCopy[i];
            if (!isAbsent(MainGame->GetSpecialPileX(i)))
                areas.push_back(
                    {kStockGroup[i], bx - 15, by - 15, bx + CardWidth + 2, by + CardHeight + 2});
        }
        auto add = [this](const std::string& name, int index, const std::string& pile) {
            const int left = fnGetCardLeft(name, index, 0, false);
            const int top = fnGetCardTop(name, index, 0, false);
            if (isAbsent(left) || isAbsent(top))
                return;
            const int last = std::max(0, static_cast<int>(pile.size() / 3) - 1);
            const int firstLeft = fnGetCardLeft(name, index, last, false);
            const int firstTop = fnGetCardTop(name, index, last, false);
            areas.push_back({name, std::min(left, firstLeft), std::min(top, firstTop),
                             std::max(left, firstLeft) + CardWidth + ShadowOffset,
                             std::max(top, firstTop) + CardHeight + ShadowOffset});
        };
        for (int i = 0; i < foundationCount(); ++i)
            add("Dest" + std::to_string(i + 1), i, FoundationPiles[static_cast<size_t>(i)]);
        for (int i = 0; i < tableauCount(); ++i)
            add("Fila" + std::to_string(i + 1), i, TableauPiles[static_cast<size_t>(i)]);
        for (int i = 0; i < reserveCount(); ++i)
            add("Appogg" + std::to_string(i + 1), i, ReservePiles[static_cast<size_t>(i)]);
    }

    std::string at(int x, int y) const {
        std::string text;
        for (const Area& a : areas)
            if (x >= a.left && x < a.right && y >= a.top && y < a.bottom)
                text += (text.empty() ? "" : ", ") + a.name;
        return text.empty() ? "no pile" : text;
    }
    // Only stock-group piles, and only one of them, draw there.
    bool stockGroupOnly(int x, int y) const {
        int stockGroup = 0, others = 0;
        for (const Area& a : areas)
            if (x >= a.left && x < a.right && y >= a.top && y < a.bottom)
                ++(a.name.rfind("Mazzo", 0) == 0 ? stockGroup : others);
        return stockGroup == 1 && others == 0;
    }
};

inline std::string colourText(QRgb colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xffffffu);
    return text;
}

// Which pixels the comparison takes: the whole table, or only those that the stock group's
// piles and no other pile may draw.
enum class Area { Table, StockGroup };

// Success when the table buffer shows what a fresh drawing gives, pixel for pixel.
inline ::testing::AssertionResult tableBufferAsDrawnAfresh(Area area = Area::Table) {
    StockGroupPlaces freshPlaces;
    const StockGroupPlaces places = StockGroupPlaces::now();
    const QImage fresh = freshTableDrawing(&freshPlaces);
    const QImage current = TableBuffer.image().convertToFormat(fresh.format());
    if (current == fresh && places == freshPlaces)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (current.size() != fresh.size())
        return failure << "the table buffer is " << current.width() << " x " << current.height()
                       << ", a fresh drawing " << fresh.width() << " x " << fresh.height();
    const int scroll = fnTableScrollPosition();
    const PileAreas piles;
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < fresh.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(current.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < fresh.width(); ++x)
            if (a[x] != b[x] && (area == Area::Table || piles.stockGroupOnly(x, y - scroll)) &&
                count++ == 0) {
                firstX = x;
                firstY = y;
            }
    }
    if (count == 0 && places == freshPlaces)
        return ::testing::AssertionSuccess();
    if (count > 0) {
        const int tableY = firstY - scroll;
        failure << count << " pixels differ; the first at (" << firstX << ", " << tableY << ") is "
                << colourText(current.pixel(firstX, firstY)) << " in the table buffer and "
                << colourText(fresh.pixel(firstX, firstY)) << " in a fresh drawing, on "
                << piles.at(firstX, tableY) << ". ";
    }
    static const char* const kStockGroup[] = {"stock", "waste", "second waste"};
    for (int i = 0; i < 3; ++i)
        if (places.x[i] != freshPlaces.x[i] || places.y[i] != freshPlaces.y[i])
            failure << "The " << kStockGroup[i] << "'s top card lies at (" << places.x[i] << ", "
                    << places.y[i] << "), a fresh drawing puts it at (" << freshPlaces.x[i] << ", "
                    << freshPlaces.y[i] << "). ";
    return failure;
}

} // namespace picture
