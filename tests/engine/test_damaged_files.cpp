// The engine's readers of outside files against damage: the statistics file, the game data file
// and the settings copied into the settings record. Each corpus file and each randomly damaged
// copy of a real file is refused or read as the rules say, without a crash or a hang.

#include "engine/game_rules.h"
#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/shared_objects.h"
#include "engine/statistics_file.h"
#include "engine/text_utils.h"
#include "tests/engine/game_data_helpers.h"
#include "tests/file_damage.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <random>

using namespace file_damage;

namespace {

const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;

// The statistics file as the upgrade must leave it: unchanged when it says it is of version
// 0300 or later, else with the new header and its other lines, score lines widened.
std::string expectedUpgrade(const std::string& old, bool& converted) {
    // Splits at '\n' and drops one '\r' before it, so the rebuilt text has plain '\n' endings
    // whatever the input used. A last line with no newline is still kept, and a closing newline
    // adds no empty line: "a\r\nb" and "a\nb\n" both give the lines a and b.
    StringList lines;
    std::size_t start = 0;
    while (start < old.size()) {
        std::size_t end = old.find('\n', start);
        if (end == std::string::npos)
            end = old.size();
        std::string line = old.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    // Stays "0000" when the file has no [Version] section or no Version line in it, so such a file
    // counts as old and is converted.
    std::string version = "0000";
    bool inside = false;
    for (const std::string& line : lines) {
        if (!inside) {
            inside = line.rfind("[Version]", 0) == 0;
        } else if (line.rfind("[", 0) == 0) {
            break;
        } else if (line.rfind("Version", 0) == 0) {
            // The first line starting with Version decides. Without an equals sign the version is
            // empty, which sorts before "0300" and so means conversion.
            const std::size_t equals = line.find('=');
            version = equals == std::string::npos ? "" : line.substr(equals + 1);
            break;
        }
    }
    // Compares text, not numbers: "0299" is below "0300", but a damaged "3" is above it and leaves
    // the file unchanged.
    converted = version < "0300";
    if (!converted)
        return old;
    std::string result = "[Version]\nVersion=0300\n\n";
    for (const std::string& line : lines) {
        // Old version lines are dropped wherever they stand, since the new header is already
        // written. A Version line with no equals sign does not match here and is copied.
        if (line.rfind("[Version]", 0) == 0 || line.rfind("Version=", 0) == 0)
            continue;
        // Score lines are the ones starting with 0. One of 40 characters is first fitted to 89 and
        // ends up with 91; one of 100 is not cut and becomes 102.
        if (line.rfind("0", 0) == 0)
            result += (line.size() < 89 ? fnFitWidth(line, 89) : line) + " x";
        else
            result += line;
        result += "\n";
    }
    return result;
}

class DamagedStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("DATA");
        platform::setProgramDir(dir.path().toStdString());
        fnCreateSharedObjects();
        platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return platform::IdOk;
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        platform::setMessageBoxHandler(nullptr);
        platform::setProgramDir("");
    }

    // Upgrades a statistics file of these bytes and checks what it became.
    void upgradeAndCheck(const std::string& bytes, const std::string& which) {
        const std::string path = dir.path().toStdString() + "/DATA/STAT_SCR.DAT";
        writeBytes(path, bytes);
        bool converted = false;
        const std::string expected = expectedUpgrade(bytes, converted);
        // A failed ASSERT leaves only this helper, so the calling loop goes on to its next file;
        // the text in which tells the cases apart.
        ASSERT_EQ(fnUpgradeStatisticsFile(), converted) << which;
        ASSERT_EQ(readBytes(path), expected) << which;
        ASSERT_EQ(QDir(dir.path() + "/DATA").entryList(QDir::Files).size(), 1u) << which;
        // The call to boxes.front() is evaluated only when the assertion fails, and then the list
        // has an entry.
        ASSERT_TRUE(boxes.empty()) << which << ": " << boxes.front();
    }

    QTemporaryDir dir;
    std::vector<std::string> boxes;
};

} // namespace

TEST_F(DamagedStatistics, TheCorpusIsUpgradedAsItsLinesSay) {
    for (const CorpusFile& file : corpus("statistics"))
        upgradeAndCheck(file.bytes, file.name);
}

TEST_F(DamagedStatistics, RandomDamageIsUpgradedAsItsLinesSay) {
    const std::string original = readBytes(corpusFolder("real") + "STAT_SCR.DAT");
    std::mt19937 random(1611);
    for (int i = 0; i < kMutantCount; ++i)
        upgradeAndCheck(mutate(original, random), "copy " + std::to_string(i));
}

