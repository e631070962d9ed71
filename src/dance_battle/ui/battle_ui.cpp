/*
 * Joins the battle's controllers to what is on screen. Initialize hands them callbacks into this
 * class, so that scores, buff icons, passive skill bars and cut-ins come back through it and are
 * passed to the side they belong to. Dances, skills and stage changes go the other way, from the
 * battle's flow to the fields and the curtain. Animations that take time are steps: the caller can
 * await them, or they are started here as coroutines and left to run. Many of the parts are
 * optional and are skipped when absent.
 */
#include "dance_battle/ui/battle_ui.h"

#include "core/input/back_button_manager.h"
#include "dance_battle/display/buffs/battle_buff_ui.h"
#include "dance_battle/display/field/field_controller.h"
#include "dance_battle/display/hearts/battle_heart_root_ui.h"
#include "dance_battle/display/score/battle_score_skill_ui.h"
#include "dance_battle/display/score/battle_score_ui.h"
#include "dance_battle/display/sticks/battle_cyalumes_ui.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"
#include "dance_battle/ui/active_skill_word_controller.h"
#include "dance_battle/ui/battle_passive_skill_ui.h"
#include "dance_battle/ui/battle_stage_animation.h"
#include "dance_battle/ui/battle_stage_ui.h"
#include "data/save/save_data.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleUI)

namespace {

/// The curtain dims to this grey while the fever lasts.
constexpr Color kFeverCurtain{89 / 255.0f, 89 / 255.0f, 89 / 255.0f, 1};

// The simple setting stands a flat picture in for the 3D stage; see SetStageModel.
bool IsSimpleDisplay() {
  return Data::SaveData::Instance().userData.BattleSetting() ==
         Data::UserData::BattleSettingType::Simple;
}

// The reference is weak, so the slot does not keep the display alive after its scene.
struct DisplaySlot {
  Weak<BattleUI> instance;
};

}  // namespace

// Empty before Awake has run and again after OnDestroy, so callers must be ready for no display.
Ref<BattleUI> BattleUI::instance() { return Global<DisplaySlot>().instance.Lock(); }

void BattleUI::Awake() {
  UIBase::Awake();
  Global<DisplaySlot>().instance = this;
}

void BattleUI::Start() {
  UIBase::Start();
  SetButtonListener(pauseBtn, {this, &BattleUI::OnClick_Pause});
  if (IsSimpleDisplay()) {
    SetEnable(anm3D, false);
    SetEnable(anmStageAnim, false);
  }
  // The back key gets the same handler as the pause button. It is removed by that same object and
  // method pair, in SetWinOrLose or in OnDestroy.
  if (IsBackKeyPause()) BackButtonManager::SetBackAction({this, &BattleUI::OnClick_Pause});
}

void BattleUI::OnDestroy() {
  // An error end or a resumed meeting never reaches SetWinOrLose: the pause would stay on the
  // back-key stack as a dead entry, and the next screen's first back press would be lost on it.
  BackButtonManager::DelItemBackAction({this, &BattleUI::OnClick_Pause});
  UIBase::OnDestroy();
  // The slot is emptied only while it still names this display; if another one has registered
  // itself since, that one stays.
  if (Global<DisplaySlot>().instance.Lock() == this) Global<DisplaySlot>().instance = {};
}

// Needs the stage data to be set already, as the gauges and scores take their thresholds from it.
// It must also run before any score, skill or passive firing is to be shown, because the
// controllers get their callbacks here.
void BattleUI::Initialize() {
  for (const auto& field : {playerField, enemyField})
    if (field) field->Initialize(this);
  for (const auto& words : {playerSkillWordUI, enemySkillWordUI})
    if (words) words->Initialize();
  const auto& stage = BattleSystem::stageData().stage();
  for (const auto& gauge : {playerGaugeUI, enemyGaugeUI})
    if (gauge)
      gauge->Initialize(static_cast<float>(stage->value_lv1), static_cast<float>(stage->value_lv2),
                        static_cast<float>(stage->value_lv3));
  WireScores();
  const auto passive = PassiveSkillController::instance();
  passive->SetStateAction({this, &BattleUI::StateAnim});
  passive->SetIconCreateAct({this, &BattleUI::SetBuffIcon}, {this, &BattleUI::PassiveIconCreate});
  ScoreSkillUI->SetFunc({heartUI, &BattleHeartRootUI::SetHeart});
  // Both rows send their effects to the same place: a bar that has come in calls CreateEffect with
  // its own data.
  for (const auto& row : {passiveSkillPlayer, passiveSkillEnemy})
    row->Init({posBuffEffect, &UI::BattlePosBuffEffectUI::CreateEffect});
  if (cyalumesUI) cyalumesUI->Init();
  // Kept before any fever dims the curtain, since FeverEnd puts this colour back.
  if (curtain) curtainBaseColor = curtain->color;
  if (textDirectionUI) textDirectionUI->Init();
  WireTutorial();
  heartUI->Init();
}

