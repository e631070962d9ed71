// Which store each record of a reply goes to.
#include "content/images/general_image_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/card_story_data.h"
#include "data/cards/card_story_notice.h"
#include "data/characters/character_manager.h"
#include "data/communication/chat_data_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "data/home/popup_data_manager.h"
#include "data/home/promotion_talk_manager.h"
#include "data/items/item_data_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/notices/free_gacha_notice_manager.h"
#include "data/notices/toast_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "data/play_saves/suggestion_save_data_manager.h"
#include "data/post/info_data_manager.h"
#include "data/post/present_data_manager.h"
#include "data/post/present_result_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/service/ad_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "data/shop/guerilla_sale_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "data/shop/shop_data_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "data/videos/movie_data_manager.h"
#include "net/enums/request.h"
#include "net/records/account.h"
#include "net/records/battle.h"
#include "net/records/card.h"
#include "net/records/card_story.h"
#include "net/records/character.h"
#include "net/records/chat.h"
#include "net/records/collection.h"
#include "net/records/event.h"
#include "net/records/flickreel.h"
#include "net/records/gacha.h"
#include "net/records/item.h"
#include "net/records/job.h"
#include "net/records/movie.h"
#include "net/records/notice.h"
#include "net/records/part_save.h"
#include "net/records/present.h"
#include "net/records/quest.h"
#include "net/records/sale.h"
#include "net/records/scenario.h"
#include "net/records/shop.h"
#include "net/records/suggestion.h"
#include "net/records/system.h"
#include "net/records/team.h"
#include "net/records/week_quest.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Network::Response {

using SceneCardStory::Data::CardStoryData;
using SceneCardStory::Data::CardStoryNotice;

void Tutorial::Cache() const { TAVRO::Tutorial::TutorialManager::Set(*this); }
void ServerSetting::Cache() const { Data::ServerSettingManager::Set(*this); }
void Ad::Cache() const { Data::AdDataManager::Set(*this); }
void Fragment::Cache() const { Data::CardDataManager::SetFragment(*this); }
void Team::Cache() const { Data::TeamDataManager::SetTeam(*this); }
void BattleResult::Cache() const { Data::EventDataManager::AddHuntPoint(*this); }
void ScenarioSave::Cache() const { Data::ScenarioSaveDataManager::Set(*this); }
void SuggestionSave::Cache() const {
  if (IsSent()) Data::SuggestionSaveDataManager::Set(*this);
}
void EventIcon::Cache() const { Data::EventIconManager::Set(*this); }
// A reply that left these out keeps what is held: the empty record every reply starts with would
// close the player's birthday event, or show the weekly map without its points.
void EventBirthDay::Cache() const {
  if (IsSent()) Data::UserBirthdayEventDataManager::Set(*this);
}
void WeekQuestMap::Cache() const {
  if (IsSent()) Data::WeekQuestMapDataManager::Set(*this);
}
void Shop::Cache() const { Data::ShopDataManager::Set(*this); }
void Sale::Cache() const { Data::SaleDataManager::Set(*this); }
void GuerillaSale::Cache() const { Data::GuerillaSaleDataManager::Set(*this); }
void Present::Cache() const { Data::PresentDataManager::Set(*this); }
void PresentResult::Cache() const { Data::PresentResultManager::Set(*this); }
void Info::Cache() const { Data::InfoDataManager::Set(*this); }
void Popup::Cache() const { Data::PopupDataManager::Set(*this); }
// A reply that left the notices out says nothing of them: the empty record it starts with would
// empty the notice list.
void Toast::Cache() const {
  if (IsSent()) Data::ToastDataManager::SetToast(*this);
}
void ToastSchedule::Cache() const {
  if (IsSent()) Data::ToastDataManager::SetToastSchedule(*this);
}
void PromotionTalk::Cache() const { Data::PromotionTalkManager::Set(*this); }
// Only a list that came is held: the empty record of a reply that left it out (the rooms' all-read
// reply) would show no rooms or calls, and the apps would not ask again.
void Chat::Cache() const {
  if (IsSent()) Data::ChatDataManager::Set(*this);
}
void Phone::Cache() const {
  if (IsSent()) Data::PhoneDataManager::Set(*this);
}
void Collection::Cache() const { Data::DressupCollectionManager::SetData(*this); }
void CollectionSet::Cache() const { Data::DressupSetManager::SetData(*this); }
void Job::Cache() const { Data::JobDataManager::Set(*this); }
// A reply without the result leaves none: an empty one would be played as a result with nothing.
void JobResult::Cache() const {
  if (IsSent()) Data::JobDataManager::SetResult(*this);
}
void Movie::Cache() const { Data::MovieDataManager::Set(*this); }
void FlickreelComment::Cache() const { Data::FlickreelDataManager::Set(*this); }
// A reply that left the feed's videos out would otherwise count as the feed, which then never
// asks for its list.
void FlickreelMovie::Cache() const {
  if (IsSent()) Data::FlickreelDataManager::Set(*this);
}
void StartSuggestion::Cache() const {
  if (IsSent()) Data::SuggestionSaveDataManager::SetStartSuggestionID(id);
}

