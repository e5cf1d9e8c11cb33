/*
 * Reads the embedded text resource on the first lookup, parses it into a map from number to text,
 * and answers later lookups from that map.
 */
#include "platform/string_table.h"

#include <QFile>

#include <map>

namespace platform {

namespace {

// Lines "number "text"": the text runs from the first to the last double quote. Lines that
// are blank, comments or not of that form are skipped.
std::map<int, std::string> parseTable(const std::string& contents) {
    std::map<int, std::string> table;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        // With a single quote on the line, find and rfind meet at the same place, so there is no
        // text to take.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close == open)
            continue;
        int id = 0;
        bool digits = false;
        size_t i = 0;
        // The limit stops the loop before id can overflow: at most 99999999 * 10 + 9 = 999999999
        // is reached. Digits left over then fail the test below, so the line is skipped.
        for (; i < open && line[i] >= '0' && line[i] <= '9' && id < 100000000; ++i) {
            id = id * 10 + (line[i] - '0');
            digits = true;
        }
        if (digits && line.find_first_not_of(' ', i) == open)
            table[id] = line.substr(open + 1, close - open - 1);
    }
    return table;
}

const std::map<int, std::string>& stringTable() {
    // Built once; if the resource cannot be opened, the empty map stays and every lookup gives an
    // empty text.
    static const std::map<int, std::string> table = [] {
        QFile file(QStringLiteral(":/program_strings/strings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return std::map<int, std::string>{};
        return parseTable(file.readAll().toStdString());
    }();
    return table;
}

} // namespace

std::string loadString(int id) {
    const auto& table = stringTable();
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second;
}

} // namespace platform
