#pragma once

#include <map>
#include <vector>

#include "core/scene/scene_id.h"
#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "data/home/app_create_pos_type.h"
#include "data/save/home_app_layout_manager.h"
#include "engine/anim/animation.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::UI {
class AppScrollRect;
}

namespace TAVRO::SceneHome::UI::MenuIcon {

class AppIconDrag;
class BadgeNumFriendIcon;
class BadgeNumIcon;

/// One app icon of the home screen: its picture, name and badges. A tap opens its app over the
/// home, or says in a toast that this version has no such app yet. Each app has a kind of its
/// own (`QuestMenuUI`, `GachaMenuUI`, ...) that names the app, its scene, its splash picture and
/// what its badge counts; the icon's template carries the parts, which the kind finds by name.
class MenuIconBase : public UIBase, public engine::TriggerListener {
 public:
  static constexpr double InitAutoUpdateTimeInterval = 3;
  /// The periodic badge refresh of all icons: on once the home's badge requests have answered.
  static bool& IsEnableAutoUpdatePlayable();

  using Slot = Data::HomeAppLayoutManager::LayoutData;

  /// How long a press must be held before the icon lifts to be dragged.
  static constexpr float longPressTime = 0.3f;
  /// How long a held icon takes to lift or settle, and to glide back to its place.
  static constexpr float kMoveSeconds = 0.1f;
  /// A held icon resting this long, this near (in world units) another, takes its place.
  static constexpr float kReorderRestSeconds = 0.25f;
  static constexpr float kReorderDistance = 1;
  /// The object tags of the drop targets: the uninstall zone, and the dock with its icons.
  static constexpr std::string_view kUninstallTag = "AppUnInstall";
  static constexpr std::string_view kDockTag = "AppDockMenu";
  /// The clip of the button's animation that shows it at rest.
  static constexpr std::string_view kButtonNormalClip = "Normal";

  /// `slot` is the icon's row of the saved layout, which it shares. Binds the parts, connects
  /// the press and the hold once, writes the name and takes the resting position.
  void Initialize(Shared<Slot> slot, Home::AppCreatePosType position);
  /// Binds each part still unset by its child's name, once.
  void FindAllComponents();

  /// The app of the kind; 0 for a kind that is none.
  virtual Network::HomeIcon AppType() const { return Network::HomeIcon{}; }
  /// The name under the picture.
  virtual std::string AppName() const;
  void SetAppNameText();
  void SetEnableNameText(bool shown);
  const Shared<Slot>& layoutData() const { return layout; }
  /// The plate behind the name.
  Ref<Transform> RectAppName() const { return rectAppName; }
  Home::AppCreatePosType Position() const { return position; }
  /// The scene a tap opens, and the splash picture of the opening; Max and -1 for none.
  SceneId LoadSceneId() const { return loadSceneId; }
  int SplashTexture() const { return splashTexType; }

  /// Hidden while the app is uninstalled; its place stays at the end of its grid.
  void HideIcon();
  void ShowIcon();
  bool IsHidden() const { return hidden; }
  /// Plays the install clip and ends when it has stopped; at once without one.
  Step PlayInstallAnim();
  /// Lets the icon be held and dragged, or not; its trigger area goes with it.
  void SetEnableLongPress(bool enable);
  bool EnableLongPress() const { return enableLongPress; }
  void SetEnableButton(bool enable);
  /// Whether a press runs the app and the press actions at all.
  void EnableOnPressAction(bool enable) { enableOnPressAction = enable; }
  /// A press gives the app's place to the new one rather than covering it.
  void IsRemoveAppLoad(bool remove) { isRemoveAppLoad = remove; }
  /// The pages the icon lives on: a hold is ignored while they are being dragged.
  void SetAppScroll(const Ref<AppScrollRect>& scroll) { appScroll = scroll; }
  Ref<AppScrollRect> AppScroll() const { return appScroll; }
  /// Whether a press opens the app's scene; without, a press runs only its actions.
  void IsPlayLoadScene(bool play) { isPlayLoadScene = play; }
  /// Run after an event's icon has opened its scene or its shop.
  void GoSceneAct(Action<> action) { goSceneAct = std::move(action); }
  /// Whether the icon's badges are refreshed at all.
  void IsUpdatePlayableInfo(bool update) { isUpdatePlayableInfo = update; }

