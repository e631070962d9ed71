#pragma once

#include <string_view>
#include <vector>

#include "core/ui/ui_base.h"
#include "data/home/event_icon_manager.h"
#include "data/save/home_app_layout_manager.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/menu_icon_base.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI {

class AppGridUI;
class AppIconDockUI;
class AppScrollRect;
class AppUninstallZone;

/// Lays the app icons out on the home screen's app pages and dock, as the player's saved layout
/// says, and carries out the player's edits of it. The static members act on the live one and do
/// nothing (or answer false, 0 or null) while there is none.
class AppMenuManager : public UIBase {
 public:
  using AppCreatePosType = Home::AppCreatePosType;
  using Icon = MenuIcon::MenuIconBase;
  using EventIcons = Data::Rows<Data::EventIconData>;

  /// The object tags of the icons of the app pages and of the dock; the dock's area has the
  /// dock's too.
  static std::string_view AppMenuTagNames(AppCreatePosType position);

  /// Where an icon of the older layout form, of left and right pages, was placed.
  struct IconLayoutInfo {
    AppIconCreator::IconType iconType = AppIconCreator::IconType::ICON_SIZE_S;
    Network::HomeIcon appType{};
    AppCreatePosType appCreatePosType = AppCreatePosType::Invalid;
    std::string texPath;
    Ref<Transform> parentRect;
    int eventIndex = 0;
  };
  /// The place whose parent is `rect`; none when no place has it.
  const IconLayoutInfo* GetLayoutInfo(const Ref<Transform>& rect) const;
  /// The object tags of the older form's left and right pages; empty for any other position.
  static std::string_view GetLayoutTagName(AppCreatePosType position);

  /// What the layout pipeline hands back.
  struct AppIconLayouts {
    Data::HomeAppLayoutManager* layout = nullptr;
    EventIcons revivalGacha;
    EventIcons revivalEvent;
  };

  static Ref<AppMenuManager> Instance();

  /// Brings the saved layout up to date with the master table and the running events, saves it
  /// and makes the icons anew; ends once they rest where the layouts put them. Without the master's
  /// home icons the home stays without icons.
  Step CreateAppMenus();
  /// The layout brought up to date, with the re-run gachas and re-run events taken out of the
  /// running event icons.
  static AppIconLayouts GetAppIconLayouts(bool bSaveLayout);
  /// The event icons to show now, in sort order; `bQuest` keeps those of grouped events.
  static EventIcons GetActiveEventIcons(bool bQuest);
  /// The event ids of `GetActiveEventIcons(false)`: the events whose icons the home is to show
  /// now, whether or not its pages have been rebuilt for them yet.
  static std::vector<int> ActiveEventIds();
  static EventIcons PopRevivalGachas(EventIcons& icons);
  static EventIcons PopRevivalEvents(EventIcons& icons);
  static EventIcons& RemoveSoldoutSale(EventIcons& icons);
  static EventIcons& RemoveInEventGroup(EventIcons& icons);
  static bool IsFinishedCompulsoryTutorial();
  static bool IsFinishedQuestTutorial();

  /// Redraws the badges of that app's icons and of every event icon, or of all for HomeIcon{}.
  void UpdatePlayableInfo(Network::HomeIcon app);
  static void UpdateView(Network::HomeIcon homeIcon);
  /// Clears the badges of the app pages' icons.
  static void ResetBadge();
  /// The first icon of that app on the app pages; empty when there is none.
  Ref<Icon> GetIcon(Network::HomeIcon app) const;
  /// Every icon of the pages and the dock's row, pages first.
  std::vector<Ref<Icon>> Icons() const;
  /// The app page that shows the icon, or -1 when no page does.
  int PageOf(const Ref<Icon>& icon) const;

  // Switches of the home's sequences and lessons. Long press, press and press actions are kept
  // and given to icons that come later by an edit.
  static void EnableUnInstallZone(bool enable);
  static void IsEnableLongPressIcon(bool flag);
  static void IsEnablePressIcon(bool flag);
  static void IsEnableIconPressedAction(bool flag);
  static void IsEnableAppButton(bool flag);
  static void IsEnableScroll(bool flag);
  /// Editing: icons can be held, taps open nothing, and the dock's list rests.
  static void SetEnableAppEditMode(bool enable);
  static bool IsEditMode();
  /// The home screen's edit buttons: edit mode with the uninstall zone out, or neither.
  void SetEditing(bool editing);

  // The app pages.
  static int CurrentPageIndex();
  static int PageCount();
  static bool IsPageMoveFinished();
  static void MovePage(int index);
  static Ref<AppScrollRect> AppScroll();
  static Ref<AppIconDockUI> Dock();
  /// The app the player last opened from the home, for the character's reactions.
  static Network::HomeIcon ExeAppType();

  // Edits. An icon held on another of its grid for a moment takes its place; let go on the dock
  // it joins the dock; let go on the uninstall zone its app is uninstalled until the character
  // has had his word (HomeSystem::UnInstallAppProc). The icons' trigger areas tell what they touch.
  static void ReOrderAppIcon(const Ref<Icon>& selectIcon, const Ref<Icon>& changedIcon);
  static void MoveAppIconToDock(const Ref<Icon>& icon);
  static void UnInstallAppIcon(const Ref<Icon>& uninstall_icon);
  /// Brings the uninstalled app back, with its install clip unless `skipAnim`.
  static Step ReinstallApp(bool skipAnim);
  /// An uninstalled app waits to come back.
  bool IsUninstalling() const { return static_cast<bool>(uninstalledIconInfo); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RebuildGrids(const AppIconLayouts& layouts);
  Step SettleIcons();
  Ref<AppGridUI> GridOf(const Ref<Icon>& icon) const;
  std::vector<Ref<AppGridUI>> AllGrids() const;
  void ApplySwitches(const Ref<Icon>& icon) const;

  /// The app list runs over as many pages as it needs, each made from `pagePrefab` under
  /// `pageContent` at every rebuild: there is no one grid of fixed slots for it, and no
  /// left-hand page of icons.
  Ref<Transform> pageContent;
  Ref<GameObject> pagePrefab;
  Ref<AppScrollRect> appScroll;
  Ref<AppIconDockUI> appIconDockUI;
  Ref<AppUninstallZone> uninstallZone;
  /// The pages of the app list, on the right-hand page of the home.
  std::vector<Ref<AppGridUI>> gridRightObjs;
  /// The older layout form's places; this home lays its icons out in the grids.
  std::vector<IconLayoutInfo> layoutInfos;
  Ref<Icon> uninstalledIconInfo;
  DateTime menuCreateDate;
  bool isEnableLongPressIcon = true;
  bool isEnablePressIcon = true;
  bool isEnableIconPressedAction = true;
  bool editMode = false;
  Coroutine settling;
  FIELDS(AppMenuManager, pageContent, pagePrefab, appScroll, appIconDockUI, uninstallZone,
         gridRightObjs)
};

}  // namespace TAVRO::SceneHome::UI
