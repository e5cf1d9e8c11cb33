#pragma once
// The statistics file's one-time upgrade, section reading of plain text files and the start
// counter.

#include "engine/text_utils.h"

#include <string>

bool fnUpgradeStatisticsFile();
bool fnReadSectionValues(const std::string& fileName, const std::string& section,
                         const StringList& keys, StringList& values, const StringList& defaults);
int fnGetStartCount();
