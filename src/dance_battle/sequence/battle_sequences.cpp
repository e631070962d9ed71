/*
 * Runs a battle from loading to departure as a chain of steps that name their successor through
 * NextSequence. Setting loads the characters, stage and skills, start plays the stage-in and boots
 * or cuts the battle, main waits for the finish, end settles the outcome, and the last step picks
 * the scene to load. The steps share the battle's flags and the scene option: isErrorEnd steers
 * the setting, end and departure steps off their normal path, and the option carries the outcome
 * from the end step to the later ones.
 */
#include "dance_battle/sequence/battle_sequences.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/passive/passive_skill_controller.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/sequence/battle_guerilla_sales.h"
#include "dance_battle/skill/active_skill_controller.h"
#include "dance_battle/sound/battle_sound_system.h"
#include "dance_battle/system/battle_rules.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/gameover_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "dance_battle/ui/battle_ui.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/master/battle_stage_data_manager.h"
#include "platform/analytics/event_manager.h"
#include "quest/api_manager.h"
#include "quest/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneBattle::Sequence {
namespace {

using Localize::LocalizeManager;
using State = SceneBattle::BattleState;
using Common::Loading::LoadingManager;
using Util::Sound::SeId;

// One step each for characters, stage and skills; it must match the AddProgressCount calls in
// BattleSettingSequence::UpdateEnter, or the progress ends short of its maximum or beyond it.
constexpr int kLoadSteps = 3;
constexpr float kFadeInSeconds = 0.5f;
constexpr int kStartVoice = 0;
// Indexed by the number of cyalumes set on the player's team, so entry 0 is the win without any.
constexpr std::array<SeId, 4> kWinSounds = {SeId::BattleWin, SeId::BattleWinCyalume01,
                                            SeId::BattleWinCyalume02, SeId::BattleWinCyalume03};

Shared<Data::TeamData> Team(bool isPlayer) {
  return CharacterDataStorage::instance(isPlayer)->teamData();
}

// Loads one card after another in sorted order. The movie is loaded under the position n, and an
// empty position is skipped without shifting the numbers of the cards behind it.
Step LoadSkills(bool isPlayer) {
  using Loader::BattleLoader;
  const auto storage = CharacterDataStorage::instance(isPlayer);
  const auto& sorted = storage->teamData()->sortedChara();
  for (int n = 0; n < static_cast<int>(sorted.size()); ++n) {
    const auto& card = sorted.at(n);
    if (!card) continue;
    const auto& master = card->master();
    if (isPlayer) {
      co_await BattleLoader::LoadCutIn(master.card_code, card->row().image_no);
      co_await BattleLoader::LoadCharaIcon(master.chara_id);
    } else {
      const int generic = kGenericCharaBase + card->GoodSin();
      // An enemy card takes the first cut-in that applies: that of its skill card code, else that
      // of its own card if it has a battle image, else the generic character for its GoodSin
      // value.
      if (!master.skill_card_code.empty()) {
        co_await BattleLoader::LoadCutIn(master.skill_card_code, 0);
      } else if (master.battle_image_no != 0) {
        co_await BattleLoader::LoadCutIn(master.card_code, 0);
      } else {
        co_await BattleLoader::LoadCutInChara(generic);
      }
      // The icon goes by the battle image alone, so an enemy with a skill card code but
      // battle_image_no 0 gets the skill card's cut-in and the generic icon.
      co_await BattleLoader::LoadCharaIcon(master.battle_image_no != 0 ? master.chara_id : generic);
    }
    co_await BattleLoader::LoadCardMovie(isPlayer, n, master.card_id);
  }
}

int CyalumeCount() {
  int count = 0;
  // Ids of 0 or less count as unset: 4, 0 and 7 give 2.
  for (const int id : Team(true)->setCyalumes)
    if (id > 0) ++count;
  return count;
}

Step WaitForLoads() {
  // Either manager may be carrying out the load, so both must be idle.
  co_await While([] {
    return SceneHome::App::AppSceneManager::IsLoading() ||
           OrbisUtil::Scene::SceneManager::IsLoading();
  });
}

void StopOverDamagedStage(const std::string& damage) {
  Util::Ad::Event::Manager::CrashlyticsLog(
      Format("[BattleSettingSequence.UpdateEnter] the stage will not load: {0}", damage));
  // A story's battle would be booted again by the quest map it returns to, into the same damaged
  // stage and the same dialog for ever. The map is shown as it is, and the part's save, which
  // keeps the battle, offers it again at the next start.
  SceneQuest::Option().isNowAdvBattle = false;
  // UpdateEnter returns right after this call and never reaches its own closing of the loading, so
  // it is closed here, before the dialog is raised.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  BattleSystem::ErrorStop(Format(LocalizeManager::Get("BATTLE_STAGE_ERROR_INFO"), damage));
}

void ShowLoading() {
  // The scene manager carries this coroutine, not the battle sequence that is being left.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(SceneBattle::SceneLoadingDisplay());
}

}  // namespace

