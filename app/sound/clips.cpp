#include "app/sound/clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace quarnel::sound {

namespace {

using Samples = std::vector<float>;
constexpr float tau = 2 * std::numbers::pi_v<float>;

// Truncates, so the lengths of two parts can add up to one sample less than the length of their
// sum.
std::size_t length(float seconds) { return static_cast<std::size_t>(seconds * clip_rate); }
float time_of(std::size_t i) { return static_cast<float>(i) / clip_rate; }

// A fixed sequence, so that every start makes the same sounds.
struct Noise {
    std::uint32_t state = 0x2545f491;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly: 0 gives -1, and the largest value ends just below
        // 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1 << 23) - 1;
    }
};

// A sine tone with a few overtones, struck and dying away: bells and chimes.
void bell(Samples& out, float start, float frequency, float seconds, float loudness) {
    const std::size_t from = length(start), count = length(seconds);
    if (out.size() < from + count) out.resize(from + count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = time_of(i);
        // Falls to e^-5, under 1% of its level, by the end whatever the length, so the cut is not
        // heard; the 2.5 ms rise avoids a click at the start.
        const float envelope = std::exp(-5 * t / seconds) * std::min(1.0f, t * 400);
        const float tone = std::sin(tau * frequency * t) + 0.4f * std::sin(tau * 2.01f * frequency * t) +
                           0.15f * std::sin(tau * 3.03f * frequency * t);
        out[from + i] += loudness * envelope * tone;
    }
}

// A soft square-ish tone held at an even level: beeps and brass.
void note(Samples& out, float start, float frequency, float seconds, float loudness) {
    const std::size_t from = length(start), count = length(seconds);
    if (out.size() < from + count) out.resize(from + count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = time_of(i);
        // Rises over 5 ms and falls over the last 17 ms or so; the smallest of the three wins, so
        // a very short note never reaches full level.
        const float edge = std::min({1.0f, t * 200, (seconds - t) * 60});
        const float phase = std::sin(tau * frequency * t);
        const float tone = std::tanh(3 * phase) * 0.6f + 0.4f * std::sin(tau * 2 * frequency * t);
        out[from + i] += loudness * edge * tone;
    }
}

// Noise through a one-pole low-pass, under an envelope: thuds, splashes, rumble.
void hiss(Samples& out, float start, float seconds, float loudness, float smoothing, float decay, Noise& noise) {
    const std::size_t from = length(start), count = length(seconds);
    if (out.size() < from + count) out.resize(from + count);
    float filtered = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A `smoothing` of 1 would pass the noise unchanged; smaller values follow it more slowly
        // and sound duller and quieter.
        filtered += (noise.next() - filtered) * smoothing;
        const float t = time_of(i);
        out[from + i] += loudness * filtered * std::exp(-decay * t) * std::min(1.0f, t * 300);
    }
}

// A held chord, swelling in and dying away: the pads under a tune.
void pad(Samples& out, float start, std::initializer_list<float> frequencies, float seconds, float loudness) {
    const std::size_t from = length(start), count = length(seconds);
    if (out.size() < from + count) out.resize(from + count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = time_of(i);
        const float envelope = std::min({1.0f, t * 4, (seconds - t) * 3});
        float tone = 0;
        for (float f : frequencies) tone += std::sin(tau * f * t) + 0.25f * std::sin(tau * 2 * f * t);
        out[from + i] += loudness * envelope * tone;
    }
}

// A quick rising or falling whistle: birds.
void chirp(Samples& out, float start, float from_hz, float to_hz, float seconds, float loudness) {
    const std::size_t from = length(start), count = length(seconds);
    if (out.size() < from + count) out.resize(from + count);
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        phase += tau * (from_hz + (to_hz - from_hz) * share) / clip_rate;
        out[from + i] += loudness * std::sin(std::numbers::pi_v<float> * share) * std::sin(phase);
    }
}

