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

constexpr std::string_view kDateFormat = "yyyy/MM/dd";

/// Sent on the side: reading never waits for it, nor for maintenance.
void ReportViewed(int id) {
  const auto request = New<Network::Api::InfoViewInfo>();
  request->post_data.info_id = id;
  request->IsSkipMaintenanceAndAppUpdate = true;
  request->Send(Network::QueueType::Less);
}

}  // namespace

COMPONENT(NewsBar)
COMPONENT(LinkBar)
COMPONENT(ModalNotificationList)

void NewsBar::Init(Data::InfoData entry, Action<Ref<NewsBar>> onOpen) {
  info = std::move(entry);
  SetText(textTitle, info.Data ? info.Data->title : "");
  SetText(textDate, info.SentTime().ToLocalTime().ToString(kDateFormat));
  SetActive(goNew, info.IsNew());
  SetButtonListener(button, {this, [this, onOpen] { onOpen(this); }});
}

void NewsBar::MarkRead() {
  info.View();
  SetActive(goNew, false);
}

void LinkBar::Init(Shared<Network::Response::Info::Url> link, Action<> onOpen) {
  SetText(textTitle, link ? link->title : "");
  SetButtonListener(button, std::move(onOpen));
}

void ModalNotificationList::Awake() {
  ModalBase::Awake();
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

// The tab shown cannot be tapped again.
void ModalNotificationList::ShowTab(bool news) {
  SetActive(newsList, news);
  SetActive(siteList, !news);
  for (const auto& [tab, on] :
       {std::pair{toggleNews.get(), news}, std::pair{toggleSite.get(), !news}}) {
    if (!tab) continue;
    tab->SetOn(on, true);
    tab->SetIsInteractable(!on);
  }
  SetActive(textNone, (news ? newsCount : siteCount) == 0);
}

Step ModalNotificationList::Run() {
  for (const Shared<Data::InfoData>& info : Data::InfoDataManager::InfoDatas()) {
    const Ref<GameObject> row = Instantiate(mailBarPrefab, mailBarPrefab->transform()->parent());
    row->SetActive(true);
    row->GetComponent<NewsBar>()->Init(*info, {this, &ModalNotificationList::OpenNews});
    ++newsCount;
  }
  for (const auto& link : Data::InfoDataManager::UrlDatas()) {
    const Ref<GameObject> row =
        Instantiate(bannerBarPrefab, bannerBarPrefab->transform()->parent());
    row->SetActive(true);
    row->GetComponent<LinkBar>()->Init(link, {kNoOwner, [link] {
                                                ReportViewed(link->id);
                                                Application::OpenUrl(link->url);
                                              }});
    ++siteCount;
  }
  ShowTab(true);
  co_await Open();
  Common::Loading::LoadingManager::SetSimpleLoading(false, false, true, false);
  co_await Until([this] { return bClose; });
  co_await Close();
  Destroy(gameObject());
}

void ModalNotificationList::OpenNews(Ref<NewsBar> bar) {
  ReportViewed(bar->Info().ID());
  bar->MarkRead();
  StartCoroutine(Modal::ModalManager::OpenNotification(bar->Info().Data));
}

}  // namespace TAVRO::SceneTitle
