/*
 * Plays the turns of a visit as a loop of states. The main state waits for one input and sends it
 * to the server, the reaction state plays the answer, and the present state hands over a gift when
 * there is one. While actions remain, control returns to the main state; once they are spent it
 * goes on to the closing reaction. The option object made in the main state is passed along
 * through the turn.
 */
#include "platform/analytics/event_manager.h"
#include "touch/character/touch_character.h"
#include "touch/input/touch_manager.h"
#include "touch/item/item_effect_creator.h"
#include "touch/reaction/reaction_system.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/suggestion/api_manager.h"
#include "touch/system/touch_system.h"
#include "touch/ui/touch_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneTouch::Sequence {
namespace {

using Common::Loading::LoadingManager;
using ReAction::ReActionSystem;
using UI::TouchUI;

Ref<Character::TouchCharacter> Chara() { return TouchSystem::Character(); }

// Does nothing when the touch UI is absent, so the states can call it without a test.
void SetActionButtons(bool interactable) {
  if (const Ref<TouchUI> ui = TouchUI::Instance()) {
    ui->SetItemMenuInteractable(interactable, true);
    ui->SetIgnoreButtonInteractable(interactable, true);
  }
}

}  // namespace

Step MainSequence::Execute() {
  const Ref<MainSequence> self = this;
  // A fresh option for each turn, so nothing is carried over from the turn before.
  const auto next = MakeShared<OptionReaction>();
  const bool tutorial = SceneTouch::IsPlayingProlpgueTutorial();
  if (tutorial) co_await TouchSystem::PlayTutorial();
  if (TouchSystem::IsEnableHighTouch()) {
    if (const auto chara = Chara()) chara->PlayHighTouchFx();
  } else {
    // In the tutorial the buttons are left as they are, which keeps the player to touching the
    // character.
    if (!tutorial) SetActionButtons(true);
    if (const auto chara = Chara()) chara->ResetReaction();
  }
  TouchManager::InitShake();

  InputAllInfo info;
  while (!(info = TouchSystem::CheckTouchCharacter()).isInput) co_await NextFrame();
  LoadingManager::SetSimpleLoading(true, false, true, false);
  // Both values are worked out before the request because it carries them. Each call looks the
  // reaction up anew, and both get the same answer as long as the points do not change in between.
  const std::string facial = ReActionSystem::GetFacialPath(info);
  const int points = ReActionSystem::GetRelationPoint(info);
  // The count is what remains before this input is spent, so 1 means that this touch is the last.
  const bool lastTutorialTouch = tutorial && TouchSystem::RimitActionCount() == 1;
  APIManager::TouchSuggestionInput(SceneTouch::SuggestionID(), ToInt(info.inputType),
                                   ToInt(info.touchedCharaPartType), info.itemID, facial, points,
                                   lastTutorialTouch);
  // An item's reply brings the counts and any present its reaction gives; the other inputs are
  // waited for only once the actions are spent.
  if (info.inputType == InputType::USE_ITEM) {
    if (const auto pending = APIManager::LastSuggestionTouchOpe()) co_await pending;
  }
  LoadingManager::SetSimpleLoading(false, false, true, false);
  if (tutorial) co_await TouchSystem::PlayAfterTutorial();
  NextSeq(SequenceType::REACTION, next);
}

void ReactionSequence::CardGetEventTracking() {
  const auto reply = APIManager::LastTouchReply();
  const auto result = reply ? reply->suggestion_result : nullptr;
  const auto present = result ? result->last_present : nullptr;
  // The reply may lack any of these levels, so each is tested before the next is read; only a card
  // id above 0 is reported.
  if (present && present->card_result && present->card_result->card_id > 0)
    Util::Ad::Event::Manager::GetCard(present->card_result->card_id);
}

Step ReactionSequence::Execute() {
  const Ref<ReactionSequence> self = this;
  if (TouchSystem::IsEnableHighTouch()) {
    if (const auto chara = Chara()) chara->StopHighTouchFx();
  }
  // The buttons go off before the first wait, so no second action can be started while this one
  // plays.
  SetActionButtons(false);
  while (!ItemEffect::ItemEffectCreator::IsFinishSpecialItemEffect()) co_await NextFrame();
  TouchSystem::ActionCharacter();
  co_await MessageCycle();
  TouchSystem::HighTouchColliderControl();
  // A present given by the reaction comes before the next turn, even when actions remain.
  if (TouchSystem::IsReturnPresent()) {
    NextSeq(SequenceType::RETURN_PRESENT, option);
    co_return;
  }
  if (TouchSystem::IsRestActionCount()) {
    NextSeq(SequenceType::MAIN, option);
    co_return;
  }
  // Touches without an item were sent without waiting. The last reply has to be in before the card
  // is reported and the test for a closing present is made.
  co_await APIManager::WaitLastSuggestionTouch();
  CardGetEventTracking();
  NextSeq(TouchSystem::IsCreateReturnPresent() ? SequenceType::RETURN_PRESENT
                                               : SequenceType::END_REACTION,
          option);
}

Step ReturnPresentSequence::Execute() {
  const Ref<ReturnPresentSequence> self = this;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await TouchSystem::CreateReturnPresent();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  co_await MessageCycle();
  const Ref<TouchUI> ui = TouchUI::Instance();
  if (ui) co_await ui->PlayOpenPresentAnimation();
  while (!TouchSystem::IsNextAction()) co_await NextFrame();
  if (ui) ui->ReleaseReturnPresent();
  if (TouchSystem::IsRestActionCount()) {
    TouchSystem::InitReturnPresentInfo();
    NextSeq(SequenceType::MAIN, option);
    co_return;
  }
  // With the actions spent, a present from the reaction can be followed by one more. Clearing the
  // flag makes this test fail on the next pass, so the state does not repeat itself and the visit
  // moves on to END_REACTION.
  if (TouchSystem::IsReturnPresent() && TouchSystem::IsCreateReturnPresent()) {
    TouchSystem::SetIsReturnPresent(false);
    NextSeq(SequenceType::RETURN_PRESENT, option);
    co_return;
  }
  TouchSystem::InitReturnPresentInfo();
  NextSeq(SequenceType::END_REACTION, option);
}

}  // namespace TAVRO::SceneTouch::Sequence
