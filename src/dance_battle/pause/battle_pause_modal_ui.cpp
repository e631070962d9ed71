/*
 * Builds the battle's pause screen, which lists the passive effects on both teams and offers
 * buttons to resume, to retire and to open each side's skill details. View sets the fixed texts
 * and buttons, then has ViewSide fill one column per side from the passive skill engine. Effect
 * rows and character titles are cloned from templates that View hides first, so each clone has to
 * be switched on. Finish plays the closing animation and destroys the object, and OnDisable
 * withdraws the back-button action that View registered.
 */
#include "dance_battle/pause/battle_pause_modal_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_ignore_time_scale.h"
#include "core/input/back_button_manager.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/skill_list/battle_skill_info_modal_ui.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_types.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattlePauseModalUI)
COMPONENT(BattlePauseBuffUI)
COMPONENT(BattlePauseTitleCharaUI)

namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kOwnSide = 0;
constexpr int kEnemySide = 1;
/// Positions listed under their character, in the order CENTER, LEFT, RIGHT.
constexpr int kWholeSide = -1;

bool IsBattleTutorial() { return BattleTutorialController::instance()->IsTutorial; }

/// The icon of the dancer at a position: the own character, or for a rival without a picture of
/// its own the generic dancer of its attribute.
int TitleImageId(bool isPlayer, int position) {
  const auto storage = CharacterDataStorage::instance(isPlayer);
  // A skill aimed at the places that carry a team-wide effect lands on an empty slot too, which
  // has no card to picture.
  if (storage->IsEmpty(position)) return 0;
  const auto& card = storage->teamData()->sortedChara().at(position);
  const auto& master = card->master();
  // A rival missing either its picture number or its character id gets the generic image; with a
  // GoodSin of 3 that is kGenericCharaBase + 3.
  if (isPlayer || (master.battle_image_no != 0 && master.chara_id != 0)) return master.chara_id;
  return kGenericCharaBase + card->GoodSin();
}

}  // namespace

void BattlePauseBuffUI::Init(int categoryNo, int skillNo) {
  // When no sprite loads from the path, the template's own image stays.
  if (const auto sprite =
          Resources::Load<Sprite>(PassiveSkillController::IconPath({categoryNo, skillNo})))
    SetSprite(buffImage, sprite);
  SetText(nameText, PassiveSkillController::GetPassiveSkillEffectName(categoryNo, skillNo));
  // Category 3 and skill 12 look up BATTLE_PASSIVE_INFO_03_012; the zero padding is part of the
  // key.
  SetText(infoText,
          LocalizeManager::Get(Format("BATTLE_PASSIVE_INFO_{0:00}_{1:000}", categoryNo, skillNo)));
}

void BattlePauseTitleCharaUI::Init(int imageId) {
  SetText(titleText, "");
  SetTexture(image, Loader::BattleLoader::GetCharaIconResource(imageId));
}

void BattlePauseModalUI::View(Action<> resetAction, Action<> playAction) {
  // A copy is kept before playAction is moved into the play button. The back button then resumes
  // just as that button does, and OnDisable uses the copy to withdraw the registration.
  closeAction = playAction;
  BackButtonManager::SetBackAction(closeAction);
  SetActive(buff->gameObject(), false);
  for (const auto& title : charaTitle) SetActive(title->gameObject(), false);
  SetText(titleText, LocalizeManager::Get("BATTLE_PAUSE_TITLE"));
  SetText(buffTitleText, LocalizeManager::Get("BATTLE_PAUSE_BUFF_TITLE"));
  SetText(resetBtnText, LocalizeManager::Get("BATTLE_RETIRE_BTN"));
  SetText(playBtnText, LocalizeManager::Get("BATTLE_RESUME_BTN"));
  SetButtonListener(skillBtn.at(kOwnSide), {this, &BattlePauseModalUI::CreateMySkillInfo});
  SetButtonListener(skillBtn.at(kEnemySide), {this, &BattlePauseModalUI::CreateEnemySkillInfo});
  const bool tutorial = IsBattleTutorial();
  // The guided battle cannot be left: its retire button does nothing.
  SetButtonListener(resetBtn, tutorial ? Action<>(this, [] {}) : std::move(resetAction));
  SetButtonListener(playBtn, std::move(playAction));
  for (const int side : {kOwnSide, kEnemySide}) ViewSide(side);
  SetActive(resetDisable, tutorial);
  SetActive(resetDisableBase, tutorial);
  SetButtonInteractable(resetBtn, !tutorial);
}

