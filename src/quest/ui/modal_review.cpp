/*
 * Decides whether to ask for a review and runs the dialog that asks. The answer is kept in the
 * cached login reply, which the check reads and the OK path writes. Both buttons and the back key
 * end in Close, which also destroys the dialog.
 */
#include "quest/ui/modal_review.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "engine/host/application.h"
#include "net/api/notice.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(ModalReview)

namespace {

using Localize::LocalizeManager;

// Null when there is no login reply or its user list is empty; callers must check. The record is
// shared with the cache, so a write to it is seen by later reads.
Shared<Network::Response::User::List> LoginUser() {
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  if (!login || !login->user || login->user->list.empty()) return nullptr;
  return login->user->list[0];
}

}  // namespace

// Without a login record the answer is no. With one, is_review must be 0 and the part must be
// listed: 10112006 asks, 10112007 does not.
bool ModalReview::IsNeedReview(int partId) {
  const auto user = LoginUser();
  if (!user || user->is_review != 0) return false;
  return std::ranges::find(reviewPartIds, partId) != std::end(reviewPartIds);
}

void ModalReview::Awake() {
  ModalBase::Awake();
  SetText(textSentence.get(), LocalizeManager::Get("QUEST_REVIEWMODAL_TEXT"));
  if (buttonLater)
    buttonLater->Init(LocalizeManager::Get("QUEST_REVIEWMODAL_LATER"),
                      {this, [this] { StartCoroutine(OnLater()); }});
  if (buttonOk)
    buttonOk->Init(LocalizeManager::Get("QUEST_REVIEWMODAL_ANSWER"),
                   {this, [this] { StartCoroutine(OnOk()); }});
}

Step ModalReview::Open() {
  co_await ModalBase::Open();
  // Set only after the base has opened, so the back key cannot start this dialog's close during
  // its opening.
  BackButtonManager::SetBackAction({this, &ModalReview::OnBackButton});
}

Step ModalReview::Close() {
  // Removed before the closing starts, so a back press meanwhile does not start a second close.
  BackButtonManager::DelBackAction({this, &ModalReview::OnBackButton});
  co_await ModalBase::Close();
  Destroy(gameObject());
}

void ModalReview::OnBackButton() { StartCoroutine(OnLater()); }

Step ModalReview::OnLater() { co_await Close(); }

Step ModalReview::OnOk() {
  co_await CallViewReviewAPI();
  // Opens web addresses only, whatever the server names.
  if (const std::string url = Data::ServerSettingManager::StoreUrl(); !url.empty())
    Application::OpenUrl(url);
  co_await Close();
}

Step ModalReview::CallViewReviewAPI() {
  // Written before the request, so IsNeedReview already says no while the reply is awaited.
  if (const auto user = LoginUser()) user->is_review = 1;
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await New<Network::Api::InfoViewReview>()->Send(false);
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

}  // namespace TAVRO::SceneQuest::UI
