#include "ui_common/how_to_get/confirmation_access_ui.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/time/game_timer.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/scene/scenes.h"
#include "gacha/entry.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/row_search.h"
#include "net/response_cache.h"
#include "shop/entry.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Network::TaAccessType;

struct SourceLook {
  const char* sprite;
  const char* glyph;
};

SourceLook LookOf(TaAccessType type) {
  switch (type) {
    case TaAccessType::Gacha:
      return {"AppIcon/icon_app_Gacha", "auto_awesome"};
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      return {"AppIcon/icon_app_Quest", "explore"};
    case TaAccessType::ShopLineup:
      return {"AppIcon/icon_app_Brimmart", "shopping_bag"};
    case TaAccessType::Mission:
      return {"AppIcon/icon_app_Todo", "task_alt"};
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      return {"AppIcon/icon_app_WN", "celebration"};
    case TaAccessType::Present:
      return {"AppIcon/icon_app_Mail", "mail"};
    case TaAccessType::WeekQuest:
      return {"AppIcon/icon_app_Trundly", "event_repeat"};
    default:
      return {"AppIcon/icon_app_Contacts", "help"};
  }
}

std::string ShopNameOfLineup(int lineupId) {
  for (const auto& shop : Network::ResponseCache::Tables().master_shop.list) {
    if (shop->lineup.Find([&](const auto& lineup) { return lineup->lineup_id == lineupId; }))
      return shop->shop_title;
  }
  return "";
}

std::string SourceName(const ConfirmationAccessUI::Access& access) {
  const auto& tables = Network::ResponseCache::Tables();
  switch (static_cast<TaAccessType>(access.access_type)) {
    case TaAccessType::Gacha: {
      const auto gacha = tables.GetGacha(access.id);
      return gacha ? gacha->gacha_name : "";
    }
    case TaAccessType::Part:
    case TaAccessType::PartClear:
      return Data::MasterQuestDataManager::GetPartName(access.id);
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
      return LocalizeManager::Get("HOME_APP_WEEKQUEST");
    default:
      return "";
  }
}

bool IsQuestTutorialEnded() {
  return Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Quest,
                                               Tutorial::TutorialStep::End);
}

// An app that this build does not carry opens nothing; the row still counts as followed.
void OpenApp(SceneId app) {
  if (Scenes::Exists(EnumName(app))) SceneHome::App::AppSceneManager::LoadAppScene(app);
}

// The quest map is only for those who have learnt it; the others are told so.
bool MayOpenQuest() {
  if (IsQuestTutorialEnded()) return true;
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("CONTACTS_QUEST_LIMIT"));
  return false;
}

}  // namespace

COMPONENT(ConfirmationAccessUI)

bool ConfirmationAccessUI::IsListed(const Array<Shared<Access>>& all, const Access& source) {
  using Network::TaAccessType;
  if (Network::Response::Holds(source.access_type, TaAccessType::Ranking)) {
    return !all.Find([&](const Shared<Access>& other) {
      return other && Network::Response::Holds(other->access_type, TaAccessType::Hunt) &&
             other->id == source.id;
    });
  }
  if (Network::Response::Holds(source.access_type, TaAccessType::Mission))
    return static_cast<bool>(Network::ResponseCache::Tables().GetMission(source.id));
  if (Network::Response::Holds(source.access_type, TaAccessType::WeekQuest)) {
    const auto release =
        Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::WeekQuestRelease);
    return release && *release <= App::GameTimer::Now();
  }
  return true;
}

void ConfirmationAccessUI::Draw(const char* sprite, const char* glyph, std::string name,
                                bool able) {
  SetSprite(imageIcon, sprite ? Resources::Load<Sprite>(sprite) : nullptr);
  SetActive(imageIcon, sprite != nullptr);
  if (textIcon) textIcon->icon = glyph ? glyph : "";
  SetActive(textIcon, glyph != nullptr);
  SetText(textName, std::move(name));
  SetActive(disable, !able);
  buttonGo->Init(LocalizeManager::Get("HOWTOGET_GO"), nullptr);
}

void ConfirmationAccessUI::OnTap(Action<> jump) { buttonGo->SetButtonListener(jump, false); }

