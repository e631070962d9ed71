#include "home/launcher/launcher.h"

#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/behaviour/game_object_extension.h"
#include "core/input/back_button_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "dance_battle/entry.h"
#include "data/events/event_data_manager.h"
#include "data/save/home_app_layout_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/event_menu_ui.h"
#include "home/icons/menu_icon_base.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_help.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Launcher {
namespace {

using Common::Loading::LoadingManager;
using Data::EventIconData;
using Data::EventIconManager;
using Network::HomeIcon;
using SceneHome::UI::PhoneUIManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The bar's icons before the event's, in slot order.
constexpr HomeIcon kFixedIcons[] = {HomeIcon::Quest, HomeIcon::Gacha, HomeIcon::Card,
                                    HomeIcon::Todo};

Ref<Launcher> Live() { return Launcher::IsExistInstance() ? Launcher::Instance() : nullptr; }

bool KeepsEventIcon(const EventIconData& icon, bool bIncludeRevivalGacha, bool bQuestMap,
                    bool bLauncher) {
  if (icon.EventID() == EventIconManager::RivivalGachaEventId && bIncludeRevivalGacha) return true;
  const auto masterEvent = icon.MasterEvent();
  if (!masterEvent) return false;
  if (bLauncher && icon.Data && icon.Data->launcher_valid == 0) return false;
  const bool eventTop = icon.IconType() == ToInt(Network::EventIconType::EventTop);
  if (bQuestMap) return eventTop;
  if (eventTop && !Data::EventDataManager::GetByEventID(icon.EventID())) return false;
  return masterEvent->is_launcher != 0;
}

}  // namespace

COMPONENT(Launcher)
// The bar outlives a restart, hidden until an app shows it again.
RESET_ON_RESTART(Launcher, [] { Launcher::SetEnable(false); })

bool Launcher::Enable() {
  const Ref<Launcher> self = Live();
  return self && self->buttonLauncher->gameObject()->activeSelf();
}

void Launcher::SetEnable(bool enable) {
  if (const Ref<Launcher> self = Live()) self->buttonLauncher->gameObject()->SetActive(enable);
}

bool Launcher::IsOpenLauncher() {
  const Ref<Launcher> self = Live();
  return self && self->isOpenLauncher;
}

void Launcher::OnOpenLauncher(Action<> action) {
  if (const Ref<Launcher> self = Live()) self->onOpenLauncher = std::move(action);
}

void Launcher::OnCloseLauncher(Action<> action) {
  if (const Ref<Launcher> self = Live()) self->onCloseLauncher = std::move(action);
}

Step Launcher::Initialize() {
  if (const Ref<Launcher> self = Live()) co_await self->_Initialize();
}

Step Launcher::Close(bool enable_tap_block) {
  if (const Ref<Launcher> self = Live()) co_await self->CloseProc(enable_tap_block);
}

Data::Rows<EventIconData> Launcher::GetEventIcons(bool bIncludeRevivalGacha, bool bQuestMap,
                                                  bool bLauncher) {
  // The home's own list: it is gated by the tutorials, has no sold-out sales and carries the
  // re-run gacha's row.
  Data::Rows<EventIconData> kept;
  for (const auto& icon : SceneHome::UI::AppMenuManager::GetActiveEventIcons(true)) {
    if (icon && KeepsEventIcon(*icon, bIncludeRevivalGacha, bQuestMap, bLauncher))
      kept.push_back(icon);
  }
  return kept;
}

void Launcher::RegistOnPressIconEvent(Action<> action, bool isPlayOneShot, bool sceneLoadedOnly) {
  const Ref<Launcher> self = Live();
  if (!self) return;
  for (const Ref<Icon>& icon : self->icons)
    icon->RegistPressAction({action, isPlayOneShot, sceneLoadedOnly});
}

void Launcher::UnRegistOnPressIconEvent(const Action<>& action) {
  const Ref<Launcher> self = Live();
  if (!self) return;
  for (const Ref<Icon>& icon : self->icons) icon->SubPressAction(action);
}

