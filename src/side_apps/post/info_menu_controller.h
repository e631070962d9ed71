#pragma once

#include <vector>

#include "side_apps/post/info_bar.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::ScenePost::UI {

/// The post box's notice tab: the announcements newest first, unread ones marked, one or all
/// marked read on the server.
class InfoMenuController : public UIBase {
 public:
  Step Initialize(Ref<Common::Tab::TabToggle> toggle);
  void UpdateView();
  void RefleshView();
  void AddBar(InfoBar::Info info);
  int UnreadInfoCount() const;
  void OpenInfo(Ref<InfoBar> bar) { StartCoroutine(OpenInfoProc(bar)); }
  void ReadedAllInfo() { StartCoroutine(ReadedAllInfoProc()); }
  /// The announcement counts as read whatever the request's outcome; the step's value says
  /// whether the server took it.
  static StepOf<bool> CallReadedInfoApi(int info_id);

  /// Opens the notice dialog; set by the post box.
  Action<InfoBar::Info> ViewInfo;
  /// Told the number of unread rows, for the tab's badge.
  Action<int> OnUnreadCount;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Step OpenInfoProc(Ref<InfoBar> bar);
  Step ReadedAllInfoProc();

  OptionalRef<InfoBar> infoBarTemplate;
  OptionalRef<Transform> content;
  OptionalRef<Button> buttonOpenAllInfo;
  OptionalRef<Text> textOpenAllInfo;
  OptionalRef<GameObject> baseDisable;
  OptionalRef<GameObject> filterDisable;
  OptionalRef<Text> textNone;
  std::vector<Ref<InfoBar>> list;
  OptionalRef<Common::Tab::TabToggle> infoToggleMenu;
  FIELDS(InfoMenuController, ViewInfo, OnUnreadCount, infoBarTemplate, content, buttonOpenAllInfo,
         textOpenAllInfo, baseDisable, filterDisable, textNone, list, infoToggleMenu)
};

/// The site tab: link banners that open their page in the system browser.
class SiteMenuController : public UIBase {
 public:
  void Initialize(Ref<Common::Tab::TabToggle> toggle);
  void UpdateView();

  /// Told the number of new banners, for the tab's badge.
  Action<int> OnNewCount;

 protected:
  void OnEnable() override { UpdateView(); }

 private:
  void Open(BannerBar::Url banner);

  OptionalRef<BannerBar> bannerBarTemplate;
  OptionalRef<Text> textNone;
  OptionalRef<Common::Tab::TabToggle> siteToggle;
  int bannerCount = 0;
  FIELDS(SiteMenuController, OnNewCount, bannerBarTemplate, textNone, siteToggle)
};

}  // namespace TAVRO::ScenePost::UI
