// Card stories: each card's short stories, the first opened by the cards and bonds it needs, the
// others by story keys in order, and the cards the player likes.
#include "devserver/api/operation.h"
#include "devserver/player/card_stories.h"
#include "devserver/player/cards.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "net/records/server_date.h"

namespace devserver {
namespace {

using StoryCardRow = Response::MasterCardStory::List;
using StoryCardStoryRow = StoryCardRow::Story;
using StoryRow = Response::CardStory::List::Story;

constexpr int kStoryKeyItemId = 11;
constexpr int kStoryCharacterCard = 1;
constexpr int kStoryMemoryCard = 2;

// An empty date means released from the start; a story also counts as released at the very moment
// of its date.
bool IsReleased(Call& call, const StoryCardStoryRow& story) {
  return story.release_datetime.empty() ||
         Response::ParseServerDate(story.release_datetime) <= call.now;
}

// A memory card skips the character table. Any other type tries that table first and falls back to
// the memory cards, and 0 means that neither lists the card.
int CharacterOf(Call& call, const StoryCardRow& card) {
  const auto chara = card.card_type == kStoryMemoryCard
                         ? nullptr
                         : call.master().master_chara_card.list.Find(
                               [&](const auto& row) { return row->card_id == card.card_id; });
  if (chara) return chara->chara_id;
  const auto memory = call.master().master_memory_card.list.Find(
      [&](const auto& row) { return row->card_id == card.card_id; });
  return memory ? memory->chara_id : 0;
}

// The scenario id sent is the story's own id, which is why opening can look a story up by the
// scenario id it receives.
Shared<StoryRow> RowOf(Call& call, const StoryCardStoryRow& story) {
  auto& state = call.Get<CardStories>();
  const Cards& cards = call.Get<Cards>();
  const bool opened = state.IsOpened(story.id);
  auto row = MakeShared<StoryRow>({.id = story.id,
                                   .scenario_id = story.id,
                                   .no = story.no,
                                   .is_get = opened ? 1 : 0,
                                   // A story plays as soon as it opens, so it is read by then.
                                   .is_read = opened ? 1 : 0,
                                   .update = story.release_datetime});
  // Each needed card carries a 1 or 0 for whether the player owns it, the same test that opening
  // the first story applies.
  for (const auto& need : story.need_card)
    row->need_card.Add(MakeShared<StoryRow::NeedCard>(
        {need->id, static_cast<bool>(cards.Find(need->id)) ? 1 : 0}));
  return row;
}

// Every card with a released story, and a tab for each character who has one, then one for the
// memory cards.
void FillCardStory(Call& call, Response::CardStory& record) {
  auto& state = call.Get<CardStories>();
  std::vector<int> characters;
  bool anyMemory = false;
  for (const auto& card : call.master().master_card_story.list) {
    // The sort number is one more than the rows already added. A card skipped below never joins
    // the list, so numbers stay without gaps: if the third card is skipped, the fourth gets 3.
    auto row = MakeShared<Response::CardStory::List>({.card_id = card->card_id,
                                                      .card_type = card->card_type,
                                                      .character_id = CharacterOf(call, *card),
                                                      .sort_no = record.list.size() + 1,
                                                      .is_like = state.IsLiked(card->card_id),
                                                      .good_count = state.Likes(card->card_id)});
    for (const auto& story : card->story)
      if (IsReleased(call, *story)) row->story.Add(RowOf(call, *story));
    // Leaving before the tabs are noted keeps a character whose stories are all unreleased from
    // getting an empty tab.
    if (row->story.empty()) continue;
    if (card->card_type == kStoryMemoryCard)
      anyMemory = true;
    else if (std::ranges::find(characters, row->character_id) == characters.end())
      characters.push_back(row->character_id);
    record.list.Add(row);
  }
  // Tabs follow ascending character ids, not the order of the cards in the table.
  std::ranges::sort(characters);
  for (const int character : characters)
    record.tab.Add(MakeShared<Response::CardStory::Tab>(
        {character, kStoryCharacterCard, record.tab.size() + 1}));
  // Added last, and with character 0, since this one tab gathers the memory cards of all
  // characters.
  if (anyMemory)
    record.tab.Add(
        MakeShared<Response::CardStory::Tab>({0, kStoryMemoryCard, record.tab.size() + 1}));
}
REGISTER(RecordSource, Supply<FillCardStory>())

struct Found {
  // Points into the master table and owns nothing; null means that no story matched, and the index
  // then has no meaning.
  const StoryCardRow* card = nullptr;
  int index = 0;
};

// The index is the story's position within its card, which decides whether it is a first story and
// which one precedes it.
Found StoryOf(Call& call, int scenarioId) {
  for (const auto& card : call.master().master_card_story.list)
    for (int i = 0; i < card->story.size(); ++i)
      if (card->story[i]->id == scenarioId) return {card.get(), i};
  return {};
}

// All needed cards must be owned and every listed character's bond must reach its level; a story
// with neither list opens freely.
void RequireFirstStoryConditions(Call& call, const StoryCardStoryRow& story) {
  const Cards& cards = call.Get<Cards>();
  for (const auto& need : story.need_card)
    Require(static_cast<bool>(cards.Find(need->id)), "a needed card the player does not have");
  for (const auto& character : story.character)
    Require(BondLevelOf(call, character->id) >= character->need_ll, "too low a bond");
}

// The first story opens by its conditions; each later one costs keys, and only after the one
// before it.
void OpenStory(CallOf<Api::ScenarioOpen>& call) {
  const Found found = StoryOf(call, call.body.scenario_id);
  Require(found.card != nullptr, "no such card story");
  const StoryCardStoryRow& story = *found.card->story[found.index];
  Require(IsReleased(call, story), "a story not yet released");
  auto& state = call.Get<CardStories>();
  // Refusing a story already open keeps keys from being spent on it twice and its id from being
  // stored twice.
  Require(!state.IsOpened(story.id), "a story already open");
  if (found.index == 0) {
    RequireFirstStoryConditions(call, story);
  } else {
    // Checking only the direct predecessor is enough for the whole order: the story at index 2
    // needs index 1, which itself could open only after index 0. The check comes before the keys
    // are spent.
    Require(state.IsOpened(found.card->story[found.index - 1]->id), "the story before is closed");
    Spend(call, kStoryKeyItemId, story.cost_item_count);
  }
  // Recorded last, once every condition has held and the keys are paid.
  state.opened.push_back(story.id);
}
REGISTER(Operation, Serve<OpenStory>())

void RequireStoryCard(Call& call, int cardId) {
  Require(call.master().master_card_story.list.Any(
              [&](const auto& card) { return card->card_id == cardId; }),
          "no stories for that card");
}

// Liking a card again changes nothing and is no error, so a repeated request cannot raise the
// count twice.
void LikeCard(CallOf<Api::CardOnStoryFavorite>& call) {
  RequireStoryCard(call, call.body.card_id);
  auto& state = call.Get<CardStories>();
  if (state.IsLiked(call.body.card_id)) return;
  state.liked.push_back(call.body.card_id);
  ++state.Likes(call.body.card_id);
}
REGISTER(Operation, Serve<LikeCard>())

void UnlikeCard(CallOf<Api::CardOffStoryFavorite>& call) {
  RequireStoryCard(call, call.body.card_id);
  auto& state = call.Get<CardStories>();
  if (!state.IsLiked(call.body.card_id)) return;
  std::erase(state.liked, call.body.card_id);
  // The count goes down only for a card that was liked, and stops at 0.
  state.Likes(call.body.card_id) = std::max(0, state.Likes(call.body.card_id) - 1);
}
REGISTER(Operation, Serve<UnlikeCard>())

}  // namespace
}  // namespace devserver
