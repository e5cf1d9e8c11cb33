/*
 * Treats an INI file as a list of text lines rather than a parsed tree, so comments, blank lines
 * and their order survive a write. Nothing is cached between calls: a query or change loads the
 * file into an IniText, parseLine classifies the lines one by one, and a change edits the list and
 * saves it whole. Key lookups and key edits share the walk in forEachKey, which tracks the current
 * section. Integers and booleans are stored as text and converted by parseInteger.
 */
#include "platform/ini_file.h"

#include "platform/files.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace platform {

namespace {

// The file as lines without their line ends, and the line end it uses.
struct IniText {
    // The position in this list is the line index that forEachKey hands to its visitor.
    std::vector<std::string> lines;
    // Stays a bare line feed for a missing or empty file, so that is what a newly created file
    // gets.
    std::string lineEnd = "\n";
};

// Other covers comments, blank lines and lines without a usable key: lookups pass over them, and a
// rewrite copies them unless their section is erased.
enum class LineKind { Section, Key, Other };

// Holds copies of the texts, so a visitor may overwrite the source line while it still uses the
// parsed one.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string name;  // section or key name, blanks around it cut
    std::string value; // everything after the first "=", blanks around it cut
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result points into the caller's characters and must not outlive them. Text of nothing but
// blanks gives an empty view.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Works on unsigned values, so bytes above 127 pass unchanged: "A" (65) becomes 97, but an
// accented letter in UTF-8 matches only its own case.
unsigned char lowerAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? u + 32 : u;
}

// A name as it compares: ASCII letters in lower case.
std::string nameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = static_cast<char>(lowerAscii(c));
    return key;
}

// Gives the same verdict as comparing two nameKey results, without building the lowered copies.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// The order of the tests decides: "[a=b]" is a section and ";a=1" a comment, though both hold a
// "=". Only the first "=" splits a key line, so " Game = a=b " gives the name "Game" and the value
// "a=b".
ParsedLine parseLine(const std::string& line) {
    ParsedLine parsed;
    const std::string_view trimmed = trimBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') {
        auto close = trimmed.find(']');
        // A header without "]" runs to the end of the line: for "[Main" close becomes 5 and
        // substr(1, 4) gives "Main". Text after a "]" is ignored.
        if (close == std::string_view::npos)
            close = trimmed.size();
        parsed.kind = LineKind::Section;
        parsed.name = trimBlanks(trimmed.substr(1, close - 1));
        return parsed;
    }
    if (!trimmed.empty() && trimmed.front() == ';')
        return parsed;
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return parsed;
    const std::string_view key = trimBlanks(std::string_view(line).substr(0, equals));
    // A line such as "=5" names no key and counts as Other.
    if (key.empty())
        return parsed;
    parsed.kind = LineKind::Key;
    parsed.name = key;
    parsed.value = trimBlanks(std::string_view(line).substr(equals + 1));
    return parsed;
}

// Reads the file; a missing file is an empty one. False only when it exists but cannot be read.
bool loadText(const std::string& path, IniText& text) {
    std::string contents;
    // An absent file counts as loaded with no lines, which lets a first write create it. One that
    // exists but cannot be read stops the writers, which would otherwise replace its contents with
    // only the new lines.
    if (!readFile(path, contents))
        return !fileExists(path);
    // A single CRLF anywhere makes every line end CRLF at the next save, so mixed line ends become
    // uniform.
    if (contents.find("\r\n") != std::string::npos)
        text.lineEnd = "\r\n";
    std::size_t start = 0;
    // A line end at the end of the file adds no empty line: "a", "b" with or without a final line
    // end both give two lines, since start then reaches or passes the size.
    while (start < contents.size()) {
        auto end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text.lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

// The last line gets a line end too, even if it had none when the file was read.
bool saveText(const std::string& path, const IniText& text) {
    std::string contents;
    for (const std::string& line : text.lines)
        contents += line + text.lineEnd;
    return writeFileAtomically(path, contents);
}

// Calls visit(lineIndex, parsed) for every key line in the sections named section.
template <typename Visit>
void forEachKey(const IniText& text, const std::string& section, Visit visit) {
    // No section is open before the first header, so leading keys are never visited. A header of
    // another name closes the section and a later one of the same name opens it again, so a
    // section split in two is walked as one.
    bool inSection = false;
    // The visitor returns false to end the walk. It may overwrite the line at its index but must
    // not add or remove lines, which would shift those still to come.
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const ParsedLine parsed = parseLine(text.lines[i]);
        if (parsed.kind == LineKind::Section)
            inSection = sameName(parsed.name, section);
        else if (inSection && parsed.kind == LineKind::Key)
            if (!visit(i, parsed))
                return;
    }
}

// The first match in file order wins, also across repeated sections. An unreadable file looks the
// same as a missing key; an empty value is still a value.
std::optional<std::string> findValue(const std::string& path, const std::string& section,
                                     const std::string& key) {
    IniText text;
    if (!loadText(path, text))
        return std::nullopt;
    std::optional<std::string> found;
    forEachKey(text, section, [&](std::size_t, const ParsedLine& parsed) {
        if (!sameName(parsed.name, key))
            return true;
        found = parsed.value;
        return false;
    });
    return found;
}

// A line break in a written text would turn into a separate line on the next load: the value "1",
// a line break and "[B]" would open a section B.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Names that would not read back as the same section or key are refused.
bool isWritableName(const std::string& section, const std::string& key) {
    // Each test mirrors a rule of parseLine: a leading "[" or ";" would make the key line a header
    // or a comment, the key "a=b" would read back as "a", and the section "A]B" as "A".
    const std::string_view trimmedKey = trimBlanks(key);
    const std::string_view trimmedSection = trimBlanks(section);
    return !trimmedKey.empty() && trimmedKey.front() != '[' && trimmedKey.front() != ';' &&
           key.find('=') == std::string::npos && !trimmedSection.empty() &&
           section.find(']') == std::string::npos && !hasLineBreak(section) && !hasLineBreak(key);
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

// Looks at the headers itself, because forEachKey reports only key lines and would miss a section
// without keys.
bool IniFile::sectionExists(const std::string& section) const {
    IniText text;
    if (!loadText(path_, text))
        return false;
    for (const std::string& line : text.lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Section && sameName(parsed.name, section))
            return true;
    }
    return false;
}

bool IniFile::valueExists(const std::string& section, const std::string& key) const {
    return findValue(path_, section, key).has_value();
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    return findValue(path_, section, key).value_or(defaultValue);
}

int IniFile::readInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
    const auto value = findValue(path_, section, key);
    return value ? strToIntDef(*value, defaultValue) : defaultValue;
}

bool IniFile::readBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
    // The default travels as 1 or 0, so a missing key or a text like "true" gives it back, while
    // "$0" is false and "-1" is true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const std::string& section, const std::string& key,
                          const std::string& value) {
    if (!isWritableName(section, key) || hasLineBreak(value))
        return false;
    IniText text;
    if (!loadText(path_, text))
        return false;
    const std::string newLine = std::string(trimBlanks(key)) + "=" + value;

    bool replaced = false;
    // Replaces only the first match, the one findValue reads; later duplicates stay as they are.
    forEachKey(text, section, [&](std::size_t index, const ParsedLine& parsed) {
        if (!sameName(parsed.name, key))
            return true;
        text.lines[index] = newLine;
        replaced = true;
        return false;
    });
    if (!replaced) {
        // After the last key of the first such section, or right after its header.
        std::optional<std::size_t> insertAt;
        bool inSection = false;
        // insertAt moves past the header and then past each key, and the next header ends the
        // search. With "[A]", "x=1", a blank line and "[B]" it goes 1, then 2, so the new key
        // lands before the blank line.
        for (std::size_t i = 0; i < text.lines.size(); ++i) {
            const ParsedLine parsed = parseLine(text.lines[i]);
            if (parsed.kind == LineKind::Section) {
                if (insertAt)
                    break;
                inSection = sameName(parsed.name, section);
                if (inSection)
                    insertAt = i + 1;
            } else if (inSection && parsed.kind == LineKind::Key) {
                insertAt = i + 1;
            }
        }
        if (insertAt) {
            text.lines.insert(text.lines.begin() + std::ptrdiff_t(*insertAt), newLine);
        } else {
            // Also the way a missing file gets its first two lines.
            text.lines.push_back("[" + std::string(trimBlanks(section)) + "]");
            text.lines.push_back(newLine);
        }
    }
    return saveText(path_, text);
}

