#include "engine/settings_record.h"

#include "engine/text_utils.h"

#include "platform/files.h"

#include <array>

namespace {

inline constexpr int kTextLength = 250;

// Positions 1-249, 251-499 and 501-999 map onto three texts; 250, 500 and 1000 and up lie
// outside the record.
std::array<std::string, 3> record = {std::string(kTextLength, ' '), std::string(kTextLength, ' '),
                                     std::string(kTextLength, ' ')};

std::string* textFor(int pos, int& index) {
    if (pos >= 1 && pos <= 249) {
        index = pos;
        return &record[0];
    }
    if (pos >= 251 && pos <= 499) {
        index = pos - 250;
        return &record[1];
    }
    if (pos >= 501 && pos <= 999) {
        index = pos - 500;
        return &record[2];
    }
    return nullptr;
}

} // namespace

std::string fnGetSetting(int pos, int width) {
    int index = 0;
    std::string* text = textFor(pos, index);
    if (!text)
        return {};
    return fnTrimRightSpaces(copyText(*text, index, width));
}

void fnSetSetting(int pos, int width, const std::string& value) {
    int index = 0;
    std::string* text = textFor(pos, index);
    if (!text || width <= 0)
        return;
    // A field never reaches past the end of its text, so the record keeps its length.
    int fitted = std::min(width, kTextLength - index + 1);
    *text = fnSpliceString(*text, index, fitted, fnFitWidth(fnTrimLeftSpaces(value), fitted));
}

void fnResetSettingsRecord() {
    for (std::string& text : record)
        text.assign(kTextLength, ' ');
}

void fnClearSpareSettingFields() {
    fnSetSetting(Setting::Spare1, "0000");
    fnSetSetting(Setting::Spare2, "0000");
}

// Files are found from the full folder: the record's field holds at most 200 characters.
std::string programDir() {
    return platform::programDir();
}

std::string settingsFilePath() {
    return programDir() + fnGetSetting(Setting::SettingsFileName);
}