bool BattleSettingSequence::SettingStageInfo() {
  const auto stage = Data::BattleStageDataManager::Get(SceneBattle::Option().stageId);
  // A missing stage is handed on as well; the false result is what makes UpdateEnter stop.
  BattleSystem::stageData().SetData(stage);
  return static_cast<bool>(stage);
}

Step BattleSettingSequence::UpdateEnter() {
  using Loader::BattleLoader;
  if (!SettingStageInfo()) {
    // Without its stage the battle has no enemy to dance against: it stops as a failed start
    // does, and the dialog leads back to the map.
    ReportError(Format("The battle stage {0} is missing", SceneBattle::Option().stageId));
    BattleSystem::ErrorStop();
    co_return;
  }
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressMax(kLoadSteps);
  LoadingManager::SetSimpleLoading(true, false, true, true);
  Team(true);
  Team(false);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_BATTLE_LOADCHARA"));
  std::vector<int> playerIds;
  std::vector<int> enemyIds;
  for (int position = 0; position < kPositionCount; ++position) {
    playerIds.push_back(BattleSystem::GetCharaBattleImage(true, position));
    enemyIds.push_back(BattleSystem::GetCharaBattleImage(false, position));
  }
  co_await BattleLoader::Load(playerIds, enemyIds);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_BATTLE_LOADSTAGE"));
  const StageData& stage = BattleSystem::stageData();
  // A stage without an attribute list skips the load, and the model, curtain and title with it,
  // but the step still counts as progress.
  if (stage.stage()->sins_list) {
    if (const auto damage = co_await BattleLoader::LoadStage(stage.Sins(), stage.isBoss())) {
      // A stage that will not load would leave the loading up for ever. The part's save stays
      // as it is, so that the battle the AP paid for can be resumed once the file is mended.
      StopOverDamagedStage(*damage);
      co_return;
    }
    BattleSystem::SetStageModel(stage.mainSins);
    BattleSystem::SetStageCurtain(stage.mainSins, stage.isBoss() ? 1 : 0);
    BattleSystem::SetStageTitle(stage.mainSins);
  }
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_BATTLE_LOADSKILL"));
  co_await LoadSkills(true);
  co_await LoadSkills(false);
  std::vector<int> charaIds;
  for (const bool side : {true, false})
    for (const auto& card : Team(side)->sortedChara())
      if (card) charaIds.push_back(card->master().chara_id);
  const std::vector<int> changes = PassiveSkillController::instance()->CheckImageChangeSkill();
  // Without image changes nothing is loaded here; otherwise the load gets the character ids of
  // both sides.
  if (!changes.empty()) co_await BattleLoader::LoadCharaSkillChange(charaIds, changes);
  LoadingManager::AddProgressCount();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  BattleSystem::Initialize();
  BattleSoundSystem::Initialize();
  // A cut battle goes straight to its full score, so the stage music is not started.
  if (!SceneBattle::Option().IsBattleCut) BattleSoundSystem::PlayBGM(stage.mainSins);
  // SceneId::Max stands for no scene chosen at game over. Resetting it here keeps a choice made
  // after an earlier battle from deciding where this one leads.
  GameoverSystem::nextSceneId(SceneId::Max);
}

