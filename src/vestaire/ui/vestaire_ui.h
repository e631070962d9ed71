#pragma once

#include <string>
#include <vector>

#include "content/emote/emote_player.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/master/master_collection.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header
namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}
namespace TAVRO::SceneVestaire::Modal {
class ProfileModal;
class HowToGetItemModal;
class BigScaleIllustrationModal;
}  // namespace TAVRO::SceneVestaire::Modal
namespace TAVRO::SceneVestaire::UI {
class BackGroundManager;
namespace CharacterSelect {
class CharacterSelectUI;
}
namespace DressupMenu {
class DressupMenuManager;
}

/// The set-as-home button: usable while the character shown is not the home character.
class SetUpSettingsUI : public UIBase {
 public:
  void ButtonInteractable(bool flag);
  bool ButtonInteractable() const { return buttonInteractable; }
  void UpdateText();
  Step PlayButtonProc();

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> button;
  bool buttonInteractable = false;
  OptionalRef<engine::Animator> animator;
  OptionalRef<Text> buttonText1;
  OptionalRef<Text> buttonText2;
  OptionalRef<GameObject> rootSetBefore;
  OptionalRef<GameObject> rootSetAfter;
  FIELDS(SetUpSettingsUI, button, animator, buttonText1, buttonText2, rootSetBefore, rootSetAfter)
};

/// Opens the profile of the character shown.
class ProfileButtonUI : public UIBase {
 public:
  void Initialize();

 private:
  void OnClick();

  OptionalRef<Button> button;
  OptionalRef<Text> text;
  FIELDS(ProfileButtonUI, button, text)
};

/// Holds the dialogs of the dress-up screen: the profile of the character shown and the how-to-get
/// routes of a locked item.
class VestaireModalManager : public UIBase {
 public:
  static Ref<VestaireModalManager> Instance();
  /// Does nothing: each dialog of the screen is readied by whatever opens it.
  void Initialize();
  /// Fills the profile with the shown character's row; nothing without the dialog.
  void OpenProfileModal();
  /// The picture shown large over the screen; nothing without one.
  void OpenBigScaleIllustration(Ref<Texture> illustration);
  /// Remembers the item for the scene's return, then opens its routes once they are known.
  Step OpenHowToGetReward(Shared<Network::Response::MasterCollection::List> collection,
                          int chara_id);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<Modal::ProfileModal> profileModal;
  OptionalRef<Modal::HowToGetItemModal> howToGetItemModal;
  OptionalRef<Modal::BigScaleIllustrationModal> bigScaleIllustrationModal;
  OptionalRef<Transform> root;
  FIELDS(VestaireModalManager, profileModal, howToGetItemModal, bigScaleIllustrationModal, root)
};

/// The dress-up screen: the character select, the item menu, the character over his background,
/// the message box he speaks in, the header and the set-as-home button. The static members act on
/// the live screen and do nothing without one.
class VestaireUI : public UIBase {
 public:
  /// Seconds the message box stays after its last page.
  static constexpr float TimeForCloseMsgWid = 2.0f;

  static Ref<VestaireUI> Instance();
  static void Initialize(std::string title, Action<> prev_scene_action, Action<> back_home_action);
  /// Shows or hides the whole screen.
  static void Active(bool active);
  static bool IsBgLoaded();
  static void UpdateHeaderView();
  static void InitDressupMenuMngToggle();
  static void UpdateSelectCharacterIcons();
  static void SetCharacterName(std::string charaName);
  static void SetInteractableSettingsButton(bool bInteractable);
  static void CreateBackGround(int bgId);
  /// Shows or hides the buttons that open the full-body view.
  static void setRotationButtonActive(bool active);
  static void PlayMessages(std::vector<std::string> msgs);
  static void StopDrawMessageProc();
  static void ActiveEffectSetHomeChara(bool active);
  static Ref<Common::Header::HeaderCommon> Header();
  static Ref<Common::Header::TitleBase> LayoutTitle();
  static Ref<Common::Header::TitleBase> LayoutTitle_v();

  Ref<SceneTouch::UI::TouchMessageBoxUI> MessageBox() const { return messageBox; }
  Ref<SetUpSettingsUI> SettingsButton() const { return setUpSettingsUI; }

  // The view modes: the normal view, a full screen without menus and a full-body view in which
  // the whole puppet can be panned and zoomed.
  enum class screenMode { DefaultScreen = 0, FullScreen = 1, VerticalScreen = 2 };
  /// The zoom of the full-body view, in the units of its limits; 500 is the puppet's own size.
  static constexpr float kDefaultScale = 500, kMinScale = 300, kMaxScale = 900, kPinchGain = 2;
  static constexpr float kScrollWidth = 2000, kScrollHeightMax = 1800;
  static constexpr float kScrollHeightFactor = 420, kScrollHeightOffset = 100;

