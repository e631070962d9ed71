// The CPU of a frame while two movies decode at once: the video list's muted preview, streamed from
// the local server with its cookie, and a short video of the feed with its sound. Frames keep a
// display's pace, so that the decoders' threads do each frame's share of their work in the
// frame's time; the CPU of every thread counts.
//   decoding:0/drawn:1  both movies stopped: the same screen, which then needs no redrawing;
//   decoding:1/drawn:1  both playing, each frame drawn, as on a screen (the drawing is in software
//                       here, on every core, and costs far more than the decoding);
//   decoding:1/drawn:0  both playing, the frames run but not drawn: the decoding's own cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "content/movie/movie_player.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/assets/resources.h"
#include "engine/host/headless_host.h"
#include "engine/ui/graphics/raw_image.h"
#include "glintly/video/posted_video.h"
#include "umbracast/list/umbracast_view_controller.h"

namespace {

using OrbisUtil::MoviePlayer;
using TAVRO::SceneUmbracast::MovieBar;
using TAVRO::SceneUmbracast::UmbracastViewController;

constexpr auto kDisplayFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(HeadlessHost::kFrameSeconds));
constexpr Vec2 kShortVideoSize(405, 720);

Ref<MovieBar> PreviewCell() {
  const Ref<GameObject> list = GameObject::Find("List");
  if (!list) return nullptr;
  for (const Ref<MovieBar>& cell : list->GetComponent<UmbracastViewController>()->Cells()) {
    if (cell->IsPreviewPlaying()) return cell;
  }
  return nullptr;
}

Step PlayLooping(Ref<MoviePlayer> player, std::string url, Ref<RawImage> display) {
  co_await player->Prepare(url);
  player->MediaPlayer()->isLooping = true;
  co_await player->Play(nullptr, display, false);
}

/// The feed's first movie, playing in a display of the feed's shape over the list.
Ref<MoviePlayer> PlayShortVideo(GameSession& game, const Ref<Transform>& parent) {
  const Ref<GameObject> holder = GameObject::Create("ShortVideo", parent);
  holder->transform()->SetSize(kShortVideoSize);
  const Ref<RawImage> display = holder->AddComponent<RawImage>();
  const Ref<MoviePlayer> movie = New<MoviePlayer>();
  movie->Init(holder->transform());
  const std::string_view file = TAVRO::Glintly::PostedVideo::csMOVIE_PATH[0];
  const auto path = Resources::FindFile(file.substr(0, file.size() - 4), ".mp4");
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
      PlayLooping(movie, path ? path->string() : std::string(file), display));
  game.WaitUntil([&] { return movie->IsPlaying(); }, "the short video");
  return movie;
}

void TwoMoviesDecodingFrame(benchmark::State& state) {
  const bool decoding = state.range(0) != 0;
  const bool drawn = state.range(1) != 0;
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneUmbracast);
  game.WaitUntil([] { return static_cast<bool>(PreviewCell()); }, "the list's preview");
  const Ref<MovieBar> preview = PreviewCell();
  const Ref<MoviePlayer> shortVideo = PlayShortVideo(game, preview->transform()->parent());
  game.Frames(60);
  if (!decoding) {
    preview->ReturnPoolProc();
    shortVideo->Pause();
    game.Frames(60);
  }

  auto tick = std::chrono::steady_clock::now();
  FrameSamples samples;
  samples.Measure(state, [&] {
    if (drawn) {
      game.Frame();
    } else {
      game.host.RunFrame();
    }
    tick += kDisplayFrame;
    std::this_thread::sleep_until(tick);
  });
  state.counters["preview_playing"] = preview->IsPreviewPlaying() ? 1 : 0;
  state.counters["short_playing"] = shortVideo->IsPlaying() ? 1 : 0;
}
BENCHMARK(TwoMoviesDecodingFrame)
    ->ArgNames({"decoding", "drawn"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(kSampledFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
