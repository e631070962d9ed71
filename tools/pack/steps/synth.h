#pragma once

#include <string>
#include <vector>

namespace pack {

// A tune as the sound tables write it: notes such as "C5", "F#4:2" (two beats) or "-" (a rest).
struct Tune {
  // sine, square, triangle, saw, noise, bell, voice, or a sung vowel vowel-a ... vowel-o.
  std::string voice = "sine";
  std::vector<std::string> notes;
  std::vector<std::string> bass;  // Played beside the notes, on a soft triangle.
  double beat = 0.1;              // Seconds.
  double volume = 0.5;
};

// A 16-bit stereo WAV file at 44.1 kHz. Throws std::invalid_argument for a note it cannot read.
std::string Synthesise(const Tune& tune);

}  // namespace pack