  bool IsFullScreen = false;
  bool IsEnableHeaderAndButton = true;
  bool IsRotationMode = false;
  bool IsEnteringFullBody() const { return FullBodyModeEnter.IsRunning(); }
  float Zoom() const;
  void HeaderOn();
  void EndFullScreenAction();
  void EndRotationAction();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build(std::string title, Action<> prev_scene_action, Action<> back_home_action);
  void RefreshHeader();
  void BuildHeaders(std::string title);
  Step DrawMessageProc();

  // View modes (vestaire_ui_modes.cpp).
  void WireViewModes();
  void OnOpenFullScreen();
  void OnCloseFullScreen();
  void OnEnterFullBody();
  void OnEndFullBody();
  Step OpenFullScreenProc();
  Step CloseFullScreenProc();
  Step RotationProc();
  Step RotationEndProc();
  Step SharaScreenProc(screenMode mode);
  Step WaitLayouts(std::initializer_list<OptionalRef<engine::Animation>> anims);
  void ShowStatusAndLauncher(bool shown);
  void ToggleHeader();
  void SetZoom(float scale);
  /// The buttons, header and title bar shown, hidden for a shot; to be shown again after it.
  std::vector<Ref<GameObject>> HideForShot();

  // The touch area.
  void OnClickScreen(const PointerEventData& data);
  void OnDownScreen(const PointerEventData& data);
  void OnUpScreen(const PointerEventData& data);
  void OnBeginDragScreen(const PointerEventData& data);
  void OnDragScreen(const PointerEventData& data);
  void OnEndDragScreen(const PointerEventData& data);
  void PinchTo(Vec2 midpoint, float distance);

  OptionalRef<CharacterSelect::CharacterSelectUI> characterSelectUI;
  OptionalRef<DressupMenu::DressupMenuManager> dressupMenuMng;
  OptionalRef<SetUpSettingsUI> setUpSettingsUI;
  OptionalRef<ProfileButtonUI> profileButtonUI;
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> messageBox;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::HeaderCommon> headerCommon_v;
  OptionalRef<Common::Header::TitleBase> layoutTitle;
  OptionalRef<Common::Header::TitleBase> layoutTitle_v;
  OptionalRef<VestaireModalManager> modalMng;
  OptionalRef<BackGroundManager> backGroundUI;
  OptionalRef<EventTrigger> eventTriggerScreen;
  OptionalRef<Text> captionText;
  OptionalRef<GameObject> effectSetHomeChara;

  OptionalRef<Button> buttonOpenFullScreen;
  OptionalRef<Button> buttonCloseFullScreen;
  OptionalRef<Button> buttonShare;
  OptionalRef<Button> buttonFulltoRotation;
  OptionalRef<Button> buttonRotation;
  OptionalRef<Button> buttonEndRotation;
  OptionalRef<Button> buttonShareRotation;
  OptionalRef<engine::Animation> animFullScreen1;
  OptionalRef<engine::Animation> animFullScreen2;
  OptionalRef<engine::Animation> animRotation;
  OptionalRef<engine::Animation> animHeader;
  OptionalRef<GameObject> rectLogo;
  OptionalRef<GameObject> rectLogoVertical;
  OptionalRef<GameObject> UpperTab_Horizon;
  OptionalRef<GameObject> UpperTab_Vertical;
  OptionalRef<GameObject> BG_Horizon;
  OptionalRef<GameObject> BG_Vertical;
  OptionalRef<ScrollRect> scrollView;
  OptionalRef<Transform> scaleObject;
  OptionalRef<OrbisUtil::Emote::EmotePlayer> emotePlayer;
  OptionalRef<GameObject> shareModal;

  Action<> prevSceneAction;
  Action<> backHomeAction;
  bool isTapScreen = false;
  Coroutine drawMessageProc;
  int LineCountMessageBox = 3;

  Coroutine FullBodyModeEnter;
  Coroutine FullBodyModeExit;
  float TapDistance = 0;
  /// The puppet's parent, in which the pinch's midpoint is held.
  Ref<Transform> emotePlayerRect;
  float orignScales = kDefaultScale;
  Vec2 primaryPosition{0};
  Vec2 secondaryPosition{0};
  bool Primary = false;
  bool Secondary = false;
  bool tapWate = false;
  bool scaling = false;
  FIELDS(VestaireUI, characterSelectUI, dressupMenuMng, setUpSettingsUI, profileButtonUI,
         messageBox, headerCommon, headerCommon_v, layoutTitle, layoutTitle_v, modalMng,
         backGroundUI, eventTriggerScreen, captionText, effectSetHomeChara, buttonOpenFullScreen,
         buttonCloseFullScreen, buttonShare, buttonFulltoRotation, buttonRotation,
         buttonEndRotation, buttonShareRotation, animFullScreen1, animFullScreen2, animRotation,
         animHeader, rectLogo, rectLogoVertical, UpperTab_Horizon, UpperTab_Vertical, BG_Horizon,
         BG_Vertical, scrollView, scaleObject, emotePlayer, shareModal)
};

}  // namespace TAVRO::SceneVestaire::UI
