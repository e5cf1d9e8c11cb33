#pragma once
// Waits, message boxes, files, the game data text code, the display and the shell.

#include "engine/text_utils.h"

#include <string>

// Waits ms milliseconds on the tick counter, letting pending events run before every look.
void fnDelayProcessing(int ms);
// The same waits without processing events: nothing can interrupt the caller meanwhile.
void fnBusyDelay(int ms);
void fnBusyDelay2(int ms);

void fnShowInfo(const std::string& message);
void fnMessageBeep(unsigned type);

bool fnMakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name);
bool fnDirectoryExists(const std::string& folder);

// The lines of every section that starts with header (exact, brackets included), in file order.
void fnGetSectionLines(StringList& out, const StringList& lines, const std::string& header);

// The game data file stores every byte shifted by kGameTextShift around kGameTextThreshold.
inline constexpr unsigned char kGameTextShift = 128;
inline constexpr unsigned char kGameTextThreshold = 128;
std::string fnDecodeGameText(const std::string& text);
std::string fnEncodeGameText(const std::string& text);

// Colours the screen shows: 999999999 above 24 bits per pixel.
int fnDisplayColorCount();
// The same count for a given depth.
int fnColorCountFor(int bitsPerPixel, int planes);

// Opens a web or mail address with the desktop's default program; above 32 means success.
int fnShellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                int show);
