/*
 * Passes the battle's sound requests on to the shared sound manager and effect player, and keeps
 * no state of its own. Voices asked for by line id get a variant if needed, are turned into a file
 * name and then take the same path as voices asked for by name.
 */
#include "dance_battle/sound/battle_sound_system.h"

#include <fmt/format.h>

#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "dance_battle/sound/battle_voice_names.h"
#include "dance_battle/system/battle_types.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleSoundSystem)
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

std::string BattleSoundSystem::VoiceFileName(int fileID, int chara, int randNo) {
  return BattleVoiceNames::VoiceFileName(fileID, chara, randNo);
}

void BattleSoundSystem::Initialize() { ::Sound::Manager::Initialize(); }

void BattleSoundSystem::PlayBGM(int stageId) {
  ::Sound::Manager::PlayBGM(fmt::format("stage{:04d}", stageId), ::Sound::BgmFadeType::FadeInOut);
}

void BattleSoundSystem::PlayResultBGM() {
  ::Sound::Manager::PlayBGM("bgm010", ::Sound::BgmFadeType::FadeInOut);
}

void BattleSoundSystem::StopBGM(float fadeTime, bool bDestroy) {
  ::Sound::Manager::StopBGM(fadeTime, bDestroy);
}

void BattleSoundSystem::PlaySE(SeId seId, bool isLoop) { SePlayer::PlaySE(seId, isLoop); }

void BattleSoundSystem::StopCyalumesSE() {
  for (const SeId id : {SeId::battle011, SeId::battle012, SeId::battle013}) SePlayer::StopSE(id);
}

void BattleSoundSystem::PlayVoice(int fileID, int chara, int randNo, bool isOverlap) {
  const int variants = BattleVoiceNames::VariantCount(fileID);
  // Line ids count from 0 and RandInt leaves out its upper bound: id 3 has two variants, so -1
  // becomes 1 or 2 and character 1 may say vo001_battle004_02. For ids without variants the -1
  // stays and the name ignores it.
  if (randNo == -1 && variants > 0) randNo = RandInt(1, variants + 1);
  PlayVoice(VoiceFileName(fileID, chara, randNo), isOverlap);
}

void BattleSoundSystem::PlayVoice(std::string fileName, bool isOverlap) {
  ::Sound::Manager::PlayVoice(std::move(fileName), isOverlap);
}

bool BattleSoundSystem::isPlayVoice() { return ::Sound::Manager::isPlayVoice(); }
void BattleSoundSystem::StopVoice() { ::Sound::Manager::StopVoice(); }

void BattleSoundSystem::OnDestroy() {
  BehaviourBase::OnDestroy();
  // The check covers a teardown in which the sound manager has gone first.
  if (::Sound::Manager::IsExistInstance()) ::Sound::Manager::StopBGM(0, true);
}

}  // namespace TAVRO::SceneBattle