bool IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeBool(const std::string& section, const std::string& key, bool value) {
    return writeString(section, key, value ? "1" : "0");
}

// Drops every section of that name, each from its header up to the next header of another name,
// including the comments and blank lines in between.
bool IniFile::eraseSection(const std::string& section) {
    IniText text;
    if (!loadText(path_, text))
        return false;
    std::vector<std::string> kept;
    bool inSection = false;
    for (std::string& line : text.lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Section)
            inSection = sameName(parsed.name, section);
        if (!inSection)
            kept.push_back(std::move(line));
    }
    // Nothing was dropped, so the file is not rewritten and the call still succeeds. The lines
    // have been moved out by now; only their count is used.
    if (kept.size() == text.lines.size())
        return true;
    text.lines = std::move(kept);
    return saveText(path_, text);
}

bool IniFile::deleteKey(const std::string& section, const std::string& key) {
    IniText text;
    if (!loadText(path_, text))
        return false;
    // Lines are marked during the walk and removed after it, so the indexes from forEachKey stay
    // valid.
    std::vector<bool> doomed(text.lines.size(), false);
    bool any = false;
    forEachKey(text, section, [&](std::size_t index, const ParsedLine& parsed) {
        // Goes on after the first match: a duplicate left behind would become the value that
        // findValue returns.
        if (sameName(parsed.name, key))
            doomed[index] = any = true;
        return true;
    });
    if (!any)
        return true;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < text.lines.size(); ++i)
        if (!doomed[i])
            kept.push_back(std::move(text.lines[i]));
    text.lines = std::move(kept);
    return saveText(path_, text);
}

std::vector<std::string> IniFile::readSection(const std::string& section) const {
    std::vector<std::string> keys;
    IniText text;
    if (!loadText(path_, text))
        return keys;
    std::unordered_set<std::string> seen;
    forEachKey(text, section, [&](std::size_t, const ParsedLine& parsed) {
        // A repeated key is listed once, at the place and in the spelling of its first appearance.
        if (seen.insert(nameKey(parsed.name)).second)
            keys.push_back(parsed.name);
        return true;
    });
    return keys;
}

// Unlike readSection, this lists repeated keys each time they occur.
std::vector<std::string> IniFile::readSectionValues(const std::string& section) const {
    std::vector<std::string> pairs;
    IniText text;
    if (!loadText(path_, text))
        return pairs;
    forEachKey(text, section, [&](std::size_t, const ParsedLine& parsed) {
        pairs.push_back(parsed.name + "=" + parsed.value);
        return true;
    });
    return pairs;
}

std::vector<std::string> IniFile::readSections() const {
    std::vector<std::string> sections;
    IniText text;
    if (!loadText(path_, text))
        return sections;
    std::unordered_set<std::string> seen;
    for (const std::string& line : text.lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Section && seen.insert(nameKey(parsed.name)).second)
            sections.push_back(parsed.name);
    }
    return sections;
}

// Leaves value untouched unless the whole text is a valid number.
bool parseInteger(const std::string& text, int& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    unsigned base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    // Empty text, a lone sign, "$" and "0x" all end here, having no digits.
    if (pos >= text.size())
        return false;
    // Hexadecimal may fill all 32 bits ("$FFFFFFFF" is -1); decimal must fit a signed value.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (base == 16 && lowerAscii(c) >= 'a' && lowerAscii(c) <= 'f')
            digit = unsigned(lowerAscii(c) - 'a' + 10);
        else
            return false;
        // Checking after each digit keeps magnitude at or below 0xFFFFFFFF before the next
        // multiplication, so 64 bits cannot overflow however long the text is.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    // Negation is done in unsigned arithmetic and the low 32 bits are kept: "-2147483648" gives
    // 0x80000000, the smallest int, and "-$1" gives 0xFFFFFFFF, which is -1.
    const auto bits = static_cast<std::uint32_t>(negative ? (~magnitude + 1) : magnitude);
    value = static_cast<std::int32_t>(bits);
    return true;
}

int strToIntDef(const std::string& text, int defaultValue) {
    // Has no value until parseInteger succeeds, and is read only then.
    int value;
    return parseInteger(text, value) ? value : defaultValue;
}

} // namespace platform
