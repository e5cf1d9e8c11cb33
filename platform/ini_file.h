#pragma once
// INI settings files: sections and keys matched without regard to case, values kept as bytes,
// every write rewrites the whole file through writeFileAtomically (files.h).
//
// Lines are "[Section]" and "key=value"; the value is everything after the first "=", blanks
// around it cut on reading as they are around the key ("Game = 11" reads as Game=11); any
// other line is kept as it stands when the file is rewritten. Keys before the first section
// belong to none. A written key replaces an existing one in place, a new key goes after the
// last key of its section, a new section at the end of the file. A write whose section or key
// would not read back the same ("=" in a key, "]" in a section) or whose value holds a line
// break is refused.

#include <string>
#include <vector>

namespace platform {

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }

    bool sectionExists(const std::string& section) const;
    bool valueExists(const std::string& section, const std::string& key) const;

    // A key that is present but empty reads as empty, not as the default.
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // Decimal, "$" hex and "0x" hex; anything else gives the default. Never throws.
    int readInteger(const std::string& section, const std::string& key, int defaultValue) const;
    // "0" is false, any other integer true, anything else the default. Written as "1" or "0".
    bool readBool(const std::string& section, const std::string& key, bool defaultValue) const;

    // Each write rereads the file, changes it and writes it back whole; false on failure.
    bool writeString(const std::string& section, const std::string& key, const std::string& value);
    bool writeInteger(const std::string& section, const std::string& key, int value);
    bool writeBool(const std::string& section, const std::string& key, bool value);
    bool eraseSection(const std::string& section);
    bool deleteKey(const std::string& section, const std::string& key);

    std::vector<std::string> readSection(const std::string& section) const;       // key names
    std::vector<std::string> readSectionValues(const std::string& section) const; // key=value
    std::vector<std::string> readSections() const;

private:
    std::string path_;
};

// Parses an integer as the old class library did: optional sign, decimal, "$" or "0x" hex,
// blanks around it not allowed; false when the text is not such a number or overflows.
// Hexadecimal may fill all 32 bits: "$FFFFFFFF" is -1.
bool parseInteger(const std::string& text, int& value);
int strToIntDef(const std::string& text, int defaultValue);

} // namespace platform