// Both sides get the same maximum, first threshold and callbacks; the callbacks tell the sides
// apart by their isPlayer argument.
void BattleUI::WireScores() {
  const int fullScore = BattleSystem::stageData().scoreFullMax();
  const auto& stage = BattleSystem::stageData().stage();
  for (const bool side : {true, false}) {
    const auto score = ScoreController::instance(side);
    score->SetMaxScore(static_cast<float>(fullScore));
    score->SetFirstThreshold(static_cast<float>(stage->value_lv1));
    score->SetUIUpdate({this, &BattleUI::ScoreIn}, {this, &BattleUI::ScoreInGauge},
                       {heartUI, &BattleHeartRootUI::SetHeart});
  }
  // The active skill controller thus opens a cut-in with SkillCutin, shows and applies its score
  // through ScoreSkillUI, and closes it with SkillCutinEnd.
  ActiveSkillController::instance()->SetScoreCutInAnimAction(
      {this, &BattleUI::SkillCutin}, {ScoreSkillUI, &UI::BattleScoreSkillUI::SetScore},
      {ScoreSkillUI, &UI::BattleScoreSkillUI::ReflectScore},
      {ScoreSkillUI, &UI::BattleScoreSkillUI::ReflectScoreEnd}, {this, &BattleUI::SkillCutinEnd});
}

void BattleUI::WireTutorial() {
  const auto tutorial = BattleTutorialController::instance();
  tutorial->SetTimerRect(battleTimerRect);
  tutorial->SetScoreGaugeRect(playerScoreGaugeRect, playerScoreGaugeArrowRect,
                              playerScoreGaugeLineRect, playerScoreGaugeLineTweenRect,
                              playerScoreGaugeTweenRect, enemyScoreGaugeRect);
  // The tutorial can freeze the dancers of both sides together with the first action and set them
  // going again with the second.
  tutorial->SetCharaAnimAction({this,
                                [this] {
                                  PlayerStop();
                                  EnemyStop();
                                }},
                               {this, &BattleUI::Resume});
}

// The parts keep the function and ask for the time when they need it, so this is called to connect
// them and not on every frame. Only the passive skill rows also need to know whether the clock is
// moving.
void BattleUI::SetTimeFunc(Func<float> time, Func<bool> isMove) {
  posBuffEffect->SetTimeFunc(time);
  for (const auto& row : {passiveSkillPlayer, passiveSkillEnemy}) row->SetTimeFunc(time, isMove);
  heartUI->SetTimeFunc(time);
}

// Buff displays and fields read the turn through the same function, so they agree on its number.
void BattleUI::SetTurnFunc(Func<int> turn) {
  buffPlayer->SetTurnFunc(turn);
  buffEnemy->SetTurnFunc(turn);
  for (const auto& field : {playerField, enemyField})
    if (field) field->SetTurnFunc(turn);
}

void BattleUI::UpdateTimer(float time) { battleTimerUI->UpdateTimer(time); }

void BattleUI::PlayPlayerDance(DanceType leftPos, DanceType centerPos, DanceType rightPos) {
  PlayDances(true, leftPos, centerPos, rightPos);
}

void BattleUI::PlayEnemyDance(DanceType leftPos, DanceType centerPos, DanceType rightPos) {
  PlayDances(false, leftPos, centerPos, rightPos);
}

