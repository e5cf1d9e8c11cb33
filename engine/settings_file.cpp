/*
 * Reads and writes single values of the settings file, skips writes that would change nothing and
 * shows at most one error box until the report is reset. Both write routines end in the same
 * comparison and failure report, whose flag is shared by all SettingsFile objects.
 */
#include "engine/settings_file.h"

#include "engine/settings_record.h"

#include "platform/dialogs.h"

namespace {

bool reported = false;

// Passes the result through unchanged, so the caller still gets false for later failures that show
// no box.
bool reportFailure(bool written, const std::string& path) {
    if (!written && !reported) {
        // Set before the box opens, so another failure meanwhile opens no second one.
        reported = true;
        platform::messageBox(
            {"Unable to write to " + path, "Error", platform::MessageIcon::Error, platform::MbOk});
    }
    return written;
}

} // namespace

// The path is built from the settings record here, so the record must hold the file name
// beforehand.
SettingsFile::SettingsFile() : ini_(settingsFilePath()) {}

std::string SettingsFile::readString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    return ini_.readString(section, key, defaultValue);
}

int SettingsFile::readInteger(const std::string& section, const std::string& key,
                              int defaultValue) const {
    return ini_.readInteger(section, key, defaultValue);
}

bool SettingsFile::writeString(const std::string& section, const std::string& key,
                               const std::string& value) {
    // Every write replaces the file and waits for the disk; a value the file already holds
    // needs neither.
    if (ini_.valueExists(section, key) && ini_.readString(section, key, "") == value)
        return true;
    return reportFailure(ini_.writeString(section, key, value), ini_.path());
}

// The comparison is made on text: a stored "007" differs from 7 and is rewritten.
bool SettingsFile::writeInteger(const std::string& section, const std::string& key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool settingsWriteFailureReported() {
    return reported;
}

void resetSettingsWriteReport() {
    reported = false;
}
