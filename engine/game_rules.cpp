/*
 * Reads the rule column of the chosen game out of the data file and keeps it in GameRules, where
 * the count and lookup functions find their answers. A load goes from the Game setting to a
 * position in the game list, and that position picks one value field on each [Sect2] line. Every
 * load ends by copying the per-pile values to PileRulesBackup, so that they can be put back later.
 * MainGame and its list must exist before a load, or no column is found and the rules stay 0.
 */
#include "engine/game_rules.h"

#include "engine/main_game.h"
#include "engine/settings_record.h"
#include "engine/utilities.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_exit.h"

#include <algorithm>

std::array<std::int16_t, kGameRuleCount> GameRules{};
std::array<std::int16_t, kPileRulesBackupCount> PileRulesBackup{};

namespace {

inline constexpr int kFieldStart = 17; // column c's value field starts at 17 + 11c
inline constexpr int kFieldStep = 11;
inline constexpr int kFieldWidth = 10;

// A decimal number with blanks around it, as the data file writes it.
bool readNumber(const std::string& text, int& value) {
    return platform::parseInteger(fnTrimLeftSpaces(fnTrimRightSpaces(text)), value);
}

void showDamagedFile(const std::string& path, int lineNumber) {
    platform::messageBox({"The game data file is damaged:\n" + path + "\nLine " +
                              std::to_string(lineNumber) +
                              " of section [Sect2] does not hold the numbers it should.",
                          "Error", platform::MessageIcon::Error, platform::MbOk});
}

// The [Sect2] lines of the game data file; false when the file cannot be read.
bool readRuleSection(StringList& section) {
    StringList lines;
    if (!readTextLines(gameDataFilePath(), lines))
        return false;
    fnGetSectionLines(section, lines, "[Sect2]");
    return true;
}

} // namespace

int tableauCount() {
    // A stored 30 counts as 28 and a negative value as 0, so a loop over this count keeps to the
    // 28 tableau piles.
    return std::clamp<int>(GameRules[281], 0, 28);
}
int reserveCount() {
    return std::clamp<int>(GameRules[282], 0, 8);
}
int foundationCount() {
    return std::clamp<int>(GameRules[280], 0, 16);
}

std::int16_t ruleValue(int index) {
    return index >= 0 && index < kGameRuleCount ? GameRules[static_cast<size_t>(index)] : 0;
}

void setRuleValue(int index, int value) {
    // The value is narrowed to 16 bits on the way in, so 40000 is kept as -25536.
    if (index >= 0 && index < kGameRuleCount)
        GameRules[static_cast<size_t>(index)] = static_cast<std::int16_t>(value);
}

std::string gameDataFilePath() {
    return programDir() + "GAMES.DAT";
}

