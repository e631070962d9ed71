/*
 * Fills two kinds of list row, announcements and link banners, from shared server records. Each
 * row reports a press through its OnOpen action and leaves requests and counting to the owner of
 * the list.
 */
#include "side_apps/post/info_bar.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::ScenePost::UI {

COMPONENT(InfoBar)
COMPONENT(BannerBar)

void InfoBar::Awake() {
  SetButtonListener(buttonOpen, {this, [this] { OnOpen(this); }});
}

std::string InfoBar::FormatUpdateTime(DateTime universal) {
  const DateTime local = universal.ToLocalTime();
  // Zero padding keeps the width fixed: month 3 and hour 7 print as 03 and 07.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.Year(), local.Month(),
                     local.Day(), local.Hour(), local.Minute(), local.Second());
}

void InfoBar::Initialize(Info shown) {
  info = std::move(shown);
  if (!info) return;
  if (textTitleInfo) {
    // Has to be read before SetIsRead below recolours the title, since read rows go back to this
    // colour.
    initTextTitleColor = textTitleInfo->color;
    const Vec2 box = textTitleInfo->transform()->rect().size();
    SetText(textTitleInfo,
            Common::MessageUtility::GetEllipsis(info->title, textTitleInfo.get(), box, 1, false));
  }
  SetText(textUpdateTime, FormatUpdateTime(info->UpdateTime()));
  // Only the value 1 makes a row unread.
  SetIsRead(info->is_new != 1);
}

void InfoBar::SetIsRead(bool read) {
  isRead = read;
  SetActive(imageUnread, !read);
  SetColor(textTitleInfo, read ? initTextTitleColor : unreadColorInfoTitle);
}

void BannerBar::Init(Url data) {
  // Bound before the null check, so a banner without data still reports its press, with a null
  // record that the receiver must handle.
  SetButtonListener(button, {this, [this, data] {
                               OnOpen(data);
                               SetActive(goMarkNew, false);
                             }});
  // Stays hidden until the picture has arrived; a failed load, which gives null, leaves it so.
  SetActive(imageBanner, false);
  if (!data) return;
  OrbisUtil::GeneralImageManager::Load("LinkBanner/" + data->image,
                                       {this, [this](Ref<Texture> picture) {
                                          if (!imageBanner || !picture) return;
                                          SetTexture(imageBanner, picture);
                                          SetActive(imageBanner, true);
                                        }});
  SetActive(goMarkNew, data->IsNew());
  SetActive(goLimitRoot, !data->end.empty());
  // An empty end means no limit, so there is no date to convert or show.
  if (data->end.empty()) return;
  const DateTime end = data->End().ToLocalTime();
  SetText(textLimitDate, Format(Localize::LocalizeManager::Get("TITLE_SITE_LIMITDATE"), end.Year(),
                                end.Month(), end.Day(), end.Hour(), end.Minute()));
}

}  // namespace TAVRO::ScenePost::UI
