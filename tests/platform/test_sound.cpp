/*
 * Builds small wave files in memory, asks for their length, looks up sound files by name in a
 * temporary folder, and starts and stops playing. waveFile always writes a 44-byte header with the
 * samples behind it, so a test can damage one field by replacing bytes at a fixed offset. The
 * recorder and the program folder are set for the whole process, so the tests that set them put
 * them back before they end.
 */
#include "platform/sound.h"

#include "platform/files.h"
#include "platform/sound_output.h"

#include "temp_folder.h"
#include "test_application.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdint>
#include <memory>
#include <string>

using namespace platform;

namespace {

// Appends the lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00. At most 4 bytes
// may be asked for, since a shift by 32 is undefined for this type.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A mono 16-bit PCM wave file of the given number of samples (silence).
std::string waveFile(int sampleRate, int samples, std::uint32_t byteRate = 0) {
    const std::uint32_t data = static_cast<std::uint32_t>(samples) * 2;
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the samples.
    putLe(out, 36 + data, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Zero selects the matching rate of 2 bytes per sample, so a header that really holds 0 has to
    // be patched in afterwards at offset 28.
    putLe(out, byteRate ? byteRate : static_cast<std::uint32_t>(sampleRate) * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, data, 4);
    out.append(data, '\0');
    return out;
}

} // namespace

TEST(WaveDuration, ReadsTheHeaderAndRefusesDamage) {
    // 4410 samples take 8820 bytes, and at 88200 bytes a second that is 100 ms.
    const std::string good = waveFile(44100, 4410);
    EXPECT_EQ(waveDurationMs(good), 100);
    EXPECT_EQ(waveDurationMs(good.substr(0, 44 + 2205 * 2)), 50)
        << "a cut file plays what it holds";
    std::string riff = good;
    riff.replace(0, 4, "RIFX");
    // In turn: nothing at all, a header ending inside the byte rate, a wrong signature, a byte
    // rate of 0, and a data chunk with no format before it. The explicit lengths keep the zero
    // bytes, at which a plain literal would end.
    for (const std::string& bad :
         {std::string(), good.substr(0, 30), riff,
          waveFile(44100, 10, /*byteRate*/ 1).replace(28, 4, "\0\0\0\0", 4),
          std::string("RIFF\0\0\0\0WAVEdata\0\0\0\0", 20)})
        EXPECT_EQ(waveDurationMs(bad), -1);
}

TEST(WaveDuration, TheHeaderMustAgreeWithItselfAndTheSoundLastAtMostAMinute) {
    // 6000 samples at 100 Hz last exactly 60 seconds and still pass; one more makes 60010 ms.
    EXPECT_EQ(waveDurationMs(waveFile(100, 6000)), 60000);
    EXPECT_EQ(waveDurationMs(waveFile(100, 6001)), -1);
    EXPECT_EQ(waveDurationMs(waveFile(8000, 400, /*byteRate*/ 1)), -1);
    EXPECT_EQ(waveDurationMs(waveFile(8000, 400, /*byteRate*/ 32000)), -1);
    // A block of four bytes with a byte rate to match, for a mono 16-bit sound.
    EXPECT_EQ(waveDurationMs(waveFile(8000, 400, 32000).replace(32, 1, "\x04")), -1);
    // Offset 22 holds the channel count and offset 32 the block size. With two channels, the
    // 4-byte block and the rate of 32000 agree.
    std::string stereo = waveFile(8000, 400, 32000).replace(22, 1, "\x02");
    EXPECT_EQ(waveDurationMs(stereo.replace(32, 1, "\x04")), 25) << "400 stereo frames at 8 kHz";
}

TEST(SoundFile, FoundWithoutRegardToCaseAndWithWavAdded) {
    platform_test::TempFolder dir;
    QDir(QString::fromStdString(dir.path())).mkpath("Sounds");
    const std::string sounds = dir.path() + "Sounds/";
    ASSERT_TRUE(writeFileAtomically(sounds + "shuffle.WAV", "x"));
    ASSERT_TRUE(writeFileAtomically(sounds + "About.wav", "x"));
    ASSERT_TRUE(writeFileAtomically(sounds + "New", "x"));
    ASSERT_TRUE(writeFileAtomically(sounds + "New.wav", "x"));
    struct Case {
        std::string name, found;
    };
    // The result carries the spelling on disk, not the one asked for. An exact name goes before
    // the one with .wav added, as New shows, and a folder does not count as a sound.
    for (const Case& c :
         {Case{"SOUNDS/Shuffle", "Sounds/shuffle.WAV"},
          Case{"SOUNDS/ABOUT.WAV", "Sounds/About.wav"}, Case{"SOUNDS/New", "Sounds/New"},
          Case{"SOUNDS/About", "Sounds/About.wav"}, Case{"SOUNDS/Won", ""},
          Case{"SOUNDS/card_up.wav", ""}, Case{"SOUNDS", ""}})
        EXPECT_EQ(findSoundFile(dir.path() + c.name), c.found.empty() ? "" : dir.path() + c.found)
            << c.name;
}

TEST(SoundPlaying, RecorderTakesEveryCall) {
    std::vector<SoundCall> calls;
    // The recorder holds a reference to the local vector, so it must be removed before the vector
    // goes out of scope.
    setSoundRecorder([&calls](const SoundCall& call) { calls.push_back(call); });
    playSound("/x/SOUNDS/New", SoundMode::PlayAndWait);
    stopSound();
    setSoundRecorder(nullptr);
    EXPECT_EQ(calls, (std::vector<SoundCall>{{"/x/SOUNDS/New", SoundMode::PlayAndWait},
                                             {"", SoundMode::Stop}}));
}

// Without audio output, with a bad file or without a sound library that loads, nothing plays
// and every call returns.
TEST(SoundPlaying, MissingDamagedAndRealFilesReturn) {
    platform_test::TempFolder dir;
    // 400 samples at 8 kHz last 50 ms, which keeps the waiting calls short.
    ASSERT_TRUE(writeFileAtomically(dir.file("short.wav"), waveFile(8000, 400)));
    ASSERT_TRUE(writeFileAtomically(dir.file("bad.wav"), "RIFF....WAVE"));
    platform_test::TempFolder damaged;
    ASSERT_TRUE(writeFileAtomically(damaged.file(kSoundLibraryFile), "not a library"));
    platform_test::TempFolder none;
    for (const std::string& programFolder :
         {std::string(QUILLBEE_PROGRAM_DIR), damaged.path(), none.path()}) {
        // The folder is set before the application starts, so each pass runs wholly with the
        // built, the damaged or the absent library.
        setProgramDir(programFolder);
        auto app = std::make_unique<platform_test::ApplicationScope>();
        playSound(dir.file("missing"), SoundMode::PlayAndWait);
        playSound(dir.file("bad.wav"), SoundMode::PlayAndWait);
        playSound(dir.file("short"), SoundMode::PlayAndWait);
        playSound(dir.file("short"), SoundMode::Loop);
        playSound(dir.file("short.wav"), SoundMode::Play);
        stopSound();
        app.reset(); // ends the voice with the application
    }
    setProgramDir("");
    // No result is compared: a call that hangs or crashes is what would fail here.
    SUCCEED();
}
