#include "dance_battle/ui/battle_ui.h"

#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"
#include "dance_battle/ui/active_skill_word_controller.h"
#include "dance_battle/ui/battle_passive_skill_ui.h"
#include "dance_battle/ui/battle_stage_animation.h"
#include "dance_battle/ui/battle_stage_ui.h"
#include "data/cards/card_enums.h"
#include "data/save/save_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle {

COMPONENT(BattleUI)
COMPONENT(BattleDancerView)
namespace {

using Localize::LocalizeManager;

constexpr float kBannerSeconds = 0.5f;
constexpr float kFeverBannerSeconds = 1;
/// The curtain dims to this grey while the fever lasts.
constexpr Color kFeverCurtain{89 / 255.0f, 89 / 255.0f, 89 / 255.0f, 1};

bool IsSimpleDisplay() {
  return Data::SaveData::Instance().userData.BattleSetting() ==
         Data::UserData::BattleSettingType::Simple;
}

struct DisplaySlot {
  Weak<BattleUI> instance;
};

std::string DanceKey(DanceType type) {
  switch (type) {
    case DanceType::Critical:
      return "BATTLE_DANCE_CRITICAL";
    case DanceType::Paralysis:
      return "BATTLE_DANCE_PARALYSIS";
    case DanceType::Bad:
      return "BATTLE_DANCE_BAD";
    default:
      return "BATTLE_DANCE_NORMAL";
  }
}

/// A dancer asleep, blacked out or turned into a scarecrow stands waiting where the others would
/// freeze.
bool IsStilledByImage(bool isPlayer, int position) {
  using Type = Data::CardEnums::PassiveSkillType;
  const auto passive = PassiveSkillController::instance();
  if (!passive) return false;
  const auto image = static_cast<Type>(passive->GetImageChangeSkill(isPlayer, position));
  return image == Type::sleep || image == Type::blackout || image == Type::scarecrow;
}

/// The entry of DanceTypes that belongs to a sorted position.
int EntryOf(int position) {
  for (int entry = 0; entry < kPositionCount; ++entry)
    if (kDanceOrderPositions[entry] == position) return entry;
  return 0;
}

}  // namespace

Ref<BattleUI> BattleUI::instance() { return Global<DisplaySlot>().instance.Lock(); }

void BattleUI::Awake() {
  UIBase::Awake();
  Global<DisplaySlot>().instance = this;
  for (int position = 0; position < static_cast<int>(playerDancers.size()); ++position)
    SetButtonListener(playerDancers[position]->button,
                      {this, [this, position] { OnTapDancer(position); }});
  SetButtonListener(pauseButton, {this, &BattleUI::OnClick_Pause});
}

void BattleUI::Start() {
  UIBase::Start();
  if (IsBackKeyPause()) BackButtonManager::SetBackAction({this, &BattleUI::OnClick_Pause});
}

void BattleUI::OnDestroy() {
  // An error end or a resumed meeting never reaches the end of the battle, which would take the
  // pause off the back key.
  BackButtonManager::DelItemBackAction({this, &BattleUI::OnClick_Pause});
  UIBase::OnDestroy();
}

void BattleUI::Initialize() {
  maxScore = static_cast<float>(std::max(1, BattleSystem::stageData().scoreFullMax()));
  const auto& stage = BattleSystem::stageData().stage();
  for (const bool side : {true, false}) {
    const auto score = ScoreController::instance(side);
    score->SetMaxScore(static_cast<float>(BattleSystem::stageData().scoreFullMax()));
    score->SetFirstThreshold(stage ? static_cast<float>(stage->value_lv1) : 0);
    score->SetUIUpdate({this, &BattleUI::ScoreIn}, {this, &BattleUI::ScoreInGauge},
                       [](int, int) { return false; });
    ScoreInGauge(side, score->GetScore());
  }
  if (const auto passive = PassiveSkillController::instance())
    passive->SetIconCreateAct(
        nullptr,
        {this, [this](Shared<BuffSendData> sent, bool isPlayer) {
           (isPlayer ? passiveSkillPlayer : passiveSkillEnemy)->CreateIcon(std::move(sent));
         }});
  const Ref<ActiveSkillController> skills = ActiveSkillController::instance();
  skills->SetScoreCutInAnimAction({this, &BattleUI::SkillCutin}, nullptr,
                                  {this, &BattleUI::ReflectScore},
                                  {this, [this] { return isEndSkillCutInScoreDivisionAnim; }},
                                  {this, &BattleUI::SkillCutinEnd});
  if (const auto tutorial = BattleTutorialController::instance()) {
    tutorial->SetScoreGaugeRect(playerGaugeRect, playerGaugeRect, playerGaugeRect, playerGaugeRect,
                                playerGaugeRect, enemyGaugeRect);
    tutorial->SetTimerRect(battleTimerRect);
    tutorial->SetCharaAnimAction({this, [this] { PlayerStop(); }}, {this, [this] { Resume(); }});
  }
  playerWords->Initialize();
  enemyWords->Initialize();
  if (curtain) curtainBaseColor = curtain->color;
  if (textDirectionUI) textDirectionUI->Init();
  RefreshDancers();
}

