#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/behaviour/layer.h"
#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/widgets/toggle.h"
#include "home/ui/home_swipe_event.h"
#include "net/master/master_chat.h"

namespace TAVRO::SceneHome::Modal {
class BirthdayMessageModal;
}

namespace TAVRO::Data {
class PromotionTalk;
}

namespace TAVRO::Common {
class FullScreenViewMediaController;
}

namespace TAVRO::Common::Header {
class CurrencyBase;
}

namespace TAVRO::Shop {
class ShopSupplyApController;
class ShopSupplyVirtualController;
}  // namespace TAVRO::Shop

namespace TAVRO::SceneHome::UI {
class CharaNoneUI;
class DateTimeUI;
class LockScreenUI;
class PhonePowersUI;
class PhoneWavesUI;
class PlayerLevelUI;
class SkinshipIconUI;
}  // namespace TAVRO::SceneHome::UI

namespace TAVRO::SceneTouch::UI {
class TouchMessageBoxUI;
}

namespace TAVRO::SceneVestaire::UI {
class BackGroundManager;
}

namespace TAVRO::SceneMission {
class MissionUI;
class MissionDataController;
}  // namespace TAVRO::SceneMission

namespace TAVRO::SceneHome::UI {

class AppMenuManager;
class AppUninstallZone;

/// The home screen's views: the background, the character and the message boxes he speaks in, the
/// three pages (the missions, the home with the character and the app list), the dock, the header
/// with the counters and the rank, and the lock screen. The clocks and the signal bars run by
/// themselves. The static members act on the live home screen and do nothing without one.
class HomeUI : public UIBase {
 public:
  NESTED_ENUM(CanvasNumber, UPPER_TAB = 0, UI = 1, CHARA = 2, BG = 3, PHONE = 4, MODAL = 5)
  NESTED_ENUM(UINumber, DATETIME = 0, APPMENU = 1, SUGGESTION = 2, MESSAGEBOX = 3,
              NOTICE_BUTTON = 4, PLAYER_RANK = 5, BILLING_CURRENCY = 6, VIRTUAL_CURRENCY = 7,
              AP = 8, OPTION_BUTTON = 9, LOCK_SCREEN = 10)
  NESTED_ENUM(HomeAnimationNumber, HOME_IN = 0, HOME_OUT = 1, HOME_START = 2)
  /// Where the lock screen is drawn: over the home, or under a login bonus shown before it opens.
  NESTED_ENUM(CanvasLockScreenType, Normal = 0, LoginBonus = 1, Invalid = 2)
  /// The pages, from left to right; the home starts on the middle one.
  NESTED_ENUM(State, Page1 = 0, Page2 = 1, Page3 = 2)

  /// Lines of a message box page.
  static constexpr int messageLineMax = 3;

  /// The live home screen; null while none is loaded.
  static Ref<HomeUI> Instance();
  /// Moves the live home screen to that page.
  static void ChangeCurrentState(State state);
  /// Where the page-swipe lesson points its arrows and what it leaves uncovered.
  static Ref<Transform> GetTutorialPos();
  static Ref<Transform> GetTutorial2Pos();
  static Ref<Transform> GetMaskTutorial();
  /// What the phone's canvas holds, in order; empty without a home screen.
  static std::vector<Ref<Transform>> CanvasPhoneChildren();
  /// The background of the home has been built, or failed to be.
  static bool IsBgLoaded();

  /// Binds the buttons, the message boxes and the swipe, fills the header, starts building the
  /// background of the character's set, and shows the home page. The refresh on return runs it
  /// again.
  void Initialize();
  /// The icon of the post box: how many presents wait, and one more for unread news.
  void UpdateViewPresentIcon();
  void UpdateVirtualCurrency();
  void UpdateBillingCurrency();
  void UpdatePlayerInfo();
  /// Shows or hides one part; the currencies, the notice and the option buttons stay as they are.
  void SetAvtiveUI(UINumber ui, bool active);
  void SetActiveCanvas(CanvasNumber canvas, bool active);
  /// LoginBonus puts the lock screen among the ordinary layers, so that the bonus shows over it;
  /// Normal puts it back over the home.
  void SetCanvasLockScreenType(CanvasLockScreenType type);
  /// The pages, the swipe area and the dock, which apps hide while they run.
  void SetEnableHomeUICanvas(bool enable);
  /// Gives the canvas the camera of `layer` and puts it on that layer; Default means the UI's.
  static void ChangeCanvasCamera(const Ref<Canvas>& target, OrbisUtil::Layer layer);

