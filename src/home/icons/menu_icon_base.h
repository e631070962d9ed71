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

namespace TAVRO::Home {
class AppScrollRect;
}

namespace TAVRO::SceneHome::UI::MenuIcon {

class AppIconDrag;
class BadgeNumFriendIcon;
class BadgeNumIcon;

/// One app icon of the home screen: its picture, name and badge. A tap opens the app over the
/// home, or says in a toast that this version has no such app yet.
class MenuIconBase : public UIBase {
 public:
  static constexpr double InitAutoUpdateTimeInterval = 3;

  /// The periodic badge refresh of all icons: on once the home's badge requests have answered.
  static bool& IsEnableAutoUpdatePlayable();

  using Slot = Data::HomeAppLayoutManager::LayoutData;

  /// How long a press must be held before the icon lifts to be dragged.
  static constexpr float longPressTime = 0.3f;
  /// How long a held icon takes to lift or settle, and to glide back to its place.
  static constexpr float kMoveSeconds = 0.1f;

  /// `slot` is the icon's row of the saved layout, which it shares.
  void Initialize(Shared<Slot> slot, Home::AppCreatePosType position);
  virtual Network::HomeIcon AppType() const { return appType; }
  /// The name under the picture.
  virtual std::string AppName() const;
  void SetAppNameText();
  const Shared<Slot>& Layout() const { return layout; }
  Home::AppCreatePosType Position() const { return position; }
  /// Hidden while the app is uninstalled; its place stays at the end of its grid.
  void HideIcon();
  void ShowIcon();
  bool IsHidden() const { return hidden; }
  /// Plays the install clip and ends when it has stopped; at once without one.
  Step PlayInstallAnim();
  /// Lets the icon be held and dragged, or not.
  void SetEnableLongPress(bool enable) { enableLongPress = enable; }
  bool EnableLongPress() const { return enableLongPress; }
  void SetEnableButton(bool enable);
  /// Whether a press runs the app and the press actions at all.
  void SetEnableOnPressAction(bool enable) { enableOnPressAction = enable; }
  /// The pages the icon lives on: a hold is ignored while they are being dragged.
  void SetAppScroll(const Ref<Home::AppScrollRect>& scroll) { appScroll = scroll; }
  Ref<Home::AppScrollRect> AppScroll() const { return appScroll; }

  /// Where the icon rests within its parent; drags and edits bring it back there.
  Vec2 InitPos() const { return initPos; }
  void SetInitPos(Vec2 pos) { initPos = pos; }
  void ResetInitPos();
  /// Glides to `target` over `time` seconds (at once for 0), then runs `onMoveEnd`. The icon
  /// takes no taps and no drops while it moves.
  void MovePosition(Vec2 target, float time, Action<> onMoveEnd = nullptr);
  Step MoveDefaultPos(Action<> onMoveEnd = nullptr, bool moveImmediate = false);
  bool IsMoving() const { return isMoving; }
  /// Back at rest at once, at full size, not held.
  void InitializeStatus();

  /// Raised when the icon lifts to be dragged and when it is let go; the grids switch the
  /// screen's other input off meanwhile.
  Event<Ref<MenuIconBase>> OnLongPressStart;
  Event<Ref<MenuIconBase>> OnLongPressEnd;
  /// The icon is held and follows the finger.
  bool IsDragging() const;
  /// Asks the app's badge source again.
  void UpdatePlayableInfo();
  /// An event's icon says how long the event still runs.
  void UpdateLimitTimeText();
  int BadgeCount() const;
  void SetBadgeCount(int count);
  /// The second badge, of the phone's friends; 0 without one.
  int BadgeFriendCount() const;
  void SetBadgeFriendCount(int count);
  Ref<Transform> Rect() const { return button->transform(); }
  /// Opens the app. False when there is none to open, or it is the one on screen.
  virtual bool LoadScene();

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
  /// Recounts the badge from the app's source.
  virtual void _UpdatePlayableInfo();
  /// Shows or hides the re-run mark, for an event hub's icon whose event is run again.
  void SetActiveReproduce(bool flag);
  /// Whether a press makes the press sound and opens a scene.
  bool isPlayLoadScene = true;

 private:
  friend class AppIconDrag;

  void OnLongPress();
  Ref<GameObject> LimitPill() const;
  void OnPress();
  Step MoveProc(Vec2 from, Vec2 target, float time, Action<> onMoveEnd);

  Ref<ButtonExtention> button;
  Ref<AppIconDrag> drag;
  OptionalRef<Image> picture;
  OptionalRef<Text> glyph;
  Ref<Text> appNameText;
  OptionalRef<BadgeNumIcon> badgeNumIcon;
  OptionalRef<BadgeNumFriendIcon> badgeNumFriend;
  OptionalRef<Animation> installAnim;
  OptionalRef<Text> limitTimeLabel;
  /// The gacha's mark of free draws for a time, and its caption.
  OptionalRef<GameObject> BadgeEventIcon;
  OptionalRef<Text> BadgeEventIconText;
  /// An event hub's mark that its event is being run again.
  OptionalRef<GameObject> reproduce;
  /// The marks of an offer that is not open yet, completed, sold out or over.
  OptionalRef<GameObject> iconComingSoon;
  OptionalRef<GameObject> transComplete;
  OptionalRef<GameObject> transSoldout;
  OptionalRef<GameObject> transEnded;
  /// Whether the remaining time showed when the icon was hidden, to show it again with the icon.
  bool bVisibleTimeLimit = false;
  Network::HomeIcon appType{};
  Shared<Slot> layout;
  Home::AppCreatePosType position = Home::AppCreatePosType::Invalid;
  OptionalRef<Home::AppScrollRect> appScroll;
  Vec2 initPos{0};
  bool isMoving = false;
  bool hidden = false;
  bool enableLongPress = true;
  bool enableOnPressAction = true;
  bool isRemoveAppLoad = false;
  bool isLauncher = false;
  std::vector<IconPressAction> buttonPressAction;
  Coroutine moving;
  DateTime beforeAutoUpdateTime = DateTime::MinValue();
  /// Where an event's offer stands, by its remaining-time label; Close when it shows none.
  Network::EventStatus eventStatus = Network::EventStatus::Prerelease;
  FIELDS(MenuIconBase, button, drag, picture, glyph, appNameText, badgeNumIcon, badgeNumFriend,
         installAnim, limitTimeLabel, BadgeEventIcon, BadgeEventIconText, reproduce, iconComingSoon,
         transComplete, transSoldout, transEnded, appScroll)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
