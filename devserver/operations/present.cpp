// The post box's presents. A new account is sent those of sample/side_apps/server/presents.tsv;
// each can be received once, before its limit, and gives its card, items or collection entry.
#include "net/api/present.h"

#include <limits>

#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/wallet.h"

namespace devserver {
namespace {

using PresentRow = Response::Present::List;
using ResultRow = Response::PresentResult::List;

/// An empty limit in the table leaves the field at this.
constexpr int kNoLimit = std::numeric_limits<int>::min();

/// A row of sample/side_apps/server/presents.tsv.
struct PresentDefinition {
  int present_id = 0;
  int sent_hours = 0;
  int limit_hours = kNoLimit;
  int card_id = 0;
  int card_type = 0;
  int item_id = 0;
  int count = 0;
  int collection_id = 0;
  std::string message;
  FIELDS(PresentDefinition, present_id, sent_hours, limit_hours, card_id, card_type, item_id, count,
         collection_id, message)
};

/// The presents the player was sent, with their times fixed when they were sent.
struct Presents {
  static constexpr std::string_view kDocument = "presents";
  struct Sent {
    int id = 0;
    std::string sent_time;
    std::string limit_time;  ///< Empty for no limit.
    int is_get = 0;
    FIELDS(Sent, id, sent_time, limit_time, is_get)
  };
  Array<Shared<Sent>> sent;
  FIELDS(Presents, sent)
};

const PresentDefinition* DefinitionOf(Call& call, int id) {
  const auto& rows = call.Table<PresentDefinition>("presents");
  const auto found = std::ranges::find(rows, id, &PresentDefinition::present_id);
  return found == rows.end() ? nullptr : &*found;
}

bool IsExpired(const Presents::Sent& sent, DateTime now) {
  return !sent.limit_time.empty() && ReadTime(sent.limit_time) <= now;
}

Shared<PresentRow> RowOf(const PresentDefinition& definition, const Presents::Sent& sent) {
  auto row = MakeShared<PresentRow>({.id = sent.id,
                                     .message = definition.message,
                                     .sent_time = sent.sent_time,
                                     .limit_time = sent.limit_time,
                                     .card_id = definition.card_id,
                                     .card_type = definition.card_type,
                                     .card_lv = definition.card_id ? 1 : 0,
                                     .is_get = sent.is_get});
  if (definition.item_id != 0) {
    row->reward_item.Add(MakeShared<PresentRow::RewardItem>(
        {.item_id = definition.item_id, .count = definition.count}));
  }
  if (definition.collection_id != 0) {
    row->reward_collection.Add(
        MakeShared<PresentRow::RewardCollection>({.collection_id = definition.collection_id}));
  }
  return row;
}

void FillPresents(Call& call, Response::Present& record) {
  for (const auto& sent : call.Get<Presents>().sent) {
    if (sent->is_get != 0) continue;
    if (const auto* definition = DefinitionOf(call, sent->id)) {
      record.list.Add(RowOf(*definition, *sent));
    }
  }
}
REGISTER(RecordSource, Supply<FillPresents>())

void SeedPresents(Call& call) {
  auto& presents = call.Get<Presents>();
  for (const auto& definition : call.Table<PresentDefinition>("presents")) {
    auto sent = MakeShared<Presents::Sent>(
        {.id = definition.present_id,
         .sent_time = call.now.AddHours(-definition.sent_hours).ToString()});
    if (definition.limit_hours != kNoLimit)
      sent->limit_time = call.now.AddHours(definition.limit_hours).ToString();
    presents.sent.Add(sent);
  }
}
REGISTER(Seed, SeedPresents)

Shared<ResultRow> Receive(Call& call, const PresentDefinition& definition) {
  auto result = MakeShared<ResultRow>({.id = definition.present_id});
  // A copy of a card held raises its skill, as a drawn one does: told as a rise, it must be one.
  if (definition.card_id != 0) result->card_result = GiveGachaCard(call, definition.card_id);
  if (definition.item_id != 0) {
    Grant(call, definition.item_id, definition.count);
    result->reward_item.Add(MakeShared<ResultRow::RewardItem>(
        {.item_id = definition.item_id, .count = definition.count}));
  }
  if (definition.collection_id != 0) {
    GrantCollection(call, definition.collection_id);
    result->reward_collection.Add(
        MakeShared<ResultRow::RewardCollection>({.collection_id = definition.collection_id}));
  }
  return result;
}

/// Refuses the whole receipt when any present named is unknown, taken or past its limit.
void GetPresent(CallOf<Api::InfoGetPresent>& call) {
  Require(!call.body.present.empty(), "no present named");
  auto& presents = call.Get<Presents>();
  for (const auto& named : call.body.present) {
    const auto sent = presents.sent.Find([&](auto& row) { return row->id == named.present_id; });
    Require(sent != nullptr, "no such present");
    Require(sent->is_get == 0, "the present was received");
    Require(!IsExpired(*sent, call.now), "the present has expired");
    const auto* definition = DefinitionOf(call, sent->id);
    Require(definition != nullptr, "no such present");
    sent->is_get = 1;
    call.reply.present_result->list.Add(Receive(call, *definition));
  }
  call.KeepAsIs(call.reply.present_result);
}
REGISTER(Operation, Serve<GetPresent>())

}  // namespace
}  // namespace devserver
