/*
 * Routes three ways of playing through one helper that checks the switches and builds the path,
 * while the master switch sits in the settings record, which fnReadSoundSwitches fills from the
 * settings file.
 */
#include "view/sound_effects.h"

#include "engine/settings_record.h"

#include "platform/ini_file.h"
#include "platform/sound.h"

namespace {

bool soundsEnabled() {
    return isSettingOn(Setting::Sounds_Enabled);
}

void play(const std::string& name, bool on, platform::SoundMode mode) {
    if (on && soundsEnabled())
        platform::playSound(programDir() + "SOUNDS/" + name, mode);
}

} // namespace

void fnPlaySound(const std::string& name, bool on) {
    play(name, on, platform::SoundMode::Play);
}

void fnPlaySoundWait(const std::string& name, bool on) {
    play(name, on, platform::SoundMode::PlayAndWait);
}

void fnPlaySoundLoop(const std::string& name, bool on) {
    play(name, on, platform::SoundMode::Loop);
}

void fnStopSound() {
    if (soundsEnabled())
        platform::stopSound();
}

void fnLoadSoundSwitches() {
    // The argument is evaluated before the call, so the master switch is already in the record
    // when play checks it.
    fnPlaySound("Splash", fnReadSoundSwitches());
}

bool fnReadSoundSwitches() {
    const platform::IniFile settings(settingsFilePath());
    fnSetSetting(Setting::Sounds_Enabled, settings.readString("Preference", "Sounds_Enabled", "Y"));
    return settings.readString("Preference", "Sounds_Splash", "Y") == "Y";
}
