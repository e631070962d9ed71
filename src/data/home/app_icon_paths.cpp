/*
 * Turns a home app into a picture type, and a picture type into a texture path, by searching one
 * constant table. The result of the first step can go straight into the second: INVALID has no row
 * there and so yields an empty path.
 */
#include "data/home/app_icon_paths.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace TAVRO::Home {
namespace {

using Network::HomeIcon;
using enum AppIconPaths::TexType;

struct IconPicture {
  AppIconPaths::TexType texType;
  // Empty for a picture that belongs to no home app, which can then be reached by its picture type
  // alone.
  std::optional<HomeIcon> app;
  std::string_view file;
};

// Both searches return the first match, so an app or a picture type must not appear in two rows.
constexpr IconPicture kIconPictures[] = {
    {TEX_SHOP, HomeIcon::Shop, "icon_app_Brimmart"},
    {TEX_CHAT, HomeIcon::Chat, "icon_app_Chat"},
    {TEX_CARD, HomeIcon::Card, "icon_app_Contacts"},
    {TEX_CARDSTORY, HomeIcon::Cardstory, "icon_app_Pictorne"},
    {TEX_GACHA, HomeIcon::Gacha, "icon_app_Gacha"},
    {TEX_JOBS, HomeIcon::Jobs, "icon_app_JOBS"},
    {TEX_MAIL, HomeIcon::Mail, "icon_app_Mail"},
    {TEX_VESTAIRE, HomeIcon::Vestaire, "icon_app_VESTAIRE"},
    {TEX_PHONE, HomeIcon::Phone, "icon_app_Phone"},
    {TEX_QUEST, HomeIcon::Quest, "icon_app_Quest"},
    {TEX_TODO, HomeIcon::Todo, "icon_app_Todo"},
    {TEX_EVENT, HomeIcon::Event, "Event/icon_app_Event_"},
    {TEX_SALEEVENT, std::nullopt, "Sale/icon_app_Sale_"},
    {TEX_WANDERLING, HomeIcon::Wanderling, "icon_app_WN"},
    {TEX_REPRODUCTIONGACHA, HomeIcon::Revivalgacha, "icon_app_GachaReproduce"},
    {TEX_UMBRACAST, HomeIcon::Umbracast, "icon_app_umbracast"},
    {TEX_WEEKQUEST, HomeIcon::Weekquest, "icon_app_Trundly"},
    {TEX_ROOMDATE, HomeIcon::RoomDate, "icon_app_Roomdate"},
    {TEX_GLINTLY, HomeIcon::Flickreel, "icon_app_Glintly"},
    {TEX_SNS, HomeIcon::Sns, ""},
};

}  // namespace

AppIconPaths::TexType AppIconPaths::HomeIconToTexType(HomeIcon homeIcon) {
  // The app is wrapped to match the field's type. A wrapped value never equals an empty one, so
  // the sale row cannot be hit by mistake.
  const auto* picture =
      std::ranges::find(kIconPictures, std::optional(homeIcon), &IconPicture::app);
  return picture != std::end(kIconPictures) ? picture->texType : INVALID;
}

std::string AppIconPaths::GetTexPath(TexType texType, std::string_view code) {
  const auto* picture = std::ranges::find(kIconPictures, texType, &IconPicture::texType);
  if (picture == std::end(kIconPictures)) return "";
  // The code is appended for every type, so a plain icon needs an empty one. TEX_EVENT with code
  // "12" gives "AppIcon/Event/icon_app_Event_12".
  return fmt::format("AppIcon/{}{}", picture->file, code);
}

}  // namespace TAVRO::Home
