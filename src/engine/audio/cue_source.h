#pragma once

#include <string>

#include "engine/audio/cue_sheet.h"
#include "engine/audio/sound_emitter.h"

namespace engine {

/// A handle to one run of a cue. A default one stands for a cue that could not start.
class CuePlayback {
 public:
  enum class Status { Prep = 1, Playing = 2, Removed = 3 };
  static constexpr int kInvalidId = -1;

  CuePlayback() = default;
  explicit CuePlayback(std::shared_ptr<Playback> playback);

  int id() const { return id_; }
  /// A paused cue still counts as playing.
  Status status() const {
    return playback_ && !playback_->ended ? Status::Playing : Status::Removed;
  }
  /// Milliseconds into the cue; -1 once removed.
  int64_t GetTime() const;
  void SetPaused(bool paused) const;
  void Stop() const;

 private:
  std::shared_ptr<Playback> playback_;
  int id_ = kInvalidId;
};

/// Plays cues of a registered sheet, several at once.
class CueSource : public SoundEmitter {
 public:
  CuePlayback Play() { return Play(cueName); }
  CuePlayback Play(const std::string& name);
  CuePlayback Play(int number);

  std::string cueSheet;
  std::string cueName;
  /// Milliseconds to skip at the beginning of each cue.
  int startTime = 0;

 private:
  CuePlayback Begin(const Cue* cue);
  FIELDS(CueSource, cueSheet, cueName, startTime)
};

}  // namespace engine
