/*
 * Reads a text table of games and their rule values, and writes it out as a data file of two
 * sections with scrambled text. Parsing strips remarks and blank lines, then hands each line to
 * the reader of its section, which adds to the same table. Rule values are matched to games by
 * position, so the games have to be listed before the rule lines that give them values. The writer
 * takes the filled table and checks the lines it builds. On failure both directions return false
 * and leave a message in the error string.
 */
#include "tools/gamedata/game_table.h"

#include "engine/text_utils.h"
#include "engine/utilities.h"

#include "platform/ini_file.h"

#include <set>
#include <sstream>

namespace gamedata {

namespace {

StringList splitWords(const std::string& text) {
    StringList words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The text after the first count words of line, without blanks around it.
std::string restAfterWords(const std::string& line, int count) {
    // Walks over the words instead of joining split ones, so that repeated blanks inside a game
    // name survive. A count of 0 merely trims the line, and a line that ends with the last counted
    // word gives an empty string.
    size_t pos = 0;
    for (int n = 0; n < count; ++n) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return {};
    }
    std::string rest = line.substr(pos);
    size_t first = rest.find_first_not_of(" \t");
    size_t last = rest.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
}

bool parseGame(const std::string& line, Game& game, std::string& error) {
    StringList words = splitWords(line);
    // Five words at least also means that the name cannot be empty.
    if (words.size() < 5) {
        error = "a game needs category, number, edition, new flag and name";
        return false;
    }
    if (words[0].size() != 3 || !allDigits(words[0])) {
        error = "the category is three digits";
        return false;
    }
    if (words[1].size() > 3 || !allDigits(words[1])) {
        error = "the game number is one to three digits";
        return false;
    }
    if (words[2].size() != 1 || words[3].size() != 1) {
        error = "the edition code and the new flag are one character each";
        return false;
    }
    game.category = words[0];
    game.number = fnIntToDigits(std::stoi(words[1]), 3);
    game.edition = words[2][0];
    game.isNew = words[3][0];
    game.name = restAfterWords(line, 4);
    // The data file gives the name a field of 50, so a longer one is refused here.
    if (game.name.size() > 50) {
        error = "the game name is longer than 50 characters";
        return false;
    }
    return true;
}

bool parseNumbers(const std::string& word, int& first, int& last) {
    size_t dots = word.find("..");
    std::string from = dots == std::string::npos ? word : word.substr(0, dots);
    std::string to = dots == std::string::npos ? word : word.substr(dots + 2);
    // A single number is a range of one: "7" gives 7 and 7, "7..9" gives 7 and 9, and "9..7" is
    // refused below. Three digits at most keep std::stoi from overflowing.
    if (!allDigits(from) || !allDigits(to) || from.size() > 3 || to.size() > 3)
        return false;
    first = std::stoi(from);
    last = std::stoi(to);
    return first >= 1 && last < kParameterCount && first <= last;
}

bool parseRule(const std::string& line, Table& table, std::set<int>& listed, std::string& error) {
    StringList words = splitWords(line);
    int first = 0, last = 0;
    if (words.size() < 2 || !parseNumbers(words[0], first, last)) {
        error = "a rule line starts with a parameter number 1..369 (or a range a..b) and a name";
        return false;
    }
    // The count is of games read so far. Fewer values than games are accepted, and the games left
    // over keep what they had.
    if (words.size() - 2 > table.games.size()) {
        error = "more values than games";
        return false;
    }
    for (int n = first; n <= last; ++n) {
        // The set lasts for the whole table, so overlapping ranges clash too: 12 after 10..12 is
        // an error.
        if (!listed.insert(n).second) {
            error = "parameter " + std::to_string(n) + " is listed twice";
            return false;
        }
        table.names[static_cast<size_t>(n)] = words[1];
    }
    for (size_t g = 0; g + 2 < words.size(); ++g) {
        const std::string& word = words[g + 2];
        int value = 0;
        // A dot stands for 0 and still fills its column: after two games, "10..11 name 5 ." stores
        // 5 for the first and 0 for the second, in both parameters. The range check makes the
        // narrowing cast below lossless.
        if (word != "." &&
            (!platform::parseInteger(word, value) || value < -32768 || value > 32767 ||
             word[0] == '$' || word.find('x') != std::string::npos)) {
            error = "\"" + word + "\" is not a decimal value of 16 bits";
            return false;
        }
        for (int n = first; n <= last; ++n)
            table.games[g].values[static_cast<size_t>(n)] = static_cast<std::int16_t>(value);
    }
    return true;
}

// A scrambled line must stay one line of the file and must not look like a section header.
bool checkLine(const std::string& line, const std::string& what, std::string& error) {
    if (line.find_first_of("\r\n") != std::string::npos) {
        error = what + ": a scrambled byte would be a line break";
        return false;
    }
    if (!line.empty() && line[0] == '[') {
        error = what + ": the scrambled line would start with \"[\"";
        return false;
    }
    return true;
}

bool encodeChecked(const std::string& text, std::string& encoded, const std::string& what,
                   std::string& error) {
    // Decoding at once proves that the text can be read back, before it goes into the file.
    encoded = fnEncodeGameText(text);
    if (fnDecodeGameText(encoded) != text) {
        error = what + ": the text does not survive the scrambling";
        return false;
    }
    return true;
}

} // namespace

bool parseTable(const std::string& text, Table& table, std::string& error) {
    // Old contents are dropped first; after a failure the table holds whatever was read before the
    // bad line.
    table = Table{};
    std::istringstream in(text);
    std::string section;
    std::set<int> listed;
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNumber;
        // The cut is made at the first # wherever it stands, so a game name cannot contain one.
        std::string line = raw.substr(0, raw.find('#'));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::string message;
        bool ok = true;
        std::string trimmed = restAfterWords(" " + line, 0);
        if (trimmed[0] == '[') {
            // A section may be opened again later, since its lines simply add to the table.
            section = trimmed;
            if (section != "[Games]" && section != "[Rules]") {
                message = "unknown section " + section;
                ok = false;
            }
        } else if (section == "[Games]") {
            Game game;
            ok = parseGame(line, game, message);
            if (ok)
                table.games.push_back(game);
        } else if (section == "[Rules]") {
            ok = parseRule(line, table, listed, message);
        } else {
            message = "a line outside [Games] and [Rules]";
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(lineNumber) + ": " + message;
            return false;
        }
    }
    if (table.games.empty()) {
        error = "the table lists no game";
        return false;
    }
    return true;
}

