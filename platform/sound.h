#pragma once
// Wave sounds on one voice: every call replaces what plays. A missing or unreadable file, or a
// machine without audio output, plays nothing and reports nothing.

#include <functional>
#include <string>

namespace platform {

enum class SoundMode {
    Play,        // starts the sound and returns at once
    PlayAndWait, // returns when the sound has ended, processing no events meanwhile
    Loop,        // repeats the sound until the next call
    Stop,        // ends what plays (recorded calls only; see stopSound)
};

void playSound(const std::string& path, SoundMode mode);
void stopSound();

// The file a sound path names, found without regard to case; a name without an extension also
// matches that name + ".wav". Empty when there is none.
std::string findSoundFile(const std::string& path);

// The longest sound that plays; a longer one counts as damaged.
inline constexpr int kMaxSoundMs = 60000;

// The length in milliseconds of the PCM wave file held in contents, from the data it really
// holds; -1 when it is not such a file, when its byte rate disagrees with its sample rate and
// block size, or when it lasts longer than kMaxSoundMs. Such a file plays nothing.
int waveDurationMs(const std::string& contents);

// Test seam: while a recorder is set, every call is handed to it (the path as given, the mode)
// and nothing plays. An empty function restores playing.
struct SoundCall {
    std::string path;
    SoundMode mode;
    bool operator==(const SoundCall&) const = default;
};
void setSoundRecorder(std::function<void(const SoundCall&)> recorder);

} // namespace platform
