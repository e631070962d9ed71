/*
 * Picks the music for a quest's map and passes effects and music on to the shared players. PlayBGM
 * asks GetBGMPath for the track, and destroying the component stops the music.
 */
#include "quest/ui/quest_sound_system.h"

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/part_code.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(QuestSoundSystem)

namespace {

constexpr std::string_view kBirthdayBgm = "bgm011";

// Map type 2 gives "bgm008_02".
std::string MapBgm(int mapType) { return fmt::format("bgm008_0{}", mapType); }

}  // namespace

void QuestSoundSystem::PlaySE(SeId seId) {
  if (seId != SeId::Invalid) Util::Sound::SePlayer::PlaySE(seId, false);
}

void QuestSoundSystem::PlayBGM(MapType mapType, const std::string& questCode) {
  ::Sound::Manager::PlayBGM(GetBGMPath(questCode, mapType), ::Sound::BgmFadeType::FadeInOut, 0,
                            true, "");
}

std::string QuestSoundSystem::GetBGMPath(const std::string& questCode, MapType mapType) {
  if (questCode == Quest::kMainQuestCode) return MapBgm(ToInt(mapType));
  const auto event = Data::EventDataManager::GetByQuestCode(questCode);
  // A missing event or missing master data is no error; both end at the shared track below.
  const auto master = event ? event->MasterData() : nullptr;
  if (master && master->type == ToInt(Network::EventType::CharacterBirthDay))
    return std::string(kBirthdayBgm);
  // The map type is ignored outside the main story, so these events get "bgm008_01" on every map.
  return MapBgm(1);
}

void QuestSoundSystem::StopBGM(float fadeTime, bool bDestroy) {
  ::Sound::Manager::StopBGM(fadeTime, bDestroy);
}

void QuestSoundSystem::OnDestroy() {
  // A fade time of 0, as the component that would wait for a fade is going away.
  StopBGM(0, true);
  BehaviourBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI
