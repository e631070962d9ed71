/*
 * Fills a two-tab dialog with one row for each announcement and each link, opens it, and holds its
 * coroutine until a close is asked for. Start launches Run, which builds both lists first, so the
 * counts that decide the "none" text are complete before ShowTab reads them. The close button, the
 * background and the back key only set bClose; Run sees the flag, closes the dialog and destroys
 * it. A tapped row reports the view on the side, then opens the notice or the link.
 */
#include "title/dialogs/modal_notification_list.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/host/application.h"
#include "net/api/notice.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Localize::LocalizeManager;

/// Sent on the side: reading never waits for it, nor for maintenance.
void ReportViewed(int id) {
  const auto request = New<Network::Api::InfoViewInfo>();
  request->post_data.info_id = id;
  request->IsSkipMaintenanceAndAppUpdate = true;
  request->Send(Network::QueueType::Less);
}

}  // namespace

COMPONENT(ModalNotificationList)

void ModalNotificationList::Awake() {
  ModalBase::Awake();
  // The templates stay hidden; Run copies them and switches on each copy, so a template never
  // shows as an empty row.
  SetActive(mailBarPrefab, false);
  SetActive(bannerBarPrefab, false);
  if (toggleNews) SetUpTab(*toggleNews, "TITLE_NEWS_TITLE", true);
  if (toggleSite) SetUpTab(*toggleSite, "TITLE_SITE_TITLE", false);
  SetText(textNone, LocalizeManager::Get("TITLE_NEWS_NONE"));
  if (buttonClose) {
    buttonClose->Init(LocalizeManager::Get("TITLE_NEWS_CLOSE"),
                      {this, &ModalNotificationList::OnClose}, true);
  }
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalNotificationList::OnClose});
}

void ModalNotificationList::OnEnable() {
  // OnDisable has to name this same object and method, or the back key would keep an action of a
  // dialog that no longer shows.
  BackButtonManager::SetBackAction({this, &ModalNotificationList::OnClose});
}

void ModalNotificationList::OnDisable() {
  BackButtonManager::DelBackAction({this, &ModalNotificationList::OnClose});
}

// The tab group turns the other tab off; only the one turned on shows its list.
void ModalNotificationList::SetUpTab(Common::Tab::TabToggle& tab, const char* key, bool news) {
  tab.SetTabText(LocalizeManager::Get(key));
  tab.OnToggleChange = {this, [this, news](bool on) {
                          if (on) ShowTab(news);
                        }};
}

void ModalNotificationList::ShowTab(bool news) {
  SetActive(newsList, news);
  SetActive(siteList, !news);
  // Both toggles are set here as well, so the first call from Run, which no tap caused, leaves the
  // tabs matching the lists.
  for (const auto& [tab, on] :
       {std::pair{toggleNews.get(), news}, std::pair{toggleSite.get(), !news}}) {
    if (tab) tab->SetOn(on, true);
  }
  // Looks only at the list on show: with 3 announcements and 0 links the text is hidden on the
  // news tab and appears on the other.
  SetActive(textNone, (news ? newsCount : siteCount) == 0);
}

Step ModalNotificationList::Run() {
  using ScenePost::UI::BannerBar;
  using ScenePost::UI::InfoBar;
  for (const Shared<Data::InfoData>& info : Data::InfoDataManager::InfoDatas()) {
    if (!mailBarPrefab) break;
    const Ref<InfoBar> row =
        Instantiate<InfoBar>(mailBarPrefab, mailBarPrefab->transform()->parent());
    row->gameObject()->SetActive(true);
    row->Initialize(info->Data);
    row->OnOpen = {this, &ModalNotificationList::OpenNews};
    ++newsCount;
  }
  for (const auto& link : Data::InfoDataManager::UrlDatas()) {
    if (!bannerBarPrefab) break;
    const Ref<BannerBar> row =
        Instantiate<BannerBar>(bannerBarPrefab, bannerBarPrefab->transform()->parent());
    row->gameObject()->SetActive(true);
    row->Init(link);
    // The action needs nothing of the dialog, so it has no owner and works from the link that the
    // row passes in.
    row->OnOpen = {kNoOwner, [](BannerBar::Url opened) {
                     if (!opened) return;
                     ReportViewed(opened->id);
                     Application::OpenUrl(opened->url);
                   }};
    ++siteCount;
  }
  ShowTab(true);
  co_await Open();
  Common::Loading::LoadingManager::SetSimpleLoading(false, false, true, false);
  // A close asked for while the dialog is still opening is not lost: the flag is already set and
  // this wait ends at once.
  co_await Until([this] { return bClose; });
  co_await Close();
  Destroy(gameObject());
}

void ModalNotificationList::OpenNews(Ref<ScenePost::UI::InfoBar> bar) {
  const ScenePost::UI::InfoBar::Info& info = bar->GetInfo();
  if (!info) return;
  ReportViewed(info->id);
  // The row turns read without waiting for the report's answer, so it shows as read even when the
  // request fails.
  bar->SetIsRead(true);
  StartCoroutine(Modal::ModalManager::OpenNotification(info));
}

}  // namespace TAVRO::SceneTitle
