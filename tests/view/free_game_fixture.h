#pragma once
// The five games of the program folder, each dealt and drawn as the program does on an
// off-screen table.

#include "engine/deal_engine.h"
#include "engine/game_rules.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/text_utils.h"
#include "tests/engine/deal_helpers.h"
#include "tools/table_snapshot/demo_table.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/resource_library.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>
#include <random>
#include <string>
#include <vector>

struct FreeGame {
    int number;
    const char* name;
    const char* category;
};

inline void PrintTo(const FreeGame& game, std::ostream* out) {
    *out << game.name;
}

// In the order of the game selection's tree: by name, whatever the case.
inline const FreeGame kFreeGames[] = {
    {21, "FreeCell", "004"}, {41, "Golf", "007"},
    {11, "Klondike", "005"}, {87, "Put-Them-In-Order (3x3 square)", "014"},
    {31, "Pyramid", "006"},
};

// Deals and draws a game of the program folder as the program does, on an off-screen table.
class FreeGames : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return platform::IdOk;
        });
    }
    void TearDown() override {
        platform::setMessageBoxHandler(nullptr);
        platform::freeResourceLibrary();
        platform::setProgramDir("");
    }

    void setUp(int game, const std::string& cardSize = "B", int screenWidth = 1024,
               int screenHeight = 768, const std::string& deal = "1234567890123") {
        demo::DemoOptions options;
        options.programFolder = QUILLBEE_PROGRAM_DIR;
        options.workFolder = work.path().toStdString();
        options.gameData = QUILLBEE_PROGRAM_DIR "GAMES.DAT";
        options.game = game;
        options.cardSize = cardSize;
        options.screenWidth = screenWidth;
        options.screenHeight = screenHeight;
        options.dealNumber = deal;
        options.background = "0";
        std::string error;
        ASSERT_TRUE(demo::setUpDemoTable(options, error)) << error;
    }

    void deal(const std::string& number) { testdata::dealAgain(number, outOfGame); }

    QTemporaryDir work;
    StringList outOfGame;
    std::vector<std::string> boxes;
};

// Deal numbers as the program draws them: the product of two random numbers.
inline std::vector<std::string> programDealNumbers(int count) {
    std::mt19937_64 numbers(20240611);
    std::vector<std::string> result = testdata::someDealNumbers(3);
    while (static_cast<int>(result.size()) < count) {
        const unsigned long long product = (numbers() % 9999999) * (numbers() % 999999);
        result.push_back(fnRightString("0000000000000" + std::to_string(product), 13));
    }
    return result;
}
