// What the player was in the middle of, so that the client can offer to go on with it.
#pragma once

#include "devserver/api/call.h"
#include "net/records/battle.h"
#include "net/records/part_save.h"
#include "net/records/suggestion.h"
#include "net/records/week_quest.h"

namespace devserver {

struct PlaySaves {
  static constexpr std::string_view kDocument = "play_saves";
  using PartSave = Response::PartSave;

  /// The client reads a status of 0 as a step begun, so a blank record would resume a part that
  /// was never started.
  static PartSave NoPart() {
    PartSave none;
    none.battle_status = ToInt(PartSave::BattleStatus::NONE);
    none.suggestion_status = ToInt(PartSave::ScenarioAndTouchStatus::NONE);
    return none;
  }
  static Response::SuggestionSave NoSuggestion() {
    Response::SuggestionSave none;
    none.suggestion_status = ToInt(PartSave::ScenarioAndTouchStatus::NONE);
    return none;
  }

  PartSave part = NoPart();
  /// The team and items of the part's battle, which a resumed battle starts with again.
  Response::BattleSave battle;
  /// The cards that battle is danced with, by master card id, as its start named them: the
  /// recommended team has no stored row to read them from later.
  std::vector<int> battleCards;
  Response::SuggestionSave suggestion = NoSuggestion();
  /// A `week_quest_id` of 0 means no weekly quest in progress.
  Response::WeekQuestSave weekQuest;
  /// The touch visit offered to the player and not yet begun; 0 for none.
  int startSuggestionId = 0;
  FIELDS(PlaySaves, part, battle, battleCards, suggestion, weekQuest, startSuggestionId)

  /// Marks the story of the part under way, when it is one of the part's, as begun or ended.
  void MarkPartStory(int scenarioId, PartSave::ScenarioAndTouchStatus status);
  /// Whether that part is under way with its battle not yet begun.
  bool IsBattleAhead(int partId) const;
  /// Whether that part's battle has begun, its AP taken, and not yet ended.
  bool IsBattleUnderWay(int partId) const;
  /// The battle of the part under way begins with that team, those items and those cards.
  void BeginBattle(const Response::BattleSave& started, std::vector<int> cards);
  /// Its battle ended: won, it waits for its closing story; lost, it is over. The opening story
  /// is behind it either way. Nothing for a part that is not under way.
  void EndBattle(int partId, bool won);
  /// Forgets the part under way with its battle: it ended, was given up or gives way to another.
  void ForgetPart();
};

}  // namespace devserver
