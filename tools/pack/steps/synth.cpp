/*
 * Synthesises short tunes into the bytes of a WAV file. Each line of notes is parsed, shaped by an
 * envelope and added into one mono buffer of doubles, so the melody and the bass overlap simply by
 * both starting at sample 0. Waveforms are computed sample by sample from the time since the note
 * began, and only the noise generator carries state from one sample to the next. The buffer may go
 * beyond 1 while lines are added; samples are limited only when they are written out.
 */
#include "tools/pack/steps/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace pack {
namespace {

constexpr int kRate = 44100;
constexpr double kAttack = 0.005;  // Seconds; keeps notes from clicking.
constexpr double kTwoPi = 2 * std::numbers::pi;

struct Note {
  double frequency = 0;  // 0 for a rest.
  double beats = 1;
};

// Reads a letter, an optional sharp or flat, an octave and an optional length in beats. A rest may
// have a length too: "-:3" is silent for three beats.
Note ParseNote(const std::string& text) {
  const size_t colon = text.find(':');
  Note note;
  if (colon != text.npos) note.beats = std::stod(text.substr(colon + 1));
  const std::string pitch = text.substr(0, colon);
  if (pitch == "-") return note;
  static const std::string kLetters = "CDEFGAB";
  static constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
  const size_t letter = pitch.empty() ? std::string::npos : kLetters.find(pitch[0]);
  if (letter == std::string::npos || pitch.size() < 2) {
    throw std::invalid_argument("\"" + text + "\" is no note");
  }
  int semitone = kSemitones[letter];
  size_t at = 1;
  if (pitch[at] == '#') ++semitone, ++at;
  if (pitch[at] == 'b') --semitone, ++at;
  const int octave = std::stoi(pitch.substr(at));
  // Counts semitones from A4, which is 440 Hz; the 9 is the distance from C up to A. "C5" gives 12
  // + 0 - 9 = 3, about 523.25 Hz, and "F#4" gives 0 + 6 - 9 = -3, about 369.99 Hz.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  note.frequency = 440 * std::pow(2.0, fromA4 / 12.0);
  return note;
}

struct Formants {
  const char* voice;
  double first, second, third;  // Hz.
};
// Sung vowels for the mouths that follow them: a, i, u, e and o.
constexpr Formants kVowels[] = {{"vowel-a", 780, 1220, 2600},
                                {"vowel-i", 290, 2300, 3000},
                                {"vowel-u", 340, 1400, 2500},
                                {"vowel-e", 480, 1850, 2600},
                                {"vowel-o", 470, 880, 2500}};
// At this distance from a formant its share of the gain has fallen to half.
constexpr double kFormantWidth = 90;       // Hz, half the width of each resonance.
constexpr double kHighestHarmonic = 4000;  // Hz.

// How strongly the resonances of a vowel pass `frequency`, 1 at a formant's peak.
double Resonance(const Formants& vowel, double frequency) {
  constexpr double kStrengths[] = {1, 0.6, 0.25};  // Higher formants ring less.
  const double formants[] = {vowel.first, vowel.second, vowel.third};
  double gain = 0;
  for (int i = 0; i < 3; ++i) {
    const double off = (frequency - formants[i]) / kFormantWidth;
    gain += kStrengths[i] / (1 + off * off);
  }
  return gain;
}

// The harmonics of a voice at `frequency` shaped by the vowel's formants, never beyond 1.
double Vowel(const Formants& vowel, double frequency, double t) {
  double sum = 0;
  double norm = 0;
  // Harmonics stop below the limit: a 440 Hz note uses nine, up to 3960 Hz. A note at or above the
  // limit has none, leaves `norm` at 0 and is silent.
  for (int k = 1; k * frequency < kHighestHarmonic; ++k) {
    const double gain = Resonance(vowel, k * frequency) / k;
    sum += gain * std::sin(kTwoPi * k * frequency * t);
    norm += gain;
  }
  // The sum of the gains is the largest value that the sines could reach together, so dividing by
  // it keeps the result within -1 and 1.
  return norm > 0 ? sum / norm : 0;
}

double Wave(const std::string& voice, double frequency, double t, uint32_t& noise) {
  const double phase = frequency * t;
  // The position within the current period, from 0 up to but not including 1.
  const double cycle = phase - std::floor(phase);
  for (const Formants& vowel : kVowels) {
    if (voice == vowel.voice) return Vowel(vowel, frequency, t);
  }
  if (voice == "square") return cycle < 0.5 ? 0.6 : -0.6;
  if (voice == "triangle") return 4 * std::abs(cycle - 0.5) - 1;
  if (voice == "saw") return 2 * cycle - 1;
  if (voice == "noise") {
    // The unsigned arithmetic wraps at 32 bits, which the generator relies on. The fixed seed in
    // Render makes the same tune give the same bytes.
    noise = noise * 1664525u + 1013904223u;
    // The upper 24 bits are scaled to the range from -1 up to just below 1.
    return static_cast<double>(noise >> 8) / (1 << 23) - 1;
  }
  if (voice == "bell") {
    // The second partial is no whole multiple of the first and dies away faster, which gives the
    // metallic onset.
    return std::sin(kTwoPi * phase) * 0.7 +
           std::sin(kTwoPi * phase * 2.76) * 0.3 * std::exp(-8 * t);
  }
  if (voice == "voice") {
    // A few harmonics under a vowel-like hump, with a little vibrato: a chirp, not words.
    const double wobble = 1 + 0.01 * std::sin(kTwoPi * 6 * t);
    return 0.6 * std::sin(kTwoPi * phase * wobble) + 0.3 * std::sin(kTwoPi * 2 * phase * wobble) +
           0.15 * std::sin(kTwoPi * 3 * phase * wobble);
  }
  if (voice != "sine") throw std::invalid_argument("\"" + voice + "\" is no voice");
  return std::sin(kTwoPi * phase);
}

// Adds a line of notes into `mix`, from its start.
void Render(const std::string& voice, const std::vector<std::string>& notes, double beat,
            double volume, std::vector<double>& mix) {
  size_t at = 0;
  uint32_t noise = 12345;
  for (const std::string& text : notes) {
    const Note note = ParseNote(text);
    // Fractions of a sample are cut off. One beat of 0.1 seconds is 4410 samples.
    const size_t length = static_cast<size_t>(note.beats * beat * kRate);
    if (mix.size() < at + length) mix.resize(at + length);
    // A rest adds nothing, but the buffer has already grown for it and `at` still moves on, so the
    // silence keeps its length.
    for (size_t i = 0; i < length && note.frequency > 0; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double left = static_cast<double>(length - i) / kRate;
      // The volume rises over the first 5 ms and falls to nearly nothing over the last 5, so
      // neither end of a note jumps. Between them it decays to about 8% after one second.
      const double envelope = std::min({1.0, t / kAttack, left / kAttack}) * std::exp(-2.5 * t);
      mix[at + i] += volume * envelope * Wave(voice, note.frequency, t, noise);
    }
    at += length;
  }
}

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Wav(const std::vector<double>& mix) {
  constexpr int kChannels = 2;
  constexpr int kBytes = 2;
  const uint32_t dataSize = static_cast<uint32_t>(mix.size() * kChannels * kBytes);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes, so of the 44 header bytes 36 are counted.
  PutLittleEndian(out, 36 + dataSize, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // Plain samples.
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, kRate, 4);
  PutLittleEndian(out, kRate * kChannels * kBytes, 4);
  PutLittleEndian(out, kChannels * kBytes, 2);
  PutLittleEndian(out, 8 * kBytes, 2);
  out += "data";
  PutLittleEndian(out, dataSize, 4);
  for (const double sample : mix) {
    // Clamping comes before the conversion, because a double outside the range of int16_t has no
    // defined result.
    const auto value = static_cast<int16_t>(std::clamp(sample, -1.0, 1.0) * 32767);
    // The mix is mono, so both channels get the same sample.
    for (int channel = 0; channel < kChannels; ++channel) {
      PutLittleEndian(out, static_cast<uint16_t>(value), kBytes);
    }
  }
  return out;
}

}  // namespace

std::string Synthesise(const Tune& tune) {
  std::vector<double> mix;
  Render(tune.voice, tune.notes, tune.beat, tune.volume, mix);
  if (!tune.bass.empty()) Render("triangle", tune.bass, tune.beat, tune.volume * 0.6, mix);
  return Wav(mix);
}

}  // namespace pack
