#include "engine/statistics_file.h"

#include "engine/settings_record.h"
#include "engine/utilities.h"

#include "platform/files.h"
#include "platform/ini_file.h"

#include <fstream>

namespace {

// Binary mode leaves line ends as stored, so a "\r" before the newline is removed here. A file
// that cannot be opened gives an empty list.
StringList readLines(const std::string& path) {
    StringList lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Old versions wrote "S" for two switches that are yes/no now.
void repairSwitches() {
    platform::IniFile ini(settingsFilePath());
    // The empty default means a missing key does not match and is not created.
    for (const char* key : {"Cards_Animate", "ConfirmQuit"})
        if (ini.readString("Preference", key, "") == "S")
            ini.writeString("Preference", key, "Y");
}

} // namespace

bool fnReadSectionValues(const std::string& fileName, const std::string& section,
                         const StringList& keys, StringList& values, const StringList& defaults) {
    // Defaults go in first, so values has one entry per key even when the file or section is
    // missing.
    values = defaults;
    values.resize(keys.size());
    std::vector<bool> found(keys.size(), false);
    size_t foundCount = 0;
    if (!platform::fileExists(fileName))
        return false;
    bool inside = false;
    for (const std::string& line : readLines(fileName)) {
        if (!inside) {
            inside = startsWith(line, "[" + section + "]");
            continue;
        }
        if (startsWith(line, "["))
            break;
        // Keys match as line prefixes and the first match in list order wins, so a key that begins
        // with another key must be listed before it.
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!startsWith(line, keys[k]))
                continue;
            size_t eq = line.find('=');
            values[k] = eq == std::string::npos ? std::string() : line.substr(eq + 1);
            // A repeated key replaces its value but counts once; true is returned only when all
            // keys were found.
            if (!found[k]) {
                found[k] = true;
                ++foundCount;
            }
            break;
        }
        if (foundCount == keys.size())
            return true;
    }
    return false;
}

bool fnUpgradeStatisticsFile() {
    const std::string path = programDir() + "DATA/STAT_SCR.DAT";
    if (!platform::fileExists(path))
        return false;

    StringList version;
    fnReadSectionValues(path, "Version", {"Version"}, version, {"0000"});
    bool result = false;
    if (version[0] < "0300") {
        std::string contents = "[Version]\nVersion=0300\n\n";
        for (const std::string& line : readLines(path)) {
            if (startsWith(line, "[Version]") || startsWith(line, "Version="))
                continue;
            // Score lines are widened to 89 characters; a longer line keeps all its data.
            if (startsWith(line, "0"))
                contents += (line.size() < 89 ? fnFitWidth(line, 89) : line) + " x";
            else
                contents += line;
            contents += "\n";
        }
        // Written as the settings file is: the old file is replaced whole or stays as it was and
        // keeps its permissions; a run killed meanwhile leaves at most the writer's one
        // temporary file, which the next write replaces.
        if (platform::writeFileAtomically(path, contents))
            result = true;
        else
            fnShowInfo("Error creating temp file.");
    }
    repairSwitches();
    return result;
}

int fnGetStartCount() {
    platform::IniFile ini(settingsFilePath());
    return ini.readInteger("Parameters", "Run_Exe", 0);
}
