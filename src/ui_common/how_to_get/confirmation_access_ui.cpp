/*
 * Draws one row of a "how to get" list and takes the player to the source it names. IsListed
 * decides whether a source gets a row, Init fills the row from the master tables and binds the
 * tap, and OnEnable checks again whether an open source has closed. A tap on an open source goes
 * through Jump, one on a closed source through JumpClosed, which looks for a re-run of the event.
 * goAction runs only once a jump has really left for another screen. The remaining Init methods
 * reuse the row for a fixed label and a given action.
 */
#include "ui_common/how_to_get/confirmation_access_ui.h"

#include <optional>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "data/shop/shop_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "missions/entry.h"
#include "net/api/event.h"
#include "net/api/mission.h"
#include "net/enums/event.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/row_search.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "ui_common/how_to_get/confirmation_fragment_modal.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Network::TaAccessType;

// A resource path and the name of an icon glyph. Null for either hides that part of the row.
struct SourceLook {
  const char* sprite;
  const char* glyph;
};

/// The splash pictures of the apps that a route opens.
constexpr int kSplashMission = 7, kSplashQuest = 11, kSplashWanderling = 12, kSplashWeekQuest = 14;
constexpr int kEasy = 1, kNormal = 2, kHard = 3;

/// The app tiles built in for the routes; a kind without one leaves the icon as it was.
std::optional<SourceLook> LookOf(TaAccessType type) {
  switch (type) {
    case TaAccessType::Gacha:
      return SourceLook{"home/icon/icon_app_Gacha", "auto_awesome"};
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      return SourceLook{"home/icon/icon_app_Quest", "explore"};
    case TaAccessType::ShopLineup:
      return SourceLook{"home/icon/icon_app_Brimmart", "shopping_bag"};
    case TaAccessType::Mission:
      return SourceLook{"home/icon/icon_app_Todo", "task_alt"};
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      return SourceLook{nullptr, nullptr};  // The event's own icon.
    case TaAccessType::Present:
      return SourceLook{"home/icon/icon_app_Mail", "mail"};
    case TaAccessType::WeekQuest:
      return SourceLook{"home/icon/icon_app_Trundly", "event_repeat"};
    default:
      return std::nullopt;
  }
}

std::string ShopNameOfLineup(int lineupId) {
  // The last shop in table order that offers the lineup names it.
  std::string name;
  for (const auto& shop : Network::ResponseCache::Tables().master_shop.list) {
    if (shop->lineup.Find([&](const auto& lineup) { return lineup->lineup_id == lineupId; }))
      name = shop->shop_title;
  }
  return name;
}

/// "HOME_APP_WEEKQUEST", or the difficulty and place of the weekly quest; its blanks never
/// break the line.
std::string WeekQuestName(int weekQuestId) {
  const auto& tables = Network::ResponseCache::Tables();
  const auto quest = tables.master_week_quest.list.Find(
      [&](const auto& row) { return row->week_quest_id == weekQuestId; });
  const auto location = quest ? tables.master_location.list.Find([&](const auto& row) {
    return row->location_id == quest->location_id;
  })
                              : nullptr;
  // Stays null for an unknown quest or difficulty, which leads to the general name below.
  const char* key = nullptr;
  if (quest) {
    switch (quest->difficulty_type) {
      case kEasy:
        key = "CONTACTS_WEEKQUEST_EASY";
        break;
      case kNormal:
        key = "CONTACTS_WEEKQUEST_NORMAL";
        break;
      case kHard:
        key = "CONTACTS_WEEKQUEST_HARD";
        break;
      default:
        break;
    }
  }
  if (!key || !location) return LocalizeManager::Get("HOME_APP_WEEKQUEST");
  std::string name = Format(LocalizeManager::Get(key), location->title);
  std::string kept;
  // Replacing byte by byte does not damage UTF-8 text, since the byte of a space does not occur
  // inside a longer character.
  for (const char c : name) kept += c == ' ' ? std::string("\u00A0") : std::string(1, c);
  return kept;
}

