#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/base/files.h"
#include "engine/step/background.h"

namespace engine {

struct Cue {
  int64_t lengthMilliseconds() const { return samples->frames() * 1000 / Samples::kRate; }

  int number;
  std::string name;
  std::shared_ptr<const Samples> samples;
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
