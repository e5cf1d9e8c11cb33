#pragma once
// The sound output: plays one wave file at a time on the audio device. It lives in a library of
// its own in the program folder, which the program loads, with the audio libraries behind it,
// on the first sound it plays; a player who never hears a sound never maps them. Every call
// runs on the program's sound thread.

#include <future>
#include <memory>
#include <string>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Replaces what plays with file, looped or once; started gets true once the sound plays,
    // false when it cannot (no audio device, a file the device refuses).
    virtual void start(const std::string& file, bool loop,
                       std::shared_ptr<std::promise<bool>> started) = 0;
    // Ends what plays; a start still waiting for its file gets false.
    virtual void halt() = 0;
};

// The library's file in the program folder, and the function in it that makes the output.
inline constexpr const char* kSoundLibraryFile = "quillbee_sound.so";
inline constexpr const char* kSoundOutputMaker = "quillbeeMakeSoundOutput";
using SoundOutputMaker = SoundOutput* (*)();

} // namespace platform
