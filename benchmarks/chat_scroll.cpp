// The CPU a frame of a chat room costs while the reader scrolls its timeline, for a short chat
// and for a long one: the cost should not grow with the entries out of sight.
#include <benchmark/benchmark.h>

#include <cmath>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "chat_phone/chat/room/room.h"
#include "engine/render/frame_builder.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"

namespace {

using TAVRO::Chat::Room::TalkViewController;

/// Frames the added entries take to be laid out.
constexpr int kSettleFrames = 10;
/// One sweep of the timeline, from the newest entry up and back, in frames.
constexpr int kSweepFrames = 240;
/// How far up the sweep goes, in screen heights of content.
constexpr float kSweepScreens = 3;

/// Fills the first room's timeline with `count` entries from the log, alternating sides, once its
/// chat waits for the player's answer and so adds none while the frames are measured.
Ref<TalkViewController> FillRoom(GameSession& game, int count) {
  game.ReachTitle();
  game.EnterHome();
  game.OpenChatRoom();
  game.WaitUntil([&] { return game.driver.IsVisible("InputForm/Texts/Rows/Answer1"); },
                 "the chat's first choice");
  const Ref<TalkViewController> talk =
      GameObject::Find("Room")->GetComponent<TAVRO::Chat::Room::Room>()->TalkVC();
  for (int entry = talk->CurrentId(); entry < count; ++entry) {
    const int speaker = entry % 2 == 0 ? 1 : 0;
    talk->StartCoroutine(talk->AddMessage(
        talk->CurrentId() + 1, speaker, "Aurend",
        fmt::format("Entry {}: the lamp on the east bridge burns again tonight.", entry), true,
        true, false));
  }
  game.Frames(kSettleFrames);
  return talk;
}

/// RunFrame and the building of the frame's passes, as for drawing, without the GL driver, while
/// the view glides up and down over the newest entries.
void ChatScrollFrameOutsideGl(benchmark::State& state) {
  GameSession game;
  const Ref<TalkViewController> talk = FillRoom(game, static_cast<int>(state.range(0)));
  const Ref<ScrollRect> scroll = talk->GetComponentInChildren<ScrollRect>();
  const float contentHeight = scroll->content->rect().height;
  const float viewHeight = scroll->viewRect()->rect().height;
  const float reach =
      std::min(1.0f, kSweepScreens * viewHeight / std::max(contentHeight - viewHeight, 1.0f));
  const Ref<RenderTexture> screen = New<RenderTexture>(Screen::width(), Screen::height());
  FrameBuilder builder;
  FramePasses passes;
  int frame = 0;
  FrameSamples().Measure(state, [&] {
    const float phase = static_cast<float>(frame++ % kSweepFrames) / kSweepFrames;
    scroll->SetVerticalNormalizedPosition(reach * (0.5f - 0.5f * std::cos(phase * 6.2831853f)));
    RunFrame(HeadlessHost::kFrameSeconds);
    builder.Build(*screen, passes);
  });
  state.counters["entries"] = static_cast<double>(talk->CurrentId());
}
BENCHMARK(ChatScrollFrameOutsideGl)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
