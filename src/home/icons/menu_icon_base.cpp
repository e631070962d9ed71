#include "home/icons/menu_icon_base.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "home/chara/home_character.h"
#include "home/icons/app_icon_drag.h"
#include "home/icons/app_table.h"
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
  gameObject()->name = fmt::format("Icon_{}", EnumName(appType));
  const bool isEvent = appType == Network::HomeIcon::Event;
  // An event's slot names no picture: it is the event's own.
  const std::string texPath =
      isEvent ? Home::EventIconPress::TexPath(layout->eventId) : layout->iconTexPath;
  if (const auto sprite = Resources::Load<Sprite>(texPath)) SetSprite(picture, sprite);
  const Home::AppEntry* entry = Home::FindApp(appType);
  SetText(appNameText, isEvent ? Home::EventIconPress::Title(layout->eventId)
                       : entry ? LocalizeManager::Get(entry->nameKey)
                               : "");
  if (entry) glyph->icon = entry->glyph;
  UpdateLimitTimeText();
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsMarkBadge(appType));
  SetButtonListener(button, {this, &MenuIconBase::OnPress});
  SetButtonOnLongPressListener(button, {this, &MenuIconBase::OnLongPress});
  UpdatePlayableInfo();
}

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
  // The label sits on a pill of its own.
  limitTimeLabel->transform()->parent()->gameObject()->SetActive(left.has_value());
  eventStatus = left ? left->status : Network::EventStatus::Close;
  if (left) SetText(limitTimeLabel, left->text);
}

void MenuIconBase::UpdatePlayableInfo() {
  if (appType == Network::HomeIcon::Event) {
    if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsEventMarkBadge(layout->eventId));
    SetBadgeCount(Home::GetEventBadgeCount(layout->eventId));
    return;
  }
  if (const auto count = Home::BadgeCountOf(appType)) SetBadgeCount(*count);
}

void MenuIconBase::OnLongPress() {
  if (enableLongPress) drag->Hold();
}

void MenuIconBase::SetShown(bool shown) {
  for (const Ref<Transform>& child : transform()->children()) child->gameObject()->SetActive(shown);
  SetButtonInteractable(button, shown);
}

void MenuIconBase::PlayInstall() {
  SetShown(true);
  if (installAnim) installAnim->Play("App_Install");
}

int MenuIconBase::BadgeCount() const { return badgeNumIcon ? badgeNumIcon->BadgeNum() : 0; }

void MenuIconBase::SetBadgeCount(int count) {
  if (badgeNumIcon) badgeNumIcon->SetBadgeNum(count);
}

void MenuIconBase::OnPress() {
  if (!isLauncher) {
    if (const auto system = Home::HomeSystem::Instance())
      system->Character()->PlayExecuteAppReaction(appType, false);
  }
  const bool loaded = LoadScene();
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
  if (appType == Network::HomeIcon::Event) {
    Home::EventIconPress::Open(layout->eventId);
    return false;
  }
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
