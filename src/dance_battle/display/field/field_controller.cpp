/*
 * Builds one side's three dancers with their gauges and drives them through a battle. Initialize
 * fills the position records and has to run before SetTurnFunc, SetBuffIcon and PlaySkill, which
 * use the gauges, dancers and battle UI without a check. Update then runs the records each frame,
 * while most other calls only pass a dance, status or question on to the dancers. The dancers call
 * back into SpotIn and UpdateScore, whose flags TurnRefresh raises again for a new turn. A skill
 * runs as a coroutine that waits on the dancer's animations and on the flags of
 * ActiveSkillController.
 */
#include "dance_battle/display/field/field_controller.h"

#include "dance_battle/display/character/character_control.h"
#include "dance_battle/display/character/character_parts.h"
#include "dance_battle/display/gauge/battle_skill_gauge_ui.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/tutorial/battle_tutorial_controller.h"
#include "dance_battle/ui/battle_ui.h"

namespace TAVRO::SceneBattle::Character {

COMPONENT(FieldController)

namespace {

// Keeps a position inside the three records; At indexes without a check, so a position that comes
// from a caller goes through here first.
bool InRange(int charaPos) { return charaPos >= 0 && charaPos < kPositionCount; }

}  // namespace

// Works in passes because CharacterUI::Init touches both the dancer and the gauge of its record,
// so both must exist by then. The anchor arrays are in position order: centre, left, right.
void FieldController::Initialize(Ref<BattleUI> ui) {
  const std::array anchors = {charaPosCenterObj, charaPosLeftObj, charaPosRightObj};
  const std::array gauges = {charaCenterSkillGaugePos, charaLeftSkillGaugePos,
                             charaRightSkillGaugePos};
  for (int pos = 0; pos < kPositionCount; ++pos) {
    // Resetting the record puts charaNo back to -1, which makes its Update return early until Init
    // gives it a position.
    At(pos) = {};
    At(pos).CharaUI = CharacterGenerator::CreateChara(anchors[pos]);
  }
  for (int pos = 0; pos < kPositionCount; ++pos) {
    At(pos).GaugeUI = Instantiate<UI::BattleSkillGaugeUI>(SkillGaugePrefab, gauges[pos]);
    // Switched on before the records' Init, which hides the gauge of an empty slot again; the
    // other way round, empty slots would show one.
    SetActive(At(pos).GaugeUI, true);
    At(pos).GaugeUI->Init(isPlayer, pos);
  }
  // Marks the empty slots before the dancers are set up.
  for (int pos = 0; pos < kPositionCount; ++pos) At(pos).Init(pos, isPlayer);
  // The spot light is optional. It starts hidden, and without it SpotIn and SpotOut do nothing.
  if (spotLightPrefab) {
    spotLight = Instantiate<SpotLight>(spotLightPrefab, spotPosObj);
    SetActive(spotLight, false);
  }
  for (int pos = 0; pos < kPositionCount; ++pos) {
    const Ref<CharacterControl> chara = At(pos).CharaUI;
    if (!chara) continue;
    chara->Initialize(isPlayer, BattleSystem::GetCharaBattleImage(isPlayer, pos), pos);
    // All three dancers report to the same two handlers; the isWait flags there decide which
    // report counts.
    chara->RegistSpotlightEvt({this, &FieldController::SpotIn});
    chara->RegistUpdateScoreEvent({this, &FieldController::UpdateScore});
  }
  battleUi = std::move(ui);
}

void FieldController::OnDestroy() {
  battleUi = nullptr;
  BehaviourBase::OnDestroy();
}

void FieldController::Update() {
  BehaviourBase::Update();
  for (CharacterUI* record : Records()) record->Update();
}

template <class Call>
void FieldController::ForEach(Call call) const {
  for (const CharacterUI* record : Records())
    if (record->CharaUI) call(*record->CharaUI);
}

Ref<CharacterControl> FieldController::Chara(int charaPos) const {
  return InRange(charaPos) ? At(charaPos).CharaUI : nullptr;
}

// Relies on isCharaExsit, which CharacterUI::Init sets from the team data.
Ref<CharacterControl> FieldController::CardChara(int charaPos) const {
  const Ref<CharacterControl> chara = Chara(charaPos);
  return chara && chara->isCharaExsit ? chara : nullptr;
}

const CharacterUI* FieldController::Record(int charaPos) const {
  return InRange(charaPos) ? &At(charaPos) : nullptr;
}

// Each record gets its own copy of the function and hands it straight to its gauge.
void FieldController::SetTurnFunc(Func<int> func) {
  for (CharacterUI* record : Records()) record->SetTurnFunc(func);
}

void FieldController::PlayNormalDance(int charaPos) {
  if (const auto chara = Chara(charaPos)) chara->PlayNormalDance();
}
void FieldController::PlayCriticalDance(int charaPos) {
  if (const auto chara = Chara(charaPos)) chara->PlayCriticalDance();
}
void FieldController::PlayBadDance(int charaPos) {
  if (const auto chara = Chara(charaPos)) chara->PlayBadDance();
}

void FieldController::PlayWait() {
  ForEach([](CharacterControl& chara) { chara.PlayWait(); });
}
void FieldController::PlayWin() {
  ForEach([](CharacterControl& chara) { chara.PlayWin(); });
}
void FieldController::PlayLose() {
  ForEach([](CharacterControl& chara) { chara.PlayLose(); });
}
void FieldController::Stop() {
  ForEach([](CharacterControl& chara) { chara.Stop(); });
}
void FieldController::Resume() {
  ForEach([](CharacterControl& chara) { chara.Resume(); });
}
void FieldController::SetColliderEnable(bool enable) {
  ForEach([enable](CharacterControl& chara) { chara.SetColliderEnable(enable); });
}
// Changes only the dancers, not the gauges' glow or skillFulled. CharacterUI::Update sets the mark
// again only when its gauge next becomes full or drops below full, so the value given here stays
// until then.
void FieldController::SetActiveSkillFull(bool active) {
  ForEach([active](CharacterControl& chara) { chara.SetSkillFull(active); });
}

void FieldController::BattleStartBoostAnim() {
  ForEach([](CharacterControl& chara) { chara.BattleStartBoostAnim(); });
  for (int pos = 0; pos < kPositionCount; ++pos)
    if (At(pos).GaugeUI) At(pos).GaugeUI->BattleStartBoostAnim(isPlayer, pos);
}

void FieldController::CharaParalysis(int charaNo) {
  if (const auto chara = CardChara(charaNo)) chara->Paralysis();
}
void FieldController::CharaFlog(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Flog(isOn);
}
void FieldController::CharaBerserker(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Berserker(isOn);
}
void FieldController::CharaZombies(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Zombies(isOn);
}
void FieldController::CharaScarecrow(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Scarecrow(isOn);
}
void FieldController::CharaSleep(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Sleep(isOn);
}
void FieldController::CharaPoison(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Poison(isOn);
}
void FieldController::CharaBlackout(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Blackout(isOn);
}
void FieldController::CharaConfusion(int charaNo, bool isOn) {
  if (const auto chara = CardChara(charaNo)) chara->Confusion(isOn);
}
void FieldController::CharaWait(int charaNo) {
  if (const auto chara = Chara(charaNo)) chara->PlayWait();
}
void FieldController::ResetAnim(int charaNo) {
  if (const auto chara = Chara(charaNo)) chara->ResetAnim();
}
void FieldController::ResetSkillAnimationFlag(int charaNo) {
  if (const auto chara = Chara(charaNo)) chara->ResetSkillAnimationFlag();
}
// A position without a dancer counts as not stopped.
bool FieldController::IsStop(int charaNo) const {
  const auto chara = Chara(charaNo);
  return chara && chara->IsStop();
}

// True as soon as one dancer is animating; false when there are no dancers.
bool FieldController::IsAnimation() const {
  bool any = false;
  ForEach([&any](CharacterControl& chara) { any = any || chara.IsAnimation(); });
  return any;
}

// True only if no dancer answers false, so a side without dancers counts as enabled.
bool FieldController::IsSkillEnabled() const {
  bool enabled = true;
  ForEach([&enabled](CharacterControl& chara) {
    enabled = enabled && chara.IsEnabledSkillAnimation();
  });
  return enabled;
}

void FieldController::SendScoreGrade(ScoreGrade grade) {
  ForEach([grade](CharacterControl& chara) { chara.currentGrade = grade; });
}

void FieldController::SetBuffIcon(Shared<SkillBuffIconData> iconData) {
  if (!InRange(iconData->target)) return;
  // The target is read before the data is moved into the call, since C++17 evaluates the object
  // expression ahead of the arguments.
  At(iconData->target).GaugeUI->CreateBuff(std::move(iconData));
}

// Only the enemy side's centre dancer plays this. On the player's side, or with no centre dancer,
// finishEvt is not called, so a caller must not wait for it there.
void FieldController::BossStageChangeSkillSkillIn(Action<> finishEvt) {
  if (isPlayer) return;
  if (const auto centre = Chara(static_cast<int>(CharaPosition::CENTER)))
    centre->BossStageChangeSkillSkillIn(std::move(finishEvt));
}

// The first dancer to report in a turn lights the spot and clears isWaitSpot; reports from the
// other two are then ignored until TurnRefresh.
void FieldController::SpotIn() {
  if (!spotLight || !isWaitSpot) return;
  SetActive(spotLight, true);
  spotLight->SpotIn();
  isWaitSpot = false;
}

void FieldController::SpotOut() {
  if (!spotLight) return;
  SetActive(spotLight, true);
  spotLight->SpotOut();
}

// Lets one score update through per TurnRefresh. If all three dancers report in a turn, the first
// is scored and the other two return at the check.
void FieldController::UpdateScore() {
  if (!isWaitScore) return;
  ScoreController::instance(isPlayer)->UpdateScore();
  isWaitScore = false;
}

// The range check belongs here because the coroutine uses the position and its dancer unchecked.
void FieldController::PlaySkill(int charaPos, Action<> finishedEvt) {
  if (!InRange(charaPos)) return;
  StartCoroutine(PlaySkillProc(charaPos, std::move(finishedEvt)));
}

// Picks one of the card's lines of the given type at random. voiceNo is the index among the
// matching lines, not among all of activeText: with types 1, 2, 2 and wordType 2 it is 0 or 1.
// Without a match the word is empty and voiceNo stays 0.
std::string FieldController::SkillWord(int charaPos, int wordType, int& voiceNo) const {
  voiceNo = 0;
  const auto& card =
      CharacterDataStorage::instance(isPlayer)->teamData()->sortedChara().at(charaPos);
  std::vector<std::string> lines;
  for (const auto& line : card->activeText())
    if (line && line->text_type == wordType) lines.push_back(line->text);
  if (lines.empty()) return {};
  voiceNo = RandInt(0, static_cast<int>(lines.size()));
  return lines[voiceNo];
}

// Player cards, and rivals with a battle_image_no other than 0, show their own chara_id.
int FieldController::WordFace(int charaPos) const {
  const auto& card =
      CharacterDataStorage::instance(isPlayer)->teamData()->sortedChara().at(charaPos);
  if (isPlayer || card->master().battle_image_no != 0) return card->master().chara_id;
  // The rivals without their own picture wear the generic face of their attribute.
  return card->GoodSin() + kGenericCharaBase;
}

// Order matters: the word and voice are chosen first, then the skill is started, the entry
// animation plays, the word is shown and taken away, and the exit animation plays once the skill
// is no longer in use. IsPlayingSkill stays true from the first step until after finishedEvt.
Step FieldController::PlaySkillProc(int charaPos, Action<> finishedEvt) {
  IsPlayingSkill = true;
  const Ref<ActiveSkillController> skills = ActiveSkillController::instance();
  const Ref<CharacterControl> chara = Chara(charaPos);
  // The other dancers are stopped only when no skill is in use yet; one played during another
  // skill leaves them as they are.
  if (!skills->isUseSkill)
    for (int other = 0; other < kPositionCount; ++other)
      if (other != charaPos && Chara(other)) Chara(other)->Stop();
  bool isCounter = false;
  const int wordType = ToInt(skills->GetActiveSkillWordType(charaPos, isPlayer, isCounter));
  int voiceNo = 0;
  const std::string word = SkillWord(charaPos, wordType, voiceNo);
  // A battle that has already finished starts no skill, and finishedEvt is not called on this
  // path.
  if (BattleSystem::Flags().IsBattleFinish) {
    IsPlayingSkill = false;
    co_return;
  }
  skills->SetSkillVoice(charaPos, wordType, voiceNo, isPlayer);
  skills->UseActiveSkill(charaPos, isPlayer);
  // The flag lives in the coroutine's frame, so the callback can set it while the coroutine is
  // suspended.
  bool done = false;
  chara->PlaySkillIn({this, [&done] { done = true; }});
  co_await Until([&] { return done; });
  const int face = WordFace(charaPos);
  isCounter ? battleUi->CounterSkillWordIn(isPlayer, word, face)
            : battleUi->ActiveSkillWordIn(isPlayer, word, face);
  if (isPlayer) battleUi->CyalumeSkillIn(charaPos);
  skills->EndPreAnim();
  // The controllers live under the scene's root, which goes first when the scene is left
  // mid-battle (a restart after a network failure); the waits beside it end on a missing one.
  co_await While([&] { return skills && skills->canSkill; });
  co_await battleUi->SkillWordOut(isPlayer);
  co_await While([&] { return skills && skills->isUseSkill; });
  // Cleared for the second animation; left true from the first, it would end the wait below at
  // once.
  done = false;
  chara->PlaySkillOut({this, [&done] { done = true; }});
  co_await Until([&] { return done; });
  if (const auto tutorial = BattleTutorialController::instance()) {
    co_await tutorial->SkillEndStepProc();
    co_await While([&] { return tutorial && tutorial->isPlaySkillEndStep; });
  }
  // Runs while IsPlayingSkill is still true, so the callback sees the skill as playing.
  if (finishedEvt) finishedEvt();
  IsPlayingSkill = false;
}

}  // namespace TAVRO::SceneBattle::Character