void ConfirmationAccessUI::Init(Shared<Access> source, Action<> _goAction, int _itemId,
                                int _needNum, bool /*isCardFragment*/) {
  access = std::move(source);
  goAction = std::move(_goAction);
  itemId = _itemId;
  needNum = _needNum;
  const auto type = static_cast<TaAccessType>(access->access_type);
  const SourceLook look = LookOf(type);
  Draw(look.sprite, look.glyph, SourceName(*access), access->is_able != 0);
  // An event shows its own app icon where it has one.
  if (type == TaAccessType::Hunt || type == TaAccessType::Ranking) {
    const auto event = Network::ResponseCache::GetMasterEvent(access->id);
    if (const auto icon =
            event ? Resources::Load<Sprite>("AppIcon/Event/icon_app_Event_" + event->code)
                  : nullptr)
      SetSprite(imageIcon, icon);
  }
  OnTap({this, [this] {
           if (access->is_able == 0) {
             JumpClosed();
           } else if (Jump()) {
             goAction();
           }
         }});
}

bool ConfirmationAccessUI::Jump() {
  auto& quest = SceneQuest::Option();
  switch (static_cast<TaAccessType>(access->access_type)) {
    case TaAccessType::Gacha:
      SceneGacha::SceneGacha::PlayGachaScene(access->id);
      return true;
    case TaAccessType::Part:
      if (!MayOpenQuest()) return false;
      if (itemId > 0 && needNum > 0) {
        quest.SetWishItemInfo(itemId, needNum, access->id, false);
      } else {
        quest.SetBootInfo(access->id);
      }
      OpenApp(SceneId::SceneQuest);
      return true;
    case TaAccessType::PartClear:
      if (!MayOpenQuest()) return false;
      OpenApp(SceneId::SceneQuest);
      return true;
    case TaAccessType::ShopLineup:
      Shop::SceneShop::PlayShopScene(access->id);
      return true;
    case TaAccessType::Mission:
      OpenApp(SceneId::SceneMission);
      return true;
    case TaAccessType::Hunt:
    case TaAccessType::Ranking:
      if (!MayOpenQuest()) return false;
      SceneQuest::SceneOption::LoadEventTopFromHowToGetCard(access->id);
      OpenApp(SceneId::SceneQuest);
      return true;
    case TaAccessType::Present:
      // The post box takes over; the dialog stays as it was.
      OpenApp(SceneId::ScenePost);
      return false;
    case TaAccessType::WeekQuest:
      OpenApp(SceneId::SceneDailyQuest);
      return true;
    default:
      return false;
  }
}

void ConfirmationAccessUI::JumpClosed() {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("CONTACTS_GET_QUEST_NO_OPEN"));
}

void ConfirmationAccessUI::InitForHowToGetRewardForHaveCard(Collection collection,
                                                            Action<Collection> onClick) {
  const auto& tables = Network::ResponseCache::Tables();
  const int cardId = collection->GetCardId();
  const auto chara = tables.GetCharaCard(cardId);
  const auto memory = tables.GetMemoryCard(cardId);
  Draw("AppIcon/icon_app_Contacts", "style",
       chara    ? chara->card_name
       : memory ? memory->card_name
                : "",
       true);
  OnTap({this, [onClick, collection] { onClick(collection); }});
}

void ConfirmationAccessUI::InitForHowToGetRewardForComposit(Action<> onClick) {
  Draw("AppIcon/icon_app_Contacts", "style", LocalizeManager::Get("CARDPARTS_DETAIL_COMPOSITE"),
       true);
  OnTap(std::move(onClick));
}

void ConfirmationAccessUI::InitForHowToGetRute(HowToGetRouteType type, Action<> onClick) {
  const bool isCard = type == HowToGetRouteType::Card;
  Draw("AppIcon/icon_app_Contacts", isCard ? "style" : "extension",
       LocalizeManager::Get(isCard ? "HOWTOGETCARDROUTE_CARD" : "HOWTOGETCARDROUTE_CARDPARTS"),
       true);
  OnTap(std::move(onClick));
}

}  // namespace TAVRO::SceneContacts
