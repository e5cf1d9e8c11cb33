/*
 * Gives the engine its waits, section lookup and game text code, and passes dialog, file, display
 * and shell requests on to the platform layer. Both kinds of wait share one loop and differ only
 * in the step it runs. The text coding works on a copy, byte by byte, and encoding followed by
 * decoding restores the input.
 */
#include "engine/utilities.h"

#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/ticks.h"

namespace {

// Runs step at least once, even when ms is zero or negative, and again before each time check. A
// slow step can therefore stretch the wait beyond ms.
template <typename Step> void waitMs(int ms, Step step) {
    std::uint32_t start = platform::tickCount();
    for (;;) {
        step();
        // Unsigned subtraction stays right when the tick counter wraps past its 32-bit end during
        // the wait.
        std::uint32_t elapsed = platform::tickCount() - start;
        if (ms <= 0 || elapsed >= static_cast<std::uint32_t>(ms))
            return;
        // Gives up the processor between looks instead of spinning.
        platform::sleepMs(1);
    }
}

} // namespace

void fnDelayProcessing(int ms) {
    waitMs(ms, [] { platform::processEvents(); });
}

void fnBusyDelay(int ms) {
    waitMs(ms, [] {});
}

void fnBusyDelay2(int ms) {
    fnBusyDelay(ms);
}

void fnShowInfo(const std::string& message) {
    platform::messageBox({message, "", platform::MessageIcon::Information, platform::MbOk});
}

void fnMessageBeep(unsigned type) {
    platform::messageBeep(type);
}

bool fnMakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name) {
    return platform::makeTempFile(folder, prefix, name);
}

bool fnDirectoryExists(const std::string& folder) {
    return platform::directoryExists(folder);
}

void fnGetSectionLines(StringList& out, const StringList& lines, const std::string& header) {
    out.clear();
    bool inside = false;
    for (const std::string& line : lines) {
        // Tested before the general '[' check, since a header with its bracket would otherwise end
        // the section it opens. Sections that repeat the header are gathered into one list,
        // without their header lines.
        if (startsWith(line, header)) {
            inside = true;
            continue;
        }
        if (!line.empty() && line[0] == '[') {
            inside = false;
            continue;
        }
        if (inside)
            out.push_back(line);
    }
}

std::string fnDecodeGameText(const std::string& text) {
    std::string result = text;
    for (char& ch : result) {
        auto c = static_cast<unsigned char>(ch);
        // With both constants at 128, byte 200 decodes to 72 and byte 72 to 200.
        c = c >= kGameTextThreshold ? static_cast<unsigned char>(c - kGameTextShift)
                                    : static_cast<unsigned char>(c + kGameTextShift);
        ch = static_cast<char>(c);
    }
    return result;
}

std::string fnEncodeGameText(const std::string& text) {
    // The inverse of the decoding: a decoded byte d came from d + S when that lies at or above
    // the threshold, else from d - S (both modulo 256).
    std::string result = text;
    for (char& ch : result) {
        auto d = static_cast<unsigned char>(ch);
        auto up = static_cast<unsigned char>(d + kGameTextShift);
        auto c = up >= kGameTextThreshold ? up : static_cast<unsigned char>(d - kGameTextShift);
        ch = static_cast<char>(c);
    }
    return result;
}

int fnColorCountFor(int bitsPerPixel, int planes) {
    if (bitsPerPixel > 24)
        return 999999999;
    long long perPlane = 1LL << std::max(bitsPerPixel, 0);
    long long count = 1;
    for (int i = 0; i < planes; ++i) {
        // The cap is checked after each factor, so the product cannot overflow long long. One
        // plane of 8 bits gives 256, four planes of 1 bit give 16, and no planes give 1.
        count *= perPlane;
        if (count > 999999999)
            return 999999999;
    }
    return static_cast<int>(count);
}

int fnDisplayColorCount() {
    return fnColorCountFor(platform::displayBitsPerPixel(), platform::displayColorPlanes());
}

int fnShellOpen(const std::string& file, const std::string& parameters, const std::string& folder,
                int show) {
    (void)parameters;
    (void)folder;
    (void)show;
    return platform::shellOpen(file);
}
