/*
 * Binds a toggle to one year and passes that year to the select action when the toggle goes on.
 */
#include "wanderling/list/wanderling_filter_toggle_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"

namespace TAVRO::SceneWanderling {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingFilterToggleUI)

std::string WanderlingFilterToggleUI::YearText(int year) {
  return year == 0 ? Localize::LocalizeManager::Get("WANDERLING_FILTER_ALL") : std::to_string(year);
}

void WanderlingFilterToggleUI::Init(int year, Action<int> selectAct) {
  // Set before the listener is attached, so building an entry neither plays the sound nor calls
  // `selectAct`.
  SetToggleValue(toggle, year == 0);
  SetText(text, YearText(year));
  SetToggleListener(toggle, {this, [year, selectAct](bool isOn) {
                               // Going off is also reported here; only the entry going on selects.
                               if (!isOn) return;
                               SePlayer::PlaySE(SeId::Select);
                               selectAct(year);
                             }});
}

}  // namespace TAVRO::SceneWanderling
