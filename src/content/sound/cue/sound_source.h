#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/audio/cue_source.h"

/// One channel of the cue-sheet sound.
class SoundSource : public Component {
 public:
  /// Registers the sheet's file unless a sheet of that name is registered already.
  static void RegisterSheet(const std::string& sheetName);

  /// Each returns the id of the playback.
  int Play(const std::string& cueName) { return Record(Cue()->Play(cueName)); }
  int Play(int cueId) { return Record(Cue()->Play(cueId)); }
  template <NamedEnum Cues>
  int Play(Cues cue) {
    return Play(ToInt(cue));
  }
  /// One that counts as removed when the channel no longer has it.
  CuePlayback GetPlayback(int id) const;

  void StopAll() { Cue()->Stop(); }
  void Suspend();
  void Resume();
  void SetVolume(float volume) { Cue()->volume = Clamp01(volume); }

  /// In milliseconds; 0 when the sheet is not registered or lacks the cue.
  int64_t GetLength(const std::string& cueName) const;
  int64_t GetLength(int cueId) const;

  Ref<CueSheet> GetCurrentCueSheet() const { return CueSheet::Find(m_sheetName); }
  void ChangeSheet(const std::string& sheetName);
  /// Also registers the sheet, and makes its namesake the default cue.
  void SetQueueSheet(const std::string& sheetName);

  const Ref<CueSource>& Source() const { return m_source; }

 private:
  void Awake() override;
  void Update() override;
  int Record(const CuePlayback& playback);
  /// The manager sets the channels' volumes while it wakes, which may be before they do.
  const Ref<CueSource>& Cue();

  std::string m_sheetName;
  OptionalRef<CueSource> m_source;
  std::vector<CuePlayback> m_playList;
  FIELDS(SoundSource, m_sheetName, m_source)
};
