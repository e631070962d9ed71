#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "touch/character/touch_character.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/system/touch_system.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/relation/relation_info_ui.h"

namespace TAVRO::SceneTouch::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using Relation::RelationInfoUI;

constexpr int kEndProgressMax = 2;

}  // namespace

Step EndReactionSequence::Execute() {
  const Ref<EndReactionSequence> self = this;
  TouchSystem::SetEndReactionWordAndMotion();
  co_await MessageCycle();
  NextSeq(SequenceType::RESULT, option);
}

Step ResultSequence::Execute() {
  const Ref<ResultSequence> self = this;
  TouchSystem::CheckMinusTotalRelationPoint();
  TouchSystem::AddBondParams();
  const Ref<Character::TouchCharacter> chara = TouchSystem::Character();
  const Character::RelationAllInfo bond =
      chara ? chara->GetRelationAllInfo() : Character::RelationAllInfo{};
  RelationInfoUI::Create(SceneTouch::CharaID(), TouchSystem::TotalRelationPoint(),
                         bond.relationGaugeValue, bond.relationLevel);
  if (SceneTouch::IsPlayingProlpgueTutorial()) {
    if (const Ref<RelationInfoUI> popup = RelationInfoUI::Instance()) {
      popup->AddExtraStep(&ResultSequence::TutorialCommand);
      Weak<RelationInfoUI> watched = popup;
      while (watched && !watched.Lock()->IsEndExtraSteps()) co_await NextFrame();
    }
  }
  NextSeq(SequenceType::END, option);
}

Step EndSequence::Execute() {
  const Ref<EndSequence> self = this;
  if (SceneTouch::IsPlayingProlpgueTutorial()) {
    Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Prologue,
                                               Tutorial::TutorialStep::CardStory, false);
  }
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressMax(kEndProgressMax);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_CARDGET"));
  co_await LoadingManager::SetScreenCaptureLoading(true);
  LoadingManager::AddProgressCount();
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_TOUCH_SCENE"));
  if (const Ref<SceneTouch> root = SceneTouch::Instance()) root->LoadNextScene();
  // The state machine belongs to the scene's root: when the way out unloads the scene, this step
  // ends with it here and the count below never comes. Run past the unload, it would fall in the
  // frame in which the home sets the bar to its own steps, before that (unseen) or after it (one
  // step too many on the home's bar).
  while (SceneManager::IsLoading()) co_await NextFrame();
  LoadingManager::AddProgressCount();
}

}  // namespace TAVRO::SceneTouch::Sequence
