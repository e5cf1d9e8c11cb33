// The sound output on Qt Multimedia, built as a library of its own (see sound_output.h).

#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace {

// Serves one request at a time: waiter_ holds the promise still to be answered, and pending_ says
// that playing must begin once the file is loaded.
class EffectOutput : public platform::SoundOutput {
public:
    ~EffectOutput() override {
        // Answers a waiting caller with false; dropping the promise unanswered would make its
        // future throw.
        report(false);
        delete effect_;
    }

    void start(const std::string& file, bool loop,
               std::shared_ptr<std::promise<bool>> started) override {
        // Must come before waiter_ is replaced, so that the previous request gets its false.
        halt();
        if (QMediaDevices::defaultAudioOutput().isNull()) {
            started->set_value(false);
            return;
        }
        if (!effect_) {
            effect_ = new QSoundEffect;
            QObject::connect(effect_, &QSoundEffect::statusChanged, effect_,
                             [this] { startWhenLoaded(); });
        }
        // Both fields are set before setSource, because a status change during that call already
        // needs them.
        waiter_ = std::move(started);
        pending_ = true;
        effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
        if (effect_->source() != url)
            effect_->setSource(url);
        // An effect that already holds this file sends no new status change, so this call starts
        // it; pending_ stops a later signal from starting it twice.
        startWhenLoaded();
    }

    void halt() override {
        pending_ = false;
        if (effect_)
            effect_->stop();
        report(false);
    }

private:
    void startWhenLoaded() {
        if (!pending_)
            return;
        if (effect_->status() == QSoundEffect::Ready) {
            pending_ = false;
            effect_->play();
            report(effect_->isPlaying());
        } else if (effect_->status() == QSoundEffect::Error) {
            pending_ = false;
            report(false);
        }
    }

    void report(bool playing) {
        // A promise takes a value only once, so the waiter is dropped as soon as it is answered.
        if (waiter_) {
            waiter_->set_value(playing);
            waiter_.reset();
        }
    }

    QSoundEffect* effect_ = nullptr;
    std::shared_ptr<std::promise<bool>> waiter_;
    bool pending_ = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundOutput* quillbeeMakeSoundOutput() {
    return new EffectOutput;
}