// Plays one turn for one side: the field is refreshed once, then each of the three positions gets
// the animation for its own result. A side without a field is skipped.
void BattleUI::PlayDances(bool isPlayer, DanceType leftPos, DanceType centerPos,
                          DanceType rightPos) {
  using Type = Data::CardEnums::PassiveSkillType;
  const Ref<FieldController> field = FieldOf(isPlayer);
  if (!field) return;
  field->TurnRefresh();
  const auto passive = PassiveSkillController::instance();
  const std::array<std::pair<CharaPosition, DanceType>, 3> turn = {
      {{CharaPosition::LEFT, leftPos},
       {CharaPosition::CENTER, centerPos},
       {CharaPosition::RIGHT, rightPos}}};
  for (const auto& [position, type] : turn) {
    const int pos = ToInt(position);
    switch (type) {
      case DanceType::Normal:
        field->PlayNormalDance(pos);
        break;
      case DanceType::Critical:
        field->PlayCriticalDance(pos);
        break;
      case DanceType::Paralysis: {
        // A dancer asleep, blacked out or turned into a scarecrow stands waiting.
        const auto image = static_cast<Type>(passive->GetImageChangeSkill(isPlayer, pos));
        const bool waits =
            image == Type::sleep || image == Type::blackout || image == Type::scarecrow;
        // Any other image change, or none at all, gets the ordinary paralysis.
        waits ? field->CharaWait(pos) : field->CharaParalysis(pos);
        break;
      }
      case DanceType::Bad:
        field->PlayBadDance(pos);
        break;
    }
  }
}

void BattleUI::PlayWait() {
  for (const auto& field : {playerField, enemyField})
    if (field) field->PlayWait();
}

// The two sides always get opposite endings, so one call settles both.
void BattleUI::PlayWin() {
  if (playerField) playerField->PlayWin();
  if (enemyField) enemyField->PlayLose();
}

void BattleUI::PlayLose() {
  if (playerField) playerField->PlayLose();
  if (enemyField) enemyField->PlayWin();
}

void BattleUI::PlayerStop() {
  if (playerField) playerField->Stop();
}

void BattleUI::EnemyStop() {
  if (enemyField) enemyField->Stop();
}

void BattleUI::Resume() {
  for (const auto& field : {playerField, enemyField})
    if (field) field->Resume();
}

// True while either side still moves; a missing field counts as finished, so a wait on this cannot
// hang on it.
bool BattleUI::IsPlayingDances() const {
  return (playerField && playerField->IsAnimation()) || (enemyField && enemyField->IsAnimation());
}

void BattleUI::SpotLightOut() {
  for (const auto& field : {playerField, enemyField})
    if (field) field->SpotOut();
}

void BattleUI::SetPlayerColliderEnable(bool enable) {
  if (playerField) playerField->SetColliderEnable(enable);
}

void BattleUI::DisableCharacterSkillEffect() {
  for (const auto& field : {playerField, enemyField})
    if (field) field->SetActiveSkillFull(false);
}

void BattleUI::BattleStartBoostAnim() {
  if (playerField) playerField->BattleStartBoostAnim();
}

// The two rows fill side by side, and nothing here waits for them. PlayStageIn hooks this to the
// curtain's rise.
void BattleUI::SetMemoryCardAnim() {
  StartCoroutine(passiveSkillPlayer->CreateMemorySet(true));
  StartCoroutine(passiveSkillEnemy->CreateMemorySet(false));
}

// The checks shared by both sides before a skill may start. A missing field refuses too, which is
// why the callers use the field without testing it again.
bool BattleUI::IsSkillRefused(bool isPlayer, int position) const {
  const auto skills = ActiveSkillController::instance();
  if (!FieldOf(isPlayer)) return true;
  // While a skill is in use, canSkill alone decides whether another may join it. With none in use,
  // the next check refuses as long as either field is still playing one.
  if (skills->isUseSkill && !skills->canSkill) return true;
  if (!skills->isUseSkill && IsPlayingSkill()) return true;
  // The ratio has to reach 1 in full: at 0.99 the skill is still refused.
  if (skills->RemainingRatio(position, isPlayer) < 1) return true;
  return skills->IsAlreadyWait(position, isPlayer);
}

// When this returns false the callback is dropped without being called, so the caller must act on
// the result and not wait for finishedEvt. The player is also refused once the battle is finished.
bool BattleUI::PlaySkillIn(CharaPosition pos, Action<> finishedEvt) {
  if (IsSkillRefused(true, ToInt(pos)) || BattleSystem::Flags().IsBattleFinish) return false;
  playerField->PlaySkill(ToInt(pos), std::move(finishedEvt));
  return true;
}

bool BattleUI::EnemySkillIn(CharaPosition pos, Action<> finishedEvt) {
  if (IsSkillRefused(false, ToInt(pos))) return false;
  enemyField->PlaySkill(ToInt(pos), std::move(finishedEvt));
  return true;
}

