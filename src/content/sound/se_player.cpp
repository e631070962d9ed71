#include "content/sound/se_player.h"

#include <fmt/format.h>

#include "content/sound/sound_manager.h"
#include "engine/assets/resources.h"

namespace TAVRO::Util::Sound {
namespace {

/// Consecutive ids whose sounds are numbered consecutively.
struct SeRun {
  SeId first;
  SeId last;
  const char* pattern;
  int firstNumber = 1;
  bool builtIn = false;
};

constexpr SeRun kSeRuns[] = {
    {SeId::Select, SeId::AdvMessage, "common{:03}", 1, true},
    {SeId::CurtainOpen, SeId::battle009, "battle{:03}"},
    {SeId::battle010_01, SeId::battle010_06, "battle010_{:02}"},
    {SeId::battle011, SeId::battle053, "battle{:03}", 11},
    {SeId::meeting001, SeId::meeting017, "meeting{:03}"},
    {SeId::menu001, SeId::menu078, "menu{:03}"},
    {SeId::WeekQuest_GameStart, SeId::WeekQuest_OpenBox, "weekly_quest{:03}"},
};

}  // namespace

std::optional<SePlayer::SeData> SePlayer::Data(SeId id) {
  for (const SeRun& run : kSeRuns) {
    if (id < run.first || id > run.last) continue;
    const int number = run.firstNumber + ToInt(id) - ToInt(run.first);
    return SeData{fmt::format(fmt::runtime(run.pattern), number), run.builtIn};
  }
  return std::nullopt;
}

void SePlayer::PlaySE(SeId id, bool bLoop) {
  const std::optional<SeData> data = Data(id);
  if (!data) return;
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
