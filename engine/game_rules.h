#pragma once
// The rule values of the current game, indexed by parameter number, and the game data file
// "GAMES.DAT" they are read from.

#include "engine/text_utils.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kGameRuleCount = 370;
extern std::array<std::int16_t, kGameRuleCount> GameRules;

// The per-pile values that the deal rewrites: 0-27 copy GameRules[109..136] (tableau base
// values), 28-43 copy GameRules[45..60] (foundation base values).
inline constexpr int kPileRulesBackupCount = 44;
extern std::array<std::int16_t, kPileRulesBackupCount> PileRulesBackup;

// Pile counts of the current game, clamped to what the pile lists hold.
int tableauCount();    // GameRules[281], 0..28
int reserveCount();    // GameRules[282], 0..8
int foundationCount(); // GameRules[280], 0..16

// GameRules[index] for a computed index; 0 outside the table. Writes outside are ignored.
std::int16_t ruleValue(int index);
void setRuleValue(int index, int value);

// Loads the current game's column (settings field Game) into GameRules, then saves the
// per-pile values. False, with GameRules left all 0, when the game is not in the game list;
// False also when the file is damaged (a box says where; the values before the bad line stay).
bool fnLoadGameRules();
// False: saves the per-pile values into PileRulesBackup; True: puts them back.
void fnSaveRestorePileRules(bool restore);
// For each k with rows[k] of 1 or more, the value of line rows[k] of [Sect2] in the column of
// game; -99 for every other output, for a game not in the list and for a line that does not
// exist or does not read.
using GameRuleRows = std::array<int, 9>;
GameRuleRows fnReadGameRuleValues(int game, const GameRuleRows& rows);
// Returns when the file exists; otherwise shows the error box and ends the program.
void fnRequireFile(const std::string& path);

// The full path of the game data file beside the program.
std::string gameDataFilePath();
// Reads a text file into lines (line breaks CR LF, LF or CR); false when it cannot be read.
bool readTextLines(const std::string& path, StringList& lines);
// The decoded [Sect1] lines whose edition code (character 8) is "4", in file order.
void readGameList(const StringList& fileLines, StringList& gameList);
// The value field of column c of a [Sect2] line: decoded, trailing blanks cut, read as a
// decimal integer and cut to its low 16 bits; false when it does not read as an integer.
bool readRuleField(const std::string& line, int column, std::int16_t& value);
