/*
 * Charges the characters' skills as the battle clock runs and plays out an activation when one is
 * used. UseActiveSkill opens an activation or joins the open one by adding to
 * executionActiveSkill, the list that the scoring, the cut-ins and the word type share.
 * UseActiveSkillProc holds the joining window, waits for the opening animations, then has the
 * whole exchange scored at once and shown cut-in by cut-in. The side that opened is the first side
 * and the other one counters, whichever of them is the player. gameEndFlg ends the window and the
 * animation wait early.
 */
#include "dance_battle/skill/active_skill_controller.h"

#include "dance_battle/passive/influence.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/scene/battle_child.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/battle_ui.h"

namespace TAVRO::SceneBattle {

COMPONENT(ActiveSkillController)
namespace {

using Util::Sound::SeId;
using Voice = BattleSoundSystem::BattleVoiceId;

// An enemy's skill starts the window count below zero, which leaves 1.7 seconds to answer: from
// -0.7 up to kWindowSeconds.
constexpr float kEnemyWindowHead = -0.7f;
constexpr float kWindowSeconds = 1;
/// The voice ids of the skill words start here: first, counter, second, third.
constexpr int kFirstWordVoice = 5;
// Returned as the remaining time when a position has no skill or the charges are not set up yet;
// being above 0, it reads as not ready.
constexpr float kNotCharged = 10;
constexpr std::array<SeId, 6> kJoinSounds = {SeId::battle010_01, SeId::battle010_02,
                                             SeId::battle010_03, SeId::battle010_04,
                                             SeId::battle010_05, SeId::battle010_06};

// The checked way from a position to its card: an absent team or an empty position gives null,
// which the callers test.
Shared<Data::CharaCardData> CardAt(bool isPlayer, int charaNo) {
  const auto team = CharacterDataStorage::instance(isPlayer);
  if (!team || team->IsEmpty(charaNo)) return nullptr;
  return team->teamData()->sortedChara().at(charaNo);
}

Ref<PassiveSkillController> Passive() { return PassiveSkillController::instance(); }

}  // namespace

void ActiveSkillController::SkillData::SetData(int CharaNo, bool IsPlayer) {
  charaNo = CharaNo;
  isPlayer = IsPlayer;
  const auto card = CardAt(IsPlayer, CharaNo);
  skill = card ? card->active() : nullptr;
  // 0 stands for no character; FirstSkillActivation uses the same value for a speaker not yet
  // found.
  charaID = card ? CharacterDataStorage::CharaNumber(*card, IsPlayer) : 0;
}

Ref<ActiveSkillController> ActiveSkillController::instance() {
  return BattleChild<ActiveSkillController>([](ActiveSkillController&) {});
}

void ActiveSkillController::Init() {
  // Until this runs saveTime is empty: Update and AddSkillTime do nothing, and RemainingRatio
  // gives 0.
  saveTime.emplace();
  for (auto& side : *saveTime) side.fill(0);
  lastUpdateTime = BattleTimer::battleFirstTime();
}

void ActiveSkillController::SetScoreCutInAnimAction(
    Func<Ref<UI::BattleCutInSkillUI>, CutInData> SetSkillCutInData,
    Action<int, int, bool, int, float> SkillCutInScoreAnim,
    Action<int, int, int> SkillCutInScoreDivisionAnim, Func<bool> IsEndSkillCutInScoreDivisionAnim,
    Action<> SkillCutinEnd) {
  // FirstSkillActivation calls all five without testing them, so they must be set before a skill
  // is used.
  setSkillCutInData = std::move(SetSkillCutInData);
  skillCutInScoreAnim = std::move(SkillCutInScoreAnim);
  skillCutInScoreDivisionAnim = std::move(SkillCutInScoreDivisionAnim);
  isEndSkillCutInScoreDivisionAnim = std::move(IsEndSkillCutInScoreDivisionAnim);
  skillCutInEnd = std::move(SkillCutinEnd);
}

void ActiveSkillController::Update() {
  if (!getTimeFunc || !saveTime) return;
  const float now = getTimeFunc();
  // A standing clock charges nothing.
  if (now == lastUpdateTime) return;
  for (const bool side : {true, false}) {
    for (int position = 0; position < kPositionCount; ++position) {
      // A stopped gauge loses this stretch of time for good, since lastUpdateTime moves on for all
      // positions.
      if (IsUnder(SkillInfluence::skillGaugeStop, side, position)) continue;
      const float speed =
          (kPercent + static_cast<float>(Influence(SkillInfluence::skillSpeed, side, position))) /
          kPercent;
      // The clock runs down, so the earlier time minus now is positive: from 60.0 to 59.5 at speed
      // 1.5 adds 0.75. The charge is not capped at what the skill needs.
      Charge(side, position) += speed * (lastUpdateTime - now);
    }
  }
  lastUpdateTime = now;
}

Shared<Network::Response::MasterActiveSkill::List> ActiveSkillController::SkillOf(
    int charaNo, bool isPlayer) const {
  const auto card = CardAt(isPlayer, charaNo);
  return card ? card->active() : nullptr;
}

float ActiveSkillController::RemainingRatio(int charaNo, bool isPlayer) const {
  const auto skill = SkillOf(charaNo, isPlayer);
  if (!skill || !saveTime) return 0;
  const float charge = ChargeOf(isPlayer, charaNo);
  // A skill that needs no charge is full as soon as it holds any; dividing by 0 would give its
  // gauge an endless fill.
  if (skill->necessary_time == 0) return charge > 0 ? 1 : 0;
  // Not clamped: a charge of 15 for a need of 10 gives 1.5.
  return charge / static_cast<float>(skill->necessary_time);
}

float ActiveSkillController::RemainingTime(int charaNo, bool isPlayer) const {
  const auto skill = SkillOf(charaNo, isPlayer);
  if (!skill || !saveTime) return kNotCharged;
  // At 0 or below the skill is fully charged: a need of 10 with 12 stored gives -2.
  return static_cast<float>(skill->necessary_time) - ChargeOf(isPlayer, charaNo);
}

void ActiveSkillController::AddSkillTime(bool isPlayer, int charaNo, float time) {
  if (!saveTime) return;
  // Negative time drains the charge, but not below 0: 3 with -5 leaves 0.
  Charge(isPlayer, charaNo) = std::max(0.0f, Charge(isPlayer, charaNo) + time);
}

bool ActiveSkillController::IsAlreadyWait(int charaNo, bool isPlayer) const {
  // The list keeps its entries until the cut-ins are over, so this stays true through the whole
  // activation, not only while the window is open.
  return std::ranges::any_of(executionActiveSkill, [&](const SkillData& used) {
    return used.charaNo == charaNo && used.isPlayer == isPlayer;
  });
}

void ActiveSkillController::Append(int charaNo, bool isPlayer) {
  SkillData used;
  used.SetData(charaNo, isPlayer);
  executionActiveSkill.push_back(used);
  // The charge is spent on joining, before anything is scored.
  if (saveTime) Charge(isPlayer, charaNo) = 0;
}

void ActiveSkillController::UseActiveSkill(int charaNo, bool isPlayer) {
  isUseSkill = isNotBuffIcon = true;
  // Each use restarts the window count, so a skill that joins also prolongs the time for the next
  // one.
  countTime = isPlayer ? 0 : kEnemyWindowHead;
  if (executionActiveSkill.empty()) {
    endPreAnimNum = 0;
    ++activationCount;
    Append(charaNo, isPlayer);
    isFirstPlayer = isPlayer;
    StartCoroutine(UseActiveSkillProc());
    BattleSoundSystem::PlaySE(kJoinSounds[0]);
    return;
  }
  // Once the window has closed a use is dropped before Append, so the character keeps the charge.
  if (!canSkill) return;
  Append(charaNo, isPlayer);
  // A character joins an activation once, so at most six skills make one.
  BattleSoundSystem::PlaySE(kJoinSounds.at(executionActiveSkill.size() - 1));
}

Step ActiveSkillController::UseActiveSkillProc() {
  canSkill = true;
  co_await WaitSkillTime();
  canSkill = false;
  // The cut-ins wait until as many opening animations have ended as skills were used, so three
  // skills need a count of 3.
  co_await Until(
      [&] { return gameEndFlg || endPreAnimNum >= static_cast<int>(executionActiveSkill.size()); });
  if (!gameEndFlg) {
    co_await FirstSkillActivation(isFirstPlayer);
    if (!gameEndFlg) executionActiveSkill.clear();
  }
  // Cleared on both paths, because BattleMainSequence waits for it before it moves on to the end.
  isUseSkill = false;
}

Step ActiveSkillController::WaitSkillTime() {
  while (!gameEndFlg && (countTime < kWindowSeconds || isVoiseWait)) {
    co_await NextFrame();
    // Unscaled time keeps the window's length independent of the time scale. A skill voice still
    // playing holds the window open beyond it.
    countTime += Time::unscaledDeltaTime();
  }
}

// Scores the whole exchange before anything is shown. The first side's skills are worked through
// first and the counters after them, whatever order they were used in, and the chain number runs
// on across both lists.
ActiveSkillController::ActiveSkillDataCache ActiveSkillController::PreFirstSkillActivation(
    bool IsPlayer) {
  ActiveSkillDataCache cache;
  cache.Situation = MakeShared<ActiveSkillUseSituation>();
  cache.Situation->activationCount = activationCount;
  int chain = 0;
  struct SideSum {
    int raito = 0;
    int count = 0;
  };
  SideSum first;
  SideSum counter;
  const auto score = [&](bool firstSide, std::vector<SkillDataCache>& list, SideSum& sum) {
    for (const SkillData& used : executionActiveSkill) {
      if ((used.isPlayer == IsPlayer) != firstSide) continue;
      SkillDataCache entry{used};
      const int status =
          CharacterDataStorage::instance(used.isPlayer)->GetCharaStatus(used.charaNo, true);
      // Cut to a whole number: status 333 with skill_value 110 gives 366.
      entry.Score = status * used.skill->skill_value / 100;
      sum.raito += used.skill->skill_raito;
      ++sum.count;
      entry.Chain = ++chain;
      cache.Situation->SetData(used.isPlayer, used.charaNo, entry.Score);
      // The passives are checked between storing the score and reading it back, so both values
      // below are taken after them, and at this point of the chain rather than at its end.
      if (const auto passive = Passive()) passive->TimingCheckActiveSkill(cache.Situation);
      entry.ScoreSkillInfurence = cache.Situation->GetResultScore();
      entry.ScoreGauge = cache.Situation->GetScore(true);
      list.push_back(entry);
    }
  };
  score(true, cache.FirstSkillDataCache, first);
  score(false, cache.CounterSkillDataCache, counter);
  const int difference = cache.Situation->GetScore(true);
  // The difference is positive when the first side leads. A player who opened wins at 0 or more
  // and one who countered at 0 or less, so a draw counts as the player's win here.
  cache.Situation->isPlayerWin = IsPlayer ? difference >= 0 : difference <= 0;
  for (auto* list : {&cache.FirstSkillDataCache, &cache.CounterSkillDataCache}) {
    // A second pass, because the after-result check is given the situation with isPlayerWin, which
    // is known only once both sides are scored.
    for (SkillDataCache& entry : *list) {
      const auto passive = Passive();
      const int position = entry.skillData.charaNo;
      const bool side = entry.skillData.isPlayer;
      entry.IsPassiveExecuted =
          passive &&
          (passive->CheckUseSkillByActiveSkill(position, side, activationCount) ||
           passive->CheckUseSkillByActiveSkillAfterResult(position, side, cache.Situation));
    }
  }
  const SideSum& winner = difference < 0 ? counter : first;
  // The average rate of the winning side, cut to a whole number: 30 and 45 give 37. A draw takes
  // the first side's rate.
  cache.DivisionRatio = winner.count == 0 ? 0 : winner.raito / winner.count;
  cache.DivisionNewScore = difference;
  return cache;
}

Step ActiveSkillController::FirstSkillActivation(bool IsPlayer) {
  const ActiveSkillDataCache cache = PreFirstSkillActivation(IsPlayer);
  const Ref<BattleUI> ui =
      BattleSystem::IsExistInstance() ? BattleSystem::Instance()->battleUI : nullptr;
  // The former state is kept, so that a button that was off before the cut-ins stays off after
  // them.
  const bool pauseEnabled = ui && ui->GetPauseButtonEnabled();
  if (ui) ui->SetPauseButtonEnabled(false);
  int playerSpeaker = 0;
  int enemySpeaker = 0;
  Ref<UI::BattleCutInSkillUI> shown;
  for (const bool counterList : {false, true}) {
    for (const SkillDataCache& entry :
         counterList ? cache.CounterSkillDataCache : cache.FirstSkillDataCache) {
      const SkillData& used = entry.skillData;
      if (used.isPlayer && playerSpeaker == 0) playerSpeaker = used.charaID;
      // An enemy can speak the result only when its side opened. On a boss stage the line goes to
      // the card at position 0, if there is one.
      if (!used.isPlayer && !counterList && enemySpeaker == 0) {
        enemySpeaker = used.charaID;
        const auto enemy = CharacterDataStorage::enemy();
        if (BattleSystem::stageData().isBoss() && enemy && !enemy->IsEmpty(0))
          enemySpeaker =
              CharacterDataStorage::CharaNumber(*enemy->teamData()->sortedChara().at(0), false);
      }
      // The chain number starts at 1, so chainBonus must reach index 6 for a full activation.
      skillCutInScoreAnim(entry.ScoreGauge, entry.ScoreSkillInfurence, used.isPlayer, entry.Chain,
                          chainBonus.at(entry.Chain));
      // When the player opened, the whole chain counts, enemy counters included; when the enemy
      // opened, only the player's answers do, with the enemy's skills in their number: two enemy
      // skills and one counter give 3. BattleResultSequence reports the largest.
      if (counterList || isFirstPlayer) myMaxChainNum = std::max(myMaxChainNum, entry.Chain);
      const auto card = CardAt(used.isPlayer, used.charaNo);
      const int passiveId = entry.IsPassiveExecuted ? used.skill->passive_skill_id : -1;
      CutInData data;
      data.SetData(used.skill->level, entry.Score, used.isPlayer,
                   card ? card->master_charaCard()->active_skill_name : "", counterList, passiveId,
                   used.charaNo);
      const Ref<UI::BattleCutInSkillUI> next = setSkillCutInData(data);
      const bool isMovie = next && next->IsMovie;
      if (isMovie) {
        BattleSoundSystem::PlayVoice(ToInt(Voice::battle006), used.charaID, 1, true);
      } else {
        BattleSoundSystem::PlayVoice(ToInt(Voice::battle010), used.charaID, -1, true);
      }
      // The next cut-in has been set up before the last one leaves, so the two overlap instead of
      // leaving a gap.
      if (shown) co_await shown->OutAnim();
      shown = next;
      co_await Seconds(isMovie ? cutinMovieTime : cutinTime);
    }
  }
  if (shown) co_await shown->OutAnim();
  skillCutInEnd();
  if (ui) ui->SetPauseButtonEnabled(pauseEnabled);
  const bool playerSpeaks = playerSpeaker != 0;
  const int speaker = playerSpeaks ? playerSpeaker : enemySpeaker;
  // Equal values mean the speaker's own side won: the player speaks and won, or the enemy speaks
  // and the player did not. A draw is sorted out first in the choice below.
  const bool speakerWon = playerSpeaks == cache.Situation->isPlayerWin;
  const Voice result = cache.DivisionNewScore == 0 ? Voice::battle013
                       : speakerWon                ? Voice::battle011
                                                   : Voice::battle012;
  if (speaker != 0) BattleSoundSystem::PlayVoice(ToInt(result), speaker, -1, true);
  // The game's end leaves the score unapplied, but only from here on, after the cut-ins are closed
  // and the pause button is back in its former state.
  if (gameEndFlg) co_return;
  // The passives that depend on the result run before GetResultScore is read for the final score.
  if (const auto passive = Passive()) passive->TimingCheckActiveSkillAfterResult(cache.Situation);
  const int playerSkills = static_cast<int>(std::ranges::count_if(
      executionActiveSkill, [](const SkillData& used) { return used.isPlayer; }));
  skillCutInScoreDivisionAnim(cache.DivisionRatio, cache.Situation->GetResultScore(), playerSkills);
  co_await Until([&] { return isEndSkillCutInScoreDivisionAnim(); });
  if (const auto passive = Passive()) passive->ActiveSkillEndCheak();
}

ActiveSkillController::WordType ActiveSkillController::GetActiveSkillWordType(
    int /*charaNo*/, bool isPlayer, bool& isCounter) const {
  const bool running = isUseSkill && !executionActiveSkill.empty();
  isCounter = running && isPlayer != isFirstPlayer;
  if (!running) return WordType::firstWord;
  const auto ownSide = std::ranges::count_if(
      executionActiveSkill, [&](const SkillData& used) { return used.isPlayer == isPlayer; });
  // With an activation running and no skill of its own in it, this side is answering the other.
  // One earlier skill makes the next word the second, two or more make it the third.
  if (ownSide == 0) return WordType::counterWord;
  return ownSide == 1 ? WordType::secondWord : WordType::thirdWord;
}

void ActiveSkillController::SetSkillVoice(int charaNo, int wordType, int voiceNo, bool isPlayer) {
  const auto card = CardAt(isPlayer, charaNo);
  const int chara = card ? CharacterDataStorage::CharaNumber(*card, isPlayer) : 0;
  // The word type is an offset from the first id, so type 2 gives 7; voiceNo counts from 0 and is
  // passed on from 1.
  voiseFileName.push_back({wordType + kFirstWordVoice, chara, voiceNo + 1});
  // Holds the joining window open in WaitSkillTime until VoiceProc has played a voice out.
  isVoiseWait = true;
  StartCoroutine(VoiceProc());
}

Step ActiveSkillController::VoiceProc() {
  // Copied, because the entry is erased before the voice has ended. Each VoiceProc takes the front
  // of the queue, so voices start in the order they were set.
  const std::array<int, 3> voice = voiseFileName.at(0);
  BattleSoundSystem::PlayVoice(voice[0], voice[1], voice[2], true);
  voiseFileName.erase(voiseFileName.begin());
  co_await While([] { return BattleSoundSystem::isPlayVoice(); });
  BattleSoundSystem::StopVoice();
  isVoiseWait = false;
}

void UI::BattleCutInSkillUI::CutInData::SetData(int Level, int Score, bool IsPlayer,
                                                std::string Skillname, bool IsCounter,
                                                int PassiveSkillId, int CharaNo) {
  level = Level;
  score = Score;
  isPlayer = IsPlayer;
  skillname = std::move(Skillname);
  isCounter = IsCounter;
  passiveSkillId = PassiveSkillId;
  charaNo = CharaNo;
}

}  // namespace TAVRO::SceneBattle
