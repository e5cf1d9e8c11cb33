/*
 * Cuts, joins, pads and formats strings by byte, so a UTF-8 character of several bytes takes
 * several positions. The position routines clamp a 1-based range before turning it into a 0-based
 * one, which keeps substr, erase and insert from throwing. Larger helpers build on smaller ones:
 * fnSpliceString takes both ends from copyText, and fnIntToDigits goes through fnFormatFixedWidth.
 */
#include "engine/text_utils.h"

#include "platform/ini_file.h"

#include <algorithm>
#include <cstdio>

std::string copyText(const std::string& text, int pos, int count) {
    if (count <= 0)
        return {};
    long long first = std::max(pos, 1);
    // Computed as long long because pos + count can exceed int when count is huge. A start below 1
    // uses up part of the count: copyText("ABCDE", -1, 4) has last = 2 and gives "AB".
    long long last = static_cast<long long>(pos) + count - 1;
    last = std::min<long long>(last, static_cast<long long>(text.size()));
    if (first > last)
        return {};
    return text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

std::string deleteText(const std::string& text, int pos, int count) {
    long long first = std::max(pos, 1);
    long long last = static_cast<long long>(pos) + count - 1;
    last = std::min<long long>(last, static_cast<long long>(text.size()));
    // An empty range must leave here: last - first + 1 could be negative, and as a size_t it would
    // erase to the end.
    if (count <= 0 || first > last)
        return text;
    std::string result = text;
    result.erase(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
    return result;
}

std::string insertText(const std::string& text, const std::string& insert, int pos) {
    size_t at = static_cast<size_t>(std::clamp<long long>(pos, 1, text.size() + 1) - 1);
    std::string result = text;
    result.insert(at, insert);
    return result;
}

int findText(const std::string& text, const std::string& what) {
    size_t at = text.find(what);
    // An empty what is found at position 1, even in an empty text.
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

int strToIntDef(const std::string& text, int defaultValue) {
    return platform::strToIntDef(text, defaultValue);
}

std::string fnSpliceString(const std::string& text, int pos, int count, const std::string& insert) {
    // A negative count removes nothing, so the call only inserts. For ("ABCDE", 2, 3, "xy") end is
    // 5, the head is "A", the tail is "E" and the result "AxyE".
    long long end = static_cast<long long>(pos) + std::max(count, 0);
    std::string tail =
        end <= static_cast<long long>(text.size())
            ? copyText(text, static_cast<int>(std::max(end, 1LL)), static_cast<int>(text.size()))
            : std::string();
    return copyText(text, 1, pos - 1) + insert + tail;
}

std::string fnRightString(const std::string& text, int n) {
    if (n <= 0)
        return {};
    if (static_cast<size_t>(n) < text.size())
        return text.substr(text.size() - static_cast<size_t>(n));
    return text;
}

std::string fnRepeatChar(char c, int n) {
    return n > 0 ? std::string(static_cast<size_t>(n), c) : "";
}

std::string fnSpaceString(int n) {
    return fnRepeatChar(' ', n);
}

std::string fnReplaceChar(const std::string& c, const std::string& replacement,
                          const std::string& text) {
    if (c.size() != 1)
        return text;
    std::string result;
    for (char ch : text) {
        // Inserted text is not scanned again, so replacement may itself contain the character.
        if (ch == c[0])
            result += replacement;
        else
            result += ch;
    }
    return result;
}

std::string fnFitWidth(const std::string& text, int width) {
    if (width <= 0)
        return {};
    size_t w = static_cast<size_t>(width);
    if (text.size() >= w)
        return text.substr(0, w);
    return text + std::string(w - text.size(), ' ');
}

std::string fnTrimRightSpaces(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string fnTrimLeftSpaces(const std::string& text) {
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string fnFormatFixedWidth(int width, int decimals, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*f", std::clamp(width, 0, 40),
                  std::clamp(decimals, 0, 20), value);
    // The padding blanks become zeros, which leaves a minus sign in the middle: -2.5 at width 6
    // with 1 decimal goes from "  -2.5" to "00-2.5".
    std::string text = fnReplaceChar(" ", "0", buffer);
    // A number too long for its field shows as asterisks, so 1234 at width 3 gives "***".
    if (width < 0 || text.size() > static_cast<size_t>(width))
        return fnRepeatChar('*', width);
    size_t minus = text.find('-');
    // Moves the sign to the front without changing the length: "00-2.5" becomes "-002.5".
    if (minus != std::string::npos)
        text = "-" + text.substr(0, minus) + text.substr(minus + 1);
    return text;
}

std::string fnIntToDigits(int value, int width) {
    return fnFormatFixedWidth(width, 0, value);
}

int fnMaxOf(int a, int b) {
    return a > b ? a : b;
}

int fnIntPower(int base, int n) {
    int result = 1;
    // An n of zero or less skips the loop and gives 1.
    for (int i = 0; i < n; ++i)
        result *= base;
    return result;
}
