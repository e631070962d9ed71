#include "home/icons/menu_icon_base.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "home/chara/character_manager.h"
#include "home/chara/reaction_condition.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/app_icon_drag.h"
#include "home/icons/app_scroll_rect.h"
#include "home/icons/app_table.h"
#include "home/icons/badge_num_friend_icon.h"
#include "home/icons/badge_num_icon.h"
#include "home/icons/badge_sources.h"
#include "home/icons/event_badge.h"
#include "home/icons/event_icon_press.h"
#include "home/system/home_system.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Localize::LocalizeManager;

struct AutoUpdate {
  bool enabled = false;
};

}  // namespace

COMPONENT(MenuIconBase)
RESET_ON_RESTART(AppIconCreator, [] { Global<AutoUpdate>() = {}; })

bool& MenuIconBase::IsEnableAutoUpdatePlayable() { return Global<AutoUpdate>().enabled; }

void MenuIconBase::Initialize(Shared<Slot> slot, Home::AppCreatePosType pos) {
  layout = std::move(slot);
  position = pos;
  appType = layout->appType;
  gameObject()->name = fmt::format("Icon_{}", EnumName(AppType()));
  const bool isEvent = appType == Network::HomeIcon::Event;
  // An event's slot names no picture: it is the event's own.
  const std::string texPath = layout->iconTexPath.empty() || isEvent
                                  ? Home::AppIconCreator::CreateEventIconTexPath(layout->eventId)
                                  : layout->iconTexPath;
  if (const auto sprite = Resources::Load<Sprite>(texPath)) SetSprite(picture, sprite);
  const Home::AppEntry* entry = Home::FindApp(appType);
  if (entry && glyph) glyph->icon = entry->glyph;
  SetAppNameText();
  UpdateLimitTimeText();
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsMarkBadge(appType));
  SetButtonListener(button, {this, &MenuIconBase::OnPress});
  SetButtonOnLongPressListener(button, {this, &MenuIconBase::OnLongPress});
  UpdatePlayableInfo();
}

std::string MenuIconBase::AppName() const {
  return Home::AppIconCreator::GetAppNameText(appType, layout ? layout->eventId : 0);
}

void MenuIconBase::SetAppNameText() { SetText(appNameText, AppName()); }

void MenuIconBase::Update() {
  // The remaining time counts seconds, so it follows every frame until the offer closes.
  if (eventStatus != Network::EventStatus::Close) UpdateLimitTimeText();
  if (!IsEnableAutoUpdatePlayable() || isLauncher) return;
  const DateTime now = TAVRO::App::GameTimer::Now();
  if ((now - beforeAutoUpdateTime).TotalSeconds() < InitAutoUpdateTimeInterval) return;
  beforeAutoUpdateTime = now;
  UpdatePlayableInfo();
}

void MenuIconBase::UpdateLimitTimeText() {
  if (!limitTimeLabel) return;
  const auto left =
      appType == Network::HomeIcon::Event
          ? Home::EventIconPress::TimeLeftText(layout->eventId, TAVRO::App::GameTimer::Now())
          : std::nullopt;
  LimitPill()->SetActive(left.has_value() && !hidden);
  eventStatus = left ? left->status : Network::EventStatus::Close;
  if (left) SetText(limitTimeLabel, left->text);
}

Ref<GameObject> MenuIconBase::LimitPill() const {
  // The label sits on a pill of its own.
  return limitTimeLabel->transform()->parent()->gameObject();
}

void MenuIconBase::UpdatePlayableInfo() { _UpdatePlayableInfo(); }

void MenuIconBase::_UpdatePlayableInfo() {
  if (appType == Network::HomeIcon::Event) {
    if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsEventMarkBadge(layout->eventId));
    SetBadgeCount(Home::GetEventBadgeCount(layout->eventId));
    SetActiveReproduce(!hidden);
    return;
  }
  if (appType == Network::HomeIcon::Gacha && BadgeEventIcon && !hidden) {
    BadgeEventIcon->SetActive(Data::GachaDataManager::IsCountFreeRunning());
    SetText(BadgeEventIconText, LocalizeManager::Get("HOME_COUNTGACHA_BADGE"));
  }
  if (const auto count = Home::BadgeCountOf(appType)) SetBadgeCount(*count);
  if (const auto count = Home::FriendBadgeCountOf(appType)) SetBadgeFriendCount(*count);
}

void MenuIconBase::OnLongPress() {
  if (!enableLongPress || hidden || isMoving) return;
  // A swipe of the pages that began on the icon is not a hold.
  if (appScroll && appScroll->IsDragging()) return;
  drag->Hold();
}

bool MenuIconBase::IsDragging() const { return drag->IsHolding(); }

void MenuIconBase::SetActiveReproduce(bool flag) {
  if (reproduce && Home::IsReRunEvent(layout->eventId)) reproduce->SetActive(flag);
}

void MenuIconBase::HideIcon() {
  hidden = true;
  if (limitTimeLabel) bVisibleTimeLimit = LimitPill()->activeSelf();
  for (const Ref<Transform>& child : transform()->children()) child->gameObject()->SetActive(false);
  SetButtonInteractable(button, false);
}

