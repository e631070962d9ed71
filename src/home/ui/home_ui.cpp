/*
 * Wires the home screen's controls and shows, hides or refreshes its parts on request. Awake
 * registers the live instance, which the static methods look up, and OnDestroy withdraws it.
 * Initialize must run before the controls respond: it binds the taps, currency buttons, dock,
 * swipe areas and page buttons, starts the background and ends on the second page. Afterwards the
 * HomeUI mostly reacts to calls, except for a timed check of the page controls in Update.
 */
#include "home/ui/home_ui.h"

#include "backgrounds/back_ground_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/service/user_manager.h"
#include "home/chara/character_manager.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/app_uninstall_zone.h"
#include "home/launcher/launcher.h"
#include "home/popups/app_opener.h"
#include "home/system/home_system.h"
#include "home/ui/date_time_ui.h"
#include "home/ui/lock_screen_ui.h"
#include "home/ui/player_level_ui.h"
#include "home/ui/skinship_icon_ui.h"
#include "missions/board/mission_ui.h"
#include "phone_frame/phone_ui_manager.h"
#include "shop/entry.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::SceneHome::UI {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// Above this the badge shows this and a plus.
constexpr int kBadgeMax = 99;
/// The default swipe area's place among the home's canvases.
constexpr int kSwipeOrder = 2;
/// The lock screen's sorting layer over the home.
constexpr std::string_view kLockScreenLayer = "LockScreen";

// Held weakly, so this entry does not keep a closed home alive. Lock gives null once the HomeUI is
// gone, which is why the static methods test the instance before using it.
Weak<HomeUI>& LiveHomeUI() { return Global<Weak<HomeUI>>(); }

}  // namespace

COMPONENT(HomeUI)

Ref<HomeUI> HomeUI::Instance() { return LiveHomeUI().Lock(); }

// Without a live home the request is dropped, not kept for the next one.
void HomeUI::ChangeCurrentState(State state) {
  if (const auto ui = Instance()) ui->SetState(state);
}

Ref<Transform> HomeUI::GetTutorialPos() {
  const auto ui = Instance();
  return ui ? ui->transArrowTutorialPos.get() : nullptr;
}

Ref<Transform> HomeUI::GetTutorial2Pos() {
  const auto ui = Instance();
  return ui ? ui->transArrowTutorial2Pos.get() : nullptr;
}

Ref<Transform> HomeUI::GetMaskTutorial() {
  const auto ui = Instance();
  return ui ? ui->transMaskTutorial.get() : nullptr;
}

// Collects the direct children only, as a list of its own, so a caller may move them to another
// parent without upsetting the walk. Without a live home or a phone canvas the list is empty.
std::vector<Ref<Transform>> HomeUI::CanvasPhoneChildren() {
  const auto ui = Instance();
  if (!ui || !ui->canvasPhone) return {};
  std::vector<Ref<Transform>> children;
  const Ref<Transform> phone = ui->canvasPhone->transform();
  for (int i = 0; i < phone->childCount(); ++i) children.push_back(phone->GetChild(i));
  return children;
}

// False means either that the background is still loading or that there is no home or background
// at all, so a caller who waits for true needs a live home.
bool HomeUI::IsBgLoaded() {
  const auto ui = Instance();
  return ui && ui->backGroundUI && ui->backGroundUI->IsBgLoaded();
}

void HomeUI::Awake() {
  UIBase::Awake();
  LiveHomeUI() = this;
}

void HomeUI::Update() {
  sinceBadgeCheck += Time::deltaTime();
  if (sinceBadgeCheck < kBadgeCheckSeconds) return;
  // Starts again from zero and drops the excess, so two checks are at least kBadgeCheckSeconds
  // apart, however long a frame takes.
  sinceBadgeCheck = 0;
  UpdatePageControls();
}

