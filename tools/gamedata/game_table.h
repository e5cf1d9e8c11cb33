#pragma once
// The readable game data table (resources/games_table.txt) and the game data file GAMES.DAT
// made from it.
//
// The table has two sections. [Games] lists one game per line: category (three digits), game
// number, edition code (one character, "4" for a game of this edition), new flag (one
// character) and the name (the rest of the line, at most 50 characters). [Rules] has one line
// per rule parameter: its number (1..369) or a range "a..b" of numbers that share the values,
// a short name, then one value per game in the order of [Games]. Parameters not listed, values
// left out at the end of a line and values written "." are 0. "#" starts a comment.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gamedata {

inline constexpr int kParameterCount = 370;

struct Game {
    std::string category; // three digits
    std::string number;   // three digits
    char edition = ' ';
    char isNew = '0';
    std::string name;
    std::array<std::int16_t, kParameterCount> values{};
};

struct Table {
    std::vector<Game> games;
    std::array<std::string, kParameterCount> names; // short names of the listed parameters
};

// Parses the table text; false with a message naming the line when it is not well formed.
bool parseTable(const std::string& text, Table& table, std::string& error);

// The game data file for the table: [Sect1] with one scrambled line per game, [Sect2] with the
// lines of parameters 1..369 and one value column per game of edition "4". False with a
// message when a scrambled byte would break a line or start one with "[".
bool buildGameDataFile(const Table& table, std::string& contents, std::string& error);

} // namespace gamedata