  /// Where the icon rests within its parent; drags and edits bring it back there.
  Vec2 InitPos() const { return initPos; }
  void SetInitPos(Vec2 pos) { initPos = pos; }
  void ResetInitPos();
  /// Glides to `target` over `time` seconds (at once for 0), then runs `onMoveEnd`. The icon
  /// takes no taps and no drops while it moves.
  void MovePosition(Vec2 target, float time, Action<> onMoveEnd = nullptr);
  /// Back to the resting place; ends in the frame after the move has completed.
  Step MoveDefaultPos(Action<> onMoveEnd = nullptr, bool moveImmediate = false);
  bool IsMoving() const { return isMoving; }
  /// Back at rest at once, at full size, not held.
  void InitializeStatus();

  /// Raised when the icon lifts to be dragged and when it is let go; the grids switch the
  /// screen's other input off meanwhile.
  Event<Ref<MenuIconBase>> OnLongPressStart;
  Event<Ref<MenuIconBase>> OnLongPressEnd;
  /// The hold went off: the icon lifts and follows the finger until it is let go. Ignored while
  /// the pages are being turned.
  void LongPress();
  /// The icon is held and follows the finger.
  bool IsDragging() const { return longPressProc.IsRunning(); }
  /// While held: the icon touches the uninstall zone, the dock or a dock icon; the icons it
  /// touches.
  bool exeUninstall = false;
  bool exeMoveDockApp = false;
  std::vector<Ref<MenuIconBase>> collideIcons;
  /// The icon it overlaps whose centre lies nearest.
  Ref<MenuIconBase> NearestCollideIcon();

  /// Asks the app's badge source again, unless the icon's refresh is off.
  void UpdatePlayableInfo();
  /// An event's icon says how long the event still runs.
  virtual void UpdateLimitTimeText() {}
  virtual int BadgeCount() const;
  virtual void SetBadgeCount(int count);
  bool IsDrawNumber() const;
  void ResetBadgeNum() { SetBadgeCount(0); }
  /// The second badge, of the phone's friends; 0 without one.
  int BadgeFriendCount() const;
  void SetBadgeFriendCount(int count);
  Ref<Transform> Rect() const;
  Ref<Image> ButtonImage() const { return buttonImage; }
  /// Opens the app. False when there is none to open, or it is the one on screen.
  virtual bool LoadScene();

  /// Runs after each press; `sceneLoadedOnly` ones only when the press opened an app.
  struct IconPressAction {
    Action<> action;
    bool isPlayOneShot = false;
    bool sceneLoadedOnly = false;
  };
  /// Registering a callback a second time changes nothing; `isRefleshActions` drops the others.
  void RegistPressAction(Action<> action, bool isRefleshActions = false, bool isPlayOneShot = false,
                         bool sceneLoadedOnly = false);
  void RegistPressAction(IconPressAction press) {
    RegistPressAction(std::move(press.action), false, press.isPlayOneShot, press.sceneLoadedOnly);
  }
  bool SubPressAction(const Action<>& action);
  /// An icon of the quick-launch bar: it cannot be held, shows no name, and its app takes the
  /// place of the one on screen.
  void SetLauncher();
  bool IsLauncher() const { return isLauncher; }
  /// Shows or hides the re-run mark, for an event hub's icon whose event is run again.
  virtual void SetActiveReproduce(bool /*flag*/) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter2D(const Ref<Collider2D>& other) override;
  void OnTriggerStay2D(const Ref<Collider2D>& other) override;
  void OnTriggerExit2D(const Ref<Collider2D>& other) override;
  /// Recounts the badge from the app's source.
  virtual void _UpdatePlayableInfo() = 0;
  /// The base's opening of `loadSceneId` with its splash, also when it is the scene on screen.
  void OpenAppScene();
  /// Sets the badge to a count, or to 1 or 0 for a yes or no.
  void SetBadgeMark(bool shown) { SetBadgeCount(shown ? 1 : 0); }
  /// Whether the icon glows: an event's does, while the player's effects are on.
  virtual bool ShowsGlow() const { return false; }
  /// Whether the badge counts or only says "!", set by the kind.
  void SetIsDrawNumber(bool draw);

