#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio_clock.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/sound_emitter.h"

namespace engine {

/// A handle to one run of a cue; copies share it. A default one stands for a cue that never
/// started, and reads as removed.
class CuePlayback {
 public:
  enum class Status { Prep = 1, Playing = 2, Removed = 3 };
  static constexpr int kInvalidId = -1;

  /// What the handles of one run share.
  struct Run {
    int id = kInvalidId;
    /// Null while the cue waits for its sheet to load.
    std::shared_ptr<Playback> playback;
    /// Where in the cue it begins, and how long the cue is, in seconds.
    double startSeconds = 0;
    double lengthSeconds = 0;
    bool paused = false;
    bool stopped = false;
    AudioClock clock;
  };

  CuePlayback() = default;
  explicit CuePlayback(std::shared_ptr<Run> run) : run_(std::move(run)) {}

  int id() const { return run_ ? run_->id : kInvalidId; }
  /// Prep until it is first heard; a paused cue still counts as playing.
  Status status() const;
  /// Milliseconds into the cue, the start offset included: smooth from frame to frame, never going
  /// back but for the turn of a loop; the start offset while in Prep and -1 once removed.
  int64_t GetTime() const;
  /// The same in seconds, to the frame clock's own precision: for a clock that must follow the
  /// music more closely than a millisecond.
  double GetSeconds() const;
  /// Of the whole cue, in milliseconds; 0 until it has left Prep.
  int64_t GetLength() const;
  bool IsPaused() const { return run_ && run_->paused; }
  /// A cue paused in the frame it starts is never heard until it is let go.
  void SetPaused(bool paused) const;
  void Stop() const;

 private:
  double PlayingSeconds() const;

  std::shared_ptr<Run> run_;
};

/// Plays cues of a registered sheet, several at once. A cue is heard from the end of the frame
/// that plays it, or from the end of the frame its sheet has loaded in; until then it is in Prep.
class CueSource : public SoundEmitter {
 public:
  CuePlayback Play() { return Play(cueName); }
  CuePlayback Play(const std::string& name) { return Begin(name); }
  CuePlayback Play(int number) { return Begin(number); }
  /// Also drops the cues that wait for their sheet.
  void Stop();

  std::string cueSheet;
  std::string cueName;
  /// Milliseconds to skip at the beginning of each cue.
  int startTime = 0;

 protected:
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  using CueKey = std::variant<int, std::string>;
  struct Waiting {
    std::shared_ptr<CuePlayback::Run> run;
    std::string sheet;
    CueKey cue;
  };

  CuePlayback Begin(CueKey cue);
  /// Unless the sheet still loads, the cue is handed to the mixer held, or ends removed.
  void TryStart(const Waiting& waiting);

  std::vector<Waiting> prep_;
  FIELDS(CueSource, cueSheet, cueName, startTime)
};

}  // namespace engine