// Writes `isReverseMode` only when a quest part is found, so the caller has to set it to false
// first. An id the tables lack gives an empty name.
std::string SourceName(const ConfirmationAccessUI::Access& access, bool& isReverseMode) {
  const auto& tables = Network::ResponseCache::Tables();
  switch (static_cast<TaAccessType>(access.access_type)) {
    case TaAccessType::Gacha: {
      const auto gacha = tables.GetGacha(access.id);
      return gacha ? gacha->gacha_name : "";
    }
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      return ConfirmationAccessUI::GetPartName(access.id, isReverseMode);
    case TaAccessType::ShopLineup:
      return ShopNameOfLineup(access.id);
    case TaAccessType::Mission: {
      const auto mission = tables.GetMission(access.id);
      return mission ? mission->mission_title : "";
    }
    case TaAccessType::Hunt:
    case TaAccessType::Ranking: {
      const auto event = tables.GetMasterEvent(access.id);
      return event ? event->title : "";
    }
    case TaAccessType::Present:
      return LocalizeManager::Get("CONTACTS_PRESENT");
    case TaAccessType::WeekQuest:
      return WeekQuestName(access.id);
    default:
      return "";
  }
}

bool IsQuestTutorialEnded() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Quest,
                                               Tutorial::TutorialStep::End);
}

/// Opens an app behind its splash picture.
bool OpenApp(SceneId app, int splash = -1) {
  using SceneHome::App::AppSceneManager;
  // The fixed true lets a case of Jump end in this call and report that the screen was left.
  AppSceneManager::LoadAppScene(app, splash, nullptr, SceneHome::App::LoadOption::None, nullptr);
  return true;
}

// The quest map is only for those who have learnt it; the others are told so.
bool MayOpenQuest() {
  // A refusal has already shown its toast, so callers only have to stop.
  if (IsQuestTutorialEnded()) return true;
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("CONTACTS_QUEST_LIMIT"));
  return false;
}

void ToastNotOpen() {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("CONTACTS_GET_QUEST_NO_OPEN"));
}

/// The re-runs of the last list received; null when none came.
Shared<Network::Response::RevivalEvent> CachedRevivals() {
  const auto reply = Network::ResponseCache::Get<Network::Api::EventGetRevivalList>();
  return reply ? reply->revival_event : nullptr;
}

/// The event's re-run in `revivals` once it has begun, or null.
Shared<Network::Response::RevivalEvent::List> ReleasedRevival(
    const Shared<Network::Response::RevivalEvent>& revivals, int eventId) {
  if (!revivals) return nullptr;
  const auto found =
      revivals->list.Find([&](const auto& row) { return row && row->event_id == eventId; });
  // The empty date is tested first so that it is not read as a time. The start itself counts as
  // begun: a re-run set for 12:00 is released at 12:00 sharp.
  if (!found || found->revival_datetime.empty() || found->RevivalDatetime() > App::GameTimer::Now())
    return nullptr;
  return found;
}

/// Whether the gacha, the shop offer or the mission of an open source is still open.
bool IsStillOpen(const ConfirmationAccessUI::Access& access) {
  // Only data that is present can close a source. If the gacha, lineup or mission can't be found,
  // the row keeps the open state it was given.
  switch (static_cast<TaAccessType>(access.access_type)) {
    case TaAccessType::Gacha: {
      const auto gacha = Data::GachaDataManager::Get(access.id, true);
      if (!gacha || !gacha->Data) return true;
      return !gacha->Data->IsEnd() && gacha->IsDisplay();
    }
    case TaAccessType::ShopLineup: {
      const auto lineup = Data::ShopDataManager::GetLineup(access.id);
      if (!lineup || !lineup->Data) return true;
      return !lineup->Data->IsCloseTimeOver() && lineup->Data->IsDisplay();
    }
    case TaAccessType::Mission: {
      const auto mission = ConfirmationAccessUI::GetMission(access.id);
      // An empty closing date means that the mission has no end. With a date, the mission is
      // closed from that very moment on.
      if (!mission || mission->reward_close.empty()) return true;
      return mission->RewardClose() > App::GameTimer::Now();
    }
    default:
      return true;
  }
}

}  // namespace

COMPONENT(ConfirmationAccessUI)

