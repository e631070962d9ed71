/*
 * Fills in the banner of one skill and runs its way in and out. Init sets the texts, art and
 * marks, decides whether the card's movie is used, and starts AnimStart; OutAnim later plays the
 * matching exit clip and destroys the banner. IsMovie and isPlayer, both set in Init, choose among
 * four entry and four exit clips, so they must not change while the banner is up. The clips call
 * back through events, which start the movie and hide the skill chain.
 */
#include "dance_battle/ui/battle_cut_in_skill_ui.h"

#include "content/sound/se_player.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/movie/movie_system.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/cards/sins.h"
#include "data/store_support.h"
#include "data/teams/team_data_manager.h"
#include "engine/anim/clip_event_call.h"
#include "engine/base/format.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleCutInSkillUI)
// The events of the cut-in's clips.
CLIP_EVENT(BattleCutInSkillUI, InAnimAction)
CLIP_EVENT(BattleCutInSkillUI, SkillChainInvisibleAct)
CLIP_EVENT(BattleCutInSkillUI, PlaySkillVoice)
CLIP_EVENT(BattleCutInSkillUI, PlayMovieEvent)

void BattleCutInSkillUI::PlaySkillVoice() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::GachaSelectWordNormal);
}

void BattleCutInSkillUI::Init(const CutInData& cutInData) {
  SetText(skillNameLbl, Format(std::string(SkillNameFormat), cutInData.skillname, cutInData.level));
  if (skillScoreLbl) SetText(skillScoreLbl, Format("{0}", cutInData.score));
  isPlayer = cutInData.isPlayer;
  // Stored before ShowPassive and AnimStart, which read charaNo to find the passive icon and the
  // movie. It is an index into sortedChara, and at() does not accept one out of range.
  charaNo = cutInData.charaNo;
  const auto& card =
      CharacterDataStorage::instance(isPlayer)->teamData()->sortedChara().at(charaNo);
  ShowArt(*card);
  // A movie that failed or timed out, or has no player, leaves its card to the picture cut-in.
  IsMovie = card->master_charaCard()->IsAnim() && !MovieSystem::IsError(isPlayer, charaNo);
  SetActive(counterObj, cutInData.isCounter);
  ShowPassive(cutInData.passiveSkillId);
  if (isPlayer) ShowBoost(card);
  BattleSoundSystem::PlaySE(cutInData.isCounter ? Util::Sound::SeId::battle015
                                                : Util::Sound::SeId::battle014);
  // AnimStart calls skillChainVisibleAction first, so that callback has to be set before Init.
  StartCoroutine(AnimStart());
}

void BattleCutInSkillUI::ShowPassive(int passiveSkillId) {
  const bool hasPassive = passiveSkillId >= 1;
  SetActive(skillInfoObj, hasPassive);
  if (!hasPassive) return;
  const auto icon =
      PassiveSkillController::instance()->GetActiveSkillIconNoByChara(charaNo, isPlayer);
  if (const auto sprite = Resources::Load<Sprite>(PassiveSkillController::IconPath(icon)))
    SetSprite(skillInfoIconImage, sprite);
  // An id the master data does not hold gives an empty text, while the icon, looked up by
  // character, is still shown.
  const bool known = static_cast<bool>(Data::CurrentMaster().GetPassiveSkill(passiveSkillId));
  SetText(skillInfoText,
          known ? PassiveSkillController::GetPassiveSkillEffectName(icon.categoryNo, icon.skillNo)
                : std::string());
}

void BattleCutInSkillUI::ShowArt(const Data::CharaCardData& card) {
  using Loader::BattleLoader;
  const auto& master = card.master();
  Ref<Texture> art;
  // A player's card shows the picture chosen for it. A rival's falls through three choices: its
  // skill card, its own card if it has a battle image, and last a generic picture for its sin,
  // numbered kGenericCharaBase plus GoodSin.
  if (isPlayer) {
    art = BattleLoader::GetCutInCardResource(master.card_code, card.row().image_no);
  } else if (!master.skill_card_code.empty()) {
    art = BattleLoader::GetCutInCardResource(master.skill_card_code, 0);
  } else if (master.battle_image_no != 0) {
    art = BattleLoader::GetCutInCardResource(master.card_code, 0);
  } else {
    art = BattleLoader::GetCutInCharaResource(kGenericCharaBase + card.GoodSin());
  }
  // A picture that did not load leaves the banner without art.
  SetTexture(charaImage, art);
}

void BattleCutInSkillUI::ShowBoost(const Shared<Data::CharaCardData>& card) {
  using Data::TeamDataManager;
  if (!TeamDataManager::isNewLogic()) return;
  const int sin = TeamDataManager::BoostSin(card);
  if (sin <= 0) return;
  SetActive(boostFrontObj, true);
  SetActive(boostBackObj, true);
  const int rank = Data::Sins::Rank(card->master(), sin);
  SetText(boostText, Format("{0}", TeamDataManager::MagnificationAppealBySin(sin, rank)));
  for (auto* marks : {&boostFrontSinObjs, &boostBackSinObjs})
    for (int index = 1; index < static_cast<int>(marks->size()); ++index)
      SetActive((*marks)[index], index == sin);
}

Step BattleCutInSkillUI::AnimStart() {
  skillChainVisibleAction(true);
  // Cleared before the clip starts, since its event sets the flag; clearing it after Play could
  // lose the event.
  bPlayStartMovie = false;
  const Ref<Animation> anim = SideAnim();
  if (!anim) co_return;
  const std::string_view clip = isPlayer ? (IsMovie ? InAnimMovie_player : InAnim_player)
                                         : (IsMovie ? InAnimMovie_enemy : InAnim_enemy);
  anim->Play(clip);
  if (IsMovie) {
    // Only PlayMovieEvent ends this wait, so both movie entry clips need that event.
    co_await Until([&] { return bPlayStartMovie; });
    MovieSystem::Play(isPlayer, charaNo, imageMovie);
  }
  co_await While([&] { return anim->isPlaying(); });
}

Step BattleCutInSkillUI::OutAnim() {
  if (const Ref<Animation> anim = SideAnim()) {
    const std::string_view clip = isPlayer ? (IsMovie ? OutAnimMovie_player : OutAnim_player)
                                           : (IsMovie ? OutAnimMovie_enemy : OutAnim_enemy);
    anim->Play(clip);
    co_await While([&] { return anim->isPlaying(); });
  }
  // An entry clip may have hidden the skill chain through SkillChainInvisibleAct; a movie banner
  // shows it again once its exit clip is over.
  if (IsMovie) skillChainVisibleAction(true);
  // Outside the animation check, so a banner with no animation for its side is destroyed too.
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneBattle::UI