// Either side's skill counts, so one side's running skill can hold back the other's.
bool BattleUI::IsPlayingSkill() const {
  return (playerField && playerField->IsPlayingSkill) || (enemyField && enemyField->IsPlayingSkill);
}

// Both fields must be present and enabled, not just the side that wants to act.
bool BattleUI::SkillAvailableWithAnim() const {
  return playerField && enemyField && playerField->IsSkillEnabled() && enemyField->IsSkillEnabled();
}

void BattleUI::ActiveSkillWordIn(bool isPlayer, std::string serif_txt, int charaIconId) {
  if (const auto words = isPlayer ? playerSkillWordUI : enemySkillWordUI)
    words->PlayActiveSkillWordIn(std::move(serif_txt), charaIconId);
}

void BattleUI::CounterSkillWordIn(bool isPlayer, std::string serif_txt, int charaIconId) {
  // A counter's words sit with the other side's.
  if (const auto words = isPlayer ? enemySkillWordUI : playerSkillWordUI)
    words->PlayCounterSkillWordIn(std::move(serif_txt), charaIconId);
}

// Clears the words of both sides whichever side is named, since a counter's words stand on the
// opposite side.
Step BattleUI::SkillWordOut(bool /*isPlayer*/) {
  // The flags outlive this step, which the balloons may outlast.
  const auto playerOut = MakeShared<bool>(!playerSkillWordUI);
  // Each flag starts as true when its side has no words; otherwise nothing would ever set it and
  // the wait below would not end.
  const auto enemyOut = MakeShared<bool>(!enemySkillWordUI);
  if (playerSkillWordUI)
    StartCoroutine(
        playerSkillWordUI->SkillWordsOut({this, [playerOut](bool) { *playerOut = true; }}));
  if (enemySkillWordUI)
    StartCoroutine(enemySkillWordUI->SkillWordsOut({this, [enemyOut](bool) { *enemyOut = true; }}));
  // Both ways out run at once, so the step lasts as long as the slower one.
  co_await Until([&] { return *playerOut && *enemyOut; });
}

// Builds a new cut-in from the side's prefab for each call and returns it for the caller to run.
// The shared root is shown first and stays on until SkillCutinEnd.
Ref<UI::BattleCutInSkillUI> BattleUI::SkillCutin(UI::BattleCutInSkillUI::CutInData cutInData) {
  SetActive(cutinSkillRoot, true);
  const Ref<GameObject> original =
      cutInData.isPlayer ? cutinSkillPlayerPrefab : cutinSkillEnemyPrefab;
  const auto cutIn = Instantiate<UI::BattleCutInSkillUI>(original, cutinSkillRoot);
  SetActive(cutIn->gameObject(), true);
  cutIn->Init(cutInData);
  cutIn->SetInAnimAction({ScoreSkillUI, &UI::BattleScoreSkillUI::ScoreChange});
  cutIn->SetSkillChainVisibleAct({ScoreSkillUI, &UI::BattleScoreSkillUI::SetScoreChainVisible});
  return cutIn;
}

void BattleUI::SkillCutinEnd() {
  SetActive(cutinSkillRoot, false);
  if (cyalumesUI) cyalumesUI->SkillOut();
}

void BattleUI::CyalumeSkillIn(int charaPos) {
  if (cyalumesUI) cyalumesUI->SkillIn(charaPos);
}

void BattleUI::CyalumeSkillEnd() {
  if (cyalumesUI) cyalumesUI->SkillOut();
}

void BattleUI::BossStageChangeSkillSkillIn(Action<> finishEvt) {
  if (enemyField) enemyField->BossStageChangeSkillSkillIn(std::move(finishEvt));
}

// Starts the pop-up and returns at once, so pop-ups of quick successive scores can overlap.
void BattleUI::ScoreIn(bool isPlayer, int value, ScoreGrade grade) {
  StartCoroutine(ScoreInProc(isPlayer, value, grade));
}