  /// The home character's lines, set in every box; one box is picked to show each.
  void SetMessageBoxText(const std::vector<std::string>& msgs);
  void SetMessageBoxName(const std::string& name);
  void ResetMessages();
  /// Fades the current box out; nothing without a home screen.
  static void CloseMessages();
  /// Draws the lines set in a box chosen at random, ending any drawing that runs.
  /// `msgStartAction` runs as the box begins, `msgEndAction` as it ends.
  void DrawMessage(bool autoPage, Action<> msgStartAction = nullptr,
                   Action<> msgEndAction = nullptr);
  /// The drawing started last has not finished.
  bool IsDrawingMessage() const { return drawMessageProc.IsRunning(); }
  /// A line is being typed.
  static bool IsPlayMessaging();
  static Step PlayMessageBoxFadeIn();
  static Step PlayMessageBoxFadeOut();
  const std::vector<Ref<SceneTouch::UI::TouchMessageBoxUI>>& MessageBoxes() const {
    return messageBoxes;
  }
  /// The box that shows the current line; none before the first.
  OptionalRef<SceneTouch::UI::TouchMessageBoxUI> CurrentTargetMessageBox() const {
    return currentTargetMessageBox;
  }

  /// The background of that collection, built again even when it shows already.
  void CreateBackGroundObject(int bgId);
  /// The effect's texture may have been unloaded while an app was shown.
  static void AgainSetBackGroundEffectTexture();
  /// Over a moving still the message boxes take the frame that reads on it, and the touch-visit
  /// icon its second look.
  void SetUiByCharaType(bool isMovieStill);

  Step PlayLockScreenAnimation();
  /// Plays "Home_In", "Home_Out" or "Home_Start", then runs `callback`. Without the clip the
  /// callback runs at once, so that nothing waits on a home that cannot move; a number that names
  /// no clip does nothing.
  Step PlayHomeAnimation(HomeAnimationNumber num, Action<> callback = nullptr);
  /// An incoming call of that phone row over the home, with its own choice menu; the phone badge
  /// is redrawn as it closes. Nothing without a home screen.
  static Step PhoneCall(Shared<Network::Response::MasterPhone::List> phone);
  /// The note that no character stands on the home; nothing without the panel. Both run on the
  /// scene manager's host, so that they finish even if the home goes.
  void OpenCharaNoneUI();
  void CloseCharaNoneUI();
  /// The same, awaited.
  Step _OpenCharaNoneUI();
  Step _CloseCharaNoneUI();
  /// Closes the rank panel if it is open.
  void ClosePlayerLevelUI();
  /// The player's birthday movie, in the player's language, over the whole home; the music is
  /// muted while it plays.
  static Step PlayMovie();
  /// A promotion talk's movie, fetched from the server and played between the talk's start and
  /// end; the server hears when it has played. Nothing plays when the server has no movie.
  Step PlayMovieWithMovieId(Data::PromotionTalk promotionTalk);
  /// The birthday wish, made under the home's canvas; null without the canvas or the template.
  Ref<Modal::BirthdayMessageModal> OpenBirthdayMessageModal();

