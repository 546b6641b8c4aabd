// Writes every clip of assets/sounds/catalog.json as a 16-bit mono WAV file, so the game ships sounds
// of its own making and nothing downloaded. CMake runs it at build time:
//   citydrive_sound_generator assets/sounds/catalog.json OUT_DIR
//
// A recipe: {"wave": "sine" | "square" | "noise", "from": Hz, "to": Hz, "duration": s, "volume": 0..1,
// "loop": bool}. Sine and square sweep their pitch from `from` to `to`; noise sweeps the cut-off of the
// filter that shapes it, which is what makes a thud out of a hiss. One-shots get a short attack and a
// decay that reaches silence on the last sample, so nothing clicks; a loop has neither, and its pitch
// is rounded to whole cycles so that its end meets its start. A tune: "notes" lists pitches in Hz (0 a
// rest) that share the duration equally, each a one-shot of its own, so a looped tune meets its start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "AssetCatalog.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Recipe {
    std::string wave;
    double from = 440, to = 440, duration = 0.2, volume = 0.5;
    bool loop = false;
    std::vector<double> notes;  ///< a tune: its pitches, 0 a rest
};

/// A square wave built from its odd harmonics below 8 kHz: as bright as a square, without the
/// aliasing whistle of a naive one.
double SoftSquare(double phase, double hz) {
    double sum = 0;
    for (int k = 1; k * hz < 8000.0 && k < 40; k += 2)
        sum += std::sin(phase * k) / k;
    return sum * 4.0 / std::numbers::pi * 0.8;
}

/// Attack, then a decay that lands on 0 at the last sample.
double Envelope(double t, double duration) {
    const double attack = std::min(0.008, duration * 0.1);
    if (t < attack) return t / attack;
    const double u = (t - attack) / (duration - attack);
    return (1.0 - u) * (1.0 - u) * (0.6 + 0.4 * std::exp(-6.0 * u));
}

std::vector<int16_t> Synthesize(const Recipe& r) {
    const int count = static_cast<int>(std::lround(r.duration * kRate));
    std::vector<int16_t> samples(static_cast<size_t>(count));
    double from = r.from, to = r.to;
    if (r.loop) {
        from = std::max(1.0, std::round(from * r.duration)) / r.duration;
        to = from;
    }
    double phase = 0;
    uint32_t seed = 0x12345678u;
    double low1 = 0, low2 = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double u = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        // Exponential sweeps sound even to the ear; a linear one seems to rush at the top.
        const double hz = from * std::pow(to / from, u);
        double s = 0;
        if (r.wave == "sine") {
            s = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        } else if (r.wave == "square") {
            s = SoftSquare(phase, hz);
        } else {
            seed = seed * 1664525u + 1013904223u;
            const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
            const double a = 1.0 - std::exp(-kTwoPi * hz / kRate);
            low1 += a * (white - low1);
            low2 += a * (low1 - low2);
            // The filter loses level as the cut-off falls; a low tone under it gives the crash body.
            s = low2 * std::min(6.0, 1.0 + 400.0 / hz) + 0.5 * std::sin(phase * 0.5);
        }
        phase = std::fmod(phase + kTwoPi * hz / kRate, kTwoPi * 2.0);
        const double env = r.loop ? 1.0 : Envelope(t, r.duration);
        const double v = std::tanh(s * r.volume * env * 1.2) * 0.9;
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return samples;
}

std::vector<int16_t> Tune(const Recipe& r) {
    std::vector<int16_t> samples;
    Recipe note = r;
    note.notes.clear();
    note.loop = false;
    note.duration = r.duration / static_cast<double>(r.notes.size());
    for (double hz : r.notes) {
        note.from = note.to = hz > 0 ? hz : 1.0;
        std::vector<int16_t> part = Synthesize(note);
        if (hz <= 0) part.assign(part.size(), 0);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (int16_t s : samples)
        Put16(out, static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

bool Read(const nlohmann::json& clip, const std::string& name, Recipe* r, std::string* error) {
    for (const auto& [key, value] : clip.items()) {
        const bool number = value.is_number();
        if (key == "wave" && value.is_string())
            r->wave = value.get<std::string>();
        else if (key == "from" && number)
            r->from = value.get<double>();
        else if (key == "to" && number)
            r->to = value.get<double>();
        else if (key == "duration" && number)
            r->duration = value.get<double>();
        else if (key == "volume" && number)
            r->volume = value.get<double>();
        else if (key == "loop" && value.is_boolean())
            r->loop = value.get<bool>();
        else if (key == "notes" && value.is_array() && !value.empty() &&
                 std::all_of(value.begin(), value.end(),
                             [](const auto& n) { return n.is_number() && n >= 0; }))
            r->notes = value.get<std::vector<double>>();
        else {
            *error = "clip \"" + name + "\": key \"" + key + "\" is unknown or has the wrong type";
            return false;
        }
    }
    if (r->wave != "sine" && r->wave != "square" && r->wave != "noise") {
        *error = "clip \"" + name + "\": wave must be \"sine\", \"square\" or \"noise\"";
    } else if (r->from <= 0 || r->to <= 0 || r->duration <= 0 || r->duration > 10) {
        *error = "clip \"" + name + "\": from and to must be above 0 Hz, duration between 0 and 10 s";
    } else if (r->volume < 0 || r->volume > 1) {
        *error = "clip \"" + name + "\": volume must be between 0 and 1";
    }
    return error->empty();
}

}  // namespace

int main(int argc, char** argv) {
    return cd::tools::GenerateCatalog(
        argc, argv, "citydrive_sound_generator", "clips",
        [](const std::string& name, const nlohmann::json& clip, const std::filesystem::path& outDir,
           std::string* error) {
            Recipe recipe;
            if (!Read(clip, name, &recipe, error)) return false;
            const std::filesystem::path file = outDir / (name + ".wav");
            if (WriteWav(file, recipe.notes.empty() ? Synthesize(recipe) : Tune(recipe))) return true;
            *error = file.string() + " cannot be written";
            return false;
        });
}
