#include "home/icons/menu_icon_base.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/restart.h"
#include "core/time/game_timer.h"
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

void MenuIconBase::Initialize(Network::HomeIcon app, const std::string& texPath) {
  appType = app;
  gameObject()->name = fmt::format("Icon_{}", EnumName(app));
  if (const auto sprite = Resources::Load<Sprite>(texPath)) SetSprite(picture, sprite);
  const Home::AppEntry* entry = Home::FindApp(app);
  SetText(appNameText, entry ? LocalizeManager::Get(entry->nameKey) : "");
  if (entry) glyph->icon = entry->glyph;
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(!Home::IsMarkBadge(app));
  SetButtonListener(button, {this, [this] { LoadScene(); }});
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