bool readTextLines(const std::string& path, StringList& lines) {
    lines.clear();
    std::string contents;
    if (!platform::readFile(path, contents))
        return false;
    std::string line;
    // CR LF counts as one break because the LF is skipped along with its CR. An empty line between
    // two breaks is kept, while a break at the very end adds no further line.
    for (size_t i = 0; i < contents.size(); ++i) {
        char c = contents[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return true;
}

void readGameList(const StringList& fileLines, StringList& gameList) {
    gameList.clear();
    StringList section;
    fnGetSectionLines(section, fileLines, "[Sect1]");
    for (const std::string& line : section) {
        std::string decoded = fnDecodeGameText(line);
        if (copyText(decoded, 8, 1) == "4")
            gameList.push_back(decoded);
    }
}

bool readRuleField(const std::string& line, int column, std::int16_t& value) {
    if (column < 0)
        return false;
    // Column 0 covers characters 17 to 26 and column 2 starts at 17 + 22 = 39. The sum is made in
    // long long so that a huge column cannot overflow before the length test.
    long long start = kFieldStart + static_cast<long long>(kFieldStep) * column;
    if (start > static_cast<long long>(line.size()))
        return false;
    std::string field = fnDecodeGameText(copyText(line, static_cast<int>(start), kFieldWidth));
    int number = 0;
    if (!readNumber(field, number))
        return false;
    // The low 16 bits are taken as a signed value: 65535 becomes -1 and 70000 becomes 4464.
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(number & 0xFFFF));
    return true;
}

bool fnLoadGameRules() {
    // Cleared first, so that an unknown game or a column cut short keeps nothing of the game
    // loaded before.
    GameRules.fill(0);
    int game = strToIntDef(fnTrimLeftSpaces(fnGetSetting(Setting::Game)), -1);
    // The position in the game list is used as the column number, so the list must have the order
    // of the value fields. A setting that is no number gives -1, which finds no column.
    int column = MainGame ? MainGame->FindGameIndex(game) : -1;
    bool loaded = column >= 0;
    if (loaded) {
        // A missing file ends the program here. A file that exists but cannot be read leaves the
        // section empty and the result False, without a box.
        fnRequireFile(gameDataFilePath());
        StringList section;
        loaded = readRuleSection(section);
        int lineNumber = 0;
        for (const std::string& line : section) {
            // Blank lines are counted too, so the number in the error box is the true place within
            // the section.
            ++lineNumber;
            if (fnTrimRightSpaces(line).empty())
                continue;
            int index = 0;
            std::int16_t value = 0;
            if (!readNumber(copyText(line, 1, 4), index) || !readRuleField(line, column, value)) {
                // The values read so far stay; the rest of the column is not trusted.
                showDamagedFile(gameDataFilePath(), lineNumber);
                loaded = false;
                break;
            }
            // A parameter number outside the table is passed over without ending the load,
            // although its field had to read as a number.
            if (index >= 0 && index < kGameRuleCount)
                GameRules[static_cast<size_t>(index)] = value;
        }
    }
    // Done after a failed load as well, so the backup always matches the GameRules just filled.
    fnSaveRestorePileRules(false);
    return loaded;
}

void fnSaveRestorePileRules(bool restore) {
    for (int i = 0; i < 28; ++i) {
        if (restore)
            GameRules[static_cast<size_t>(109 + i)] = PileRulesBackup[static_cast<size_t>(i)];
        else
            PileRulesBackup[static_cast<size_t>(i)] = GameRules[static_cast<size_t>(109 + i)];
    }
    // These 16 values follow the 28 tableau ones in the backup: i = 15 pairs GameRules[60] with
    // PileRulesBackup[43].
    for (int i = 0; i < 16; ++i) {
        if (restore)
            GameRules[static_cast<size_t>(45 + i)] = PileRulesBackup[static_cast<size_t>(28 + i)];
        else
            PileRulesBackup[static_cast<size_t>(28 + i)] = GameRules[static_cast<size_t>(45 + i)];
    }
}

GameRuleRows fnReadGameRuleValues(int game, const GameRuleRows& rows) {
    GameRuleRows values;
    // Outputs that are skipped below keep this value, so a caller cannot tell a stored -99 from a
    // missing one.
    values.fill(-99);
    StringList section;
    if (!readRuleSection(section))
        return values;
    int column = MainGame ? MainGame->FindGameIndex(game) : -1;
    if (column < 0)
        return values;
    for (size_t k = 0; k < rows.size(); ++k) {
        // Rows count the section's lines from 1, blank ones included, and ignore the parameter
        // number written on the line.
        int row = rows[k];
        if (row < 1 || row > static_cast<int>(section.size()))
            continue;
        std::int16_t value = 0;
        if (readRuleField(section[static_cast<size_t>(row - 1)], column, value))
            values[k] = value;
    }
    return values;
}

void fnRequireFile(const std::string& path) {
    if (platform::fileExists(path))
        return;
    platform::messageBox({"Cannot find file:\n" + path +
                              "\nCopy the file into the directory that above is specified\n"
                              "or reinstall the program.",
                          "Error", platform::MessageIcon::Error, platform::MbOk});
    platform::exitProgram(1);
}
