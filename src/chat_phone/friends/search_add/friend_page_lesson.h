#pragma once

#include "data/tutorial/tutorial_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// Whether the friend lesson's first page is still to be shown.
inline bool IsFriendLessonStart() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Friend,
                                               Tutorial::TutorialStep::Start);
}

/// A page shown during the friend lesson waits for the lesson to move on, then holds the screen
/// under the loading overlay until its own list is ready.
template <class Page>
Step HoldUntilPrepared(Ref<Page> page) {
  while (IsFriendLessonStart()) co_await NextFrame();
  if (!page || page->IsUpdated()) co_return;
  Common::Loading::LoadingManager::SetSimpleLoading(true);
  while (page && !page->IsUpdated()) co_await NextFrame();
  Common::Loading::LoadingManager::SetSimpleLoading(false);
}

}  // namespace TAVRO::Phone::FriendSearchAdd
