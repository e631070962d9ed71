#pragma once

#include "data/post/info_data_manager.h"
#include "ui_common/modal/modal_base.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneTitle {

/// One announcement of the title's news, with its unread mark.
class NewsBar : public UIBase {
 public:
  void Init(Data::InfoData info, Action<Ref<NewsBar>> onOpen);
  void MarkRead();
  const Data::InfoData& Info() const { return info; }

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textDate;
  OptionalRef<GameObject> goNew;
  OptionalRef<engine::Button> button;
  FIELDS(NewsBar, textTitle, textDate, goNew, button)

  Data::InfoData info;
};

/// One link of the title's news, opened in the browser.
class LinkBar : public UIBase {
 public:
  void Init(Shared<Network::Response::Info::Url> link, Action<> onOpen);

 private:
  OptionalRef<Text> textTitle;
  OptionalRef<engine::Button> button;
  FIELDS(LinkBar, textTitle, button)
};

/// The title's news in two tabs: announcements, newest first, and links.
class ModalNotificationList : public Modal::ModalBase {
 public:
  void OpenNews(Ref<NewsBar> bar);

 protected:
  void Awake() override;
  void Start() override { StartCoroutine(Run()); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step Run();
  void ShowTab(bool news);
  void SetUpTab(Common::Tab::TabToggle& tab, const char* key, bool news);
  void OnClose() { bClose = true; }

  Ref<GameObject> mailBarPrefab;
  Ref<GameObject> bannerBarPrefab;
  OptionalRef<Text> textNone;
  OptionalRef<Common::Tab::TabToggle> toggleNews;
  OptionalRef<Common::Tab::TabToggle> toggleSite;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<GameObject> newsList;
  OptionalRef<GameObject> siteList;
  FIELDS(ModalNotificationList, mailBarPrefab, bannerBarPrefab, textNone, toggleNews, toggleSite,
         buttonClose, newsList, siteList)

  bool bClose = false;
  int newsCount = 0;
  int siteCount = 0;
};

}  // namespace TAVRO::SceneTitle
