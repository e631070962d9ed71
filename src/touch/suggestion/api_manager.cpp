#include "touch/suggestion/api_manager.h"

#include "data/tutorial/tutorial_step.h"
#include "net/enums/home.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneTouch {
namespace {

using Common::Loading::LoadingManager;
using Network::Api::Base;

struct TouchState {
  Ref<Base::Operation> lastSuggestionTouchOpe;
  Shared<APIManager::Touch::ResponseData> lastReply;
};
TouchState& State() { return Global<TouchState>(); }

// A report that failed leaves no reply: an earlier one's present or closing line is not this one's.
void OnTouchFinished(Ref<Base> api) {
  State().lastReply =
      api->IsSuccess() ? api->Response().As<APIManager::Touch::ResponseData>() : nullptr;
}

}  // namespace

Step APIManager::TouchSuggestionStart(int suggestionID) {
  auto request = New<Network::Api::SuggestionStart>();
  request->post_data.suggestion_id = suggestionID;
  request->IsDisplayModalIfFailed = true;
  co_await request->Send(Network::QueueType::SyncQueue);
}

void APIManager::TouchSuggestionInput(int suggestionID, int inputType, int parts_type, int itemID,
                                      std::string motion, int ll, bool bNextTutorialStep) {
  auto request = New<Touch>();
  auto& body = request->post_data;
  body.suggestion_id = suggestionID;
  body.input_type = inputType;
  body.parts_type = parts_type;
  body.item_id = itemID;
  body.ll = ll;
  body.motion = std::move(motion);
  if (bNextTutorialStep) {
    body.tutorial_type = ToInt(Network::TutorialType::Prologue);
    body.tutorial_step = ToInt(Tutorial::TutorialStep::CardStory);
  }
  request->IsDisplayModalIfFailed = true;
  request->OnRequestFinish = &OnTouchFinished;
  // Reports travel on the one first-in-first-out queue, so the last one sent is also the last to
  // finish: waiting for it alone waits for all of them.
  State().lastSuggestionTouchOpe = request->Send(Network::QueueType::SyncQueue);
}

Step APIManager::WaitLastSuggestionTouch() {
  const Ref<Base::Operation> operation = State().lastSuggestionTouchOpe;
  if (!operation) co_return;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await operation;
  LoadingManager::SetSimpleLoading(false, false, true, false);
  State().lastSuggestionTouchOpe = nullptr;
}

Ref<Base::Operation> APIManager::LastSuggestionTouchOpe() { return State().lastSuggestionTouchOpe; }

Shared<APIManager::Touch::ResponseData> APIManager::LastTouchReply() { return State().lastReply; }

void APIManager::ClearLastTouchReply() { State().lastReply = nullptr; }

}  // namespace TAVRO::SceneTouch
