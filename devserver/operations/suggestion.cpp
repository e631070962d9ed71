// Touch visits: a visit opens a suggestion, reports each action, and on its third action gets the
// closing line, the bond points and a present.
#include "net/api/suggestion.h"

#include <algorithm>
#include <cstdlib>

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/profile.h"
#include "devserver/player/teams.h"
#include "devserver/player/touch_visits.h"
#include "devserver/player/tutorials.h"
#include "devserver/player/wallet.h"

namespace devserver {
namespace {

using Response::SuggestionResult;

constexpr int kVisitInProgress = 1;
constexpr int kVisitActionsPerVisit = 3;
constexpr int kVisitNewPlayerTreatId = 20;
constexpr int kVisitClosingPresentItemId = 20;
constexpr int kVisitClosingPresentCount = 3;
constexpr int kVisitVeryGoodFrom = 40;
constexpr int kVisitCharaCard = 1;
constexpr int kVisitGrantedNew = 1;
constexpr int kVisitLastInput = 4;
constexpr int kVisitAllowedPoints[] = {40, 20, 10, 0, -10, -20};
constexpr std::string_view kVisitReturnLine = "thanks";
constexpr int kVisitTutorialLastStep = 14;  // The Prologue's step of its one visit.
// The situation of a suggestion met after a lost battle, whose greeting does not praise the dance.
constexpr int kVisitAfterALoss = 2;

/// A character whose visit tables the content holds (sample/touch/server/visit_characters.tsv):
/// only they can be met, as a visit of anyone else has nothing to say.
struct VisitCharacter {
  int character_id = 0;
  FIELDS(VisitCharacter, character_id)
};

/// What a character gives back for an item, where his visit tables answer that item with a
/// present (sample/touch/server/visit_presents.tsv, beside the event-item and special-item rows
/// of csv/touch that name one).
struct VisitPresent {
  int character_id = 0;
  int item_id = 0;
  int present_item_id = 0;
  int present_count = 0;
  std::string word_code;
  FIELDS(VisitPresent, character_id, item_id, present_item_id, present_count, word_code)
};

bool CanBeMet(Call& call, int characterId) {
  return std::ranges::any_of(
      call.Table<VisitCharacter>("visit_characters"),
      [&](const VisitCharacter& row) { return row.character_id == characterId; });
}

/// The character of the first card of the team that danced the part's battle; 0 when unknown.
int LeaderCharacter(Call& call, const PlaySaves& saves) {
  const auto team = call.Get<Teams>().list.Find(
      [&](auto& row) { return row && row->no == saves.battle.team_no; });
  if (!team || team->chara_id_list.empty() || !team->chara_id_list[0]) return 0;
  const int cardId = team->chara_id_list[0]->id;
  const auto card =
      call.master().master_chara_card.list.Find([&](auto& row) { return row->card_id == cardId; });
  return card ? card->chara_id : 0;
}

/// The first suggestion of that scene for the leader, else for anyone who can be met; 0 for none.
/// Where the scene has suggestions made for a lost battle, a loss picks among those and a win
/// among the others.
int SuggestionFor(Call& call, SuggestionSceneType scene, int leader, bool won) {
  const auto& rows = call.master().master_suggestion.list;
  const auto offered = [&](const auto& row) {
    return row->scene_type == ToInt(scene) && CanBeMet(call, row->character_id);
  };
  const auto forTheOutcome = [&](const auto& row) {
    return offered(row) && (row->situation_type == kVisitAfterALoss) != won;
  };
  const bool byOutcome = rows.Any(forTheOutcome);
  int fallback = 0;
  for (const auto& row : rows) {
    if (!(byOutcome ? forTheOutcome(row) : offered(row))) continue;
    if (row->character_id == leader) return row->suggestion_id;
    if (fallback == 0) fallback = row->suggestion_id;
  }
  return fallback;
}

/// The master row of the suggestion; refuses an unknown one.
const Response::MasterSuggestion::List& SuggestionOf(Call& call, int suggestionId) {
  const auto row = call.master().master_suggestion.list.Find(
      [&](auto& suggestion) { return suggestion->suggestion_id == suggestionId; });
  Require(static_cast<bool>(row), "no such suggestion");
  return *row;
}

std::string ClosingLine(int points) {
  if (points >= kVisitVeryGoodFrom) return "end_good";
  if (points >= 0) return "end_normal";
  return "end_bad";
}

/// The closing present turns through an item, a card fragment and a card of the character.
void ChooseClosingPresent(Call& call, int characterId, SuggestionResult::LastPresent& present) {
  present.word_code = std::string(kVisitReturnLine);
  const int kind = call.Get<TouchVisits>().finished % 3;
  if (kind == 1) {
    const auto fragment = call.master().master_item.list.Find(
        [](auto& item) { return item->item_type == ToInt(ItemType::CardFragment); });
    if (fragment) {
      Grant(call, fragment->item_id, 1);
      present.rewaid_item_id = fragment->item_id;
      present.reward_count = 1;
      return;
    }
  }
  if (kind == 2) {
    for (const auto& card : call.master().master_chara_card.list) {
      if (card->chara_id != characterId || !GrantCard(call, card->card_id)) continue;
      present.card_result = MakeShared<Response::CardResult>();
      present.card_result->card_id = card->card_id;
      present.card_result->card_type = kVisitCharaCard;
      present.card_result->card_lv = 1;
      present.card_result->result_type = kVisitGrantedNew;
      return;
    }
  }
  Grant(call, kVisitClosingPresentItemId, kVisitClosingPresentCount);
  present.rewaid_item_id = kVisitClosingPresentItemId;
  present.reward_count = kVisitClosingPresentCount;
}

/// Spends the touch item given; refuses what is no touch item or is not held.
void UseTouchItem(Call& call, int itemId) {
  const bool known = call.master().master_reaction_item.list.Any(
      [&](auto& item) { return item->item_id == itemId; });
  Require(known, "not a touch item");
  Spend(call, itemId, 1);
}

/// The present the character gives back for the item, granted; nothing for most items.
void GiveBackFor(Call& call, int characterId, int itemId, SuggestionResult::RewardItem& reward) {
  for (const VisitPresent& row : call.Table<VisitPresent>("visit_presents")) {
    if (row.character_id != characterId || row.item_id != itemId) continue;
    Grant(call, row.present_item_id, row.present_count);
    reward.reward_item_id = row.present_item_id;
    reward.reward_count = row.present_count;
    reward.word_code = row.word_code;
    return;
  }
}

void StartSuggestion(CallOf<Api::SuggestionStart>& call) {
  auto& saves = call.Get<PlaySaves>();
  const int id = call.body.suggestion_id;
  SuggestionOf(call, id);
  const bool resumed =
      saves.suggestion.id == id && saves.suggestion.suggestion_status == kVisitInProgress;
  if (resumed) return;
  Require(saves.startSuggestionId == id, "this visit was not offered");
  saves.suggestion = {};
  saves.suggestion.id = id;
  saves.suggestion.suggestion_status = kVisitInProgress;
  saves.startSuggestionId = 0;
}

void TouchSuggestion(CallOf<Api::SuggestionTouch>& call) {
  auto& saves = call.Get<PlaySaves>();
  auto& save = saves.suggestion;
  Require(save.id == call.body.suggestion_id && save.suggestion_status == kVisitInProgress,
          "no such visit in progress");
  Require(call.body.input_type >= 0 && call.body.input_type <= kVisitLastInput, "no such input");
  Require(std::ranges::find(kVisitAllowedPoints, call.body.ll) != std::end(kVisitAllowedPoints),
          "no reaction is worth that");
  const auto& suggestion = SuggestionOf(call, save.id);
  auto result = MakeShared<SuggestionResult>();
  if (call.body.input_type == ToInt(SuggestionInputType::UseItem)) {
    UseTouchItem(call, call.body.item_id);
    GiveBackFor(call, suggestion.character_id, call.body.item_id, *result->reward_item);
  }
  ++save.reaction_count;
  save.lp += call.body.ll;
  save.motion = call.body.motion;
  if (save.reaction_count >= kVisitActionsPerVisit) {
    result->finish_result->word_code = ClosingLine(save.lp);
    call.Get<Bonds>().Points(suggestion.character_id) += std::max(save.lp, 0);
    ChooseClosingPresent(call, suggestion.character_id, *result->last_present);
    ++call.Get<TouchVisits>().finished;
    save = PlaySaves::NoSuggestion();
  }
  call.reply.suggestion_result = result;
  call.KeepAsIs(call.reply.suggestion_result);
}

/// A new player holds one treat, so that the first visit's item lesson has something to give.
void SeedTouchTreat(Call& call) {
  if (!call.sample.isVeteran) Grant(call, kVisitNewPlayerTreatId, 1);
}

}  // namespace

void OfferVisitAfterBattle(Call& call, bool won, bool meetingDrawn) {
  auto& saves = call.Get<PlaySaves>();
  if (saves.startSuggestionId != 0 || saves.suggestion.suggestion_status == kVisitInProgress)
    return;
  // The first tutorial's battle always ends in its lesson visit, won or lost: the first run goes
  // on only through it.
  const bool lesson =
      call.Get<Tutorials>().StepOf(TutorialType::Prologue) <= kVisitTutorialLastStep;
  if (!won && !lesson) return;
  const SuggestionSceneType scene = lesson         ? SuggestionSceneType::Tutorial
                                    : meetingDrawn ? SuggestionSceneType::Battle
                                                   : SuggestionSceneType::Home;
  saves.startSuggestionId = SuggestionFor(call, scene, LeaderCharacter(call, saves), won);
}

void OfferDeveloperVisit(Call& call, PlaySaves& saves) {
  const char* offered = std::getenv("TAVRO_OFFER_VISIT");
  if (!offered || saves.startSuggestionId != 0 ||
      saves.suggestion.suggestion_status == kVisitInProgress)
    return;
  const int id = std::atoi(offered);
  const bool known = call.master().master_suggestion.list.Any(
      [&](auto& suggestion) { return suggestion->suggestion_id == id; });
  if (known) saves.startSuggestionId = id;
}

REGISTER(Operation, Serve<StartSuggestion>())
REGISTER(Operation, Serve<TouchSuggestion>())
REGISTER(Seed, SeedTouchTreat)

}  // namespace devserver
