/*
 * Plays the curtain's clips and passes their events on to the battle. The three Play steps all go
 * through PlayToEnd, which ends when the animation stops. Meanwhile each clip event reaches
 * OnClipEvent by name, and either calls a hook that the owner has set or plays a sound.
 */
#include "dance_battle/ui/battle_stage_animation.h"

#include "content/sound/se_player.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleStageAnimation)

namespace {

using Util::Sound::SeId;

// Only the player's own team is asked, and only under the new logic; otherwise the plain opening
// clip plays.
bool IsPlayerBoosted() {
  return Data::TeamDataManager::isNewLogic() &&
         CharacterDataStorage::instance(true)->teamData()->isBoost();
}

}  // namespace

Step BattleStageAnimation::PlayStageIn(bool bImmediate) {
  co_await PlayToEnd(std::string(IsPlayerBoosted() ? StageInBoostAnim : StageInAnim), bImmediate);
}

Step BattleStageAnimation::PlayStageOut() { co_await PlayToEnd(std::string(StageOutAnim)); }

Step BattleStageAnimation::PlayStageChange() { co_await PlayToEnd(std::string(StageChangeAnim)); }

Step BattleStageAnimation::PlayToEnd(std::string clip, bool fromEnd) {
  if (!anim) co_return;
  anim->Play(clip);
  // The time is normalized, so 1 is the clip's end whatever its length.
  if (fromEnd) anim->State(clip)->SetNormalizedTime(1);
  // The animation is tested again at each check, so the wait also ends if it is destroyed
  // meanwhile.
  co_await While([this] { return anim && anim->isPlaying(); });
}

void BattleStageAnimation::OnClipEvent(const ClipEvent& event) {
  // A hook that nobody has set is skipped.
  if (event.call == "StageChangeEvent" && OnStageChange) OnStageChange();
  if (event.call == "BoostAnim" && OnBoostAct) OnBoostAct();
  if (event.call == "CurtainRiseEvent" && OnCurtainRise) OnCurtainRise();
  if (event.call == "PlayStartSE")
    BattleSoundSystem::PlaySE(BattleSystem::stageData().isBoss() ? SeId::battle004
                                                                 : SeId::battle003);
  if (event.call == "PlayCurtainOpenSE") Util::Sound::SePlayer::PlaySE(SeId::CurtainOpen);
  if (event.call == "PlayCurtainCloseSE") Util::Sound::SePlayer::PlaySE(SeId::CurtainClose);
  if (event.call == "PlayStagePanelChangeSE") Util::Sound::SePlayer::PlaySE(SeId::StagePanelChange);
}

void BattleStageAnimation::OnDestroy() {
  OnStageChange = nullptr;
  OnBoostAct = nullptr;
  OnCurtainRise = nullptr;
  BehaviourBase::OnDestroy();
}

}  // namespace TAVRO::SceneBattle::UI
