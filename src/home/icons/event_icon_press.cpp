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

constexpr int kDaysShownFrom = 2;

std::string Format(std::string_view key, int count) {
  return fmt::format(fmt::runtime(LocalizeManager::Get(key)), count);
}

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

std::optional<std::string> EventIconPress::TimeLeftText(int eventId, DateTime now) {
  const auto icon = EventIconManager::GetIconData(eventId);
  if (!icon || !icon->Data || icon->Data->close.empty()) return std::nullopt;
  const TimeSpan left = icon->Data->Close() - now;
  if (left.TotalDays() >= kDaysShownFrom)
    return Format("HOME_EVENT_LIMIT_DAYS", static_cast<int>(left.TotalDays()));
  if (left.TotalHours() >= 1)
    return Format("HOME_EVENT_LIMIT_TIMES", static_cast<int>(left.TotalHours()));
  return Format("HOME_EVENT_LIMIT_MINUTES", std::max(0, static_cast<int>(left.TotalMinutes())));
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
