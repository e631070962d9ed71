/*
 * Plays named animations on the two tracks of a rig. The public methods set or queue entries; each
 * frame Update advances both tracks, applies their current entries to a new pose and shows it. A
 * track holds one current entry and a queue behind it, and an entry with an empty name stands for
 * a track that is ending.
 */
#include "content/still/still_skeleton.h"

#include "engine/step/frame_demand.h"

namespace TAVRO::Util::Still {

COMPONENT(StillSkeleton)

OptionalRef<TrackEntry> StillSkeleton::SetAnimation(int track, const std::string& name, bool loop) {
  // Tested before anything changes, so a request that fails leaves the track playing as it was.
  if (!data() || !data()->FindAnimation(name) || track < 0 || track >= kTracks) return nullptr;
  Track& slot = tracks_[track];
  slot.queued.clear();
  slot.current = New<TrackEntry>(name, loop, 0);
  return slot.current;
}

OptionalRef<TrackEntry> StillSkeleton::AddAnimation(int track, const std::string& name, bool loop,
                                                    float delay) {
  if (!data() || !data()->FindAnimation(name) || track < 0 || track >= kTracks) return nullptr;
  Track& slot = tracks_[track];
  const Ref<TrackEntry> entry = New<TrackEntry>(name, loop, delay);
  if (!slot.current) {
    // On an idle track the entry starts at once, and its delay is not waited for.
    slot.current = entry;
  } else {
    slot.queued.push_back(entry);
  }
  return entry;
}

Ref<TrackEntry> StillSkeleton::SetEmptyAnimation(int track, float mixDuration) {
  const Ref<TrackEntry> entry = New<TrackEntry>("", false, 0);
  entry->mixDuration = mixDuration;
  if (track < 0 || track >= kTracks) return entry;
  Track& slot = tracks_[track];
  slot.queued.clear();
  // Without a mix time the track is cleared immediately. The entry is returned all the same, so
  // the caller always gets one.
  slot.current = mixDuration > 0 ? OptionalRef<TrackEntry>(entry) : nullptr;
  return entry;
}

OptionalRef<TrackEntry> StillSkeleton::GetCurrent(int track) const {
  if (track < 0 || track >= kTracks) return nullptr;
  const OptionalRef<TrackEntry>& current = tracks_[track].current;
  return current && !current->name.empty() ? current : nullptr;
}

void StillSkeleton::Advance(Track& track, float delta) {
  if (!track.current) return;
  TrackEntry& entry = *track.current;
  entry.time += delta;
  if (entry.name.empty()) {
    if (entry.time >= entry.mixDuration) track = {};
    return;
  }
  const auto* animation = data()->FindAnimation(entry.name);
  // An animation that is not found counts as having length 0 and so completes at once.
  const float length = animation ? animation->length : 0;
  // A looping entry goes round only while nothing is queued; otherwise it finishes its round and
  // gives way.
  if (entry.time < length || (entry.loop && track.queued.empty())) {
    if (entry.loop && length > 0 && entry.time >= length) {
      // With a length of 2, a time of 2.1 wraps to 0.1, which keeps the loop in step. The test for
      // a positive length avoids a remainder by 0.
      entry.time = std::fmod(entry.time, length);
      entry.completed_ = true;
    }
    return;
  }
  entry.completed_ = true;
  if (track.queued.empty()) return;  // The last pose holds.
  const Ref<TrackEntry> next = track.queued.front();
  // The delay counts from the end of the current animation: with length 2 and delay 0.5, the next
  // starts on the first update at 2.5 or later. A negative delay acts as 0, since the time has
  // already reached the length.
  if (entry.time < length + next->delay) return;
  track.queued.pop_front();
  track.current = next;
}

void StillSkeleton::Update() {
  if (!data()) return;
  // It breathes and blinks on its own.
  engine::FrameDemand::Continue();
  const TAVRO::Rig::RigRecord& rig = data()->record();
  // Built anew each frame, so a track that has ended leaves nothing behind.
  TAVRO::Rig::Pose pose(rig);
  // The lips lie over the actions, so track 0 goes last.
  for (int index = kTracks - 1; index >= 0; --index) {
    Track& track = tracks_[index];
    Advance(track, Time::deltaTime());
    // An ending track is advanced but no longer applied to the pose.
    if (!track.current || track.current->name.empty()) continue;
    if (const auto* animation = data()->FindAnimation(track.current->name)) {
      pose.Apply(rig, *animation, track.current->time, index == 0);
    }
  }
  Show(pose);
}

}  // namespace TAVRO::Util::Still
