// The CPU a frame of the game costs on its busiest screens, with the home character, the story's
// typing and the chat's timeline moving as they do for a player.
#include <benchmark/benchmark.h>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "benchmarks/room_date.h"
#include "engine/render/frame_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"
#include "engine/ui/text/text.h"

namespace {

using SceneSetUp = void (*)(GameSession&);

void AtHome(GameSession&) {}
void InStory(GameSession& game) { game.PlayStory("main_01_01"); }
/// The line that two characters on the stage say together.
void InStoryWithTwo(GameSession& game) {
  game.PlayStory("main_01_02");
  // A tap completes a page or turns it; the box takes one a frame.
  constexpr int kFramesBetweenTaps = 20;
  int frame = 0;
  game.WaitUntil(
      [&] {
        if (frame++ % kFramesBetweenTaps == 0) game.driver.TapAt({640, 400});
        const Ref<GameObject> box = GameObject::Find("MessageBox");
        const Ref<Transform> label = box ? box->transform()->Find("messageLabel") : nullptr;
        return label && label->GetComponent<Text>()->text.find("Welcome to the company.") !=
                            std::string::npos;
      },
      "the line of two");
}
void InChat(GameSession& game) { game.OpenChatRoom(); }

void EnterScene(GameSession& game, SceneSetUp setUp) {
  game.ReachTitle();
  game.EnterHome();
  setUp(game);
  // Lets what was just opened finish its first layouts.
  constexpr int kOpeningFrames = 10;
  game.Frames(kOpeningFrames);
}

/// RunFrame and the building of the frame's passes, as for drawing, without the GL driver.
template <SceneSetUp setUp>
void GameFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  EnterScene(game, setUp);
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  FrameSamples().Measure(state, [&] {
    RunFrame(HeadlessHost::kFrameSeconds);
    builder.Build(*screen, passes);
  });
}

/// The same frames drawn through the GL driver, which here draws in software.
template <SceneSetUp setUp>
void GameFrameWithGl(benchmark::State& state) {
  GameSession game;
  EnterScene(game, setUp);
  FrameSamples().Measure(state, [&] {
    RunFrame(HeadlessHost::kFrameSeconds);
    Renderer::DrawFrame();
  });
}

BENCHMARK(GameFrameOutsideGl<AtHome>)->Name("HomeFrameOutsideGl")->Apply(AsFrames);
BENCHMARK(GameFrameWithGl<AtHome>)->Name("HomeFrameWithGl")->Apply(AsFrames);
BENCHMARK(GameFrameOutsideGl<InStory>)->Name("StoryFrameOutsideGl")->Apply(AsFrames);
BENCHMARK(GameFrameWithGl<InStory>)->Name("StoryFrameWithGl")->Apply(AsFrames);
BENCHMARK(GameFrameOutsideGl<InStoryWithTwo>)->Name("StoryTwoFrameOutsideGl")->Apply(AsFrames);
BENCHMARK(GameFrameWithGl<InStoryWithTwo>)->Name("StoryTwoFrameWithGl")->Apply(AsFrames);
BENCHMARK(GameFrameOutsideGl<InChat>)->Name("ChatFrameOutsideGl")->Apply(AsFrames);
BENCHMARK(GameFrameWithGl<InChat>)->Name("ChatFrameWithGl")->Apply(AsFrames);
BENCHMARK(GameFrameOutsideGl<InRoomWithTwoTalking>)
    ->Name("RoomDateTwoTalkingFrameOutsideGl")
    ->Apply(AsFrames);
BENCHMARK(GameFrameOutsideGl<InFourBoothCall>)
    ->Name("RoomDateFourBoothCallFrameOutsideGl")
    ->Apply(AsFrames);

}  // namespace
