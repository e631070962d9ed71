#include "home/icons/menu_icon_base.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/restart.h"
#include "core/time/game_timer.h"
#include "home/icons/app_icon_drag.h"
#include "home/icons/app_table.h"
#include "home/icons/badge_num_icon.h"
#include "home/icons/badge_sources.h"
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
  if (const auto sprite = Resources::Load<Sprite>(layout->iconTexPath)) SetSprite(picture, sprite);
  const Home::AppEntry* entry = Home::FindApp(appType);
  SetText(appNameText, entry ? LocalizeManager::Get(entry->nameKey) : "");
  if (entry) glyph->icon = entry->glyph;
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsMarkBadge(appType));
  SetButtonListener(button, {this, [this] { LoadScene(); }});
  SetButtonOnLongPressListener(button, {this, &MenuIconBase::OnLongPress});
  UpdatePlayableInfo();
}

void MenuIconBase::Update() {
  if (!IsEnableAutoUpdatePlayable()) return;
  const DateTime now = TAVRO::App::GameTimer::Now();
  if ((now - beforeAutoUpdateTime).TotalSeconds() < InitAutoUpdateTimeInterval) return;
  beforeAutoUpdateTime = now;
  UpdatePlayableInfo();
}

void MenuIconBase::UpdatePlayableInfo() {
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

bool MenuIconBase::LoadScene() {
  const Home::AppEntry* entry = Home::FindApp(appType);
  if (!entry) return false;
  if (!Home::IsAppBuilt(*entry)) {
    Common::ToastCommonManager::SetToastCommon(
        fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                    LocalizeManager::Get(entry->nameKey)));
    return false;
  }
  App::AppSceneManager::LoadAppScene(*entry->scene);
  return true;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