Step BattleSettingSequence::UpdateMain() {
  if (BattleSystem::Flags().isErrorEnd) {
    // A stop during the setting (a missing or damaged stage, or a start the map reports failed
    // while the battle loads) skips the start: the battle was never begun. Started, it would play
    // the stage-in of a stage that may never have loaded, on a display that may never have been
    // initialised, and boot a loop whose clock may never have been set. The dialog finishes the
    // battle instead; the main state waits for it.
    mainScene->NextSequence(State::BattleMain);
    co_return;
  }
  ::UI::Fade::In(kFadeInSeconds);
  mainScene->NextSequence(State::BattleStart);
}

Step BattleStartSequence::UpdateEnter() {
  BattleSystem::PlayWait();
  const Ref<BattleUI> ui = BattleUI::instance();
  // Without a UI only the voice and the stage-in are skipped; UpdateMain still starts the battle.
  if (!ui) co_return;
  const bool isCut = SceneBattle::Option().IsBattleCut;
  if (!isCut)
    BattleSoundSystem::PlayVoice(kStartVoice, CharacterDataStorage::player()->GetRandCharaId(), -1,
                                 true);
  co_await ui->PlayStageIn(isCut);
}

Step BattleStartSequence::UpdateMain() {
  if (SceneBattle::Option().IsBattleCut) {
    BattleSystem::CutBattle();
  } else {
    BattleSystem::BootBattle();
  }
  mainScene->NextSequence(State::BattleMain);
  // Nothing is awaited in this body, so the co_return is what makes it a coroutine.
  co_return;
}

Step BattleMainSequence::UpdateMain() {
  co_await Until([] { return BattleSystem::Flags().IsBattleFinish; });
  const auto skills = ActiveSkillController::instance();
  // The finish flag may rise in the middle of a skill activation. UseActiveSkillProc clears
  // isUseSkill at its end, also when the game's end cuts it short, so this wait can finish.
  co_await While([&] { return skills->isUseSkill; });
  co_await While([] { return BattleSystem::IsWinWait(); });
  mainScene->NextSequence(State::BattleEnd);
}