namespace {

enum class RulesLoad { Read, Refused, NotListed };

// Loads the current game's rules from a game data file of these bytes: a load either succeeds
// without a word, or fails with the damaged-file box, or finds the game missing from the list.
RulesLoad loadRulesAndCheck(testdata::ProgramFolder& folder, const std::string& bytes, int game,
                            const std::string& which) {
    folder.writeGamesFile(bytes);
    folder.boxes.clear();
    folder.loadGameList();
    fnSetSetting(Setting::Game, fnIntToDigits(game, 4));
    const bool listed = MainGame->FindGameIndex(game) >= 0;
    const bool loaded = fnLoadGameRules();
    // EXPECT rather than ASSERT from here on, because ASSERT needs a function returning void. A
    // load may succeed only for a listed game.
    EXPECT_TRUE(!loaded || listed) << which;
    if (loaded || !listed) {
        EXPECT_TRUE(folder.boxes.empty()) << which;
    } else {
        EXPECT_EQ(folder.boxes.size(), 1u) << which;
        // If no box was recorded, at(0) throws and the test reports a failure, where operator[]
        // would be undefined behaviour.
        EXPECT_EQ(folder.boxes.at(0).text.rfind("The game data file is damaged:", 0), 0u) << which;
    }
    EXPECT_LE(tableauCount(), 28);
    EXPECT_LE(reserveCount(), 8);
    EXPECT_LE(foundationCount(), 16);
    const GameRuleRows values =
        fnReadGameRuleValues(game, {364, 365, 367, 368, 369, 284, 13, 366, -1});
    // Index 8 belongs to the id -1, which must read as -99 whether or not the game is listed; for
    // an unlisted game the first id, 364, must do so too.
    EXPECT_EQ(values[8], -99) << which;
    if (!listed) {
        EXPECT_EQ(values[0], -99) << which;
        return RulesLoad::NotListed;
    }
    return loaded ? RulesLoad::Read : RulesLoad::Refused;
}

// The game list of the real game data file, and its first game's number.
std::string realGameList(int& firstGame) {
    const std::string real = readBytes(kProgramDir + "GAMES.DAT");
    const std::size_t rules = real.find("[Sect2]");
    StringList lines;
    readTextLines(kProgramDir + "GAMES.DAT", lines);
    StringList games;
    readGameList(lines, games);
    firstGame = games.empty() ? -1 : std::stoi(copyText(games.front(), 5, 3));
    // Cuts just before [Sect2], so a caller can put other rule bytes after an intact list.
    return real.substr(0, rules);
}

} // namespace

TEST(DamagedGameData, TheCorpusIsRefusedWithItsBox) {
    testdata::ProgramFolder folder;
    int game = -1;
    const std::string gameList = realGameList(game);
    ASSERT_GE(game, 0);
    // The real list goes in front so that the game can be found; the damage then has to be
    // refused, and a result of NotListed fails the test.
    for (const CorpusFile& file : corpus("game_data"))
        EXPECT_EQ(loadRulesAndCheck(folder, gameList + file.bytes, game, file.name),
                  RulesLoad::Refused)
            << file.name;
}

TEST(DamagedGameData, RandomDamageIsRefusedOrRead) {
    testdata::ProgramFolder folder;
    int game = -1;
    realGameList(game);
    const std::string original = readBytes(kProgramDir + "GAMES.DAT");
    // The undamaged file has to load first; otherwise the refusals below would prove nothing about
    // the damage.
    ASSERT_EQ(loadRulesAndCheck(folder, original, game, "the real file"), RulesLoad::Read);
    std::mt19937 random(1612);
    // Counts refusals alone, as damage may also miss the chosen game's rules or remove the game
    // from the list. At least one is required, or the loop would never have exercised the refusal
    // path.
    int refused = 0;
    for (int i = 0; i < kMutantCount; ++i)
        refused += loadRulesAndCheck(folder, mutate(original, random), game,
                                     "copy " + std::to_string(i)) == RulesLoad::Refused;
    EXPECT_GT(refused, 0);
}

TEST(DamagedSettingsRecord, DamagedSettingsStayInTheirFields) {
    struct Field {
        const char* key;
        SettingField field;
    };
    const Field fields[] = {{"Back_Card", Setting::Back_Card},
                            {"Card", Setting::Card},
                            {"Card_Size", Setting::Card_Size},
                            {"Background_bmp", Setting::Background_bmp},
                            {"Game", Setting::Game},
                            {"Game_name", Setting::Game_name},
                            {"Language", Setting::Language},
                            {"UserDefault", Setting::UserDefault},
                            {"Cursor", Setting::Cursor},
                            {"Sounds_Enabled", Setting::Sounds_Enabled},
                            {"Cards_Animate", Setting::Cards_Animate},
                            {"DoubleClick_To_Tableaus", Setting::DoubleClick_To_Tableaus}};
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/CFG.DAT";
    const std::string original = readBytes(corpusFolder("real") + "CFG.DAT");
    std::mt19937 random(1613);
    // The settings record outlives a test, so it is reset here and again at the end to keep
    // damaged values out of later tests.
    fnResetSettingsRecord();
    // Fields right after the longest ones: a value that spilt over would change them.
    fnSetSetting(Setting::ProgramDir, "/program/folder/");
    fnSetSetting(Setting::Show_Time, "Q");
    fnSetSetting(Setting::Automatic_FaceUp, "Q");
    for (int i = 0; i < kMutantCount; ++i) {
        writeBytes(path, mutate(original, random));
        platform::IniFile ini(path);
        for (const Field& f : fields)
            fnSetSetting(f.field, ini.readString("Preference", f.key, "default"));
        // A value longer than its field may be shortened, but it must never read back wider than
        // the field.
        for (const Field& f : fields)
            ASSERT_LE(fnGetSetting(f.field).size(), std::size_t(f.field.width)) << f.key;
        ASSERT_EQ(fnGetSetting(Setting::ProgramDir), "/program/folder/") << "copy " << i;
        ASSERT_EQ(fnGetSetting(Setting::Show_Time) + fnGetSetting(Setting::Automatic_FaceUp), "QQ")
            << "copy " << i;
    }
    fnResetSettingsRecord();
}
