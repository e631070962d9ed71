/*
 * Plays cues from one named sheet through a CueSource on the same game object, which is fetched or
 * added when first needed. Playbacks that are started go into a list under their ids, where they
 * can be looked up, paused and resumed together. The frame update drops those that have been
 * removed.
 */
#include "content/sound/cue/sound_source.h"

#include <algorithm>

namespace {

int64_t CueLength(const Ref<CueSheet>& sheet, const auto& nameOrNumber) {
  const Cue* cue = sheet ? sheet->FindCue(nameOrNumber) : nullptr;
  return cue ? cue->lengthMilliseconds() : 0;
}

}  // namespace

COMPONENT(SoundSource)

void SoundSource::RegisterSheet(const std::string& sheetName) {
  CueSheet::Register(sheetName, "CRI/" + sheetName + ".acb");
}

const Ref<CueSource>& SoundSource::Cue() {
  if (!m_source) m_source = gameObject()->GetOrAddComponent<CueSource>();
  return m_source;
}

void SoundSource::Awake() {
  Cue();
  // An empty name leaves the source's own sheet and cue untouched.
  if (!m_sheetName.empty()) SetQueueSheet(m_sheetName);
}

void SoundSource::Update() {
  std::erase_if(m_playList, [](const CuePlayback& playback) {
    return playback.status() == CuePlayback::Status::Removed;
  });
}

int SoundSource::Record(const CuePlayback& playback) {
  return m_playList.emplace_back(playback).id();
}

CuePlayback SoundSource::GetPlayback(int id) const {
  const auto found = std::ranges::find(m_playList, id, &CuePlayback::id);
  return found == m_playList.end() ? CuePlayback() : *found;
}

void SoundSource::Suspend() {
  for (const CuePlayback& playback : m_playList) playback.SetPaused(true);
}

void SoundSource::Resume() {
  for (const CuePlayback& playback : m_playList) playback.SetPaused(false);
}

int64_t SoundSource::GetLength(const std::string& cueName) const {
  return CueLength(GetCurrentCueSheet(), cueName);
}

int64_t SoundSource::GetLength(int cueId) const { return CueLength(GetCurrentCueSheet(), cueId); }

void SoundSource::ChangeSheet(const std::string& sheetName) {
  // The name is kept here as well as on the source, because GetCurrentCueSheet and the lengths
  // look the sheet up by m_sheetName.
  Cue()->cueSheet = m_sheetName = sheetName;
}

void SoundSource::SetQueueSheet(const std::string& sheetName) {
  // ChangeSheet does not register anything, so a sheet new to the game has to be registered here.
  RegisterSheet(sheetName);
  ChangeSheet(sheetName);
  Cue()->cueName = sheetName;
}
