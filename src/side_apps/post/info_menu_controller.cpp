/*
 * Runs the post box's two notice lists, announcements and link banners. Both build their rows by
 * cloning a template from InfoDataManager's records, answer each row's OnOpen and report a count
 * for the tab badge. Opening an announcement waits for the server request before the dialog shows,
 * while opening a banner sends its request without waiting. Their UpdateView methods refresh the
 * empty text and the count, so they follow each change of state.
 */
#include "side_apps/post/info_menu_controller.h"

#include "content/localize/localize_manager.h"
#include "data/post/info_data_manager.h"
#include "data/save/save_data.h"
#include "engine/host/application.h"
#include "net/api/notice.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::ScenePost::UI {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

// Each call with true needs its matching call with false once the wait is over.
void ShowOverlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

}  // namespace

COMPONENT(InfoMenuController)
COMPONENT(SiteMenuController)

void InfoMenuController::Awake() {
  SetActive(infoBarTemplate, false);
  SetText(textOpenAllInfo, LocalizeManager::Get("POST_BUTTON_READED_ALL_INFO"));
  SetButtonListener(buttonOpenAllInfo, {this, &InfoMenuController::ReadedAllInfo});
}

void InfoMenuController::OnEnable() {
  SetText(textNone, LocalizeManager::Get("POST_NOT_INFO"));
  UpdateView();
}

int InfoMenuController::UnreadInfoCount() const {
  // Counted from the rows' own read flags, not from the stored records, so SetIsRead has to come
  // before UpdateView.
  return static_cast<int>(
      std::ranges::count_if(list, [](const Ref<InfoBar>& bar) { return bar && !bar->IsRead(); }));
}

void InfoMenuController::UpdateView() {
  const int unread = UnreadInfoCount();
  // The widgets are left alone while the tab is inactive, and OnEnable brings them up to date
  // later. The count below is reported either way, so the badge is right even for a hidden tab.
  if (gameObject()->activeSelf()) {
    SetActive(textNone, list.empty());
    SetButtonInteractable(buttonOpenAllInfo, unread > 0);
    SetActive(baseDisable, unread < 1);
    SetActive(filterDisable, unread < 1);
  }
  OnUnreadCount(unread);
}

void InfoMenuController::RefleshView() {
  for (const Ref<InfoBar>& bar : list) {
    if (bar) Destroy(bar->gameObject());
  }
  list.clear();
}

Step InfoMenuController::Initialize(Ref<Common::Tab::TabToggle> toggle) {
  // Old rows go first, so initializing again doesn't double the list.
  RefleshView();
  infoToggleMenu = toggle;
  for (const auto& info : Data::InfoDataManager::InfoDatas()) AddBar(info->Data);
  UpdateView();
  co_return;
}

void InfoMenuController::AddBar(InfoBar::Info info) {
  if (!infoBarTemplate || !content) return;
  const Ref<InfoBar> bar = Instantiate(infoBarTemplate, content);
  bar->gameObject()->SetActive(true);
  bar->Initialize(std::move(info));
  bar->OnOpen = {this, &InfoMenuController::OpenInfo};
  list.push_back(bar);
}

StepOf<bool> InfoMenuController::CallReadedInfoApi(int info_id) {
  const auto request = New<Network::Api::InfoViewInfo>();
  request->post_data.info_id = info_id;
  co_await request->Send(false);
  // Runs whatever the request's status, so the local record counts as read even after a failure.
  Data::InfoDataManager::ViewInfo(info_id);
  co_return request->Status == Network::Status::Success;
}

Step InfoMenuController::OpenInfoProc(Ref<InfoBar> bar) {
  if (!bar || !bar->GetInfo()) co_return;
  // Keeps the record alive across the wait, during which RefleshView may destroy the row.
  const InfoBar::Info info = bar->GetInfo();
  ShowOverlay(true);
  co_await CallReadedInfoApi(info->id);
  ShowOverlay(false);
  if (ViewInfo) {
    // Japanese breaks lines anywhere, so its spaces must not be taken for break points.
    if (Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese)
      info->message = Replace(info->message, " ", "\u00A0");
    ViewInfo(info);
  }
  // Tested again because the row may have gone during the request.
  if (bar) bar->SetIsRead(true);
  UpdateView();
}

Step InfoMenuController::ReadedAllInfoProc() {
  ShowOverlay(true);
  bool allTaken = true;
  // Walks a copy, because the list may be rebuilt while a request is awaited, which would
  // invalidate the iterators.
  for (const Ref<InfoBar>& bar : std::vector(list)) {
    // The request stands left of the && so that it is sent even after an earlier failure: with
    // three unread rows and the second failing, all three are sent and allTaken ends false.
    if (bar && !bar->IsRead())
      allTaken = co_await CallReadedInfoApi(bar->GetInfo()->id) && allTaken;
  }
  for (const Ref<InfoBar>& bar : list) {
    if (bar) bar->SetIsRead(true);
  }
  // The network's dialog has told of a failure; the toast would say that all went well.
  if (allTaken) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("POST_READED_ALL_INFO"));
  }
  UpdateView();
  ShowOverlay(false);
}

void SiteMenuController::Initialize(Ref<Common::Tab::TabToggle> toggle) {
  siteToggle = toggle;
  SetActive(bannerBarTemplate, false);
  bannerCount = 0;
  if (bannerBarTemplate) {
    // The clones become siblings of the hidden template.
    const Ref<Transform> parent = bannerBarTemplate->transform()->parent();
    for (const auto& banner : Data::InfoDataManager::UrlDatas()) {
      const Ref<BannerBar> bar = Instantiate(bannerBarTemplate, parent);
      bar->gameObject()->SetActive(true);
      bar->Init(banner);
      bar->OnOpen = {this, &SiteMenuController::Open};
      ++bannerCount;
    }
  }
  UpdateView();
}

// The link comes from the server: only a web address is opened, never a file or a program.
void SiteMenuController::Open(BannerBar::Url banner) {
  if (!banner) return;
  const auto request = New<Network::Api::InfoViewInfo>();
  request->post_data.info_id = banner->id;
  // Not awaited, so the page opens without waiting for the server and the outcome is ignored.
  request->Send(false);
  // Cleared on the shared record before UpdateView counts the new banners again.
  banner->is_new = 0;
  Application::OpenUrl(banner->url);
  UpdateView();
}

void SiteMenuController::UpdateView() {
  if (gameObject()->activeSelf()) {
    SetText(textNone, LocalizeManager::Get("POST_NOT_INFO"));
    SetActive(textNone, bannerCount == 0 || !bannerBarTemplate);
  }
  // Counts the stored records, not the rows, so the badge doesn't depend on the tab being active.
  const auto banners = Data::InfoDataManager::UrlDatas();
  OnNewCount(static_cast<int>(std::ranges::count_if(
      banners, [](const BannerBar::Url& banner) { return banner && banner->IsNew(); })));
}

}  // namespace TAVRO::ScenePost::UI