// Shows one score pop-up, and only when it has played to its end tells the score controller and
// the passive skills. A value of -50 that comes with a grade above BAD is shown as BAD, while a
// value of 0 keeps its grade.
Step BattleUI::ScoreInProc(bool isPlayer, int value, ScoreGrade grade) {
  const auto popUp = Instantiate<UI::BattleScoreUI>(
      scoreNumberPrefab, isPlayer ? playerScorePosObj : enemyScorePosObj);
  // A loss never shows a good grade.
  if (value < 0 && grade > ScoreGrade::BAD) grade = ScoreGrade::BAD;
  SetActive(popUp->gameObject(), true);
  popUp->Initialize(static_cast<float>(value), grade, isPlayer);
  co_await (isPlayer ? popUp->PlayerScoreIn() : popUp->EnemyScoreIn());
  ScoreController::instance(isPlayer)->AddScoreProc(false, 0);
  // The engine lives under the scene's root, which goes first when the scene is left mid-battle;
  // a pop-up that ends then finds none.
  if (const auto passive = PassiveSkillController::instance()) passive->ScoreChangeNumUp(isPlayer);
}

Ref<UI::BattleGaugeUI> BattleUI::Gauge(bool isPlayer) const {
  return isPlayer ? playerGaugeUI : enemyGaugeUI;
}

void BattleUI::ScoreInGauge(bool isPlayer, int totalScore) {
  if (const auto gauge = Gauge(isPlayer)) gauge->UpdateScore(totalScore);
}

// A cut battle moves only the player's gauge through this path.
void BattleUI::ScoreInGaugeForBattleCut(int totalScore) {
  if (playerGaugeUI) playerGaugeUI->UpdateScoreForBattleCut(totalScore);
}

// A gauge that is missing counts as standing still, so only a gauge that is really moving holds
// this at false.
bool BattleUI::ScoreGaugeMoveEnd() const {
  return !(playerGaugeUI && playerGaugeUI->isMove) && !(enemyGaugeUI && enemyGaugeUI->isMove);
}

void BattleUI::UpdateScore(bool isPlayer) {
  if (const auto field = FieldOf(isPlayer)) field->UpdateScore();
}

void BattleUI::SendPlayerScoreGrade(bool isPlayer, ScoreGrade grade) {
  if (const auto field = FieldOf(isPlayer)) field->SendScoreGrade(grade);
}

// Runs as a coroutine because the icon may have to wait; the caller goes on at once.
void BattleUI::SetBuffIcon(Shared<SkillBuffIconData> iconData) {
  StartCoroutine(SetBuffIconProc(std::move(iconData)));
}

Step BattleUI::SetBuffIconProc(Shared<SkillBuffIconData> iconData) {
  // Icons wait for the split of a running activation, unless they tell of a resist.
  if (!iconData->isResist)
    co_await While([] {
      // The skill controller lives under the scene's root, which goes first when the scene is
      // left mid-battle (a restart after a network failure); this wait runs once more and finds
      // none.
      const auto skills = ActiveSkillController::instance();
      return skills && skills->isNotBuffIcon;
    });
  // A target of -1 goes to the side's own buff display; any other target goes to that side's
  // field.
  if (iconData->target == -1) {
    (iconData->isPlayer ? buffPlayer : buffEnemy)->CreateBuff(iconData);
  } else if (const auto field = FieldOf(iconData->isPlayer)) {
    field->SetBuffIcon(iconData);
  }
}

void BattleUI::PassiveIconCreate(Shared<BuffSendData> sendData, bool isPlayer) {
  (isPlayer ? passiveSkillPlayer : passiveSkillEnemy)->CreateIcon(std::move(sendData));
}

// Swaps the stage for the one of the given sin. The resources are checked before anything is
// destroyed, so when one is missing the old stage stays up.
void BattleUI::SetStageModel(int stageSins) {
  const auto* resources = Loader::BattleLoader::GetStageResource(stageSins);
  if (!resources) return;
  if (IsSimpleDisplay()) {
    if (!resources->texturestageBg || !imageBgReduction) return;
    // The simple display has no model, so both references are cleared and the fever's light calls
    // find nothing to switch.
    Destroy(currentStageModel);
    currentStageModel = nullptr;
    stageUI = nullptr;
    SetTexture(imageBgReduction, resources->texturestageBg);
    SetActive(imageBgReduction->gameObject(), true);
    return;
  }
  if (!resources->stagePrefab) return;
  Destroy(currentStageModel);
  currentStageModel = Instantiate(resources->stagePrefab, stageParentTrans);
  // Fetched anew with each model, as the former one went with the model just destroyed. It stays
  // empty when the prefab has no such component, and the fever code tests for that.
  stageUI = currentStageModel->GetComponent<UI::BattleStageUI>();
  currentStageModel->transform()->SetAsFirstSibling();
}

