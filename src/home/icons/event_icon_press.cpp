#include "home/icons/event_icon_press.h"

#include "content/localize/localize_manager.h"
#include "data/home/event_icon_manager.h"
#include "engine/host/application.h"
#include "home/icons/app_icon_paths.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Home {
namespace {

using Data::EventIconManager;
using Localize::LocalizeManager;

}  // namespace

std::string EventIconPress::Title(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  return icon ? icon->Title() : "";
}

std::string EventIconPress::TexPath(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon) return "";
  return AppIconPaths::GetTexPath(AppIconPaths::TexType::TEX_EVENT, icon->IconPath());
}

std::optional<EventTimeLeft> EventIconPress::TimeLeftText(int eventId, DateTime now) {
  const auto period = FindEventPeriod(eventId);
  if (!period) return std::nullopt;
  return DescribeTimeLeft(*period, now);
}

bool EventIconPress::IsWebAddress(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

void EventIconPress::Open(int eventId) {
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon) return;
  const bool isLink = icon->IconType() == ToInt(Network::EventIconType::Url);
  if (isLink && IsWebAddress(icon->IconUrl())) {
    Application::OpenUrl(icon->IconUrl());
    return;
  }
  if (isLink) return;
  // The screens behind the other kinds of event icon are not part of this version.
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")), icon->Title()));
}

}  // namespace TAVRO::Home