// Scaled so that its loudest sample is `level`: a tune made of many voices never clips.
Samples peaking_at(Samples s, float level) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (float& v : s) v *= level / peak;
    return s;
}

// The end of a loop blended into its start, so that it repeats without a click.
Samples looped(Samples s, float fade_seconds) {
    // At most half the samples, so the tail being read is never overwritten by the blend. A fade
    // of zero skips the loop and its division.
    const std::size_t fade = std::min(length(fade_seconds), s.size() / 2);
    const std::size_t body = s.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // The first sample becomes s[body], the one that followed the new last sample, so the wrap
        // continues the old sound; the weight then moves to the original start.
        s[i] = s[i] * w + s[body + i] * (1 - w);
    }
    s.resize(body);
    return s;
}

Samples engine_note() {
    // 55 Hz for whole cycles in a second: the mixer raises the pitch with the speed.
    Samples s(length(1));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = time_of(i);
        float saw = 0;
        for (int h = 1; h <= 6; ++h) saw += std::sin(tau * 55 * static_cast<float>(h) * t) / static_cast<float>(h);
        // The 11 Hz wobble also fits whole cycles into the second, so this clip loops without a
        // blend.
        s[i] = 0.3f * saw * (0.85f + 0.15f * std::sin(tau * 11 * t));
    }
    return s;
}

Samples rotor() {
    Noise noise;
    // The extra tenth of a second is what looped folds back, leaving about one second: six whole
    // blade passes.
    Samples s(length(1) + length(0.1f));
    hiss(s, 0, 1.1f, 0.25f, 0.05f, 0, noise);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = time_of(i);
        // The power narrows each pass to a short beat: halfway down the cosine, 0.5 becomes about
        // 0.016.
        const float blade = std::pow(0.5f + 0.5f * std::cos(tau * 6 * t), 6.0f);  // six passes a second
        s[i] = s[i] * (0.3f + blade) + 0.35f * blade * std::sin(tau * 48 * t);
    }
    return looped(std::move(s), 0.1f);
}

Samples footsteps() {
    Noise noise;
    Samples s(length(0.8f));
    // Two equal steps 0.4 s apart in 0.8 s, so the gap across the loop's end matches the one in
    // the middle.
    for (float at : {0.0f, 0.4f}) {
        hiss(s, at, 0.12f, 0.9f, 0.15f, 35, noise);
        bell(s, at, 90, 0.08f, 0.25f);
    }
    s.resize(length(0.8f));
    return s;
}

Samples coin() {
    Samples s;
    bell(s, 0, 988, 0.12f, 0.35f);
    bell(s, 0.07f, 1319, 0.35f, 0.4f);
    return s;
}

Samples gem() {
    Samples s;
    const std::array<float, 4> notes{1047, 1319, 1568, 2093};
    // Each note starts 0.06 s after the last and rings for 0.45 s, so all four sound together for
    // a while.
    for (std::size_t k = 0; k < notes.size(); ++k) bell(s, 0.06f * static_cast<float>(k), notes[k], 0.45f, 0.22f);
    return s;
}

Samples reward() {
    Samples s;
    bell(s, 0, 784, 0.3f, 0.3f);
    bell(s, 0.08f, 1047, 0.3f, 0.3f);
    bell(s, 0.16f, 1319, 0.5f, 0.35f);
    return s;
}

Samples click() {
    Noise noise;
    Samples s;
    hiss(s, 0, 0.03f, 0.6f, 0.6f, 150, noise);
    bell(s, 0, 2400, 0.03f, 0.2f);
    return s;
}

// A brass call for a mission won: three quick pickups, a rising step, then a
// held major chord with a bell on top.
Samples fanfare() {
    Samples s;
    const std::array<float, 4> pickups{392, 392, 392, 523};
    for (std::size_t k = 0; k < pickups.size(); ++k)
        note(s, 0.11f * static_cast<float>(k), pickups[k], k + 1 == pickups.size() ? 0.2f : 0.08f, 0.2f);
    for (float f : {523.0f, 659.0f, 784.0f}) note(s, 0.55f, f, 0.8f, 0.12f);
    bell(s, 0.55f, 1047, 0.9f, 0.18f);
    return s;
}