bool ConfirmationAccessUI::IsListed(const Array<Shared<Access>>& all, const Access& source) {
  using Network::Response::Holds;
  // Needs the whole list, because whether a ranking gets its own row depends on the other sources
  // of the same event.
  if (Holds(source.access_type, TaAccessType::Ranking))
    return !ConfirmationFragmentModal::IsHunt(all, source.id);
  if (Holds(source.access_type, TaAccessType::Mission)) return IsMissionOpen(source.id);
  if (Holds(source.access_type, TaAccessType::WeekQuest)) return IsWeekQuestReleased();
  return true;
}

// A panel mission leads somewhere while one of its tasks is still to be received.
bool ConfirmationAccessUI::IsMissionOpen(int missionId) {
  constexpr int kReceived = 2;
  const auto master = Network::ResponseCache::Tables().GetMission(missionId);
  if (!master) return false;
  // Only panel missions depend on the player's progress; for the others a master row is enough.
  if (!Network::Response::Holds(master->mission_type, Network::MissionType::Panel)) return true;
  const auto mission = GetMission(missionId);
  // One task in another state than received is enough: states 2, 2, 1 keep the mission listed, 2,
  // 2, 2 drop it. A panel mission absent from the last reply is dropped too.
  return mission && mission->order.Find([](const auto& order) {
    return order && order->mission_status != kReceived;
  });
}

bool ConfirmationAccessUI::IsWeekQuestReleased() {
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
  // Without the setting the weekly quests count as not released.
  return release && *release <= App::GameTimer::Now();
}

Shared<Network::Response::Mission::List> ConfirmationAccessUI::GetMission(int mission_id) {
  // Reads the last mission list received and sends no request. Callers take null differently:
  // IsMissionOpen treats a panel mission as not open, while IsStillOpen leaves the source open.
  const auto reply = Network::ResponseCache::Get<Network::Api::InfoGetMissionList>();
  if (!reply || !reply->mission) return nullptr;
  const auto found = reply->mission->list.Find(
      [&](const auto& row) { return row && row->mission_id == mission_id; });
  return found;
}

std::string ConfirmationAccessUI::GetPartName(int id, bool& isReverseMode) {
  constexpr int kFrontMode = 1, kReverseMode = 2;
  // The tables are nested by quest, chapter and mode, so a part id alone needs a walk through all
  // levels. The first match ends it.
  for (const auto& quest : Network::ResponseCache::Tables().master_quest.list) {
    for (const auto& chapter : quest->chapter) {
      for (const auto& mode : chapter->mode) {
        const auto part = mode->part.Find([&](const auto& row) { return row && row->id == id; });
        if (!part) continue;
        isReverseMode = mode->mode_type == kReverseMode;
        // Mode 1 takes the front text and any other mode the back text, whereas the flag above is
        // set by mode 2 alone.
        return Format(
            LocalizeManager::Get(mode->mode_type == kFrontMode ? "CONTACTS_ACCESS_FRONT_QUEST"
                                                               : "CONTACTS_ACCESS_BACK_QUEST"),
            chapter->chapter_name, part->part_name);
      }
    }
  }
  return "";
}

void ConfirmationAccessUI::Draw(const char* sprite, const char* glyph, std::string name,
                                bool able) {
  // The overload without a sprite leaves the icon alone. Init relies on that for kinds that have
  // no tile of their own.
  DrawIcon(sprite, glyph);
  Draw(std::move(name), able);
}

void ConfirmationAccessUI::DrawIcon(const char* sprite, const char* glyph) {
  SetSprite(imageIcon, sprite ? Resources::Load<Sprite>(sprite) : nullptr);
  SetActive(imageIcon, sprite != nullptr);
  if (textIcon) textIcon->icon = glyph ? glyph : "";
  SetActive(textIcon, glyph != nullptr);
}

void ConfirmationAccessUI::Draw(std::string name, bool able) {
  SetName(std::move(name));
  SetActive(disable, !able);
  // The button gets no action here; OnTap supplies it, so callers draw first and bind the tap
  // afterwards.
  buttonGo->Init(LocalizeManager::Get("HOWTOGET_GO"), nullptr);
}

void ConfirmationAccessUI::SetName(std::string name) {
  // The label is also what the text is measured against, so without one there is nothing to
  // shorten.
  if (!textName) return;
  SetText(textName, Common::MessageUtility::GetEllipsis(
                        std::move(name), textName, textName->transform()->rect().size(), 1, false));
}

