/*
 * Checks which calls the sound routines send to the platform and when the settings hold them back.
 * A recorder installed before each test collects the calls in order; a test sets its switches,
 * runs the routines and compares the list. The last test starts from a new settings file for each
 * case.
 */
#include "view/sound_effects.h"

#include "engine/settings_record.h"

#include "platform/ini_file.h"
#include "platform/sound.h"

#include "view_fixture.h"

using platform::SoundCall;
using platform::SoundMode;

namespace {

class SoundEffects : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The recorder holds this fixture's address, so TearDown removes it before the fixture
        // goes away.
        platform::setSoundRecorder([this](const SoundCall& call) { calls.push_back(call); });
    }
    void TearDown() override {
        platform::setSoundRecorder(nullptr);
        ViewFixture::TearDown();
    }

    void playEveryKind() {
        fnPlaySound("About.wav", true);
        fnPlaySoundWait("New", true);
        fnPlaySoundLoop("Shuffle", true);
        fnStopSound();
    }
    std::string sound(const std::string& name) { return folder + "SOUNDS/" + name; }

    std::vector<SoundCall> calls;
};

} // namespace

TEST_F(SoundEffects, EachRoutinePlaysItsWayOnlyUnderAnExactYes) {
    fnSetSetting(Setting::Sounds_Enabled, "Y");
    playEveryKind();
    const std::vector<SoundCall> expected{{sound("About.wav"), SoundMode::Play},
                                          {sound("New"), SoundMode::PlayAndWait},
                                          {sound("Shuffle"), SoundMode::Loop},
                                          {"", SoundMode::Stop}};
    EXPECT_EQ(calls, expected);

    // Only a capital Y turns sound on: a lower-case y holds back all four calls, even the stop.
    for (const char* master : {"N", "", "y"}) {
        calls.clear();
        fnSetSetting(Setting::Sounds_Enabled, master);
        playEveryKind();
        EXPECT_TRUE(calls.empty()) << "master switch '" << master << "'";
    }
}

TEST_F(SoundEffects, AnEventSwitchSilencesThatEventOnly) {
    fnSetSetting(Setting::Sounds_Enabled, "Y");
    fnPlaySound("Tableau", false);
    fnPlaySoundWait("Red_no_a", false);
    fnPlaySoundLoop("Redeal", false);
    fnPlaySound("Stock", true);
    EXPECT_EQ(calls, (std::vector<SoundCall>{{sound("Stock"), SoundMode::Play}}));
}

TEST_F(SoundEffects, SplashFollowsTheSettingsFile) {
    struct Case {
        const char* enabled; // nullptr: key absent
        const char* splash;
        const char* storedMaster;
        bool played;
    };
    // An absent key counts as Y but an empty one does not: the first case plays with neither key
    // in the file, the fourth stays silent.
    for (const Case& c :
         {Case{nullptr, nullptr, "Y", true}, Case{"N", nullptr, "N", false},
          Case{"Y", "N", "Y", false}, Case{"Y", "", "Y", false}, Case{"Y", "Y", "Y", true}}) {
        platform::deleteFile(settingsFilePath());
        platform::IniFile file(settingsFilePath());
        if (c.enabled) {
            ASSERT_TRUE(file.writeString("Preference", "Sounds_Enabled", c.enabled));
        }
        if (c.splash) {
            // Section and key differ in letter case from the usual spelling, so the N case is
            // silent only if the lookup ignores case.
            ASSERT_TRUE(file.writeString("PREFERENCE", "sounds_splash", c.splash));
        }
        // Emptied so that the value checked below must come from fnLoadSoundSwitches, not from the
        // previous case.
        fnSetSetting(Setting::Sounds_Enabled, "");
        calls.clear();
        fnLoadSoundSwitches();
        EXPECT_EQ(fnGetSetting(Setting::Sounds_Enabled), c.storedMaster);
        const std::vector<SoundCall> splash{{sound("Splash"), SoundMode::Play}};
        EXPECT_EQ(calls, c.played ? splash : std::vector<SoundCall>{});
    }
}
