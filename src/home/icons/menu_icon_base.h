#pragma once

#include <vector>

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "data/save/home_app_layout_manager.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/enums/event.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

class AppIconDrag;
class BadgeNumIcon;

/// One app icon of the home screen: its picture, name and badge. A tap opens the app over the
/// home, or says in a toast that this version has no such app yet.
class MenuIconBase : public UIBase {
 public:
  static constexpr double InitAutoUpdateTimeInterval = 3;

  /// The periodic badge refresh of all icons: on once the home's badge requests have answered.
  static bool& IsEnableAutoUpdatePlayable();

  using Slot = Data::HomeAppLayoutManager::LayoutData;

  /// `slot` is the icon's row of the saved layout, which it shares.
  void Initialize(Shared<Slot> slot, Home::AppCreatePosType position);
  Network::HomeIcon AppType() const { return appType; }
  const Shared<Slot>& Layout() const { return layout; }
  Home::AppCreatePosType Position() const { return position; }
  /// Hidden while the app is uninstalled; its place stays at the end of its grid.
  void SetShown(bool shown);
  /// Shows the icon again with its install clip.
  void PlayInstall();
  /// Lets the icon be held and dragged, or not.
  void SetEnableLongPress(bool enable) { enableLongPress = enable; }
  /// Asks the app's badge source again.
  void UpdatePlayableInfo();
  /// An event's icon says how long the event still runs.
  void UpdateLimitTimeText();
  int BadgeCount() const;
  void SetBadgeCount(int count);
  Ref<Transform> Rect() const { return button->transform(); }
  /// Opens the app. False when there is none to open, or it is the one on screen.
  bool LoadScene();

  /// Runs after each press; `sceneLoadedOnly` ones only when the press opened an app.
  struct IconPressAction {
    Action<> action;
    bool isPlayOneShot = false;
    bool sceneLoadedOnly = false;
  };
  void RegistPressAction(IconPressAction pressAction);
  void SubPressAction(const Action<>& action);
  /// An icon of the quick-launch bar: it cannot be held, shows no name, and its app takes the
  /// place of the one on screen.
  void SetLauncher();

 protected:
  void Update() override;

 private:
  void OnLongPress();
  void OnPress();

  Ref<ButtonExtention> button;
  Ref<AppIconDrag> drag;
  Ref<Image> picture;
  Ref<Text> glyph;
  Ref<Text> appNameText;
  OptionalRef<BadgeNumIcon> badgeNumIcon;
  OptionalRef<Animation> installAnim;
  OptionalRef<Text> limitTimeLabel;
  Network::HomeIcon appType{};
  Shared<Slot> layout;
  Home::AppCreatePosType position = Home::AppCreatePosType::Invalid;
  bool enableLongPress = true;
  bool isRemoveAppLoad = false;
  bool isLauncher = false;
  std::vector<IconPressAction> buttonPressAction;
  DateTime beforeAutoUpdateTime = DateTime::MinValue();
  /// Where an event's offer stands, by its remaining-time label; Close when it shows none.
  Network::EventStatus eventStatus = Network::EventStatus::Prerelease;
  FIELDS(MenuIconBase, button, drag, picture, glyph, appNameText, badgeNumIcon, installAnim,
         limitTimeLabel)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