void MenuIconBase::ShowIcon() {
  hidden = false;
  for (const Ref<Transform>& child : transform()->children()) child->gameObject()->SetActive(true);
  button->transform()->localScale = Vec3(1);
  SetButtonInteractable(button, true);
  if (limitTimeLabel) LimitPill()->SetActive(bVisibleTimeLimit);
  // The marks that follow the stores come back only where they still hold.
  if (BadgeEventIcon) BadgeEventIcon->SetActive(false);
  UpdatePlayableInfo();
}

Step MenuIconBase::PlayInstallAnim() {
  if (!gameObject()->activeInHierarchy() || !installAnim) co_return;
  const Ref<Animation> anim = installAnim;
  anim->Stop("App_Install");
  // Without the clip there is nothing to wait for.
  if (!anim->Play("App_Install")) co_return;
  co_await While([anim] { return anim && anim->IsPlaying("App_Install"); });
}

void MenuIconBase::SetEnableButton(bool enable) { SetButtonInteractable(button, enable); }

void MenuIconBase::ResetInitPos() { initPos = transform()->anchoredPosition; }

void MenuIconBase::MovePosition(Vec2 target, float time, Action<> onMoveEnd) {
  moving.Stop();
  isMoving = true;
  SetButtonInteractable(button, false);
  if (time <= 0) {
    transform()->anchoredPosition = target;
    isMoving = false;
    SetButtonInteractable(button, !hidden);
    if (onMoveEnd) onMoveEnd();
    return;
  }
  moving =
      StartCoroutine(MoveProc(transform()->anchoredPosition, target, time, std::move(onMoveEnd)));
}

Step MenuIconBase::MoveProc(Vec2 from, Vec2 target, float time, Action<> onMoveEnd) {
  for (float elapsed = 0; elapsed < time;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    transform()->anchoredPosition = glm::mix(from, target, std::min(elapsed / time, 1.0f));
  }
  isMoving = false;
  SetButtonInteractable(button, !hidden);
  if (onMoveEnd) onMoveEnd();
}

Step MenuIconBase::MoveDefaultPos(Action<> onMoveEnd, bool moveImmediate) {
  MovePosition(initPos, moveImmediate ? 0 : kMoveSeconds, std::move(onMoveEnd));
  co_await While([this] { return isMoving; });
}

void MenuIconBase::InitializeStatus() {
  moving.Stop();
  isMoving = false;
  transform()->anchoredPosition = initPos;
  transform()->localScale = Vec3(1);
  drag->Release();
  SetButtonListener(button, {this, &MenuIconBase::OnPress});
}

int MenuIconBase::BadgeFriendCount() const {
  return badgeNumFriend ? badgeNumFriend->BadgeCount() : 0;
}

void MenuIconBase::SetBadgeFriendCount(int count) {
  if (badgeNumFriend) badgeNumFriend->SetBadgeCount(count);
}

int MenuIconBase::BadgeCount() const { return badgeNumIcon ? badgeNumIcon->BadgeNum() : 0; }

void MenuIconBase::SetBadgeCount(int count) {
  if (badgeNumIcon) badgeNumIcon->SetBadgeNum(count);
}

void MenuIconBase::OnPress() {
  if (!enableOnPressAction || hidden) return;
  if (!isLauncher) {
    // The character's "exe_app" rows may name the app.
    Character::ReactionCondition::ExeAppType() = appType;
    Character::CharacterManager::PlayExecuteAppReaction(false);
  }
  const bool loaded = isPlayLoadScene ? LoadScene() : true;
  // A press action may close what holds the icon, so run a copy.
  const std::vector<IconPressAction> actions = buttonPressAction;
  std::erase_if(buttonPressAction,
                [](const IconPressAction& press) { return press.isPlayOneShot; });
  for (const IconPressAction& press : actions) {
    if (press.action && (loaded || !press.sceneLoadedOnly)) press.action();
  }
}

void MenuIconBase::RegistPressAction(IconPressAction pressAction) {
  buttonPressAction.push_back(std::move(pressAction));
}

void MenuIconBase::SubPressAction(const Action<>& action) {
  std::erase_if(buttonPressAction,
                [&](const IconPressAction& press) { return press.action == action; });
}

void MenuIconBase::SetLauncher() {
  isLauncher = true;
  isRemoveAppLoad = true;
  enableLongPress = false;
  appNameText->gameObject()->SetActive(false);
}

bool MenuIconBase::LoadScene() {
  const bool isEvent = appType == Network::HomeIcon::Event ||
                       layout->eventId == Data::EventIconManager::WanderlingEventId ||
                       layout->eventId == Data::EventIconManager::RivivalGachaEventId;
  if (isEvent) return Home::EventIconPress::Open(layout->eventId);
  const Home::AppEntry* entry = Home::FindApp(appType);
  if (!entry) return false;
  if (entry->scene && OrbisUtil::Scene::SceneManager::CurrentSceneId() == *entry->scene)
    return false;
  if (!Home::IsAppBuilt(*entry)) {
    Common::ToastCommonManager::SetToastCommon(
        fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                    LocalizeManager::Get(entry->nameKey)));
    return false;
  }
  App::AppSceneManager::LoadAppScene(
      *entry->scene, nullptr,
      isRemoveAppLoad ? App::LoadOption::RemoveAppScene : App::LoadOption::None);
  return true;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