Step BattleEndSequence::UpdateEnter() {
  BattleSystem::PlayWait();
  // An error stop has no outcome to settle: no win is stored and no closing animation plays, only
  // the music is ended.
  if (BattleSystem::Flags().isErrorEnd) {
    BattleSoundSystem::StopBGM(1, true);
    co_return;
  }
  const auto player = ScoreController::player();
  const auto enemy = ScoreController::enemy();
  // isWait marks a turn score not yet added to totalScore. Both sides settle before the win is
  // read, and BattleResultSequence later reports GetScore, which leaves a pending score out: with
  // 900 scored and 150 pending it would send 900.
  co_await While([&] { return player->isWait; });
  co_await While([&] { return enemy->isWait; });
  // A quest request may still be under way; the battle's closing holds behind the overlay until it
  // is done.
  if (SceneQuest::ApiManager::isNowConnecting()) {
    LoadingManager::SetSimpleLoading(true, false, true, false);
    co_await While([] { return SceneQuest::ApiManager::isNowConnecting(); });
    LoadingManager::SetSimpleLoading(false, false, true, false);
  }
  SceneOption& option = SceneBattle::Option();
  // Stored in the option because later steps read it there: IsWin picks the scene in
  // BattleToSceneSequence, and MissionCount goes into the local clear record.
  option.IsWin = BattleSystem::IsWin();
  option.MissionCount = BattleSystem::GetMissionCnt();
  const bool won = option.IsWin;
  const bool retired = BattleSystem::Flags().IsBattleRetire;
  if (const Ref<BattleUI> ui = BattleUI::instance()) {
    ui->DisableCharacterSkillEffect();
    // A time-up plays the win or loss first, then its own animation and the stage-out; a finish
    // before time closes the stage first and plays the win or loss afterwards. A retire plays none
    // of these.
    if (!retired && BattleSystem::Flags().IsBattleTimeup) {
      won ? ui->PlayWin() : ui->PlayLose();
      co_await ui->PlayTimeupAnim();
      ui->SetWinOrLose(won);
      co_await ui->PlayStageOut();
    } else if (!retired) {
      ui->SetWinOrLose(won);
      co_await ui->PlayStageOut();
      won ? ui->PlayWin() : ui->PlayLose();
    }
  }
  if (won) {
    BattleSoundSystem::PlayResultBGM();
    const int sticks = CyalumeCount();
    // Counts 0 to 3 have a sound; the check leaves a larger count silent instead of reading past
    // the array.
    if (sticks < static_cast<int>(kWinSounds.size())) BattleSoundSystem::PlaySE(kWinSounds[sticks]);
  } else {
    BattleSoundSystem::StopBGM(1, true);
    Util::Sound::SePlayer::PlaySE(SeId::BattleLose);
  }
}

Step BattleEndSequence::UpdateMain() {
  if (BattleSystem::Flags().isErrorEnd) {
    mainScene->NextSequence(State::BattleToScene);
  } else if (BattleSystem::Flags().IsBattleRetire) {
    // A retire has its own request and skips the result step, and with it the battle report, the
    // result screen and the chance of a meeting.
    co_await SceneQuest::ApiManager::QuestRetireBattle(SceneQuest::Option().nowPlayPartID);
    mainScene->NextSequence(State::BattleToScene);
  } else {
    mainScene->NextSequence(State::BattleResult);
  }
}

Step BattleGameOverSequence::UpdateMain() {
  GameoverSystem::DoProcess();
  co_await While([] { return GameoverSystem::IsPlayingAnim(); });
  // A list already offered on the result screen has been reset, and Offer then returns at once.
  // IsFinished is polled only after the offer.
  co_await BattleGuerillaSales::Offer();
  co_await Until([] { return GameoverSystem::IsFinished(); });
  mainScene->NextSequence(State::BattleToScene);
}

Step BattleToSceneSequence::UpdateMain() {
  using OrbisUtil::Scene::SceneManager;
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  const SceneOption& option = SceneBattle::Option();
  // The error check comes first because the end step stored no outcome, so option.IsWin says
  // nothing about this battle.
  if (BattleSystem::Flags().isErrorEnd) {
    SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
  } else if (TutorialManager::IsTutorial(Network::TutorialType::Prologue,
                                         TutorialStep::CardStory)) {
    Home::PlayHomeScene(true, false, false, 0);
    // Never resumes, so the loading display further down is not started on this path.
    co_await Forever();
  } else if (option.IsWin) {
    SceneManager::LoadAsync(option.WinSceneId, false, false);
  } else if (GameoverSystem::nextSceneId() == SceneId::Max) {
    // With no choice made at game over, a lost battle leads to the scene the option names for a
    // loss; a chosen app scene is loaded with all other scenes removed.
    SceneManager::LoadAsync(option.LoseSceneId, false, false);
  } else {
    SceneHome::App::AppSceneManager::LoadAppScene(GameoverSystem::nextSceneId(), nullptr,
                                                  SceneHome::App::LoadOption::RemoveAllScene);
  }
  ShowLoading();
  co_await WaitForLoads();
  // No successor is named: the step stays suspended while the new scene takes over.
  co_await Forever();
}

}  // namespace TAVRO::SceneBattle::Sequence
