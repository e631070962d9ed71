#include "dance_battle/scene/scene_battle.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/display/character/character_parts.h"
#include "dance_battle/movie/movie_system.h"
#include "dance_battle/result/result_system.h"
#include "dance_battle/sequence/battle_sequences.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/gameover_system.h"
#include "engine/render/screen.h"
#include "home/entry.h"
#include "touch/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneBattle {

COMPONENT(SceneBattle)

using State = SceneBattle::BattleState;

void SceneBattle::Awake() {
  SceneBase::Awake();
  const Ref<SceneBattle> self = this;
  battleSeqs[State::BattleSetting] = New<Sequence::BattleSettingSequence>(self);
  battleSeqs[State::BattleStart] = New<Sequence::BattleStartSequence>(self);
  battleSeqs[State::BattleMain] = New<Sequence::BattleMainSequence>(self);
  battleSeqs[State::BattleResult] = New<Sequence::BattleResultSequence>(self);
  battleSeqs[State::BattleEnd] = New<Sequence::BattleEndSequence>(self);
  battleSeqs[State::BattleMeeting] = New<Sequence::BattleMeetingSequence>(self);
  battleSeqs[State::BattleTips] = New<Sequence::BattleTipsSequence>(self);
  battleSeqs[State::BattleToScene] = New<Sequence::BattleToSceneSequence>(self);
  battleSeqs[State::BattleGameOver] = New<Sequence::BattleGameOverSequence>(self);
  battleSeqs[State::BattleResumeMeeting] = New<Sequence::BattleResumeMeetingSequence>(self);
  Screen::SetNeverSleep(true);
}

void SceneBattle::Start() { StartCoroutine(StartScene()); }

Step SceneBattle::StartScene() {
  AssetBundles::Manager::UnloadAssetAll(false);
  co_await OrbisUtil::GeneralImageManager::ClearCacheAll();
  co_await Resources::UnloadUnusedAssets();
  // Memory is freed as the assets are released: there is no collector to force.
  Home::SetLauncherEnable(false);
  using SceneHome::UI::NoticeWid::NoticeWidManager;
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  sequenceProc = StartCoroutine(SequenceProc());
  SceneOption& option = Option();
  // A resumed meeting skips the battle's set-up: the last battle's flags must not make it a
  // loss. The error flag is the quest map's to clear.
  BattleFlags& flags = BattleSystem::Flags();
  flags.IsBattleFinish = flags.IsBattleRetire = flags.IsBattleTimeup = flags.IsInBattle = false;
  if (option.resumeMeeting) {
    option.WinSceneId = option.LoseSceneId = SceneId::SceneQuest;
    NextSequence(State::BattleResumeMeeting);
    BattleSystem::Flags().IsBattleFinish = true;
    option.resumeMeeting = false;
  } else {
    NextSequence(State::BattleSetting);
  }
}

Step SceneBattle::SequenceProc() {
  while (true) {
    // A state's UpdateMain starts again on the next frame at the soonest, and a state switched
    // to first runs on the frame after it was entered.
    if (currentSeq && !isNextSequence) co_await currentSeq->UpdateMain();
    co_await NextFrame();
  }
}

void SceneBattle::NextSequence(BattleState next) {
  nextSequenceProc.Stop();
  nextSequenceProc = StartCoroutine(NextSequenceProc(next));
}

Step SceneBattle::NextSequenceProc(BattleState next) {
  isNextSequence = true;
  if (currentSeq) {
    co_await currentSeq->UpdateLeave();
    currentSeq = nullptr;
  }
  if (const auto found = battleSeqs.find(next); found != battleSeqs.end()) {
    co_await found->second->UpdateEnter();
    currentSeq = found->second;
  }
  isNextSequence = false;
}

void SceneBattle::SetCamera2DBlur(bool enabled) {
  if (camera2DBlur) camera2DBlur->SetEnabled(enabled);
}

void SceneBattle::ToTouchScene() {
  // The visit loads over the battle and unloads itself when it ends.
  SceneTouch::Entry::PlayTouchScene(SceneId::SceneBattle);
}

Step SceneBattle::SceneLoadingDisplay() {
  co_await Common::Loading::LoadingManager::SetScreenCaptureLoading(false);
}

void SceneBattle::OnDestroy() {
  sequenceProc.Stop();
  nextSequenceProc.Stop();
  sequenceProc = nextSequenceProc = nullptr;
  // The states point back at the scene.
  battleSeqs.clear();
  currentSeq = nullptr;
  BattleSystem::DestroySingleton();
  // The game-over entry outlives the scene like every such singleton: left, it would destroy the
  // next battle's own entry as a copy, and that battle's game-over screen would never show.
  GameoverSystem::DestroySingleton();
  Result::ResultSystem::DestroySingleton();
  Character::CharacterGenerator::DestroySingleton();
  MovieSystem::Dispose();
  MovieSystem::DestroySingleton();
  // The dialog service is not destroyed with the battle: it lives for the process, and a dialog
  // that a request in flight or the next scene has opened would go with it, leaving the step that
  // waits on its answer waiting for ever.
  // The quest map sets the cut only from a battle save; left set, the next battle it launches
  // would be credited in full without being danced.
  Option().IsBattleCut = false;
  Screen::SetNeverSleep(false);
  SceneBase::OnDestroy();
}

}  // namespace TAVRO::SceneBattle
