#pragma once
// The sound events, synthesised: card snaps, flicks and shuffles from filtered noise, chimes
// and fanfares from decaying tones.

#include "tools/artwork.h"

#include <string>
#include <vector>

namespace tools {

// The event name as the program plays it ("Splash", "About.wav", ...).
struct SoundEvent {
    std::string name;
    std::vector<std::int16_t> samples;
};

// One synthesised sound per event, mono 16-bit at kSampleRate, with faded ends.
std::vector<SoundEvent> soundEvents();

} // namespace tools