void ConfirmationAccessUI::OnTap(Action<> jump) { buttonGo->SetButtonListener(jump, false); }

void ConfirmationAccessUI::Init(Shared<Access> source, Action<> _goAction, int _itemId,
                                int _needNum, bool _isCardFragment) {
  // `source` must not be null, as its fields are read right below. Setting it also turns on the
  // check in OnEnable.
  accessData = std::move(source);
  goAction = std::move(_goAction);
  itemId = _itemId;
  needNum = _needNum;
  isCardFragment = _isCardFragment;
  isAble = accessData->is_able != 0;
  const auto type = static_cast<TaAccessType>(accessData->access_type);
  bool isReverseMode = false;
  std::string name = SourceName(*accessData, isReverseMode);
  if (auto look = LookOf(type)) {
    // `look` is a local copy, so the reverse tile affects this row only. The glyph stays that of
    // the normal quest.
    if (isReverseMode) look->sprite = "home/icon/icon_app_Quest_reverse";
    DrawIcon(look->sprite, look->glyph);
  }
  Draw(std::move(name), isAble);
  // An event shows its own app icon, and no icon until that has come.
  if (type == TaAccessType::Hunt || type == TaAccessType::Ranking) {
    SetActive(imageIcon, false);
    if (imageIcon)
      Home::SetEventIconTexture(imageIcon, accessData->id,
                                {this, [this](bool loaded) { SetActive(imageIcon, loaded); }});
  }
  // A closed hunt whose event runs again in the re-run app can be played there.
  if (type == TaAccessType::Hunt && !isAble && ReleasedRevival(CachedRevivals(), accessData->id))
    SetActive(disable, false);
  // isAble is read at the press, so a source that OnEnable has closed since then goes to
  // JumpClosed. A closed hunt whose cover was lifted for a re-run still has isAble false and takes
  // the same way. When Jump returns false, goAction is skipped and the dialogs stay.
  OnTap({this, [this] {
           if (!isAble) {
             JumpClosed();
           } else if (Jump()) {
             goAction();
           }
         }});
}

void ConfirmationAccessUI::OnEnable() {
  // Rows that never went through Init have no source to check. A source already closed is not
  // opened again here, which also leaves the lifted cover of a re-run hunt as Init set it.
  if (!accessData || !isAble) return;
  isAble = IsStillOpen(*accessData);
  SetActive(disable, !isAble);
}

// Returns whether the dialogs should be left. The options of the target scene are written before
// it is opened, so that they are in place when it starts.
bool ConfirmationAccessUI::Jump() {
  const int id = accessData->id;
  switch (static_cast<TaAccessType>(accessData->access_type)) {
    case TaAccessType::Gacha:
      SceneGacha::SceneGacha::PlayGachaScene(id);
      return true;
    case TaAccessType::Part: {
      if (!MayOpenQuest()) return false;
      auto& quest = SceneQuest::Option();
      // Item 50 with 3 still needed is passed as a wish with its count. Item 50 with 0 needed, or
      // a card fragment without an item, only marks the part as one whose item the player already
      // has. With neither, the part is simply the place to start from.
      if (itemId > 0 && needNum > 0) {
        quest.SetWishItemInfo(itemId, needNum, id, true);
      } else if (itemId > 0 || isCardFragment) {
        quest.SetWishItemInfo_AlreadyHave(id, true);
      } else {
        quest.SetBootInfo(id);
      }
      return OpenApp(SceneId::SceneQuest, kSplashQuest);
    }
    case TaAccessType::PartClear:
      // Opens the quest app without handing it the part, unlike the case above.
      return MayOpenQuest() && OpenApp(SceneId::SceneQuest, kSplashQuest);
    case TaAccessType::ShopLineup:
      Shop::SceneShop::PlayShopScene(id);
      return true;
    case TaAccessType::Mission:
      SceneMission::SceneMission::option().mission_id = id;
      return OpenApp(SceneId::SceneMission, kSplashMission);
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      // Asked before the scene option is written, so a refused tap leaves that option untouched.
      if (!MayOpenQuest()) return false;
      SceneQuest::SceneOption::LoadEventTopFromHowToGetCard(id);
      return OpenApp(SceneId::SceneQuest, kSplashQuest);
    case TaAccessType::Present:
      // The post box opens over the dialogs, which stay as they were.
      OpenApp(SceneId::ScenePost);
      return false;
    case TaAccessType::WeekQuest: {
      using SceneWeekQuest::SceneWeekQuest;
      if (itemId > 0) {
        SceneWeekQuest::NeedItemId() = itemId;
        // A negative need is handed over as 0.
        SceneWeekQuest::NeedItemNum() = std::max(needNum, 0);
      }
      SceneWeekQuest::InitialWeekQuestId() = id;
      return OpenApp(SceneId::SceneDailyQuest, kSplashWeekQuest);
    }
    default:
      return false;
  }
}