Samples mission_bed() {
    // Two bars of a light beat at 120 a minute: bass on the beat, a tick between.
    Noise noise;
    Samples s(length(2));
    const std::array<float, 8> bass{110, 110, 147, 131, 110, 110, 165, 147};
    for (std::size_t k = 0; k < bass.size(); ++k) {
        const float at = 0.25f * static_cast<float>(k);
        // The last bass note ends at 1.75 + 0.22 = 1.97 s, inside the two seconds, so no tail is
        // cut at the loop.
        bell(s, at, bass[k], 0.22f, 0.25f);
        hiss(s, at + 0.125f, 0.05f, 0.15f, 0.9f, 80, noise);
    }
    s.resize(length(2));
    return s;
}

Samples warning() {
    Samples s;
    note(s, 0, 880, 0.12f, 0.25f);
    return s;
}

Samples splash() {
    Noise noise;
    Samples s;
    hiss(s, 0, 0.9f, 0.9f, 0.35f, 5, noise);
    // Carries on with the same noise sequence, so this duller layer is not a copy of the first.
    hiss(s, 0.05f, 0.6f, 0.5f, 0.08f, 7, noise);
    return s;
}

// Beds: long, quiet, slowly moving, without a tune that would tire.
Samples city() {
    Noise noise;
    Samples s;
    hiss(s, 0, 4.3f, 0.5f, 0.02f, 0, noise);
    // One swell takes 2 s, so two fit the 4 s left after the blend and the level matches where the
    // loop meets.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.7f + 0.3f * std::sin(tau * 0.5f * time_of(i));
    bell(s, 1.3f, 392, 0.4f, 0.04f);  // a far-off horn or bicycle bell
    return looped(std::move(s), 0.3f);
}

Samples water() {
    Noise noise;
    Samples s;
    hiss(s, 0, 4.3f, 0.6f, 0.06f, 0, noise);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= 0.35f + 0.65f * std::pow(0.5f + 0.5f * std::sin(tau * 0.25f * time_of(i)), 2.0f);
    return looped(std::move(s), 0.3f);
}

// Music: four bars of chords and a tune, made to loop; a note a beat.
struct Bar {
    std::array<float, 3> chord;
    std::array<float, 4> tune;  // 0: a rest
};

constexpr float C4 = 261.63f, D4 = 293.66f, E4 = 329.63f, F4 = 349.23f, G4 = 392.0f, A4 = 440.0f, B4 = 493.88f;
constexpr float C5 = 2 * C4, D5 = 2 * D4, E5 = 2 * E4, G5 = 2 * G4, A5 = 2 * A4;
constexpr std::array<float, 3> chord_c{C4, E4, G4}, chord_am{A4 / 2, C4, E4}, chord_f{F4 / 2, A4 / 2, C4},
    chord_g{G4 / 2, B4 / 2, D4};

Samples menu_music() {
    // Slow and warm, at 100 beats a minute: pads and a bell tune.
    const float beat = 0.6f;
    const std::array<Bar, 4> bars{{{chord_c, {E5, G5, A5, G5}},
                                   {chord_am, {E5, D5, C5, D5}},
                                   {chord_f, {C5, D5, E5, G5}},
                                   {chord_g, {D5, 0, 0, 0}}}};
    Samples s(length(16 * beat));
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float at = 4 * beat * static_cast<float>(b);
        const auto& [c0, c1, c2] = bars[b].chord;
        pad(s, at, {c0, c1, c2}, 4 * beat, 0.12f);
        for (std::size_t k = 0; k < 4; ++k)
            if (bars[b].tune[k] > 0) bell(s, at + beat * static_cast<float>(k), bars[b].tune[k], 1.1f, 0.3f);
    }
    s.resize(length(16 * beat));
    return peaking_at(looped(std::move(s), 0.05f), 0.45f);
}

