#include "platform/sound.h"

#include "platform/canvas_widget.h"
#include "platform/files.h"
#include "platform/sound_output.h"
#include "platform/ticks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QThread>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>

namespace platform {

namespace {

std::function<void(const SoundCall&)>& soundRecorder() {
    static std::function<void(const SoundCall&)> recorder;
    return recorder;
}

std::uint32_t readLe(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// How long "play and wait" waits at most for the sound to load and start.
constexpr int kStartTimeoutMs = 2000;

// The sound library's output; nullptr when the library is missing or damaged, and then nothing
// plays. The library stays loaded to the end: the audio libraries cannot be unloaded safely.
// It is opened here directly, on the sound thread, not through the dynamic-library seam that
// tests fill with fake ad libraries from the interface thread.
std::unique_ptr<SoundOutput> loadSoundOutput(const std::string& libraryPath) {
    void* library = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const auto make = reinterpret_cast<SoundOutputMaker>(::dlsym(library, kSoundOutputMaker));
    return make ? std::unique_ptr<SoundOutput>(make()) : nullptr;
}

// The one voice. Sounds play on a thread of their own with its own event loop, so that the
// interface thread can wait for a sound without processing any event; the sound library is
// loaded there too, with the first sound, while the interface thread goes on. The end of a
// sound is reported late and unreliably by the audio stack, so a wait lasts the file's own
// length from the moment the sound starts.
class Voice {
public:
    Voice() : libraryPath_(programDir() + kSoundLibraryFile) {
        thread_.setObjectName("sound");
        context_.moveToThread(&thread_);
        thread_.start();
    }
    ~Voice() {
        QMetaObject::invokeMethod(
            &context_, [this] { output_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    // started gets true once the sound plays, false when it cannot.
    void play(const std::string& file, bool loop, std::shared_ptr<std::promise<bool>> started) {
        QMetaObject::invokeMethod(
            &context_,
            [this, file, loop, started] {
                if (SoundOutput* sound = output())
                    sound->start(file, loop, started);
                else
                    started->set_value(false);
            },
            Qt::QueuedConnection);
    }
    void stop() {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                if (output_)
                    output_->halt();
            },
            Qt::QueuedConnection);
    }

private:
    // On the sound thread only.
    SoundOutput* output() {
        if (!loaded_) {
            loaded_ = true;
            output_ = loadSoundOutput(libraryPath_);
        }
        return output_.get();
    }

    const std::string libraryPath_;
    QThread thread_;
    QObject context_;
    std::unique_ptr<SoundOutput> output_;
    bool loaded_ = false;
};

Voice*& voicePointer() {
    static Voice* voice = nullptr;
    return voice;
}

void closeVoice() {
    delete voicePointer();
    voicePointer() = nullptr;
}

// The voice, made on first use; it ends with the application. Without an application nothing
// can play.
Voice* voice() {
    if (!QCoreApplication::instance())
        return nullptr;
    if (!voicePointer()) {
        voicePointer() = new Voice;
        qAddPostRoutine(closeVoice);
    }
    return voicePointer();
}

} // namespace

std::string findSoundFile(const std::string& path) {
    if (path.empty())
        return {};
    const std::string absolute =
        QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    auto find = [](const std::string& name) {
        const std::string found = resolveCaseInsensitive("/", name.substr(1));
        return fileExists(found) ? found : std::string();
    };
    std::string found = find(absolute);
    const std::size_t slash = absolute.rfind('/');
    if (found.empty() && absolute.find('.', slash) == std::string::npos)
        found = find(absolute + ".wav");
    return found;
}

int waveDurationMs(const std::string& contents) {
    if (contents.size() < 12 || contents.compare(0, 4, "RIFF") != 0 ||
        contents.compare(8, 4, "WAVE") != 0)
        return -1;
    std::uint64_t byteRate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= contents.size()) {
        const std::string id = contents.substr(at, 4);
        const std::uint64_t size = readLe(contents, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = contents.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16)
                return -1;
            const std::uint32_t format = readLe(contents, body, 2);
            const std::uint32_t channels = readLe(contents, body + 2, 2);
            const std::uint64_t sampleRate = readLe(contents, body + 4, 4);
            const std::uint32_t blockAlign = readLe(contents, body + 12, 2);
            const std::uint32_t bits = readLe(contents, body + 14, 2);
            byteRate = readLe(contents, body + 8, 4);
            // The length comes from the byte rate, so it must be the one that the samples
            // really play at.
            if ((format != 1 && format != 0xFFFE) || channels == 0 || sampleRate == 0 ||
                bits == 0 || bits > 32 || blockAlign != channels * ((bits + 7) / 8) ||
                byteRate != sampleRate * blockAlign)
                return -1;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return -1;
            // A file cut short plays what it holds.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, available);
            const std::uint64_t duration = bytes * 1000 / byteRate;
            return duration > kMaxSoundMs ? -1 : static_cast<int>(duration);
        }
        const std::uint64_t step = size + (size & 1); // chunks are padded to even sizes
        if (step > available)
            break;
        at = body + static_cast<std::size_t>(step);
    }
    return -1;
}

void playSound(const std::string& path, SoundMode mode) {
    // What was drawn shows before the wait for the sound.
    if (mode == SoundMode::PlayAndWait)
        showAllDrawnAreas();
    if (soundRecorder()) {
        soundRecorder()({path, mode});
        return;
    }
    if (mode == SoundMode::Stop) {
        stopSound();
        return;
    }
    Voice* player = voice();
    if (!player)
        return;
    const std::string file = findSoundFile(path);
    // Over five minutes of CD-quality sound: a larger file is not read at all.
    constexpr std::size_t kMaxSoundFileBytes = 64u << 20;
    std::string contents;
    const int duration = file.empty() || !readFile(file, contents, kMaxSoundFileBytes)
                             ? -1
                             : waveDurationMs(contents);
    if (duration <= 0) {
        // Nothing playable: the sound that plays still ends, as a new sound would end it.
        player->stop();
        return;
    }
    auto started = std::make_shared<std::promise<bool>>();
    std::future<bool> playing = started->get_future();
    player->play(file, mode == SoundMode::Loop, std::move(started));
    if (mode == SoundMode::PlayAndWait &&
        playing.wait_for(std::chrono::milliseconds(kStartTimeoutMs)) == std::future_status::ready &&
        playing.get())
        sleepMs(duration);
}

void stopSound() {
    if (soundRecorder()) {
        soundRecorder()({"", SoundMode::Stop});
        return;
    }
    if (Voice* player = voicePointer())
        player->stop();
}

void setSoundRecorder(std::function<void(const SoundCall&)> recorder) {
    soundRecorder() = std::move(recorder);
}

} // namespace platform