void BattleUI::SetTimeFunc(Func<float> time, Func<bool> isMove) {
  getTimeFunc = std::move(time);
  isTimerMove = std::move(isMove);
  for (const auto& row : {passiveSkillPlayer, passiveSkillEnemy})
    row->SetTimeFunc(getTimeFunc, isTimerMove);
}

void BattleUI::UpdateTimer(float time) {
  if (battleTimerUI) battleTimerUI->UpdateTimer(time);
}

void BattleUI::SendPlayerScoreGrade(bool /*isPlayer*/, ScoreGrade /*grade*/) {}

void BattleUI::PlayPlayerDance(DanceType left, DanceType center, DanceType right) {
  playerTypes = {left, center, right};
}

void BattleUI::PlayEnemyDance(DanceType left, DanceType center, DanceType right) {
  enemyTypes = {left, center, right};
}

void BattleUI::UpdateScore(bool isPlayer) { ScoreController::instance(isPlayer)->UpdateScore(); }

void BattleUI::ScoreIn(bool isPlayer, int /*addScore*/, ScoreGrade /*grade*/) {
  // The plain display shows no score animation: the turn's score is added at once.
  ScoreController::instance(isPlayer)->AddScoreProc(false, 0);
  if (const auto passive = PassiveSkillController::instance()) passive->ScoreChangeNumUp(isPlayer);
}

void BattleUI::ScoreInGauge(bool isPlayer, int totalScore) {
  SetText(isPlayer ? playerScoreLbl : enemyScoreLbl, fmt::format("{}", totalScore));
  const Ref<Image> gauge = isPlayer ? playerGauge : enemyGauge;
  if (gauge) gauge->fillAmount = std::min(1.0f, static_cast<float>(totalScore) / maxScore);
}

void BattleUI::SpotLightOut() { BattleSystem::Flags().spotType = 0; }

bool BattleUI::IsSkillRefused(bool isPlayer, int position) const {
  const auto skills = ActiveSkillController::instance();
  if (!skills) return true;
  if (skills->isUseSkill && !skills->canSkill) return true;
  if (!skills->isUseSkill && skillsPlaying > 0) return true;
  if (skills->RemainingRatio(position, isPlayer) < 1) return true;
  if (skills->IsAlreadyWait(position, isPlayer)) return true;
  return isPlayer && BattleSystem::Flags().IsBattleFinish;
}

bool BattleUI::PlaySkillIn(CharaPosition pos, Action<> onFinished) {
  if (IsSkillRefused(true, ToInt(pos))) return false;
  StartCoroutine(FieldSkill(true, ToInt(pos), std::move(onFinished)));
  return true;
}

bool BattleUI::EnemySkillIn(CharaPosition pos, Action<> onFinished) {
  if (IsSkillRefused(false, ToInt(pos))) return false;
  StartCoroutine(FieldSkill(false, ToInt(pos), std::move(onFinished)));
  return true;
}

std::string BattleUI::SkillWords(bool isPlayer, int position, int wordType, int& lineNo) {
  lineNo = 0;
  const auto team = CharacterDataStorage::instance(isPlayer);
  if (!team || team->IsEmpty(position)) return {};
  std::vector<std::string> lines;
  for (const auto& line : team->teamData()->sortedChara().at(position)->activeText())
    if (line && line->text_type == wordType) lines.push_back(line->text);
  if (lines.empty()) return {};
  lineNo = RandInt(0, static_cast<int>(lines.size()));
  return lines[lineNo];
}

