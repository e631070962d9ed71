// What the wardrobe's footlights cost each frame: the playing music's spectrum of 4096 bins read
// and 26 bars eased towards their bands. Under 0.5 ms.
#include "vestaire/ui/bg/spectrum_back_ground.h"

#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/host/headless_host.h"
#include "vestaire/scene_vestaire.h"
#include "vestaire/ui/dressup_menu_manager.h"

namespace {

using TAVRO::SceneVestaire::UI::BG::SpectrumBackGround;

/// The sample's stage picture, whose footlights follow the music.
constexpr int kFootlightsPicture = 50006;

// Walks the game's own screens from title to home to wardrobe, then taps the picture in. Each wait
// polls for the state that the next step relies on, so the order matters.
Ref<SpectrumBackGround> OpenFootlights(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Vestaire,
                                                    TAVRO::Tutorial::TutorialStep::EndIntroTutorial,
                                                    false);
  TAVRO::SceneVestaire::SceneVestaire::PlayScene(nullptr, 0);
  game.WaitUntil(
      [] {
        // The menu is polled from before it exists, so null counts as not ready, as does a menu
        // still without icons.
        const auto menu = TAVRO::SceneVestaire::UI::DressupMenu::DressupMenuManager::Instance();
        return menu && !menu->MenuIcons().empty();
      },
      "the wardrobe");
  game.Frames(30);
  game.driver.Tap("TabImage");
  game.Frames(20);
  // The item's name carries the picture's id, here Item50006/Icon_Button.
  game.driver.Tap(fmt::format("Item{}/Icon_Button", kFootlightsPicture));
  game.WaitUntil([] { return static_cast<bool>(GameObject::Find("Footlights")); },
                 "the footlights");
  game.Frames(60);
  return GameObject::Find("Footlights")->GetComponent<SpectrumBackGround>();
}

// Only the call to UpdateBars is timed. The whole frame that follows each call runs outside the
// measured time.
void FootlightsFrame(benchmark::State& state) {
  GameSession game;
  const Ref<SpectrumBackGround> lights = OpenFootlights(game);
  // The step is a constant frame length, not the time elapsed, so each sample eases the bars over
  // the same interval.
  FrameSamples().Measure(
      state, [&] { lights->UpdateBars(static_cast<float>(HeadlessHost::kFrameSeconds)); },
      [&] { game.Frame(); });
  state.counters["bars"] = static_cast<double>(lights->Bars().size());
}
BENCHMARK(FootlightsFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
