#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/samples.h"
#include "engine/audio/short_sound.h"
#include "engine/audio/sound_bytes.h"
#include "engine/base/files.h"
#include "engine/step/background.h"

namespace engine {

/// A short sound is held whole, as a ShortSound reads it. A long one, such as a song, plays from
/// the sheet's file as an AudioClip's does: decoded whole, a song held some 15 MiB through its
/// play.
struct Cue {
  int64_t lengthMilliseconds() const {
    return sound ? static_cast<int64_t>(sound->frames() * 1000 / Samples::kRate)
                 : static_cast<int64_t>(seconds * 1000);
  }
  /// A run through the sound from `startSeconds`, for the mixer.
  std::shared_ptr<Playback> Start(double startSeconds) const;

  int number;
  std::string name;
  std::shared_ptr<const ShortSound> sound;
  /// For a long sound, in place of `sound`.
  SoundFile file;
  double seconds = 0;
};

/// A bank of sounds. Its file is an archive of entries "<number> <name>", decoded on a worker.
class CueSheet : public Object {
 public:
  /// Begins to load the built-in file `resource`, given with its extension. A sheet whose file is
  /// missing ends up without cues.
  static void Register(const std::string& name, const Path& resource);
  static void Unregister(const std::string& name);
  /// Empty when no sheet of that name is registered.
  static Ref<CueSheet> Find(const std::string& name);

  CueSheet(std::string name, std::optional<Path> file);

  bool IsLoading();
  /// Null when there is no such cue, and while loading.
  const Cue* FindCue(int number);
  /// A sheet also answers to its own name, with cue 0 when no cue has that name: a sheet of music
  /// is played by its name as by its number.
  const Cue* FindCue(const std::string& name);

 private:
  std::string name_;
  std::optional<BackgroundTask<std::vector<Cue>>> loading_;
  std::vector<Cue> cues_;
};

}  // namespace engine