  // Set by the kinds.
  SceneId loadSceneId = SceneId::Max;
  int splashTexType = -1;
  bool isAutoUpdatePlayableInfo = false;
  bool isPlayLoadScene = true;
  bool isPlaySoundOnPress = true;
  bool isRemoveAppLoad = false;
  Action<> goSceneAct;

  // The parts, by their children's names. Any may be missing from a template.
  OptionalRef<Animation> animation;
  OptionalRef<Transform> rect;
  OptionalRef<ButtonExtention> button;
  OptionalRef<Animation> animButton;
  OptionalRef<GameObject> buttonShadow;
  OptionalRef<GameObject> particleL;
  OptionalRef<Image> buttonImage;
  OptionalRef<Text> glyph;
  OptionalRef<Transform> rectAppName;
  OptionalRef<Image> nameLabelImage;
  OptionalRef<Text> nameLabel;
  OptionalRef<BadgeNumIcon> badgeNumIcon;
  OptionalRef<GameObject> BadgeEventIcon;
  OptionalRef<Text> BadgeEventIconText;
  OptionalRef<Text> limitTimeLabel;
  OptionalRef<GameObject> iconComingSoon;
  OptionalRef<BadgeNumFriendIcon> badgeNumFriend;
  OptionalRef<GameObject> reproduce;
  OptionalRef<GameObject> particleBadgeFree;
  OptionalRef<GameObject> transComplete;
  OptionalRef<GameObject> transSoldout;
  OptionalRef<GameObject> transEnded;
  OptionalRef<GameObject> imageFilter;
  OptionalRef<GameObject> imageFilterLight;

  /// The remaining-time label sits on a pill of its own; null without a label.
  Ref<GameObject> LimitPill() const;
  bool isRender = false;
  bool hidden = false;

 private:
  friend class AppIconDrag;

  void OnPressAction();
  void PlayRegistButtonAction(bool isPlayedLoadScene);
  Step _LongPressProc();
  void EndLongPress();
  void SetColliderEnabled(bool enabled);
  /// The button as it rests: its animation's rest pose, full size, its picture untinted.
  void ShowButtonAtRest();
  void ResetButtonPress();
  Step MoveProc(Vec2 from, Vec2 target, float time, Action<> onMoveEnd);
  /// The move is over: its action runs, then the icon takes touches again.
  void FinishMove(const Action<>& onMoveEnd);
  void SetPartsActive(bool active);

  Shared<Slot> layout;
  Home::AppCreatePosType position = Home::AppCreatePosType::Invalid;
  OptionalRef<AppScrollRect> appScroll;
  OptionalRef<AppIconDrag> drag;
  /// The icon's trigger area, on its own object. The engine has no rigid bodies: a trigger meets
  /// others by itself, and its own `simulated` switch stands for the body's, off while the icon is
  /// hidden.
  OptionalRef<Collider2D> collider;
  /// How long the held icon has rested on the one icon it is timed against.
  std::map<Ref<GameObject>, float> iconCollideTime;
  Vec2 initPos{0};
  bool isMoving = false;
  bool enableLongPress = true;
  bool enableOnPressAction = true;
  bool isLauncher = false;
  bool isInitialized = false;
  bool isSettingComponents = false;
  bool isUpdatePlayableInfo = true;
  bool bInstallAnimation = false;
  /// Whether the remaining time showed when the icon was hidden, to show it again with the icon.
  bool bVisibleTimeLimit = false;
  bool isDrawNumber = true;
  std::vector<IconPressAction> buttonPressAction;
  Coroutine moving;
  Coroutine longPressProc;
  double autoUpdateTimeInterval = InitAutoUpdateTimeInterval;
  DateTime beforeAutoUpdateTime = DateTime::MinValue();
  FIELDS(MenuIconBase, animation, rect, button, animButton, buttonShadow, particleL, buttonImage,
         glyph, rectAppName, nameLabelImage, nameLabel, badgeNumIcon, BadgeEventIcon,
         BadgeEventIconText, limitTimeLabel, iconComingSoon, badgeNumFriend, reproduce,
         particleBadgeFree, transComplete, transSoldout, transEnded, imageFilter, imageFilterLight,
         appScroll, drag)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
