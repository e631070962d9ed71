/*
 * Turns an effect id into a sound name through a table built from SoundOf, then passes the name to
 * the sound manager. Built-in sounds are loaded here and handed over as clips, the others by name.
 * An id without a row does nothing and never counts as playing.
 */
#include "content/sound/se_player.h"

#include "content/sound/sound_manager.h"
#include "engine/assets/resources.h"

namespace TAVRO::Util::Sound {

const std::map<SeId, SePlayer::SeData>& SePlayer::datas() {
  // The map is never freed, so references to it stay valid even while statics are destroyed at
  // exit.
  static const auto* table = [] {
    auto* rows = new std::map<SeId, SeData>;
    for (const SeId id : EnumValues<SeId>()) {
      if (const std::optional<SeData> data = SoundOf(id)) rows->emplace(id, *data);
    }
    return rows;
  }();
  return *table;
}

std::optional<SePlayer::SeData> SePlayer::Data(SeId id) {
  const auto found = datas().find(id);
  if (found == datas().end()) return std::nullopt;
  return found->second;
}

void SePlayer::PlaySE(SeId id, bool bLoop) {
  const std::optional<SeData> data = Data(id);
  if (!data) return;
  // DecideSmall, second in a run numbered from 1, loads "Se/common002".
  const Ref<AudioClip> clip =
      data->bResources ? Resources::Load<AudioClip>("Se/" + data->soundId) : nullptr;
  if (clip) {
    ::Sound::Manager::PlaySE(data->soundId, clip, bLoop);
  } else {
    ::Sound::Manager::PlaySE(data->soundId, bLoop);
  }
}

void SePlayer::StopSE(SeId id) {
  if (const auto data = Data(id)) ::Sound::Manager::StopSE(data->soundId);
}

void SePlayer::FadeSE(SeId id, float duration, float volume) {
  if (const auto data = Data(id)) ::Sound::Manager::FadeSE(data->soundId, duration, volume);
}

bool SePlayer::IsPlaying(SeId id) {
  const std::optional<SeData> data = Data(id);
  return data && ::Sound::Manager::IsPlaySe(data->soundId);
}

}  // namespace TAVRO::Util::Sound
