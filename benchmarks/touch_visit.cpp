// What a touch visit costs: a frame while the character waits for a touch (his puppet drawn into
// its 2048-square texture, his colliders and the visit's widgets), and the loading of his tables.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "core/scene/scene_manager.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"
#include "touch/scene/scene_touch.h"
#include "touch/sequence/sequence_manager.h"
#include "touch/system/touch_system.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::SceneTouch::SceneTouch;
using TAVRO::SceneTouch::Sequence::SequenceType;

/// Into a drop-by visit of Aurend, past his greeting, until he waits for the first touch.
void EnterVisit(GameSession& game) {
  game.ReachTitle();
  game.EnterHome();
  game.driver.Tap("SkinshipIcon/Standing");
  // Each page of the greeting waits for a tap.
  game.WaitUntil(
      [&] {
        const auto root = SceneTouch::Instance();
        if (root && root->SeqMng()->CurrentSequence == static_cast<int>(SequenceType::MAIN) &&
            !TAVRO::Common::Loading::LoadingManager::IsViewSimple())
          return true;
        if (game.driver.IsVisible("MessageBox/EndMark")) game.driver.TapAt({640, 700});
        return false;
      },
      "the first touch");
}

/// A session whose server offers the visit, as a battle will.
struct VisitSession {
  VisitSession() { setenv("TAVRO_OFFER_VISIT", "201", 1); }
  ~VisitSession() { unsetenv("TAVRO_OFFER_VISIT"); }
};

/// RunFrame and the building of the frame's passes, without the GL driver.
void TouchVisitIdleFrameOutsideGl(benchmark::State& state) {
  const VisitSession offer;
  GameSession game;
  EnterVisit(game);
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  FrameSamples().Measure(state, [&] {
    RunFrame(HeadlessHost::kFrameSeconds);
    builder.Build(*screen, passes);
  });
}
BENCHMARK(TouchVisitIdleFrameOutsideGl)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// One character's tables read and built again, from bundles the visit has loaded once.
void TouchCreateDatas(benchmark::State& state) {
  const VisitSession offer;
  GameSession game;
  EnterVisit(game);
  const Ref<SceneTouch> root = SceneTouch::Instance();
  for (auto _ : state) {
    const Coroutine loading = root->StartCoroutine(TAVRO::SceneTouch::TouchSystem::CreateDatas());
    while (loading.IsRunning()) RunFrame(HeadlessHost::kFrameSeconds);
  }
}
BENCHMARK(TouchCreateDatas)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