void ConfirmationAccessUI::JumpClosed() {
  using Data::MasterQuestDataManager;
  const auto revivals = CachedRevivals();
  // Remains 0 for any type but a hunt or a quest part, and so ends in the toast below.
  int eventId = 0;
  if (Network::Response::Holds(accessData->access_type, TaAccessType::Hunt)) {
    // Without a list of re-runs a closed hunt is just not open.
    if (!revivals || revivals->list.empty()) {
      ToastNotOpen();
      return;
    }
    eventId = accessData->id;
  } else if (Network::Response::Holds(accessData->access_type, TaAccessType::Part)) {
    // Re-runs are listed by event, so the part id is first turned into its part code, then into
    // the quest number within that code, and that into the event.
    eventId =
        MasterQuestDataManager::GetEventID(SceneQuest::SceneOption::GetNumFromPartCode_QuestCode(
            MasterQuestDataManager::GetPartCode(accessData->id)));
  }
  // A quest part without any list of re-runs ends here as well, because ReleasedRevival gives null
  // for a missing list.
  if (eventId <= 0 || !ReleasedRevival(revivals, eventId)) {
    ToastNotOpen();
  } else if (MayOpenQuest()) {
    JumpToRevival(eventId);
  }
}

void ConfirmationAccessUI::JumpToRevival(int eventId) {
  // The event has to be chosen before the app opens.
  SceneWanderling::SceneWanderling::option().selectEventId = eventId;
  // goAction is run here because the tap handler runs it only after Jump, not after JumpClosed.
  if (OpenApp(SceneId::SceneWanderling, kSplashWanderling)) goAction();
}

void ConfirmationAccessUI::InitForHowToGetRewardForHaveCard(Collection collection,
                                                            Action<Collection> onClick) {
  const auto& tables = Network::ResponseCache::Tables();
  const int cardId = collection->GetCardId();
  // Starts from the label's present text, which remains if no card is found or the card is of
  // another type.
  std::string name = textName ? textName->text : "";
  // The card type decides which master table the id is looked up in.
  if (collection->CardType() == Network::CardType::Memory) {
    if (const auto memory = tables.GetMemoryCard(cardId)) name = memory->card_name;
  } else if (const auto chara = collection->CardType() == Network::CardType::Character
                                    ? tables.GetCharaCard(cardId)
                                    : nullptr) {
    name = chara->card_name;
  }
  // A card the master lacks leaves the label as it was.
  Draw("home/icon/icon_app_Contacts", "style", std::move(name), true);
  OnTap({this, [onClick, collection] { onClick(collection); }});
}

// Like the other rows with a fixed action, this sets no source, so it does not by itself make
// OnEnable check or cover the row.
void ConfirmationAccessUI::InitForHowToGetRewardForComposit(Action<> onClick) {
  Draw("home/icon/icon_app_Contacts", "style", LocalizeManager::Get("CARDPARTS_DETAIL_COMPOSITE"),
       true);
  OnTap(std::move(onClick));
}

void ConfirmationAccessUI::InitForHowToGetRute(HowToGetRouteType type, Action<> onClick) {
  std::string label;
  if (type == HowToGetRouteType::Fragment)
    label = LocalizeManager::Get("HOWTOGETCARDROUTE_CARDPARTS");
  if (type == HowToGetRouteType::Card) label = LocalizeManager::Get("HOWTOGETCARDROUTE_CARD");
  // Null for sprite and glyph hides both icons, so a route row shows text alone. A type other than
  // Fragment or Card gets an empty label.
  Draw(nullptr, nullptr, std::move(label), true);
  OnTap(std::move(onClick));
}

}  // namespace TAVRO::SceneContacts
