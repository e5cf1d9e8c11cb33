#pragma once
// The settings file "DATA/CFG.DAT" beside the program. Every routine that touches it opens one
// of these for its own reads and writes. A write that the file system refuses (a read-only
// file, a folder that cannot hold it, a full disk) is reported once per run, in one box that
// names the file, and the caller goes on as if it had been written: losing a preference never
// stops the program.

#include "platform/ini_file.h"

#include <string>

class SettingsFile {
public:
    SettingsFile();

    const std::string& path() const { return ini_.path(); }

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    int readInteger(const std::string& section, const std::string& key, int defaultValue) const;

    // False when the write failed (already reported). A value the file holds already is not
    // written again.
    bool writeString(const std::string& section, const std::string& key, const std::string& value);
    bool writeInteger(const std::string& section, const std::string& key, int value);

private:
    platform::IniFile ini_;
};

// Whether a failed write was reported in this run; tests reset it.
bool settingsWriteFailureReported();
void resetSettingsWriteReport();