  State CurrentState() const { return currentState; }
  /// Leaves the page shown for `state`: each page opens and closes its own panels, then the
  /// arrows and the marks follow.
  void SetState(State state);
  /// To the next page, or the previous one; nothing past either end.
  void ScrollPage(bool isNext);
  /// A sweep to the right brings the page on the left, and the other way round.
  void OnSwipeEvent(HomeSwipeEvent::EMoveDirection direction);
  /// The card of widgets under its switch; the home behind it softens.
  void OpenWidget();
  void CloseWidget();
  /// The list of every app above the dock, which dims and softens the home behind it.
  void OpenDock();
  void CloseDock();
  /// Shuts the dock's list when it is open.
  void CloseDockList();
  /// Puts the app list in editing, with the uninstall zone out and the phone's frame away.
  void ChangeEditAppListMode();
  /// Ends the editing and saves the layout at once.
  void EndEditAppList();
  bool IsEditingAppList() const { return editingAppList; }
  /// A page or the dock is still moving.
  bool IsPlayingUIAnimation() const;
  /// Brings the home's opening and each page's and the dock's slide, if running, to its end.
  void FinishUIAnimations();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The pages' and the dock's slides.
  std::array<Ref<Animation>, 6> UIAnimations() const;
  void _Initialize();
  void Initialize_Durne();
  void InitializeMessageBoxes();
  /// A tap on the home, on the character or on a box hurries the line that is being typed.
  void OnTapScreen();
  Step DrawMessageProc(bool autoPage, Action<> msgStartAction, Action<> msgEndAction);
  Step PhoneCallProc(Shared<Network::Response::MasterPhone::List> phone);
  Step _PlayHomeAnimation(HomeAnimationNumber num, Action<> callback);
  Step _PlayMovie();
  Step _CreateBackGroundObject(int bgId);
  Step _ClosePlayerLevelUI();
  /// The viewer of a movie under the modal canvas; none without either.
  Ref<Common::FullScreenViewMediaController> CreateMovieViewer();

  void OpenMission();
  void CloseMission();
  void CreateMissionBoard();
  /// The board's canvas; none before the page first opens.
  Ref<Canvas> MissionCanvas() const;
  /// Builds the mission board the first time the page opens, and brings it up to date each time
  /// after.
  void ShowMissionBoard();
  Step BuildMissionBoard();
  Step RefreshMissionBoard();
  /// Watches the paid currency while the board shows, as the mission app does while on top.
  void StartMissionCheck();
  void OpenAppList();
  void CloseAppList();
  void OnToggleDock(bool on);
  void OnToggleWidget(bool on);
  /// On the missions page its own canvas takes the sweeps; elsewhere the room behind does.
  void SetSwipeObject();
  /// The page arrows and marks of the page shown; the badged left arrow on the home page while
  /// missions wait.
  void UpdatePageControls();
  static void PlayIfAny(const Ref<Animation>& animation, std::string_view clip);
  /// The canvas of that object, if it has one, onto that layer's camera.
  static void MoveToLayer(const Ref<GameObject>& object, OrbisUtil::Layer layer);
  void OnClick_Ap();
  void OnClick_Virtual();
  void OnClick_Billing();
  void OnClick_Option();
  void BindCurrencyButtons();

  /// The scenario menu of an incoming call, the viewer of the movies and the birthday wish.
  OptionalRef<GameObject> templateAdvMenu;
  OptionalRef<GameObject> templateMovie;
  OptionalRef<GameObject> templateBirthdayMessage;
  OptionalRef<Transform> root;  // Of the birthday wish.
  OptionalRef<GameObject> canvasUpperTab;
  Ref<GameObject> canvasUI;
  Ref<GameObject> canvasChara;
  Ref<GameObject> canvasBG;
  OptionalRef<GameObject> canvasPhone;
  OptionalRef<Canvas> canvasLockScreen;
  OptionalRef<Transform> canvasModal;
  std::vector<Ref<SceneTouch::UI::TouchMessageBoxUI>> messageBoxes;
  OptionalRef<EventTrigger> eventTrigger;
  OptionalRef<CharaNoneUI> charaNone;
  OptionalRef<DateTimeUI> dateTimeUI;
  OptionalRef<PhonePowersUI> phonePowerUI;
  OptionalRef<PhoneWavesUI> phoneWavesUI;
  Ref<LockScreenUI> lockScreenUI;
  OptionalRef<AppMenuManager> appMenuManager;
  OptionalRef<SkinshipIconUI> skinshipIconUI;
  OptionalRef<SceneVestaire::UI::BackGroundManager> backGroundUI;
  Ref<PlayerLevelUI> playerLevelUI;
  Ref<Common::Header::CurrencyBase> billingCurrency;
  Ref<Common::Header::CurrencyBase> virtualCurrency;
  Ref<Common::Header::CurrencyBase> apCurrency;
  Ref<Shop::ShopSupplyVirtualController> virtualSupplyController;
  Ref<Shop::ShopSupplyApController> apSupplyController;
  Ref<Button> buttonOption;
  OptionalRef<Transform> rootPhoneCall;
  OptionalRef<Transform> rootAdvMenu;
  OptionalRef<Transform> transArrowTutorialPos;
  OptionalRef<Transform> transArrowTutorial2Pos;
  OptionalRef<Transform> transMaskTutorial;
  OptionalRef<Animation> homeAnimation;
  Ref<GameObject> canvasSwipe;
  Ref<HomeSwipeEvent> swipeEventDefault;
  /// The character's own area, which takes the sweeps that start on him.
  Ref<HomeSwipeEvent> charaSwipeEvent;
  /// The mission board of page 1, made from its template as the page first opens.
  OptionalRef<SceneMission::MissionUI> missionUI;
  Ref<SceneMission::MissionUI> templateMissionBoard;
  Ref<Animation> animationMissionPage;
  Ref<GameObject> canvasPage2;
  Ref<Animation> animationPage2;
  Ref<GameObject> canvasPage3;
  Ref<Animation> animationPage3;
  OptionalRef<GameObject> rootPresentIcon;
  OptionalRef<Button> buttonPresent;
  OptionalRef<GameObject> rootPresentBadge;
  OptionalRef<Text> textPresentBadge;
  OptionalRef<GameObject> textPresentBadgePlus;
  Ref<Animation> animationEmote;
  Ref<GameObject> canvasDock;
  OptionalRef<Button> buttonDockBG;
  Ref<Animation> animationDock;
  OptionalRef<Animation> animationDockAppList;
  OptionalRef<Toggle> toggleDockOpen;
  OptionalRef<Canvas> canvasCommon;
  Ref<Button> buttonEdit;
  Ref<Button> buttonEditFix;
  OptionalRef<AppUninstallZone> appUninstallZone;
  Ref<Button> buttonPageLeft;
  Ref<Button> buttonPageLeft2;
  Ref<Button> buttonPageRight;
  std::vector<Ref<GameObject>> layoutPageMarks;
  Ref<GameObject> canvasWidget;
  Ref<Animation> animationWidget;
  Ref<CanvasGroup> canvasGroupWidget;
  Ref<Toggle> toggleWidget;