void HomeUI::OnDestroy() {
  // Another HomeUI may have registered itself before this one is destroyed; clearing the entry
  // unconditionally would make that live one unreachable.
  if (Instance() == this) LiveHomeUI() = {};
  UIBase::OnDestroy();
}

void HomeUI::Initialize() { _Initialize(); }

void HomeUI::_Initialize() {
  TAVRO::Launcher::Launcher::SetEnable(false);
  NoticeWidManager::SetEnable(true);
  InitializeMessageBoxes();
  SetEventTriggerOnClick(eventTrigger, {this, &HomeUI::OnTapScreen});
  // The character gets the same handler as the screen's trigger, so a tap on him counts as a tap
  // on the screen.
  Character::CharacterManager::ButtonSubAction({this, &HomeUI::OnTapScreen});
  if (dateTimeUI) dateTimeUI->StartDateTimeCount();
  if (skinshipIconUI) {
    skinshipIconUI->OnPressAction = {this, [] {
                                       // The action is fetched at the press, not at set-up, so one
                                       // set or replaced later takes effect. While none is set,
                                       // the press does nothing.
                                       if (const auto play = HomeSystem::OnPlaySkinShip()) play();
                                     }};
  }
  BindCurrencyButtons();
  const auto user = Data::UserManager::GetCurrentUser();
  // Without a current user or a matching set no background is requested here. Otherwise loading
  // only starts, and the rest of the set-up does not wait for it; IsBgLoaded tells when it is
  // done.
  if (const auto set = user ? Data::DressupSetManager::GetData(user->set_character_id) : nullptr)
    CreateBackGroundObject(set->ImageID());
  UpdateVirtualCurrency();
  UpdateBillingCurrency();
  UpdatePlayerInfo();
  SetButtonListener(buttonOption, {this, &HomeUI::OnClick_Option});
  SetButtonListener(buttonPresent, {this, [] { Popup::OpenHomeApp(Network::HomeIcon::Mail); }});
  SetAvtiveUI(UINumber::SUGGESTION, false);
  Initialize_Durne();
}

void HomeUI::Initialize_Durne() {
  SetToggleListener(toggleDockOpen, {this, &HomeUI::OnToggleDock});
  SetButtonListener(buttonDockBG, {this, [this] {
                                     // Tapping the backdrop acts only while the dock's toggle is
                                     // on, and closes through that toggle so that its state and
                                     // the dock agree.
                                     if (toggleDockOpen && toggleDockOpen->isOn())
                                       SetToggleValue(toggleDockOpen, false);
                                   }});
  SetActive(buttonDockBG, false);
  swipeEventDefault->OnMoveEvent() = {this, &HomeUI::OnSwipeEvent};
  if (const auto canvas = canvasSwipe->GetComponent<Canvas>()) canvas->sortingOrder = kSwipeOrder;
  // The character stands over the left third of the home and takes his own touches above the
  // default area: without his own detector a sweep begun on him, the way to the missions on the
  // left, would turn no page.
  charaSwipeEvent->OnMoveEvent() = {this, &HomeUI::OnSwipeEvent};
  SetButtonListener(buttonPageLeft, {this, [this] { ScrollPage(false); }});
  SetButtonListener(buttonPageLeft2, {this, [this] { ScrollPage(false); }});
  SetButtonListener(buttonPageRight, {this, [this] { ScrollPage(true); }});
  SetToggleListener(toggleWidget, {this, &HomeUI::OnToggleWidget});
  // While this is off, touches over the widget area pass through to whatever lies beneath it.
  canvasGroupWidget->blocksRaycasts = false;
  SetButtonListener(buttonEdit, {this, &HomeUI::ChangeEditAppListMode});
  SetButtonListener(buttonEditFix, {this, &HomeUI::EndEditAppList});
  SetActive(buttonEdit, false);
  SetActive(buttonEditFix, false);
  UpdateViewPresentIcon();
  // Comes last, after the listeners are bound and the edit buttons hidden, so the page state is
  // applied to controls that are already set up.
  SetState(State::Page2);
}

