// What the home asks for on every entry: the lists beside the home data, and the sources of the
// app icons' badges. Their records come from the player's documents; where the sample world has
// nothing of a kind (no gacha, widget or mission tables yet) the lists are empty.
#include "devserver/api/operation.h"
#include "devserver/player/play_saves.h"
#include "net/api/character.h"
#include "net/api/event.h"
#include "net/api/flickreel.h"
#include "net/api/gacha.h"
#include "net/api/job.h"
#include "net/api/mission.h"
#include "net/api/present.h"
#include "net/api/quest.h"
#include "net/api/suggestion.h"
#include "net/api/week_quest.h"
#include "net/api/widget.h"

namespace devserver {
namespace {

/// Abandons the interrupted part that the home offered to resume.
void RetirePart(CallOf<Api::QuestRetirePart>& call) {
  auto& saves = call.Get<PlaySaves>();
  Require(saves.part.id == call.body.part_id, "no such part in progress");
  saves.ForgetPart();
}

/// Abandons the interrupted touch visit.
void RetireSuggestion(CallOf<Api::SuggestionRetire>& call) {
  auto& saves = call.Get<PlaySaves>();
  Require(saves.suggestion.id == call.body.suggestion_id, "no such visit in progress");
  saves.suggestion = PlaySaves::NoSuggestion();
}

/// Abandons the interrupted weekly quest.
void RetireWeekQuest(CallOf<Api::WeekQuestRetire>& call) {
  auto& saves = call.Get<PlaySaves>();
  Require(saves.weekQuest.week_quest_id == call.body.week_quest_id,
          "no such weekly quest in progress");
  saves.weekQuest.week_quest_id = 0;
}

}  // namespace

REGISTER(Operation, ServeRecords<Api::GachaGetList>())
REGISTER(Operation, ServeRecords<Api::WidgetGetList>())
REGISTER(Operation, ServeRecords<Api::EventGetRevivalList>())
REGISTER(Operation, ServeRecords<Api::InfoGetJobList>())
REGISTER(Operation, ServeRecords<Api::CharacterGetPhone>())
REGISTER(Operation, ServeRecords<Api::CharacterGetChat>())
REGISTER(Operation, ServeRecords<Api::InfoGetMissionTabList>())
REGISTER(Operation, ServeRecords<Api::InfoGetMissionList>())
REGISTER(Operation, ServeRecords<Api::CharacterGetCardStory>())
REGISTER(Operation, ServeRecords<Api::FlickreelGetList>())
REGISTER(Operation, Serve<RetirePart>())
REGISTER(Operation, Serve<RetireSuggestion>())
REGISTER(Operation, Serve<RetireWeekQuest>())

}  // namespace devserver
