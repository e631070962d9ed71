// The taps that play the weekly quest's spell game, shared by its journey and its stretch under
// faults.
#pragma once

#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "engine/driver/driver.h"
#include "weekly_quest/entry.h"
#include "weekly_quest/game/minigame_main.h"
#include "weekly_quest/game/spell_text.h"
#include "weekly_quest/quest_select/quest_select_ui.h"

namespace SpellTaps {

using TAVRO::SceneWeekQuest::SceneWeekQuest;
using TAVRO::SceneWeekQuest::Game::MinigameMain;

inline Ref<SceneWeekQuest> Scene() {
  const auto latest = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
  return latest ? Ref<SceneWeekQuest>(latest->gameObject()->GetComponent<SceneWeekQuest>())
                : nullptr;
}
inline Ref<MinigameMain> Game() {
  const auto scene = Scene();
  return scene ? scene->Minigame() : nullptr;
}
/// The weekly map with no game over it, taking taps.
inline bool OnTheWeeklyMap() {
  const auto scene = Scene();
  return scene && scene->Map() && scene->Map()->CurrentWeek() && !scene->Minigame() &&
         scene->Map()->gameObject()->activeInHierarchy() && EventSystemInstance::Enabled();
}
/// The order dialog of a map's pin started, until its game takes taps.
inline bool GameStarted() {
  return Game() && Game()->HasData() && Game()->Data().IsStarted && EventSystemInstance::Enabled();
}

inline void TapSpell(engine::Driver& driver, int spell) {
  const auto circle = Game()->ShownCircleOf(spell);
  ASSERT_TRUE(circle) << "no circle shows spell " << spell;
  driver.TapAt(driver.Locate(circle->gameObject()->name));
  driver.Frames(2);
}
/// The running order's spells tapped in turn, until the next order or the end.
inline void TraceOrder(engine::Driver& driver) {
  const auto order = Game()->Data().SpellOrders;
  const int done = Game()->Data().CurrentChallengeCount;
  for (const int spell : order) TapSpell(driver, spell);
  driver.WaitUntil([done] { return !Game() || Game()->Data().CurrentChallengeCount > done; },
                   "the order to complete");
  driver.Frames(2);
}
/// Wrong spells, each miss waited out, until the lives are gone.
inline void LoseEveryLife(engine::Driver& driver) {
  while (Game() && Game()->Data().CurrentLife > 0) {
    const auto& data = Game()->Data();
    const int lives = data.CurrentLife;
    const auto wrong = std::ranges::find_if(data.CircleSpells, [&](int spell) {
      return spell != data.SpellOrders[data.CurrentSpellOrder];
    });
    ASSERT_NE(wrong, data.CircleSpells.end());
    TapSpell(driver, *wrong);
    driver.WaitUntil([lives] { return !Game() || Game()->Data().CurrentLife < lives; }, "a miss");
    driver.Seconds(1);
  }
}

}  // namespace SpellTaps