void HomeUI::BindCurrencyButtons() {
  apCurrency->SetBuyListener({this, &HomeUI::OnClick_Ap}, true);
  virtualCurrency->SetBuyListener({this, &HomeUI::OnClick_Virtual}, true);
  billingCurrency->SetBuyListener({this, &HomeUI::OnClick_Billing}, false);
}

void HomeUI::OnClick_Ap() {
  StartCoroutine(
      apSupplyController->Supply({this, [this] {
                                    // Once the supply reports back, the buy listener is bound
                                    // again and the billing total redrawn. OnClick_Virtual follows
                                    // the same pattern with its own controller.
                                    apCurrency->SetBuyListener({this, &HomeUI::OnClick_Ap}, true);
                                    UpdateBillingCurrency();
                                  }}));
}

void HomeUI::OnClick_Virtual() {
  StartCoroutine(virtualSupplyController->Supply(
      {this, [this] {
         virtualCurrency->SetBuyListener({this, &HomeUI::OnClick_Virtual}, true);
         UpdateBillingCurrency();
       }}));
}

void HomeUI::OnClick_Billing() {
  // Unlike the other two currencies, this one has no supply controller here: its button leads
  // straight to the shop.
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, false);
}

void HomeUI::OnClick_Option() {
  App::AppSceneManager::LoadAppScene(SceneId::SceneOption);
  SePlayer::PlaySE(SeId::DecideSmall);
}

// Draws the total as it stands at this call; a later change shows only when this is called again.
void HomeUI::UpdateVirtualCurrency() { virtualCurrency->SetHaveNum(virtualCurrency->Total()); }

void HomeUI::UpdateBillingCurrency() { billingCurrency->SetHaveNum(billingCurrency->Total()); }

void HomeUI::UpdatePlayerInfo() { playerLevelUI->UpdateView(); }

// Starts the closing and returns at once, so the menu may still be open when the caller goes on.
void HomeUI::ClosePlayerLevelUI() { StartCoroutine(_ClosePlayerLevelUI()); }

Step HomeUI::_ClosePlayerLevelUI() { co_await playerLevelUI->CloseLevelInfoMenu(); }

void HomeUI::UpdateViewPresentIcon() {
  // Unread news adds one, however many items are unread. With 120 presents and unread news,
  // waiting is 121: the badge reads 99 with the plus. At exactly 99 the plus stays hidden, and at
  // 0 both the icon and the badge disappear.
  const int waiting = static_cast<int>(Data::PresentDataManager::GetsByUnGetPresent().size()) +
                      (Data::InfoDataManager::IsUnreadInfo() ? 1 : 0);
  SetActive(rootPresentIcon, waiting > 0);
  SetActive(rootPresentBadge, waiting > 0);
  SetText(textPresentBadge, Format("{0}", std::min(waiting, kBadgeMax)));
  SetActive(textPresentBadgePlus, waiting > kBadgeMax);
}

// The clock, the icons and the touch-visit icon may be absent and are checked first; the player
// level and the lock screen are used unchecked, so they must be set before they are switched.
void HomeUI::SetAvtiveUI(UINumber ui, bool active) {
  switch (ui) {
    case UINumber::DATETIME:
      if (dateTimeUI) dateTimeUI->gameObject()->SetActive(active);
      break;
    case UINumber::APPMENU:
      if (appMenuManager) appMenuManager->gameObject()->SetActive(active);
      break;
    case UINumber::SUGGESTION:
      if (skinshipIconUI) skinshipIconUI->gameObject()->SetActive(active);
      break;
    case UINumber::MESSAGEBOX:
      for (const auto& box : messageBoxes) box->gameObject()->SetActive(active);
      break;
    case UINumber::PLAYER_RANK:
      playerLevelUI->gameObject()->SetActive(active);
      break;
    case UINumber::LOCK_SCREEN:
      lockScreenUI->gameObject()->SetActive(active);
      break;
    default:
      // The counters, the notice and the option buttons always show with the home.
      break;
  }
}