void BattlePauseModalUI::ViewSide(int side) {
  const bool isPlayer = side == kOwnSide;
  SetText(listTitleText.at(side),
          LocalizeManager::Get(isPlayer ? "BATTLE_PAUSE_MY_TEAM" : "BATTLE_PAUSE_ENEMY_TEAM"));
  const auto passive = PassiveSkillController::instance();
  bool any = false;
  // Effects on the whole team are asked for apart from those on single positions, and their rows
  // are created first.
  const auto whole = passive->GetBuffByTarget(isPlayer, kWholeSide);
  if (!whole.empty()) {
    SetText(teamTitleText.at(side), LocalizeManager::Get("BATTLE_PAUSE_TEAM_TITLE"));
    CreateBuff(whole, rootObj.at(side));
    any = true;
  }
  SetActive(teamTitleObj.at(side), !whole.empty());
  for (int position = 0; position < kPositionCount; ++position) {
    const auto effects = passive->GetBuffByTarget(isPlayer, position);
    if (effects.empty()) continue;
    // The title is created before its rows so that they follow it under the same root; a position
    // without effects gets neither.
    const auto title =
        Instantiate<BattlePauseTitleCharaUI>(charaTitle.at(side)->gameObject(), rootObj.at(side));
    title->Init(TitleImageId(isPlayer, position));
    SetActive(title->gameObject(), true);
    CreateBuff(effects, rootObj.at(side));
    any = true;
  }
  SetText(noBuffText.at(side), LocalizeManager::Get("BATTLE_PAUSE_NO_BUFF"));
  // Shown only when neither the whole team nor a single position has an effect.
  SetActive(noBuffText.at(side), !any);
}

void BattlePauseModalUI::CreateBuff(const std::vector<std::array<int, 2>>& skillIconIDs,
                                    const Ref<Transform>& root) {
  for (const auto& [categoryNo, skillNo] : skillIconIDs) {
    const auto row = Instantiate<BattlePauseBuffUI>(buff->gameObject(), root);
    row->Init(categoryNo, skillNo);
    SetActive(row->gameObject(), true);
  }
}

void BattlePauseModalUI::CreateMySkillInfo() { OpenSkillInfo(true); }

void BattlePauseModalUI::CreateEnemySkillInfo() { OpenSkillInfo(false); }

void BattlePauseModalUI::OpenSkillInfo(bool isPlayer) {
  SePlayer::PlaySE(SeId::ShowPopup);
  const auto modal = Instantiate<BattleSkillInfoModalUI>(skillInfo, nullptr);
  // Both teams are passed in the same order for either button; only isPlayer tells which side was
  // opened.
  modal->Init(isPlayer, CharacterDataStorage::player()->teamData(),
              CharacterDataStorage::enemy()->teamData(), nullptr);
  modal->gameObject()->AddComponent<OrbisUtil::Animation::AnimationIgnoreTimeScale>();
}

Step BattlePauseModalUI::Finish(Action<> onFinish) {
  // The callback waits for the closing animation, or runs at once when there is none. The object
  // is destroyed last because this coroutine belongs to it.
  if (anim) co_await anim->Out();
  if (onFinish) onFinish();
  Destroy(gameObject());
}

void BattlePauseModalUI::OnDisable() {
  UIBase::OnDisable();
  // Runs however the screen gets disabled, not just through Finish; left registered, the back
  // button would still call the action of a closed screen.
  if (closeAction) BackButtonManager::DelItemBackAction(closeAction);
}

}  // namespace TAVRO::SceneBattle::UI