// Without a texture for this sin the curtain keeps the one it has.
void BattleUI::SetStageCurtain(int stageSins, int /*boss*/) {
  const auto* resources = Loader::BattleLoader::GetStageResource(stageSins);
  if (resources && resources->stageCurtainTex && stageCurtainTex)
    SetTexture(stageCurtainTex, resources->stageCurtainTex);
}

void BattleUI::SetStageTitle(int attribute) {
  if (stageTitleUI) stageTitleUI->Set(attribute);
}

// Changes nothing yet: it only stores what to do when the clip's StageChangeEvent comes. The sin
// is captured by value because the hook runs later, and a second call replaces the first.
void BattleUI::SetStageAttribute(int sins) {
  if (!stageAnim) return;
  stageAnim->OnStageChange = {this, [this, sins] {
                                SetStageModel(sins);
                                SetStageCurtain(sins, BattleSystem::stageData().isBoss() ? 1 : 0);
                                SetStageTitle(sins);
                              }};
}

// The hooks are set before the clip starts, so that its events find them. The step ends when the
// clip does, and at once when there is no curtain.
Step BattleUI::PlayStageIn(bool bBattleCut) {
  if (!stageAnim) co_return;
  stageAnim->OnBoostAct = {this, &BattleUI::BattleStartBoostAnim};
  // The memory cards show themselves as the curtain rises, before the clock starts.
  stageAnim->OnCurtainRise = {this, &BattleUI::SetMemoryCardAnim};
  co_await stageAnim->PlayStageIn(bBattleCut);
}

Step BattleUI::PlayStageOut() {
  if (stageAnim) co_await stageAnim->PlayStageOut();
}

// The next sin has to be stored first, since the clip's event reads it midway. Without a curtain
// neither the clip nor the change of stage takes place.
Step BattleUI::PlayStageChange(int nextSins) {
  SetStageAttribute(nextSins);
  if (stageAnim) co_await stageAnim->PlayStageChange();
}

// Comes in two stages: the dimmed curtain and the filter at once, then the top display and the
// fever light after the clock's animation. FeverEnd undoes the curtain, the top display and the
// lights.
Step BattleUI::FeverStart() {
  SetActive(feverTime, true);
  if (curtain) curtain->color = kFeverCurtain;
  if (stageUI) stageUI->setFeverFilterEnable(true);
  const Ref<Animation> clock = feverTime ? feverTime->GetComponent<Animation>() : nullptr;
  // With no clock, or no animation on it, the wait ends at once and the lights follow directly.
  co_await While([&] { return clock && clock->isPlaying(); });
  SetActive(feverTop, true);
  if (stageUI) stageUI->setFeverLightEnable(true);
}

void BattleUI::FeverEnd() {
  // This is the colour kept by Initialize, not the one the curtain had just before the fever.
  if (curtain) curtain->color = curtainBaseColor;
  SetActive(feverTop, false);
  if (!stageUI) return;
  stageUI->setFeverFilterEnable(false);
  stageUI->setFeverLightEnable(false);
}

// Stops the clock's glow, which UpdateTimer switches on for the last seconds, and closes the
// player's colliders to input.
void BattleUI::EndBattle() {
  battleTimerUI->OffGlow();
  SetPlayerColliderEnable(false);
}

Step BattleUI::PlayTimeupAnim() {
  if (textDirectionUI) co_await textDirectionUI->PlayTimeupAnim();
}

void BattleUI::SetWinOrLose(bool isWin) {
  if (!textDirectionUI) return;
  // Once the result text shows, the back key no longer opens the pause.
  BackButtonManager::DelItemBackAction({this, &BattleUI::OnClick_Pause});
  textDirectionUI->SetWinOrLose(isWin);
}

void BattleUI::SetActiveBattleUI(bool active) { SetActive(canvas2DObj, active); }

void BattleUI::SetActivePlayerCharacters(bool active) { SetActive(playerCharaObj, active); }

void BattleUI::SetActiveEnemyCharacters(bool active) { SetActive(enemyCharaObj, active); }

// The meeting's background and the battle's root take turns: showing one hides the other.
void BattleUI::SetMeetingUI(bool active) {
  SetActive(bgObj, active);
  SetActive(rootObj, !active);
}

// Affects the button alone; the back key keeps its pause action until SetWinOrLose or OnDestroy
// removes it.
void BattleUI::SetPauseButtonEnabled(bool enabled) { SetEnable(pauseBtn, enabled); }

}  // namespace TAVRO::SceneBattle
