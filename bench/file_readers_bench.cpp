// The readers of outside files on files of a realistic or a large size: a settings file of
// 1 MiB (one section of 40,000 keys and 2,000 small sections), the check of the resource
// library before it is registered, and a background picture.

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/resource_bundle_check.h"
#include "platform/surface.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kProgramDir = QUILLBEE_PROGRAM_DIR;

// A settings file of about 1 MiB, written once.
const std::string& largeSettingsFile() {
    static const std::string path = [] {
        std::string text = "[Keys]\n";
        for (int i = 0; i < 40000; ++i)
            text += "Key_" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
        for (int i = 0; i < 2000; ++i)
            text += "[Section_" + std::to_string(i) + "]\nk=v\n";
        const std::string file = QDir::tempPath().toStdString() + "/quillbee_bench_CFG.DAT";
        platform::writeFileAtomically(file, text);
        return file;
    }();
    return path;
}

void readSectionOf40000Keys(benchmark::State& state) {
    platform::IniFile ini(largeSettingsFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.readSection("Keys"));
}

void readSectionsOf2000Sections(benchmark::State& state) {
    platform::IniFile ini(largeSettingsFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.readSections());
}

void readOneKeyOfALargeFile(benchmark::State& state) {
    platform::IniFile ini(largeSettingsFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.readString("Section_1999", "k", ""));
}

void checkResourceLibrary(benchmark::State& state) {
    std::string bundle;
    if (!platform::readFile(kProgramDir + "VEL.RGF", bundle)) {
        state.SkipWithError("no VEL.RGF");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::checkResourceBundle(bundle));
}

void loadBackgroundPicture(benchmark::State& state) {
    platform::Bitmap picture;
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.loadFromFile(kProgramDir + "Images/B287.bmp"));
}

} // namespace

BENCHMARK(readSectionOf40000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(readSectionsOf2000Sections)->Unit(benchmark::kMillisecond);
BENCHMARK(readOneKeyOfALargeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(checkResourceLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(loadBackgroundPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