void Launcher::Awake() {
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
  iconRoots = {iconRoot01, iconRoot02, iconRoot03, iconRoot04, iconRoot05};
  iconActiveMarks = {activeMarkRoot1, activeMarkRoot2, activeMarkRoot3, activeMarkRoot4,
                     activeMarkRoot5};
  // The closed panel is hidden, here and after each slide-out: the slide only fades it and lowers
  // it a little, and left shown its shade, icons and buttons would go on taking taps over the app.
  if (animInOut) animInOut->gameObject()->SetActive(false);
  UIBase::SetButtonListener(buttonHome, {this, &Launcher::OnHomeButton});
  UIBase::SetButtonListener(buttonHelp, {this, &Launcher::OnHelpButton});
}

// The canvas draws over the screen, which keeps the bar clear of the camera it is given here and
// after every load: drawn by the dialog layer's camera, the open bar would sink with that camera
// under the blurred app when its shade opens, and take no taps.
void Launcher::Start() {
  if (IsDestroy) return;
  modalBlur->SetEnabled(false);
  OrbisUtil::GameObjectExtension::SetLayer(gameObject(), OrbisUtil::Layer::Modal);
  OrbisUtil::Scene::SceneManager::SetCanvasCamera(gameObject(), true);
  if (canvas) {
    canvas->sortingLayerName = std::string(CanvasSortingLayer);
    canvas->sortingOrder = 0;
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, true);
  }
  UIBase::SetButtonListener(buttonLauncher, {this, &Launcher::OnLauncherButton});
  UIBase::SetButtonListener(buttonClose, {this, &Launcher::OnCloseButton});
  StartCoroutine(_Initialize());
}

Step Launcher::_Initialize() {
  if (!isInitialized) {
    for (const HomeIcon app : kFixedIcons) CreateMenuIcon(app, 0);
    isInitialized = true;
  }
  RemoveEventIcon();
  const bool pastTutorials = SceneHome::UI::AppMenuManager::IsFinishedCompulsoryTutorial() &&
                             SceneHome::UI::AppMenuManager::IsFinishedQuestTutorial();
  const auto events =
      pastTutorials ? GetEventIcons(true, false, true) : Data::Rows<EventIconData>();
  const bool hasEvent = !events.empty() && events.front();
  if (hasEvent) CreateMenuIcon(HomeIcon::Event, events.front()->EventID());
  textEventIconNone->gameObject()->SetActive(!hasEvent);
  co_return;
}

Ref<Transform> Launcher::GetIconRoot() const {
  return icons.size() < iconRoots.size() ? iconRoots[icons.size()] : nullptr;
}

Ref<Image> Launcher::GetActiveMark() const {
  return icons.size() < iconActiveMarks.size() ? iconActiveMarks[icons.size()] : nullptr;
}

void Launcher::CreateMenuIcon(HomeIcon app_type, int eventId) {
  const Ref<Transform> slot = GetIconRoot();
  const Ref<Image> mark = GetActiveMark();
  if (!slot) return;
  const auto icon = SceneHome::UI::AppIconCreator::CreateAppIcon(
      slot, SceneHome::UI::AppIconCreator::IconType::ICON_SIZE_S, app_type,
      Home::AppIconPaths::HomeIconToTexType(app_type), eventId);
  if (!icon) return;
  icons.push_back(icon);
  icon->SetLauncher();
  icon->RegistPressAction({{this, [this] { StartCoroutine(CloseProc(true)); }}});
  // An app opened from the bar is not the way back from a battle to its quest map.
  icon->RegistPressAction(
      {{this, [] { SceneBattle::CurrentOption().isBackBtnQuest = false; }}, false, true});
  if (mark) mark->gameObject()->SetActive(true);
}

void Launcher::RemoveEventIcon() {
  const Ref<Icon> eventIcon = GetEventMenuIcon();
  if (!eventIcon) return;
  const auto at = std::ranges::find(icons, eventIcon);
  iconActiveMarks[at - icons.begin()]->gameObject()->SetActive(false);
  icons.erase(at);
  Destroy(eventIcon->gameObject());
}