bool buildGameDataFile(const Table& table, std::string& contents, std::string& error) {
    contents = "[Sect1]\n";
    // These pointers stay valid because the table is const and its list of games does not change
    // here.
    std::vector<const Game*> columns;
    for (const Game& game : table.games) {
        std::string line = game.category + " " + game.number + game.edition + " " + game.isNew +
                           fnFitWidth(game.name, 50);
        std::string encoded;
        std::string what = "game " + game.number;
        if (!encodeChecked(line, encoded, what, error) || !checkLine(encoded, what, error))
            return false;
        contents += encoded + "\n";
        // Every game gets a line in the first section, but just those of edition 4 get a value
        // column in the second. With editions 4, 1, 4 the columns are the first and third game, in
        // that order.
        if (game.edition == '4')
            columns.push_back(&game);
    }
    contents += "[Sect2]\n";
    // Parameters the table never listed are written too, so the line count does not depend on the
    // rules given. Number and name stay plain; the values alone are scrambled, one by one.
    for (int n = 1; n < kParameterCount; ++n) {
        std::string line =
            fnIntToDigits(n, 4) + " " + fnFitWidth(table.names[static_cast<size_t>(n)], 11);
        std::string what = "parameter " + std::to_string(n);
        if (!checkLine(line, what, error))
            return false;
        for (const Game* game : columns) {
            std::string field;
            if (!encodeChecked(fnFitWidth(std::to_string(game->values[static_cast<size_t>(n)]), 10),
                               field, what, error))
                return false;
            line += field + " ";
        }
        // The check is repeated because the scrambled fields may have brought in a line break.
        if (!checkLine(line, what, error))
            return false;
        contents += line + "\n";
    }
    return true;
}

} // namespace gamedata
