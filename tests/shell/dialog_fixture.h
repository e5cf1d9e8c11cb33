#pragma once
// A program folder of its own for each dialog test: the built pictures and resource library,
// a game data file (the built one or one written from a table), the settings record as the
// preferences loader leaves it, and every box, address opened and fatal stop recorded.

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "tools/gamedata/game_table.h"
#include "view/card_images.h"
#include "view/shared_bitmaps.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_exit.h"
#include "platform/resource_library.h"
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

struct FatalStop {
    int code;
};

class DialogFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder = dir_.path().toStdString() + "/";
        QDir(dir_.path()).mkpath("DATA");
        QDir(dir_.path()).mkpath("Images");
        const QDir built(QUILLBEE_PROGRAM_DIR "Images");
        for (const QString& file : built.entryList(QDir::Files))
            QFile::copy(built.filePath(file), QString::fromStdString(folder + "Images/") + file);
        platform::setProgramDir(folder);
        platform::setScreenSize(800, 600);
        platform::setDisplayBitsPerPixel(32);
        fnCreateSharedObjects();
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        MainGame = std::make_unique<TMainGame>();
        MainGame->CreateLists();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return platform::IdOk;
        });
        platform::setShellOpenHandler([this](const std::string& address) {
            opened.push_back(address);
            return 42;
        });
        platform::setExitHandler([](int code) { throw FatalStop{code}; });
        ASSERT_TRUE(platform::loadResourceLibrary(QUILLBEE_PROGRAM_DIR "VEL.RGF"));
        // What the preferences loader leaves in the record on a first start.
        fnSetSetting(Setting::Game, "0087");
        fnSetSetting(Setting::Game_name, "Put-Them-In-Order (3x3 square)");
        fnSetSetting(Setting::Language, "20000");
        fnSetSetting(Setting::Card_Size, "B");
        fnSetSetting(Setting::Card, "001");
        fnSetSetting(Setting::Back_Card, "011");
        fnSetSetting(Setting::Background_def, "Y");
        fnSetSetting(Setting::Background_Col, "-2147483633");
        fnSetSetting(Setting::Background_bmp, "0");
        fnSetSetting(Setting::Background_Fixed_Col, "0");
        fnSetSetting(Setting::Fade_Background, "N");
        fnSetSetting(Setting::Sounds_Enabled, "Y");
        fnSetSetting(Setting::Piles_TT, "N");
        fnSetSetting(Setting::Cursor, "10");
        TableBuffer.setSize(830, 630);
        BackgroundCache.setSize(830, 630);
    }

    void TearDown() override {
        platform::freeResourceLibrary();
        MainGame.reset();
        fnFreeSharedObjects();
        platform::setMessageBoxHandler(nullptr);
        platform::setShellOpenHandler(nullptr);
        platform::setExitHandler(nullptr);
        platform::setDisplayBitsPerPixel(0);
        platform::setScreenSize(0, 0);
        platform::setProgramDir("");
    }

    // The built game data file (game 87 alone, or whatever the build holds).
    void useBuiltGames() {
        QFile::copy(QUILLBEE_PROGRAM_DIR "GAMES.DAT", QString::fromStdString(folder + "GAMES.DAT"));
        loadGameList();
    }

    // A game data file written from a table in the generator's format; keepRuleLines cuts the
    // rule section after that many lines, so that the later parameters are missing.
    void useGames(const std::string& table, int keepRuleLines = -1) {
        gamedata::Table parsed;
        std::string contents, error;
        ASSERT_TRUE(gamedata::parseTable(table, parsed, error)) << error;
        ASSERT_TRUE(gamedata::buildGameDataFile(parsed, contents, error)) << error;
        if (keepRuleLines >= 0) {
            const size_t section = contents.find("[Sect2]");
            ASSERT_NE(section, std::string::npos);
            size_t end = contents.find('\n', section);
            for (int line = 0; line < keepRuleLines && end != std::string::npos; ++line)
                end = contents.find('\n', end + 1);
            if (end != std::string::npos)
                contents.resize(end + 1);
        }
        ASSERT_TRUE(platform::writeFileAtomically(folder + "GAMES.DAT", contents));
        loadGameList();
    }

    void loadGameList() {
        StringList lines;
        ASSERT_TRUE(readTextLines(folder + "GAMES.DAT", lines));
        readGameList(lines, *MainGame->GameList);
    }

    platform::IniFile settings() const { return platform::IniFile(settingsFilePath()); }

    std::string folder;
    std::vector<std::string> boxes;
    std::vector<std::string> opened;

private:
    QTemporaryDir dir_;
};