Ref<Launcher::Icon> Launcher::GetEventMenuIcon() const {
  for (const Ref<Icon>& icon : icons) {
    if (icon && icon->gameObject()->GetComponent<SceneHome::UI::MenuIcon::EventMenuUI>())
      return icon;
  }
  return nullptr;
}

// From the start of an open or close to its end, not only while a slide plays: a request taken in
// the frame that a close waits before its slide would run both slides at once, and the frame's
// type saved by an open in that frame would be the bar's own.
bool Launcher::IsAnimating() const { return animating; }

void Launcher::OnLauncherButton() {
  if (!canvas || !canvas->gameObject()->activeInHierarchy()) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  StartCoroutine(OpenProc());
}

void Launcher::OnCloseButton() {
  if (!canvas || !canvas->gameObject()->activeInHierarchy()) return;
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(CloseProc(true));
}

void Launcher::OnHomeButton() {
  using SceneQuest::UI::Event::EventTopModalSetting;
  if (const auto top = SceneHome::App::AppSceneManager::LatestScene()) top->SetReturnHome();
  if (EventTopModalSetting::CurrentModalInstance()) EventTopModalSetting::CloseCurrent();
  StartCoroutine(CloseProc(false));
}

void Launcher::OnHelpButton() {
  const auto help = Modal::ModalManager::OpenHelp();
  if (!help) return;
  isHelpOpen = true;
  help->IsAutoDelete = true;
  help->CloseModalAction = {this, [this] { isHelpOpen = false; }};
}

// The bar steps down to the default layer while the help is up, so that the dialog covers it. It
// does so too while a lesson darkens the screen: above the lesson's filter, the bar would take
// taps that the lesson holds off, and lead the player out of the lesson in the middle of a step.
void Launcher::LateUpdate() {
  if (!canvas) return;
  const bool covered = isHelpOpen || Tutorial::TutorialManager::IsFilterShown();
  const std::string_view layer = covered ? std::string_view() : CanvasSortingLayer;
  if (canvas->sortingLayerName != layer) canvas->sortingLayerName = std::string(layer);
}

void Launcher::CloseAction() {
  if (isOpenLauncher) StartCoroutine(CloseProc(true));
}

Step Launcher::OpenProc() {
  // Opened twice, the bar would keep the frame's raised type as the one to give back.
  if (!animInOut || IsAnimating() || isOpenLauncher) co_return;
  animating = true;
  LoadingManager::SetTouchBlock(true);
  isOpenLauncher = true;
  modalBlur->SetEnabled(true);
  if (onOpenLauncher) onOpenLauncher();
  // The phone's frame goes behind the bar while it is open.
  if (const auto frame = PhoneUIManager::Instance()) {
    prevPhoneRenderType = frame->CurrentRenderType();
    frame->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  animInOut->gameObject()->SetActive(true);
  co_await animInOut->In();
  LoadingManager::SetTouchBlock(false);
  animating = false;
  BackButtonManager::SetBackAction({this, &Launcher::CloseAction});
}

Step Launcher::CloseProc(bool enable_tap_block) {
  BackButtonManager::DelBackAction({this, &Launcher::CloseAction});
  // Closed already, there is no frame type to give back and no bar to slide away.
  if (!animInOut || IsAnimating() || !isOpenLauncher) co_return;
  animating = true;
  if (enable_tap_block) LoadingManager::SetTouchBlock(true);
  co_await NextFrame();
  modalBlur->SetEnabled(false);
  if (onCloseLauncher) onCloseLauncher();
  if (const auto frame = PhoneUIManager::Instance())
    frame->SetCurrentRenderType(prevPhoneRenderType);
  co_await animInOut->Out();
  animInOut->gameObject()->SetActive(false);
  if (enable_tap_block) LoadingManager::SetTouchBlock(false);
  isOpenLauncher = false;
  animating = false;
}

}  // namespace TAVRO::Launcher