void User::Cache() const {
  Data::UserManager::Set(*this);
  // A subscription the store renewed in the background counts as a purchase.
  for (const List& row : EachRow(list)) {
    if (row.is_renew > 0) Util::Ad::Event::Manager::AfterPurchase("", row.renew_yen_price, nullptr);
  }
}

// A takeover brings another account in within the same process, and the presents and call unlocks
// of the last one, which a restart keeps, would otherwise be shown to it.
void Login::Cache() const {
  // A reply that leaves the record out says nothing about the account.
  if (id != 0) Data::UserManager::OnLogin(id);
}

static void RefreshCardStories() {
  CardStoryData::UpdateCardIsGet();
  CardStoryNotice::Notice1stStory();
}

void CharaCard::Cache() const {
  Data::CardDataManager::SetCard(*this);
  RefreshCardStories();
}

void MemoryCard::Cache() const {
  Data::CardDataManager::SetMemory(*this);
  RefreshCardStories();
}

void Item::Cache() const {
  Data::ItemDataManager::Set(*this);
  CardStoryNotice::NoticeByItem();
}

void Character::Cache() const {
  Data::CharacterManager::Set(*this);
  CardStoryNotice::Notice1stStory();
}

void CardStory::Cache() const { CardStoryData::Init(*this); }

void Quest::Cache() {
  Data::QuestClearDataManager::Set(*this);
  SetAllQuestMaxNum();
}

// A reply without the record clears the save; a record that came is kept whole.
void PartSave::Cache() {
  if (!IsSent()) return Data::PartSaveDataManager::Set(nullptr);
  CalcLastPlayInfo();  // First: the store keeps a copy, which would otherwise lack them.
  Data::PartSaveDataManager::Set(*this);
}

void ReleaseEvent::Cache() const {
  Data::EventDataManager::Set(*this);
  for (const List& event : EachRow(list)) Data::BoxGachaDataManager::Set(event.id, event.box_gacha);
}

void Gacha::Cache() const {
  Data::GachaDataManager::Set(*this);
  TAVRO::Gacha::FreeGachaNoticeManager::Set(*this);
}

void Url::Cache() const {
  for (const List& row : EachRow(list)) {
    if (Holds(row.id, UrlId::Api)) ServerConfig::SetApiUrl(row.url);
    if (Holds(row.id, UrlId::Asset)) ServerConfig::SetAssetUrl(row.url);
    if (Holds(row.id, UrlId::CdnApi)) ServerConfig::SetCdnApiUrl(row.url);
  }
}

void Cdn::Cache() const {
  if (cdn_version.empty()) return;
  ServerConfig::SetVersion(cdn_version);
  GeneralImageManager::SetVersion(cdn_version);
}

}  // namespace TAVRO::Network::Response
