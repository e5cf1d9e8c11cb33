#pragma once
// Fixed-width byte texts with 1-based positions. Every routine returns a new text and clamps
// positions and counts at the ends of its text instead of failing.

#include <string>
#include <vector>

using StringList = std::vector<std::string>;

// Characters pos..pos+count-1 (1-based), cut at the ends of text.
std::string copyText(const std::string& text, int pos, int count);
// text without characters pos..pos+count-1.
std::string deleteText(const std::string& text, int pos, int count);
// text with insert placed before character pos (pos past the end appends).
std::string insertText(const std::string& text, const std::string& insert, int pos);
// 1-based position of the first occurrence of what in text, 0 when absent.
int findText(const std::string& text, const std::string& what);
bool startsWith(const std::string& text, const std::string& prefix);
// The number that text spells (decimal, "$" or "0x" hex, with sign), else defaultValue.
int strToIntDef(const std::string& text, int defaultValue);

std::string fnSpliceString(const std::string& text, int pos, int count, const std::string& insert);
std::string fnRightString(const std::string& text, int n);
std::string fnRepeatChar(char c, int n);
std::string fnSpaceString(int n);
std::string fnReplaceChar(const std::string& c, const std::string& replacement,
                          const std::string& text);
std::string fnFitWidth(const std::string& text, int width);
std::string fnTrimRightSpaces(const std::string& text);
std::string fnTrimLeftSpaces(const std::string& text);
std::string fnFormatFixedWidth(int width, int decimals, double value);
std::string fnIntToDigits(int value, int width);
int fnMaxOf(int a, int b);
int fnIntPower(int base, int n);
