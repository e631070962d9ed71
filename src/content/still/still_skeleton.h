#pragma once

#include <array>
#include <deque>
#include <string>

#include "content/rig/rig_view.h"

namespace TAVRO::Util::Still {

/// One animation on a track of a StillSkeleton.
class TrackEntry : public engine::Object {
 public:
  TrackEntry(std::string name, bool loop, float delay)
      : name(std::move(name)), loop(loop), delay(delay) {}

  /// A looping entry completes at the end of each round.
  bool IsComplete() const { return completed_; }

  const std::string name;  // Empty for the empty animation, which ends a track.
  const bool loop;
  const float delay;      // Seconds after the entry before it, for a queued one.
  float mixDuration = 0;  // Seconds before the empty animation clears its track.
  float time = 0;

 private:
  friend class StillSkeleton;
  bool completed_ = false;
};

/// An animated still: a rig on which two tracks play, the lips on track 0 and the idle and the
/// actions on track 1.
class StillSkeleton : public TAVRO::Rig::RigView {
 public:
  static constexpr int kTracks = 2;

  /// Replaces what the track plays. Empty when the rig lacks the animation.
  OptionalRef<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  /// Plays after what the track has queued.
  OptionalRef<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
  /// Ends the track over `mixDuration` seconds.
  Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  /// What the track plays now; empty when nothing.
  OptionalRef<TrackEntry> GetCurrent(int track) const;

 protected:
  void Update() override;

 private:
  struct Track {
    OptionalRef<TrackEntry> current;
    std::deque<Ref<TrackEntry>> queued;
  };
  void Advance(Track& track, float delta);

  std::array<Track, kTracks> tracks_;
};

}  // namespace TAVRO::Util::Still
