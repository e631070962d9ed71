#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "home/ui/home_swipe_event.h"

namespace TAVRO::Modal {
class BirthdayMessageModal;
}

namespace TAVRO::Data {
class PromotionTalk;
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
class PlayerLevelUI;
}  // namespace TAVRO::SceneHome::UI

namespace TAVRO::Home {

class AppMenuManager;

/// The home screen's views: the background, the character, the three pages (the missions, the
/// home with the character and the app list), the dock, the header with the counters and the
/// rank, and the lock screen. The clocks and the signal bars run by themselves.
class HomeUI : public UIBase {
 public:
  enum class UINumber { LOCK_SCREEN, MESSAGEBOX, PLAYER_RANK, SUGGESTION };
  enum class CanvasNumber { BG, CHARA, UI };
  NESTED_ENUM(HomeAnimationNumber, HOME_IN = 0, HOME_OUT = 1, HOME_START = 2)
  /// The pages, from left to right; the home starts on the middle one.
  NESTED_ENUM(State, Page1 = 0, Page2 = 1, Page3 = 2)

  /// The live home screen; null while none is loaded.
  static Ref<HomeUI> Instance();
  /// Moves the live home screen to that page.
  static void ChangeCurrentState(State state);
  /// Where the page-swipe lesson points its arrows and what it leaves uncovered.
  static Ref<Transform> GetTutorialPos();
  static Ref<Transform> GetTutorial2Pos();
  static Ref<Transform> GetMaskTutorial();

  /// Binds the buttons and the swipe, fills the header, and shows the home page.
  void Initialize();
  /// The icon of the post box: how many presents wait, and one more for unread news.
  void UpdateViewPresentIcon();
  void UpdateVirtualCurrency();
  void UpdateBillingCurrency();
  void UpdatePlayerInfo();
  void SetAvtiveUI(UINumber ui, bool active);
  void SetActiveCanvas(CanvasNumber canvas, bool active);
  /// The pages, the swipe area and the dock, which apps hide while they run.
  void SetEnableHomeUICanvas(bool enable);
  Step PlayLockScreenAnimation();
  /// Plays "Home_In", "Home_Out" or "Home_Start", then runs `callback`. Without the clip the
  /// callback runs at once, so that nothing waits on a home that cannot move; a number that names
  /// no clip does nothing.
  Step PlayHomeAnimation(HomeAnimationNumber num, Action<> callback = nullptr);
  /// The note that no character stands on the home; nothing without the panel.
  Step OpenCharaNoneUI();
  Step CloseCharaNoneUI();
  /// Closes the rank panel if it is open.
  void ClosePlayerLevelUI();
  /// The player's birthday movie, in the player's language, over the whole home; the music is
  /// muted while it plays.
  Step PlayMovie();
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
  /// Puts the app list in editing, with the uninstall zone out and the phone's frame away.
  void ChangeEditAppListMode();
  /// Ends the editing and saves the layout at once.
  void EndEditAppList();
  bool IsEditingAppList() const { return editingAppList; }
  /// A page or the dock is still moving.
  bool IsPlayingUIAnimation() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OpenMission();
  void CloseMission();
  void OpenAppList();
  void CloseAppList();
  /// The page arrows and marks of the page shown; the badged left arrow on the home page while
  /// missions wait.
  void UpdatePageControls();
  void OnSwipe(SceneHome::UI::HomeSwipeEvent::Direction direction);
  static void PlayIfAny(const Ref<Animation>& animation, std::string_view clip);
  void OnClick_Ap();
  void OnClick_Virtual();
  void OnClick_Billing();
  void OnClick_Option();
  void BindCurrencyButtons();

  Ref<GameObject> canvasBG;
  Ref<GameObject> canvasChara;
  Ref<GameObject> canvasUI;
  Ref<SceneHome::UI::LockScreenUI> lockScreen;
  OptionalRef<GameObject> messageBoxRoot;
  /// The touch-visit icon, shown while a visit waits.
  OptionalRef<GameObject> skinshipIcon;
  OptionalRef<Animation> homeAnim;
  OptionalRef<SceneHome::UI::DateTimeUI> dateTimeUI;
  OptionalRef<Transform> root;  // Of the birthday wish.
  OptionalRef<SceneHome::UI::CharaNoneUI> charaNone;
  OptionalRef<GameObject> rootPresentIcon;
  OptionalRef<Button> buttonPresent;
  OptionalRef<GameObject> rootPresentBadge;
  OptionalRef<Text> textPresentBadge;
  OptionalRef<GameObject> textPresentBadgePlus;

  Ref<SceneHome::UI::PlayerLevelUI> playerLevelUI;
  Ref<Common::Header::CurrencyBase> billingCurrency;
  Ref<Common::Header::CurrencyBase> virtualCurrency;
  Ref<Common::Header::CurrencyBase> apCurrency;
  Ref<Shop::ShopSupplyVirtualController> virtualSupplyController;
  Ref<Shop::ShopSupplyApController> apSupplyController;
  Ref<Button> buttonOption;

  Ref<GameObject> missionUI;
  Ref<Animation> animationMissionPage;
  Ref<GameObject> canvasPage2;
  Ref<Animation> animationPage2;
  Ref<GameObject> canvasPage3;
  Ref<Animation> animationPage3;
  Ref<Animation> animationEmote;
  Ref<GameObject> canvasDock;
  Ref<Animation> animationDock;
  Ref<GameObject> canvasSwipe;
  Ref<SceneHome::UI::HomeSwipeEvent> swipeEventDefault;
  /// The pages' own areas, which take the sweeps that start on them.
  std::vector<Ref<SceneHome::UI::HomeSwipeEvent>> pageSwipeEvents;
  Ref<Button> buttonPageLeft;
  Ref<Button> buttonPageLeft2;
  Ref<Button> buttonPageRight;
  std::vector<Ref<GameObject>> layoutPageMarks;
  Ref<Button> buttonEdit;
  Ref<Button> buttonEditFix;
  OptionalRef<AppMenuManager> appMenuManager;
  OptionalRef<Button> buttonMission;
  OptionalRef<Text> textMissionCount;
  OptionalRef<Transform> transArrowTutorialPos;
  OptionalRef<Transform> transArrowTutorial2Pos;
  OptionalRef<Transform> transMaskTutorial;

  /// The mission badge is read again this often, as its sources arrive after the home shows.
  static constexpr float kBadgeCheckSeconds = 0.5f;

  State currentState = State::Page2;
  float sinceBadgeCheck = 0;
  bool editingAppList = false;
  FIELDS(HomeUI, canvasBG, canvasChara, canvasUI, lockScreen, messageBoxRoot, skinshipIcon,
         homeAnim, dateTimeUI, root, charaNone, rootPresentIcon, buttonPresent, rootPresentBadge,
         textPresentBadge, textPresentBadgePlus, playerLevelUI, billingCurrency, virtualCurrency,
         apCurrency, virtualSupplyController, apSupplyController, buttonOption, missionUI,
         animationMissionPage, canvasPage2, animationPage2, canvasPage3, animationPage3,
         animationEmote, canvasDock, animationDock, canvasSwipe, swipeEventDefault, pageSwipeEvents,
         buttonPageLeft, buttonPageLeft2, buttonPageRight, layoutPageMarks, buttonEdit,
         buttonEditFix, appMenuManager, buttonMission, textMissionCount, transArrowTutorialPos,
         transArrowTutorial2Pos, transMaskTutorial)
};

}  // namespace TAVRO::Home
