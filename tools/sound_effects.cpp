#include "tools/sound_effects.h"

#include "tools/random_source.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Buffer = std::vector<double>;

int samplesFor(double seconds) {
    return int(seconds * kSampleRate);
}

// A band-pass filter (second order); the centre may change from sample to sample.
class BandPass {
public:
    double process(double input, double centre, double q) {
        const double w = 2 * M_PI * std::clamp(centre, 20.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0;
        const double a1 = -2 * std::cos(w) / a0;
        const double a2 = (1 - alpha) / a0;
        const double output = b0 * input - b0 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = input;
        y2_ = y1_;
        y1_ = output;
        return output;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A struck tone: a few harmonics decaying exponentially, with a short attack.
void addTone(Buffer& buffer, double start, double frequency, double length, double amplitude,
             double decay, std::initializer_list<double> harmonics = {1.0, 0.35, 0.12}) {
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    for (int i = 0; i < count && first + i < int(buffer.size()); ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        const double envelope = attack * std::exp(-t * decay);
        double value = 0;
        int n = 1;
        for (double weight : harmonics) {
            value += weight * std::sin(2 * M_PI * frequency * n * t) *
                     std::exp(-t * decay * (n - 1) * 0.5);
            ++n;
        }
        buffer[first + i] += amplitude * envelope * value;
    }
}

// A burst of filtered noise, the sound of card against card or table.
void addNoise(Buffer& buffer, double start, double length, double amplitude, double centre,
              double endCentre, double q, double attack, double decay, std::uint64_t seed) {
    RandomSource random(seed);
    BandPass filter;
    const int first = samplesFor(start);
    const int count = samplesFor(length);
    for (int i = 0; i < count && first + i < int(buffer.size()); ++i) {
        const double t = double(i) / kSampleRate;
        const double progress = double(i) / count;
        const double envelope = std::min(1.0, t / attack) * std::exp(-t * decay);
        const double frequency = centre * std::pow(endCentre / centre, progress);
        buffer[first + i] +=
            amplitude * envelope * filter.process(random.signedUnit(), frequency, q);
    }
}

// A riffle: many short flicks closer and closer together.
void addRiffle(Buffer& buffer, double start, double length, int flicks, double amplitude,
               std::uint64_t seed) {
    RandomSource random(seed);
    double t = start;
    for (int flick = 0; flick < flicks && t < start + length; ++flick) {
        const double strength = amplitude * (0.6 + 0.4 * random.unit());
        addNoise(buffer, t, 0.02, strength, 2600 + 1400 * random.unit(), 2000, 1.6, 0.0008, 180,
                 seed * 131 + flick);
        t += (length / flicks) * (1.3 - 0.6 * double(flick) / flicks);
    }
}

// Fades the ends so that nothing clicks, scales to a common loudness and converts.
std::vector<std::int16_t> finish(Buffer buffer, double loudness = 0.7) {
    const int fadeIn = std::min<int>(samplesFor(0.003), int(buffer.size()) / 4);
    const int fadeOut = std::min<int>(samplesFor(0.020), int(buffer.size()) / 3);
    for (int i = 0; i < fadeIn; ++i) {
        buffer[i] *= double(i) / fadeIn;
    }
    for (int i = 0; i < fadeOut; ++i) {
        buffer[buffer.size() - 1 - i] *= double(i) / fadeOut;
    }
    double peak = 0;
    for (double value : buffer) {
        peak = std::max(peak, std::abs(value));
    }
    const double scale = peak > 0 ? loudness * 32767.0 / peak : 0;
    std::vector<std::int16_t> samples(buffer.size());
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        samples[i] = std::int16_t(std::lround(std::clamp(buffer[i] * scale, -32767.0, 32767.0)));
    }
    return samples;
}

Buffer silence(double seconds) {
    return Buffer(samplesFor(seconds), 0.0);
}

double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

const int C5 = 3, E5 = 7, G5 = 10, C6 = 15, D6 = 17, E6 = 19, G6 = 22, A4 = 0, B6 = 26;

} // namespace

std::vector<SoundEvent> soundEvents() {
    std::vector<SoundEvent> events;

    { // Splash: a rising bell arpeggio.
        Buffer b = silence(1.4);
        const int notes[] = {C5, E5, G5, C6};
        for (int i = 0; i < 4; ++i) {
            addTone(b, 0.12 * i, note(notes[i]), 1.4 - 0.12 * i, 1.0, 3.2, {1.0, 0.5, 0.25, 0.1});
        }
        events.push_back({"Splash", finish(b, 0.6)});
    }
    { // About: two soft chimes.
        Buffer b = silence(0.8);
        addTone(b, 0.0, note(G5), 0.8, 1.0, 5.0, {1.0, 0.2});
        addTone(b, 0.16, note(D6), 0.64, 0.9, 5.0, {1.0, 0.2});
        events.push_back({"About.wav", finish(b, 0.5)});
    }
    { // New game: a short riffle and two rising marimba notes.
        Buffer b = silence(0.42);
        addRiffle(b, 0.0, 0.16, 8, 0.5, 45);
        addTone(b, 0.16, note(A4 + 12), 0.26, 1.0, 14, {1.0, 0.0, 0.3});
        addTone(b, 0.26, note(E5 + 12), 0.16, 1.0, 14, {1.0, 0.0, 0.3});
        events.push_back({"New", finish(b, 0.6)});
    }
    { // Shuffle: a riffle of cards.
        Buffer b = silence(0.5);
        addRiffle(b, 0.01, 0.46, 22, 1.0, 149);
        addNoise(b, 0.0, 0.5, 0.08, 3000, 3000, 0.7, 0.05, 3, 1490);
        events.push_back({"Shuffle", finish(b, 0.55)});
    }
    { // Stock: one card flipped over.
        Buffer b = silence(0.09);
        addNoise(b, 0.0, 0.09, 1.0, 2400, 1600, 1.2, 0.001, 70, 176);
        addTone(b, 0.0, 180, 0.05, 0.25, 80, {1.0});
        events.push_back({"Stock", finish(b, 0.6)});
    }
    { // Redeal: the waste swept back into the stock.
        Buffer b = silence(0.6);
        addNoise(b, 0.0, 0.6, 1.0, 600, 3500, 1.0, 0.08, 3, 183);
        addRiffle(b, 0.25, 0.33, 10, 0.5, 1830);
        events.push_back({"Redeal", finish(b, 0.5)});
    }
    { // Redeal at once: one brush of cards.
        Buffer b = silence(0.32);
        addNoise(b, 0.0, 0.32, 1.0, 2200, 700, 0.9, 0.04, 9, 252);
        events.push_back({"Red_no_a", finish(b, 0.5)});
    }
    { // Pairing: two bright pings.
        Buffer b = silence(0.34);
        addTone(b, 0.0, note(E6), 0.34, 1.0, 11, {1.0, 0.3});
        addTone(b, 0.09, note(B6), 0.25, 0.8, 11, {1.0, 0.3});
        events.push_back({"Pairing", finish(b, 0.5)});
    }
    { // Foundation: a firm snap and a clear note.
        Buffer b = silence(0.26);
        addNoise(b, 0.0, 0.06, 1.0, 1500, 1000, 1.4, 0.0008, 90, 184);
        addTone(b, 0.01, note(C6), 0.25, 0.5, 16, {1.0, 0.25});
        events.push_back({"Foundation.wav", finish(b, 0.6)});
    }
    { // Autoplay: a lighter snap and a higher, shorter note.
        Buffer b = silence(0.18);
        addNoise(b, 0.0, 0.04, 0.8, 2600, 2000, 1.4, 0.0008, 120, 143);
        addTone(b, 0.008, note(G6), 0.17, 0.45, 24, {1.0, 0.2});
        events.push_back({"Autoplay.wav", finish(b, 0.55)});
    }
    { // Tableau: a card laid on a card.
        Buffer b = silence(0.1);
        addNoise(b, 0.0, 0.1, 1.0, 1100, 700, 1.1, 0.0008, 60, 177);
        addTone(b, 0.0, 130, 0.06, 0.3, 70, {1.0});
        events.push_back({"Tableau", finish(b, 0.6)});
    }
    { // Eddy: a swirl of noise rising and falling.
        Buffer b = silence(0.36);
        addNoise(b, 0.0, 0.18, 1.0, 500, 3000, 3.0, 0.05, 0, 121);
        addNoise(b, 0.18, 0.18, 1.0, 3000, 500, 3.0, 0.001, 8, 122);
        events.push_back({"Eddy.wav", finish(b, 0.5)});
    }
    { // Face up: a quick flick.
        Buffer b = silence(0.07);
        addNoise(b, 0.0, 0.07, 1.0, 4200, 3000, 1.8, 0.0005, 90, 180);
        events.push_back({"Face_up", finish(b, 0.55)});
    }
    { // Card up: a short rising swish.
        Buffer b = silence(0.12);
        addNoise(b, 0.0, 0.12, 1.0, 900, 4000, 1.2, 0.05, 10, 182);
        events.push_back({"card_up.wav", finish(b, 0.45)});
    }
    { // Card down: a falling swish ending in a soft tap.
        Buffer b = silence(0.15);
        addNoise(b, 0.0, 0.11, 0.7, 3500, 900, 1.2, 0.04, 6, 181);
        addNoise(b, 0.1, 0.05, 1.0, 1200, 900, 1.2, 0.0008, 90, 1810);
        events.push_back({"card_down.wav", finish(b, 0.45)});
    }
    { // Won: a fanfare, three rising notes and a held chord.
        Buffer b = silence(1.7);
        const std::initializer_list<double> brass = {1.0, 0.6, 0.4, 0.25, 0.15};
        addTone(b, 0.00, note(C5), 0.2, 0.8, 5, brass);
        addTone(b, 0.15, note(E5), 0.2, 0.8, 5, brass);
        addTone(b, 0.30, note(G5), 0.2, 0.8, 5, brass);
        for (int n : {C5, E5, G5, C6}) {
            addTone(b, 0.48, note(n), 1.2, 0.6, 2.2, brass);
        }
        events.push_back({"Won", finish(b, 0.6)});
    }
    return events;
}

} // namespace tools