Step BattleUI::FieldSkill(bool isPlayer, int position, Action<> onFinished) {
  ++skillsPlaying;
  const Ref<ActiveSkillController> skills = ActiveSkillController::instance();
  bool isCounter = false;
  const int wordType = ToInt(skills->GetActiveSkillWordType(position, isPlayer, isCounter));
  int lineNo = 0;
  const std::string words = SkillWords(isPlayer, position, wordType, lineNo);
  skills->SetSkillVoice(position, wordType, lineNo, isPlayer);
  skills->UseActiveSkill(position, isPlayer);
  const auto team = CharacterDataStorage::instance(isPlayer);
  const int charaId = team && !team->IsEmpty(position)
                          ? team->teamData()->sortedChara().at(position)->master().chara_id
                          : 0;
  // A counter's words go to the other side's counter slots.
  if (isCounter) {
    (isPlayer ? enemyWords : playerWords)->PlayCounterSkillWordIn(words, charaId);
  } else {
    (isPlayer ? playerWords : enemyWords)->PlayActiveSkillWordIn(words, charaId);
  }
  skills->EndPreAnim();
  co_await While([&] { return skills->canSkill && !skills->gameEndFlg; });
  co_await WordsOut();
  co_await While([&] { return skills->isUseSkill && !skills->gameEndFlg; });
  if (isPlayer) {
    if (const auto tutorial = BattleTutorialController::instance()) {
      co_await tutorial->SkillEndStepProc();
      co_await While([&] { return tutorial->isPlaySkillEndStep; });
    }
  }
  --skillsPlaying;
  onFinished();
}

Step BattleUI::WordsOut() {
  co_await playerWords->SkillWordsOut(nullptr);
  co_await enemyWords->SkillWordsOut(nullptr);
}

Ref<UI::BattleCutInSkillUI> BattleUI::SkillCutin(UI::BattleCutInSkillUI::CutInData data) {
  const Ref<GameObject> original = data.isPlayer ? playerCutIn : enemyCutIn;
  const auto cutIn = Instantiate<UI::BattleCutInSkillUI>(original, cutInRoot);
  if (!cutIn) return nullptr;
  SetActive(cutIn->gameObject(), true);
  isEndSkillCutInScoreDivisionAnim = false;
  cutIn->Init(data);
  return cutIn;
}

void BattleUI::ReflectScore(int ratio, int newScore, int /*skillUseNum*/) {
  // The winner keeps its share of the result; the rest is taken from the loser.
  const auto skills = ActiveSkillController::instance();
  const int chain = static_cast<int>(skills->executionActiveSkill.size());
  const float bonus = skills->chainBonus.at(std::min<size_t>(chain, skills->chainBonus.size() - 1));
  const int result = static_cast<int>(static_cast<float>(std::abs(newScore)) * bonus);
  const bool playerWins = (newScore >= 0) == skills->isFirstPlayer;
  const int kept = result * ratio / kPercent;
  skills->isNotBuffIcon = false;
  ScoreController::instance(playerWins)->ScoreVariation(kept);
  ScoreController::instance(!playerWins)->ScoreVariation(kept - result);
  isEndSkillCutInScoreDivisionAnim = true;
}

void BattleUI::SkillCutinEnd() {
  for (const Ref<UI::BattleCutInSkillUI>& left :
       cutInRoot->GetComponentsInChildren<UI::BattleCutInSkillUI>())
    if (left->gameObject() != playerCutIn && left->gameObject() != enemyCutIn)
      Destroy(left->gameObject());
}

void BattleUI::EndBattle() {
  if (battleTimerUI) battleTimerUI->OffGlow();
  playerTouchable = false;
}

