#pragma once
// The game selection and options dialogs on their own, without the main window: a program
// folder with the built files and the resource library loaded, a game data file (the built
// one or one written from a table), the settings record as the preferences loader leaves it
// on a first start, and the web pages opened recorded.

#include "program_fixture.h"

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/pile_store.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "tools/gamedata/game_table.h"
#include "view/shared_bitmaps.h"

#include "platform/display.h"
#include "platform/resource_library.h"
#include "platform/shell.h"

#include <memory>

class DialogFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        QDir().mkpath(QString::fromStdString(folder + "DATA"));
        platform::setScreenSize(800, 600);
        platform::setDisplayBitsPerPixel(32);
        fnCreateSharedObjects();
        fnBuildCardTable();
        fnAppendEmptyPileLines();
        MainGame = std::make_unique<TMainGame>();
        MainGame->CreateLists();
        platform::setShellOpenHandler([this](const std::string& address) {
            opened.push_back(address);
            return 42;
        });
        ASSERT_TRUE(platform::loadResourceLibrary(folder + "VEL.RGF"));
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
        platform::setShellOpenHandler(nullptr);
        platform::setDisplayBitsPerPixel(0);
        ProgramFixture::TearDown();
    }

    // The built game data file (game 87 alone, or whatever the build holds).
    void useBuiltGames() { loadGameList(); }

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
        // The built file is linked here: the new one takes the link's place.
        QFile::remove(QString::fromStdString(folder + "GAMES.DAT"));
        ASSERT_TRUE(platform::writeFileAtomically(folder + "GAMES.DAT", contents));
        loadGameList();
    }

    void loadGameList() {
        StringList lines;
        ASSERT_TRUE(readTextLines(folder + "GAMES.DAT", lines));
        readGameList(lines, *MainGame->GameList);
    }

    platform::IniFile settings() const { return platform::IniFile(settingsPath()); }

    std::vector<std::string> opened;
};
