#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace pack {

// A short movie made from one picture: the camera drifts across it and it fades in and out, over a
// synthesised sound, with tracks of subtitles.
struct MovieSpec {
  struct Cue {
    double start = 0;  // Seconds.
    double end = 0;
    std::string text;
  };
  struct TextTrack {
    std::string language;  // Such as "en"; empty for none. A track may have no cues.
    std::vector<Cue> cues;
  };

  engine::Bitmap picture;  // Larger than the movie, so that the camera has room to drift.
  int width = 640;
  int height = 360;
  int fps = 24;
  double seconds = 3;
  std::string wav;  // Empty for a silent movie.
  std::vector<TextTrack> textTracks;
};

// An MP4 file: MPEG-4 video, AAC sound and timed text. Throws std::runtime_error.
std::string EncodeMp4(const MovieSpec& spec);

}  // namespace pack