void BattleUI::SetStageModel(int stageSins) {
  const auto* resources = Loader::BattleLoader::GetStageResource(stageSins);
  if (!resources) return;
  if (IsSimpleDisplay()) {
    if (!resources->texturestageBg || !imageBgReduction) return;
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
  stageUI = currentStageModel->GetComponent<UI::BattleStageUI>();
  currentStageModel->transform()->SetAsFirstSibling();
}

void BattleUI::SetStageCurtain(int stageSins, int /*boss*/) {
  const auto* resources = Loader::BattleLoader::GetStageResource(stageSins);
  if (resources && resources->stageCurtainTex && stageCurtainTex)
    SetTexture(stageCurtainTex, resources->stageCurtainTex);
}

void BattleUI::SetStageTitle(int attribute) {
  if (stageTitleUI) stageTitleUI->Set(attribute);
}

void BattleUI::ShowBanner(std::string text) {
  const bool shown = !text.empty();
  SetText(bannerLbl, std::move(text));
  SetActive(bannerLbl, shown);
}

void BattleUI::BossStageChangeSkillSkillIn(Action<> onFinished) {
  ShowBanner(LocalizeManager::Get("BATTLE_STAGE_CHANGE"));
  onFinished();
}

void BattleUI::SetStageAttribute(int sins) {
  if (!stageAnim) return;
  stageAnim->OnStageChange = {this, [this, sins] {
                                SetStageModel(sins);
                                SetStageCurtain(sins, BattleSystem::stageData().isBoss() ? 1 : 0);
                                SetStageTitle(sins);
                              }};
}

Step BattleUI::PlayStageChange(int nextSins) {
  SetStageAttribute(nextSins);
  if (stageAnim) co_await stageAnim->PlayStageChange();
  ShowBanner("");
}

Step BattleUI::FeverStart() {
  SetActive(feverTime, true);
  if (curtain) curtain->color = kFeverCurtain;
  if (stageUI) stageUI->setFeverFilterEnable(true);
  const Ref<Animation> clock = feverTime ? feverTime->GetComponent<Animation>() : nullptr;
  if (clock) {
    co_await While([&] { return clock && clock->isPlaying(); });
  } else {
    co_await Seconds(kFeverBannerSeconds);
  }
  SetActive(feverTop, true);
  if (stageUI) stageUI->setFeverLightEnable(true);
}

void BattleUI::FeverEnd() {
  if (curtain) curtain->color = curtainBaseColor;
  SetActive(feverTime, false);
  SetActive(feverTop, false);
  if (!stageUI) return;
  stageUI->setFeverFilterEnable(false);
  stageUI->setFeverLightEnable(false);
}

void BattleUI::SetPauseButtonEnabled(bool enabled) {
  pauseEnabled = enabled;
  SetButtonInteractable(pauseButton, enabled);
}

Step BattleUI::PlayStageIn(bool isBattleCut) {
  if (stageAnim) co_await stageAnim->PlayStageIn(isBattleCut);
  passiveSkillPlayer->StartCoroutine(passiveSkillPlayer->CreateMemorySet(true));
  passiveSkillEnemy->StartCoroutine(passiveSkillEnemy->CreateMemorySet(false));
  ShowBanner(LocalizeManager::Get("BATTLE_START"));
  co_await Seconds(kBannerSeconds);
  ShowBanner("");
}

Step BattleUI::PlayTimeupAnim() {
  if (textDirectionUI) co_await textDirectionUI->PlayTimeupAnim();
}

void BattleUI::SetWinOrLose(bool won) {
  BackButtonManager::DelItemBackAction({this, &BattleUI::OnClick_Pause});
  if (textDirectionUI) textDirectionUI->SetWinOrLose(won);
}

Step BattleUI::PlayStageOut() {
  if (stageAnim) co_await stageAnim->PlayStageOut();
}

void BattleUI::UpdateScoreForBattleCut() {
  ScoreInGauge(true, ScoreController::player()->GetScore());
}

void BattleUI::OnTapDancer(int position) {
  if (!playerTouchable) return;
  BattleSystem::PlaySkill(static_cast<CharaPosition>(position));
}

void BattleUI::Update() {
  UIBase::Update();
  RefreshDancers();
  const auto skills = ActiveSkillController::instance();
  const auto tutorial = BattleTutorialController::instance();
  if (!skills || !BattleSystem::IsInBattle()) return;
  for (int position = 0; position < kPositionCount; ++position) {
    if (skills->RemainingRatio(position, true) < 1) continue;
    if (tutorial && tutorial->IsTutorial && !tutorial->isEndSkillGaugeStep && skillsPlaying == 0) {
      tutorial->SetCharaRect(playerDancers.at(position)->transform(), position);
      tutorial->SkillGaugeStep();
    }
    // A dancer under a berserk status uses a full gauge at once.
    if (Influence(SkillInfluence::autoSkill, true, position) != 0)
      BattleSystem::PlaySkill(static_cast<CharaPosition>(position));
  }
}

void BattleUI::RefreshDancers() {
  const auto skills = ActiveSkillController::instance();
  for (const bool side : {true, false}) {
    const auto& views = side ? playerDancers : enemyDancers;
    const auto team = CharacterDataStorage::instance(side);
    for (int position = 0; position < static_cast<int>(views.size()); ++position) {
      if (!team || team->IsEmpty(position)) {
        SetActive(views[position]->gameObject(), false);
        continue;
      }
      const auto& card = team->teamData()->sortedChara().at(position);
      const DanceType type = (side ? playerTypes : enemyTypes)[EntryOf(position)];
      const bool waits = type == DanceType::Paralysis && IsStilledByImage(side, position);
      const float charge = skills ? skills->RemainingRatio(position, side) : 0;
      const bool spot = BattleSystem::Flags().spotType == position + 1;
      views[position]->Show(card->master().card_name,
                            LocalizeManager::Get(waits ? "BATTLE_DANCE_WAIT" : DanceKey(type)),
                            spot, charge, charge >= 1);
    }
  }
}

void BattleDancerView::Show(std::string name, std::string dance, bool spot, float charge,
                            bool ready) {
  SetText(nameLbl, std::move(name));
  SetText(danceLbl, std::move(dance));
  SetActive(spotlight, spot);
  SetActive(readyMark, ready);
  chargeBar->fillAmount = std::min(1.0f, charge);
}

}  // namespace TAVRO::SceneBattle
