#pragma once

#include "data/post/info_data_manager.h"
#include "side_apps/post/info_bar.h"
#include "ui_common/modal/modal_base.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneTitle {

/// The title's news in two tabs: announcements, newest first, and links.
class ModalNotificationList : public Modal::ModalBase {
 public:
  void OpenNews(Ref<ScenePost::UI::InfoBar> bar);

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

  /// Without a row template its list stays empty and says so.
  OptionalRef<GameObject> mailBarPrefab;
  OptionalRef<GameObject> bannerBarPrefab;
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
