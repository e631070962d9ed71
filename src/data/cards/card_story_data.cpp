/*
 * Keeps the card stories of the last reply, joined with master rows and the player's owned cards,
 * for the story screens and the badge. Init() makes one CardData for each usable reply row, then
 * builds the tabs out of those same shared objects, so a change to a card shows in every list.
 * UpdateCardIsGet() later marks newly owned cards in the reply rows, which IsOpenable1() reads.
 * RequestCharacterGetCardStory() decides whether a new reply is needed, using a release time that
 * lives in the same cache but outlasts Init().
 */
#include "data/cards/card_story_data.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/scene/restart.h"
#include "core/time/game_timer.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/card_story_notice.h"
#include "data/characters/character_manager.h"
#include "net/api/character.h"
#include "net/records/row_search.h"
#include "net/response_cache.h"

namespace TAVRO::SceneCardStory::Data {
namespace {

using Network::ResponseCache;
using Network::Response::CardStory;
namespace Api = Network::Api;

constexpr int kCharacterCard = 1;
constexpr int kMemoryCard = 2;

struct StoryCache {
  std::vector<Shared<CardData>> allCards;
  std::vector<TabData> tabs;
  TabData tabRecommend;
  /// The latest release time that a request has covered.
  DateTime releaseTime = DateTime::MinValue();
};

StoryCache& Cache() { return Global<StoryCache>(); }

bool OwnsCard(int cardId) {
  // The full name is needed here: within this namespace a plain Data means SceneCardStory::Data.
  return TAVRO::Data::CardDataManager::GetCharaCardByCardID(cardId) ||
         TAVRO::Data::CardDataManager::GetMemoryCardByCardID(cardId);
}

// Gives null when the card has no master story row. An owned card supplies its own master row, and
// for any other card the tables are searched by id. A card type other than the two above yields an
// entry with stories but no card rows.
Shared<CardData> MakeCard(const Shared<CardStory::List>& row) {
  const auto& tables = ResponseCache::Tables();
  const auto master = tables.GetCardStory(row->card_id);
  if (!master) return nullptr;
  auto card = MakeShared<CardData>();
  card->responseCard = row;
  card->masterCardStory = master;
  using TAVRO::Data::CardDataManager;
  if (row->card_type == kCharacterCard) {
    card->charaCardData = CardDataManager::GetCharaCardByCardID(row->card_id);
    card->masterCharaCard = card->charaCardData ? card->charaCardData->master_charaCard()
                                                : tables.GetCharaCard(row->card_id);
  } else if (row->card_type == kMemoryCard) {
    card->memoryCardData = CardDataManager::GetMemoryCardByCardID(row->card_id);
    card->masterMemoryCard = card->memoryCardData ? card->memoryCardData->master_memoryCard()
                                                  : tables.GetMemoryCard(row->card_id);
  }
  return card;
}

/// A release that has passed since the last request; it moves the covered time on.
bool IsStoryReleasedSinceLastAsk(const DateTime& now) {
  bool released = false;
  for (const auto& card : ResponseCache::Tables().master_card_story.list) {
    for (const auto& story : card->story) {
      if (!story || story->release_datetime.empty()) continue;
      const DateTime release = story->ReleaseDatetime();
      // With 10:00 covered and releases at 9:00, 11:00 and 13:00, a call at 12:00 moves the
      // covered time to 11:00 and returns true. The next call returns false until 13:00 has
      // passed. The loop does not stop at the first hit, so the covered time ends at the latest
      // release that has passed.
      if (now > release && release > Cache().releaseTime) {
        Cache().releaseTime = release;
        released = true;
      }
    }
  }
  return released;
}

}  // namespace

RESET_ON_RESTART(CardStoryData, [] { CardStoryData::Reset(); })

bool CardData::IsOpenable1() const {
  if (!responseCard || responseCard->story.IsNull() || responseCard->story.empty()) return false;
  const auto& first = responseCard->story[0];
  if (!first || first->is_get != 0) return false;
  // An empty list of needed cards passes, while a null entry fails.
  if (!std::ranges::all_of(first->need_card, [](const auto& need) { return need && need->is_get; }))
    return false;
  if (!masterCardStory || masterCardStory->story.IsNull() || masterCardStory->story.empty() ||
      !masterCardStory->story[0]) {
    return false;
  }
  // A character without a bond record fails, as does one below need_ll; a level equal to it is
  // enough.
  return std::ranges::all_of(masterCardStory->story[0]->character, [](const auto& need) {
    const auto bond = need ? TAVRO::Data::CharacterManager::GetById(need->id) : nullptr;
    return bond && bond->Ll() >= need->need_ll;
  });
}

int CardData::GetNo() const {
  if (charaCardData) return charaCardData->row().get_no;
  return memoryCardData ? memoryCardData->row().get_no : 0;
}

std::string CardData::CardName() const {
  if (masterCharaCard) return masterCharaCard->card_name;
  return masterMemoryCard ? masterMemoryCard->card_name : "";
}

std::string CardData::CardCode() const {
  if (masterCharaCard) return masterCharaCard->card_code;
  return masterMemoryCard ? masterMemoryCard->card_code : "";
}

bool CardData::IsMovieStill() const {
  if (masterCharaCard) return masterCharaCard->is_movie_still != 0;
  return masterMemoryCard && masterMemoryCard->is_movie_still != 0;
}

std::string CardData::PictureNameOf(std::string_view cardCode) {
  return fmt::format("CardStory_{}", cardCode);
}

// The card is taken by value so that the coroutine holds it across the wait; the references below
// point into it.
Step CardData::SetTexture(Shared<const CardData> card, Ref<RawImage> image,
                          OptionalRef<GameObject> defaultIcon) {
  // The old picture goes first, so a reused image does not show another card's story while
  // loading. Every early return after this point leaves the default icon showing.
  image->texture = nullptr;
  if (defaultIcon) defaultIcon->SetActive(true);
  const auto& masterCardStory = card->masterCardStory;
  if (!masterCardStory || masterCardStory->story.IsNull() || masterCardStory->story.empty() ||
      !masterCardStory->story[0] || masterCardStory->story[0]->need_card.empty() ||
      !ResponseCache::MetaGetData()) {
    co_return;
  }
  const auto& need = masterCardStory->story[0]->need_card[0];
  if (!need) co_return;
  const auto& tables = ResponseCache::Tables();
  // The needed card's id does not say its kind, so the character table is tried first and the
  // memory table only if that finds nothing.
  const auto chara = tables.GetCharaCard(need->id);
  const auto memory = chara ? nullptr : tables.GetMemoryCard(need->id);
  const std::string code = chara ? chara->card_code : memory ? memory->card_code : "";
  if (code.empty()) co_return;
  const std::string asset = PictureNameOf(code);
  const Ref<AssetBundles::Operation> load = AssetBundles::Manager::LoadAsset<Texture>(
      AssetBundle::Utility::GetCardStoryAssetBundleName(asset), asset);
  co_await load;
  const Ref<Texture> texture = load->GetAsset<Texture>();
  // The image is tested again because it may have gone away during the load.
  if (load->Error() != AssetBundles::AssetBundleError::None || !texture || !image) co_return;
  image->texture = texture;
  if (defaultIcon) defaultIcon->SetActive(false);
}

void CardStoryData::Init(const CardStory& record) {
  // The fields are cleared one by one to keep releaseTime. Resetting it too would make every past
  // release count as new, and the next request would go to the server again.
  auto& cache = Cache();
  cache.allCards.clear();
  cache.tabs.clear();
  cache.tabRecommend = {};
  // The record itself: those that read its rows later find them in this order.
  Network::Response::SortRows(record.list, &CardStory::List::sort_no);
  // Without master data the store stays empty, since no row could be matched to its stories.
  if (!ResponseCache::MetaGetData()) return;
  for (const auto& row : record.list) {
    if (row) AddCard(row);
  }
  // Tabs come after the cards because AddCharaCard() looks each card up in allCards.
  for (const auto& tab : record.tab) {
    if (tab) AddCharaCard(tab, record.list);
  }
  // The stable sort leaves tabs with the same sort_no in the order of the reply.
  std::ranges::stable_sort(cache.tabs, {},
                           [](const TabData& tab) { return tab.responseTab->sort_no; });
  // This tab holds all the cards and has no reply row, so its responseTab is null.
  cache.tabRecommend.cards = cache.allCards;
  CardStoryNotice::SetCard(cache.allCards);
}

void CardStoryData::AddCard(const Shared<CardStory::List>& row) {
  if (auto card = MakeCard(row)) Cache().allCards.push_back(std::move(card));
}

void CardStoryData::AddCharaCard(const Shared<CardStory::Tab>& tab,
                                 const Array<Shared<CardStory::List>>& rows) {
  TabData data{tab, {}};
  for (const auto& row : rows) {
    if (!row || row->card_type != tab->card_type) continue;
    // Only character tabs compare the character; a memory tab takes every memory row.
    if (row->card_type == kCharacterCard && row->character_id != tab->character_id) continue;
    // Rows that AddCard() skipped for want of a master story row are not found here, so they stay
    // out of the tabs too.
    if (auto card = GetCardData(row->card_id)) data.cards.push_back(card);
  }
  Cache().tabs.push_back(std::move(data));
}

// Unlike Init(), this also puts releaseTime back to its minimum.
void CardStoryData::Reset() { Cache() = {}; }

void CardStoryData::UpdateCardIsGet() {
  for (const auto& card : Cache().allCards) {
    const auto& stories = card->responseCard->story;
    if (stories.IsNull() || stories.empty() || !stories[0]) continue;
    for (const auto& need : stories[0]->need_card) {
      // Flags only go from 0 to 1, and ownership is looked up only for cards still at 0. The mark
      // is written into the reply's own row, so IsOpenable1() sees it without a new request.
      if (need && need->is_get == 0 && OwnsCard(need->id)) need->is_get = 1;
    }
  }
}

const std::vector<Shared<CardData>>& CardStoryData::All() { return Cache().allCards; }
const std::vector<TabData>& CardStoryData::Tabs() { return Cache().tabs; }
const TabData& CardStoryData::TabRecommend() { return Cache().tabRecommend; }

// A linear search that returns the first match, or null for a card that is not in the store.
Shared<CardData> CardStoryData::GetCardData(int cardId) {
  for (const auto& card : Cache().allCards) {
    if (card->responseCard->card_id == cardId) return card;
  }
  return nullptr;
}

std::vector<Shared<CardData>> CardStoryData::GetFavorites() {
  std::vector<Shared<CardData>> liked;
  for (const auto& card : Cache().allCards) {
    if (card->responseCard->IsLike()) liked.push_back(card);
  }
  return liked;
}

bool CardStoryData::IsBadge() {
  return std::ranges::any_of(Cache().allCards,
                             [](const auto& card) { return card->IsOpenable1(); });
}

Step CardStoryData::RequestCharacterGetCardStory(Network::QueueType queueType) {
  const DateTime now = App::GameTimer::Now();
  // A reply counts as cached only when the master story list is there as well, since the release
  // check walks that list.
  const bool cached = ResponseCache::Get<Api::CharacterGetCardStory>() &&
                      ResponseCache::MetaGetData() &&
                      !ResponseCache::Tables().master_card_story.list.IsNull();
  if (cached) {
    // This check also moves the covered time on, so call it once for each decision: a second call
    // at the same moment would return false.
    if (!IsStoryReleasedSinceLastAsk(now)) co_return;
  } else {
    // A first request covers everything released up to now, so only later releases cause another
    // one.
    Cache().releaseTime = now;
  }
  co_await New<Api::CharacterGetCardStory>()->Send(queueType);
}

}  // namespace TAVRO::SceneCardStory::Data
