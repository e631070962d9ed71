#pragma once

#include "core/ui/text/emoji_text.h"
#include "core/ui/ui_base.h"
#include "net/records/notice.h"

namespace TAVRO::ScenePost::UI {

/// One announcement of a list: its title cut to one line, its update time and an unread mark.
/// The post box and the title's notice list share it.
class InfoBar : public UIBase {
 public:
  using Info = Shared<Network::Response::Info::List>;

  void Initialize(Info info);
  bool IsRead() const { return isRead; }
  /// Unread rows show the mark and their own title colour.
  void SetIsRead(bool read);
  const Info& GetInfo() const { return info; }

  Action<Ref<InfoBar>> OnOpen;

  /// "yyyy-MM-dd HH:mm:ss" in the device's time zone.
  static std::string FormatUpdateTime(DateTime universal);

 protected:
  void Awake() override;

 private:
  Info info;
  OptionalRef<Button> buttonOpen;
  OptionalRef<GameObject> imageUnread;
  OptionalRef<::UI::EmojiText> textTitleInfo;
  Color initTextTitleColor = Color::White();
  Color unreadColorInfoTitle = Color::White();
  OptionalRef<Text> textUpdateTime;
  bool isRead = false;
  FIELDS(InfoBar, OnOpen, buttonOpen, imageUnread, textTitleInfo, unreadColorInfoTitle,
         textUpdateTime)
};

/// One link banner: its picture, a new mark and the date it ends.
class BannerBar : public UIBase {
 public:
  using Url = Shared<Network::Response::Info::Url>;

  void Init(Url data);

  Action<Url> OnOpen;

 private:
  OptionalRef<Button> button;
  OptionalRef<RawImage> imageBanner;
  OptionalRef<GameObject> goMarkNew;
  OptionalRef<GameObject> goLimitRoot;
  OptionalRef<Text> textLimitDate;
  FIELDS(BannerBar, OnOpen, button, imageBanner, goMarkNew, goLimitRoot, textLimitDate)
};

}  // namespace TAVRO::ScenePost::UI
