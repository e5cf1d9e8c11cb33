#pragma once
// The program's sounds: wave files in the sound folder, each played only when its own switch
// and the master switch Sounds_Enabled are both on.

#include <string>

// name is the file name in "SOUNDS/" as the event gives it, with or without ".wav".
void fnPlaySound(const std::string& name, bool on);
void fnPlaySoundWait(const std::string& name, bool on);
void fnPlaySoundLoop(const std::string& name, bool on);
void fnStopSound();
// At start-up, before the preferences: the master switch and the splash sound, both from the
// settings file.
void fnLoadSoundSwitches();
// The master switch from the settings file, into the settings record; whether the splash sound's
// own switch is on. fnLoadSoundSwitches is this and the splash sound.
bool fnReadSoundSwitches();