Samples city_music() {
    // Light and moving, at 120 beats a minute: bass on the beat, a chord and a tick off it, a tune.
    Noise noise;
    const float beat = 0.5f;
    const std::array<Bar, 4> bars{{{chord_c, {G4, E5, D5, C5}},
                                   {chord_f, {A4, C5, D5, 0}},
                                   {chord_am, {E5, D5, C5, A4}},
                                   {chord_g, {B4, D5, G4, 0}}}};
    Samples s(length(16 * beat));
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const float at = 4 * beat * static_cast<float>(b);
        for (std::size_t k = 0; k < 4; ++k) {
            const float on = at + beat * static_cast<float>(k);
            bell(s, on, bars[b].chord[0] / 2, 0.4f, 0.5f);
            for (float f : bars[b].chord) note(s, on + beat / 2, f, 0.12f, 0.06f);
            hiss(s, on + beat / 2, 0.04f, 0.2f, 0.9f, 90, noise);
            if (bars[b].tune[k] > 0) note(s, on, bars[b].tune[k], 0.8f * beat, 0.12f);
        }
    }
    s.resize(length(16 * beat));
    return peaking_at(looped(std::move(s), 0.05f), 0.45f);
}

// Ambience of the side areas: quiet, and different enough to tell where one is.
Samples home_ambience() {
    // A room: a low hum and a clock on the wall.
    Noise noise;
    Samples s;
    hiss(s, 0, 4.1f, 0.12f, 0.01f, 0, noise);
    for (int k = 0; k < 4; ++k) bell(s, static_cast<float>(k), 2200, 0.03f, 0.05f);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += 0.03f * std::sin(tau * 60 * time_of(i));
    return peaking_at(looped(std::move(s), 0.1f), 0.12f);
}

Samples gym_ambience() {
    // A hall: air moving, weights set down now and then far off.
    Noise noise;
    Samples s;
    hiss(s, 0, 4.3f, 0.3f, 0.04f, 0, noise);
    for (float at : {0.7f, 2.9f}) {
        hiss(s, at, 0.25f, 1.2f, 0.08f, 20, noise);
        bell(s, at, 70, 0.3f, 0.4f);
    }
    return peaking_at(looped(std::move(s), 0.3f), 0.3f);
}

Samples stables_ambience() {
    // Open country: wind and a bird now and then.
    Noise noise;
    Samples s;
    hiss(s, 0, 5.3f, 0.5f, 0.015f, 0, noise);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.6f + 0.4f * std::sin(tau * 0.2f * time_of(i));
    chirp(s, 1.2f, 2600, 3400, 0.12f, 0.15f);
    chirp(s, 1.4f, 2600, 3400, 0.12f, 0.15f);
    chirp(s, 3.6f, 3200, 2400, 0.2f, 0.12f);
    return peaking_at(looped(std::move(s), 0.3f), 0.3f);
}

Samples garden_ambience() {
    // A garden: leaves in a breeze and birdsong.
    Noise noise;
    Samples s;
    hiss(s, 0, 6.3f, 0.3f, 0.06f, 0, noise);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= 0.5f + 0.5f * std::sin(tau * 0.33f * time_of(i));
    const std::array<float, 6> song{0.5f, 0.62f, 0.74f, 2.8f, 2.9f, 4.6f};
    for (std::size_t k = 0; k < song.size(); ++k)
        chirp(s, song[k], 3000 + 400 * static_cast<float>(k % 3), 4200 - 300 * static_cast<float>(k % 2), 0.09f, 0.2f);
    return peaking_at(looped(std::move(s), 0.3f), 0.3f);
}

Samples doorbell() {
    Samples s;
    bell(s, 0, 659, 0.7f, 0.4f);
    bell(s, 0.45f, 523, 0.9f, 0.4f);
    return s;
}

