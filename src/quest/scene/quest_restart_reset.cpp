// A restart of the game, as after an account takeover, forgets the part being played, the last
// quest start and the last map: they belong to the account that was playing. Kept, the record and
// the last map would open the next account's map on the last one's part and report that part's
// end for it; and the last start would make a part resumed after the restart pass for one started
// in this run, so that its battle would boot on the recommended team, not the one its save names.
#include "core/scene/restart.h"
#include "data/quests/scene_option.h"
#include "quest/api_manager.h"
#include "quest/ui/map_info.h"

namespace TAVRO::SceneQuest {
namespace {

void ResetQuestMapState() {
  Option() = SceneOption();
  ApiManager::ResetStartState();
  UI::MapInfo::Reset();
}

}  // namespace

RESET_ON_RESTART(QuestMap, &ResetQuestMapState)

}  // namespace TAVRO::SceneQuest
