#pragma once

#include <optional>
#include <string>

#include "core/scene/scene_id.h"
#include "data/home/app_icon_paths.h"
#include "engine/base/date_time.h"
#include "net/enums/home.h"
#include "net/records/notice.h"

namespace TAVRO::SceneHome::UI::NoticeWid {

/// One entry of the phone's notice list, and the toast that announces it: what it says, which
/// app icon it shows and which app opening it leads to.
struct ToastInfo {
  using TexType = Home::AppIconPaths::TexType;

  /// Only announcements written on the server have one.
  std::optional<std::string> title;
  std::string message;
  TexType tex_type = TexType::INVALID;
  Network::HomeIcon app_type{};
  /// The splash picture of the opening; -1 for none.
  int splash_type = -1;
  /// Max opens nothing.
  SceneId scene_id = SceneId::Max;
  Network::ToastType toast_type{};
  /// The announcement's id; 0 for a notice of the game's own.
  int toast_id = 0;
  DateTime noticeTime;
  DateTime deleteTime;
  int groupNo = 0;
  /// Adding it to the list tells the server about it.
  bool callRegistApi = false;
  /// What the app should show: an event, gacha, chat, movie, mission or shop lineup.
  int optionId = 0;
  int targetType = 0;

  bool IsCms() const { return toast_type == Network::ToastType::Cms; }
  /// Nothing for a Cms notice, which is the server's to write.
  static std::optional<ToastInfo> CreateInGameNoticeInfo(Network::ToastType toast_type,
                                                         DateTime startTime, DateTime deleteTime,
                                                         bool isRegistToast, int optionId,
                                                         int max_count);
  /// Nothing for an announcement whose target the client cannot open.
  static std::optional<ToastInfo> CreateInCmsNoticeInfo(
      const Network::Response::ToastSchedule::List& schedule, bool isRegistToast);
};

}  // namespace TAVRO::SceneHome::UI::NoticeWid
