/*
 * Fills the panel that tells where the chosen card can be obtained. Init clears the panel and
 * picks the source by the card's access type; SetEvent or SetApp then writes the text and asks for
 * an icon. The icon arrives later, through the callback that IconShown builds, and iconRequest
 * ties it to the Init that was current when it was asked for. A card without an access record, or
 * an event without master data, ends in the "none" state instead.
 */
#include "home/pickup/event_info.h"

#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/home/app_icon_paths.h"
#include "data/home/app_table.h"
#include "home/icons/app_icon_creator.h"
#include "net/response_cache.h"

namespace TAVRO::Modal::Pickup {

using Localize::LocalizeManager;
using Network::HomeIcon;
using Network::TaAccessType;

COMPONENT(EventInfo)

namespace {

constexpr std::string_view kEventGlyph = "celebration";

// The localized text is itself the format string and is known only at run time, so a malformed
// placeholder in a translation throws here rather than failing the build.
std::string GetText(std::string_view name) {
  return fmt::format(fmt::runtime(LocalizeManager::Get("PICKUP_GET_TEXT")), name);
}

}  // namespace

void EventInfo::Awake() {
  UIBase::Awake();
  SetText(textEventEnd, LocalizeManager::Get("PICKUP_EVENT_END"));
  SetText(textComingSoon, LocalizeManager::Get("PICKUP_EVENT_COMINGSOON"));
  SetText(textEventNone, LocalizeManager::Get("PICKUP_EVENT_NONE"));
}

void EventInfo::Init(const Shared<ICardData>& cardData, bool bRevival) {
  // Raised before any early return, so that even a card with no source makes the pictures still on
  // their way stale.
  ++iconRequest;
  SetText(textEventInfo, "");
  imageIconEvent->SetEnabled(false);
  if (textIconGlyph) textIconGlyph->icon = "";
  SetActive(goEventEndRoot, false);
  SetActive(goEventComingSoonRoot, false);
  SetActive(goEventExistRoot, true);
  SetActive(goEventNoneRoot, false);
  const auto access = cardData ? cardData->Access() : nullptr;
  if (!access) {
    SetActive(goEventExistRoot, false);
    SetActive(goEventNoneRoot, true);
    SetActive(goEventComingSoonRoot, true);
    return;
  }
  switch (static_cast<TaAccessType>(access->access_type)) {
    case TaAccessType::Gacha: {
      // A gacha tied to an event is shown as that event, with its title and dates. An unknown
      // gacha, or one whose event_id is 0, falls back to the gacha app.
      const auto gacha = Network::ResponseCache::GetMasterGacha(access->id);
      if (gacha && gacha->event_id != 0) {
        SetEvent(gacha->event_id, bRevival);
      } else {
        SetGacha();
      }
      break;
    }
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      SetApp(HomeIcon::Quest, "HOME_APP_QUEST");
      break;
    case TaAccessType::ShopLineup:
      SetApp(HomeIcon::Shop, "HOME_APP_SHOP");
      break;
    case TaAccessType::Mission:
      SetApp(HomeIcon::Todo, "HOME_APP_MISSION");
      break;
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      SetEvent(access->id, bRevival);
      break;
    default:
      break;
  }
}

void EventInfo::SetEvent(int eventId, bool bRevival) {
  // An event gets a plain mark until its own picture has come.
  if (textIconGlyph) textIconGlyph->icon = kEventGlyph;
  SceneHome::UI::AppIconCreator::SetTexture(imageIconEvent, eventId, IconShown(true));
  const auto master = Network::ResponseCache::GetMasterEvent(eventId);
  if (!master) return ShowNone();
  SetText(textEventInfo, GetText(master->title));
  // The start is inclusive and the end exclusive: for an event from 10:00 to 12:00, 10:00 is no
  // longer coming soon and 12:00 is already ended. An empty date sets no limit. A re-run skips the
  // end check only, so it can still be coming soon.
  const DateTime now = App::GameTimer::Now();
  if (!master->start.empty() && now < master->Start()) {
    SetActive(goEventEndRoot, false);
    SetActive(goEventComingSoonRoot, true);
  }
  if (!bRevival && !master->end.empty() && now >= master->End()) {
    SetActive(goEventEndRoot, true);
    SetActive(goEventComingSoonRoot, false);
  }
}

void EventInfo::SetGacha() { SetApp(HomeIcon::Gacha, "HOME_APP_GACHA"); }

void EventInfo::SetApp(HomeIcon app, std::string_view nameKey) {
  using Home::AppIconPaths;
  SceneHome::UI::AppIconCreator::SetTexture(imageIconEvent, AppIconPaths::HomeIconToTexType(app),
                                            "", IconShown(false));
  const Home::AppEntry* entry = Home::FindApp(app);
  if (textIconGlyph && entry) textIconGlyph->icon = entry->glyph;
  SetText(textEventInfo, GetText(LocalizeManager::Get(nameKey)));
}

// The request number is copied when the picture is asked for. If card A asks as 1 and card B's
// Init raises the count to 2, A's picture compares 1 with 2 and is dropped. A failed load leaves
// the image hidden and the plain mark in place.
Action<bool> EventInfo::IconShown(bool dropsMark) {
  // A picture asked for an earlier card arrives too late to be shown: it would name the wrong
  // place beside this card.
  return {this, [this, dropsMark, request = iconRequest](bool loaded) {
            if (!loaded || request != iconRequest) return;
            imageIconEvent->SetEnabled(true);
            if (dropsMark && textIconGlyph) textIconGlyph->icon = "";
          }};
}

void EventInfo::ShowNone() {
  SetActive(goEventEndRoot, false);
  SetActive(goEventComingSoonRoot, true);
  SetActive(goEventExistRoot, false);
  SetActive(goEventNoneRoot, true);
}

}  // namespace TAVRO::Modal::Pickup