Samples purchase() {
    Noise noise;
    Samples s;
    hiss(s, 0, 0.05f, 0.5f, 0.7f, 60, noise);
    // Starts after the 0.05 s burst of noise has ended; the two pitches strike together.
    bell(s, 0.06f, 1568, 0.5f, 0.35f);
    bell(s, 0.06f, 2093, 0.5f, 0.2f);
    return s;
}

Samples checkpoint() {
    Samples s;
    bell(s, 0, 1175, 0.25f, 0.35f);
    bell(s, 0.09f, 1760, 0.45f, 0.4f);
    return s;
}

// Two urgent beeps a second, looped for as long as the danger lasts.
Samples alarm() {
    Samples s(length(1));
    note(s, 0, 988, 0.16f, 0.3f);
    note(s, 0.25f, 740, 0.16f, 0.3f);
    s.resize(length(1));
    return s;
}

// A thump with metal in it, and bits rattling down after.
Samples crash() {
    Noise noise;
    Samples s;
    hiss(s, 0, 0.45f, 1.0f, 0.2f, 9, noise);
    bell(s, 0.01f, 1870, 0.35f, 0.22f);
    bell(s, 0.02f, 2650, 0.3f, 0.15f);
    hiss(s, 0.12f, 0.5f, 0.35f, 0.6f, 6, noise);
    return s;
}

// Two notes at once, as a car's horn.
Samples horn() {
    Samples s;
    note(s, 0, 415, 0.45f, 0.22f);
    note(s, 0, 523, 0.45f, 0.18f);
    return s;
}

struct Maker {
    std::string_view name;
    Samples (*make)();
    bool positional;
    Follows follows;
    // Used by the entries that give no reach of their own; only water does, with 40.
    float reach = 6;
};

const std::array<Maker, 25> makers{{
    {"engine", engine_note, false, Follows::vehicle_speed},
    {"rotor", rotor, true, Follows::nothing},
    {"footsteps", footsteps, true, Follows::own_motion},
    {"coin", coin, false, Follows::nothing},
    {"gem", gem, false, Follows::nothing},
    {"reward", reward, false, Follows::nothing},
    {"click", click, false, Follows::nothing},
    {"fanfare", fanfare, false, Follows::nothing},
    {"mission", mission_bed, false, Follows::nothing},
    {"warning", warning, false, Follows::nothing},
    {"splash", splash, true, Follows::nothing},
    {"city", city, false, Follows::nothing},
    {"water", water, true, Follows::nothing, 40},
    {"doorbell", doorbell, true, Follows::nothing},
    {"purchase", purchase, false, Follows::nothing},
    {"checkpoint", checkpoint, false, Follows::nothing},
    {"alarm", alarm, false, Follows::nothing},
    {"menu_music", menu_music, false, Follows::nothing},
    {"city_music", city_music, false, Follows::nothing},
    {"home", home_ambience, false, Follows::nothing},
    {"gym", gym_ambience, false, Follows::nothing},
    {"stables", stables_ambience, false, Follows::nothing},
    {"garden", garden_ambience, false, Follows::nothing},
    {"crash", crash, true, Follows::nothing, 12},
    {"horn", horn, true, Follows::nothing, 15},
}};

std::vector<std::int16_t> pcm(const Samples& s) {
    std::vector<std::int16_t> out(s.size());
    std::transform(s.begin(), s.end(), out.begin(),
                   [](float v) { return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767); });
    return out;
}

}  // namespace

// In table order; the views point at string literals and stay valid for the whole program.
std::vector<std::string_view> clip_names() {
    std::vector<std::string_view> names;
    for (const Maker& m : makers) names.push_back(m.name);
    return names;
}

// Computes the samples anew on each call, so a caller that plays a clip often should keep it. An
// unknown name gives nullopt.
std::optional<Clip> make_clip(std::string_view name) {
    for (const Maker& m : makers)
        if (m.name == name) return Clip{pcm(m.make()), m.positional, m.reach, m.follows};
    return std::nullopt;
}

}  // namespace quarnel::sound