  /// The mission badge is read again this often, as its sources arrive after the home shows.
  static constexpr float kBadgeCheckSeconds = 0.5f;

  State currentState = State::Page2;
  /// The sweep area that the missions page carries while it shows.
  Ref<HomeSwipeEvent> addHomeSwipe;
  Ref<SceneTouch::UI::TouchMessageBoxUI> currentTargetMessageBox;
  /// The missions of the board on page 1; none until the page first opens.
  Shared<SceneMission::MissionDataController> missionData;
  Coroutine missionBoardProc;
  Coroutine missionCheckProc;
  Coroutine drawMessageProc;
  /// The closing of the line shown, which a new line ends.
  Coroutine closeMessagesProc;
  bool isTapScreen = false;
  bool isPlayMessaging = false;
  float sinceBadgeCheck = 0;
  bool editingAppList = false;
  FIELDS(HomeUI, templateAdvMenu, templateMovie, templateBirthdayMessage, root, canvasUpperTab,
         canvasUI, canvasChara, canvasBG, canvasPhone, canvasLockScreen, canvasModal, messageBoxes,
         eventTrigger, charaNone, dateTimeUI, phonePowerUI, phoneWavesUI, lockScreenUI,
         appMenuManager, skinshipIconUI, backGroundUI, playerLevelUI, billingCurrency,
         virtualCurrency, apCurrency, virtualSupplyController, apSupplyController, buttonOption,
         rootPhoneCall, rootAdvMenu, transArrowTutorialPos, transArrowTutorial2Pos,
         transMaskTutorial, homeAnimation, canvasSwipe, swipeEventDefault, charaSwipeEvent,
         missionUI, templateMissionBoard, animationMissionPage, canvasPage2, animationPage2,
         canvasPage3, animationPage3, rootPresentIcon, buttonPresent, rootPresentBadge,
         textPresentBadge, textPresentBadgePlus, animationEmote, canvasDock, buttonDockBG,
         animationDock, animationDockAppList, toggleDockOpen, canvasCommon, buttonEdit,
         buttonEditFix, appUninstallZone, buttonPageLeft, buttonPageLeft2, buttonPageRight,
         layoutPageMarks, canvasWidget, animationWidget, canvasGroupWidget, toggleWidget)
};

}  // namespace TAVRO::SceneHome::UI
