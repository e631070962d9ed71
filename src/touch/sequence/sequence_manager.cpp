/*
 * Binds the nine states of a visit to their classes and plays the message box cycle that a state
 * such as EndReactionSequence awaits before it moves on with NextSeq.
 */
#include "touch/sequence/sequence_manager.h"

#include "touch/scene/scene_touch.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"

namespace TAVRO::SceneTouch::Sequence {

void SequenceManager::Start(const Ref<SceneTouch>& owner) {
  Register<BeginSequence>(SequenceType::BEGIN);
  Register<IntroSequence>(SequenceType::INTRO);
  Register<IntroSkipSequence>(SequenceType::INTRO_SKIP);
  Register<MainSequence>(SequenceType::MAIN);
  Register<ReactionSequence>(SequenceType::REACTION);
  Register<ReturnPresentSequence>(SequenceType::RETURN_PRESENT);
  Register<ResultSequence>(SequenceType::RESULT);
  Register<EndReactionSequence>(SequenceType::END_REACTION);
  Register<EndSequence>(SequenceType::END);
  // Registration comes first, so that the states are known once the base begins to run them.
  SequenceManagerBase::Start(owner);
}

Step MessageCycle() {
  const Ref<UI::TouchUI> ui = UI::TouchUI::Instance();
  // Without the box the cycle ends at once, and EndReactionSequence still goes on to RESULT.
  if (!ui) co_return;
  co_await ui->PlayFadeInMessageBox();
  co_await ui->DrawMessageProc(TouchSystem::GetMsgBeginEvents());
  while (!TouchSystem::IsNextAction()) co_await NextFrame();
  co_await ui->PlayFadeOutMessageBox();
}

}  // namespace TAVRO::SceneTouch::Sequence
