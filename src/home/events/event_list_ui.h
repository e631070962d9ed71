#pragma once

#include <string>
#include <vector>

#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "data/home/event_icon_manager.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class MenuIconBase;
}

namespace TAVRO::SceneHome::UI::EventList {

class PageLayoutUI;
class PageScroll;

/// The events of a folder, six large icons to a page, over the home or an app. It opens each time
/// anew on its first page; the back key closes it.
class EventListUI : public UIBase {
 public:
  using Icon = MenuIcon::MenuIconBase;

  static constexpr int pageMaxIcons = 6;

  /// The list of the scene now loaded; empty when it has none.
  static Ref<EventListUI> Instance();
  /// Builds the pages of these events and opens the list titled `folderName`.
  static void Open(Data::Rows<Data::EventIconData> eventDatas, std::string folderName);
  /// Plays the closing clip and hides the list; a list without its player stays.
  static void Close();
  /// Shows or hides the list at once, as around the event hub and app loads.
  static void OpenViewImmediate();
  static void CloseViewImmediate();
  static bool IsOpen();

  void ResetViewStatus();
  void UpdateView();
  void ResetBadge();
  void CreatePageMark();
  /// The scroll turned to that page.
  void PageScroll(int pageIndex);
  const std::vector<Ref<Icon>>& Icons() const { return icons; }
  int PageCount() const { return static_cast<int>(pages.size()); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Step OpenProc(Data::Rows<Data::EventIconData> eventDatas, std::string folderName);
  Step CloseProc();
  Step BuildIcons(Data::Rows<Data::EventIconData> eventDatas);
  void PlaceIcons(const Data::Rows<Data::EventIconData>& eventDatas);
  void ClearIcons();
  Ref<Transform> AddPage();
  void ShowList(bool shown);
  void ShowImmediate(bool shown);

  Ref<GameObject> eventFolderPagePrefab;
  OptionalRef<Animation> animation;
  Ref<Button> button;
  Ref<Text> textTitle;
  Ref<EventList::PageScroll> scroll;
  Ref<Transform> contentRect;
  Ref<PageLayoutUI> pageLayout;
  OptionalRef<Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> modalBlur;
  std::vector<Ref<Icon>> icons;
  std::vector<Ref<Transform>> pages;
  FIELDS(EventListUI, eventFolderPagePrefab, animation, button, textTitle, scroll, contentRect,
         pageLayout, modalBlur)
};

}  // namespace TAVRO::SceneHome::UI::EventList