void HomeUI::SetActiveCanvas(CanvasNumber canvas, bool active) {
  // A hidden object's clip stops where it stands: the home's opening cut short as the login
  // bonuses hide the home's screen, or a page's slide as an app opens over it, would leave the
  // header unseen and the dock out of place once the screen shows again.
  if (canvas == CanvasNumber::UI && !active) FinishUIAnimations();
  switch (canvas) {
    case CanvasNumber::UPPER_TAB:
      SetActive(canvasUpperTab, active);
      break;
    case CanvasNumber::UI:
      canvasUI->SetActive(active);
      break;
    case CanvasNumber::CHARA:
      canvasChara->SetActive(active);
      break;
    case CanvasNumber::BG:
      canvasBG->SetActive(active);
      break;
    case CanvasNumber::PHONE:
      // The phone frame is a separate object with an instance of its own, and the request is
      // dropped while there is none.
      if (const auto frame = PhoneUIManager::Instance()) frame->SetIsActiveUI(active);
      break;
    case CanvasNumber::MODAL:
      if (canvasModal) canvasModal->gameObject()->SetActive(active);
      break;
  }
}

void HomeUI::SetCanvasLockScreenType(CanvasLockScreenType type) {
  if (!canvasLockScreen) return;
  if (type == CanvasLockScreenType::LoginBonus) {
    canvasLockScreen->sortingLayerName.clear();
  } else if (type == CanvasLockScreenType::Normal) {
    canvasLockScreen->sortingLayerName = kLockScreenLayer;
  } else {
    // An unknown type leaves the canvas wholly untouched; returning here also skips the sorting
    // order below.
    return;
  }
  canvasLockScreen->sortingOrder = 0;
}

// Covers the swipe area, pages, dock, widget and missions, but not the background or the
// character, which SetActiveCanvas switches.
void HomeUI::SetEnableHomeUICanvas(bool enable) {
  for (const Ref<GameObject>& canvas :
       {canvasSwipe, canvasPage2, canvasPage3, canvasDock, canvasWidget})
    canvas->SetActive(enable);
  SetActive(missionUI, enable);
}

void HomeUI::ChangeCanvasCamera(const Ref<Canvas>& target, OrbisUtil::Layer layer) {
  if (!target) return;
  // Default is replaced by the UI layer; any other layer keeps its own number. The camera choice
  // and the object's layer then use that same number, since a canvas on a layer its camera does
  // not draw would vanish.
  const int number =
      layer == OrbisUtil::Layer::Default ? ToInt(OrbisUtil::Layer::UI) : ToInt(layer);
  CanvasExtension::SetCanvasCamera(target, number);
  target->gameObject()->layer = number;
}

void HomeUI::CreateBackGroundObject(int bgId) { StartCoroutine(_CreateBackGroundObject(bgId)); }

Step HomeUI::_CreateBackGroundObject(int bgId) {
  if (backGroundUI) co_await backGroundUI->Create(bgId, true);
}

void HomeUI::AgainSetBackGroundEffectTexture() {
  const auto ui = Instance();
  if (ui && ui->backGroundUI) ui->backGroundUI->AgainSetEffectTexture();
}

// The icon and the message boxes must change together to match the character's display. Only boxes
// already in messageBoxes are reached, so this has to follow their creation.
void HomeUI::SetUiByCharaType(bool isMovieStill) {
  if (skinshipIconUI) {
    skinshipIconUI->SetButtonType(isMovieStill ? SkinshipIconUI::kMovieStillType
                                               : SkinshipIconUI::kStandingType);
  }
  for (const auto& box : messageBoxes) box->SetHomeFrameType(isMovieStill);
}

}  // namespace TAVRO::SceneHome::UI
