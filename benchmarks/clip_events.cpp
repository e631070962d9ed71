/*
 * Measures a frame in which animation clips have their events rewritten before they play. A folder
 * of generated layout and clip files is registered as resources and instantiated on a stage, which
 * yields one Animation per figure. After some untimed frames, the timed loop gives each player a
 * changed copy of its events and then runs one engine frame, so the reported time covers both the
 * rewriting and the playback.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/animation.h"
#include "engine/anim/clip_event_call.h"
#include "engine/assets/resources.h"
#include "engine/driver/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

// 100 figures share one looping clip of ten events; every frame each rewrites its own events, so
// that 1,000 are rewritten, and the clip is advanced, posed and its events raised.
constexpr int kDanceFigures = 100;
constexpr int kDanceEventsPerClip = 10;
// The position track's keys are written out by hand up to 0.5, so a change of this length has to
// change them too.
constexpr float kDanceClipSeconds = 0.5f;
constexpr int kDanceSettleFrames = 10;

class BenchDancer : public Component {
 public:
  void Beat(int count) { beats += count; }
  int64_t beats = 0;
};
COMPONENT(BenchDancer)
CLIP_EVENT(BenchDancer, Beat)

std::string DanceFiguresLayout() {
  std::string xml = "<Panel anchor=\"fill\">\n";
  for (int figure = 0; figure < kDanceFigures; ++figure) {
    // Figures are 10 wide and set 12 apart, so they stand in a row without overlapping.
    xml +=
        fmt::format(R"(<BenchDancer name="Figure{}" pos="{} 0" size="10 10" clips="bench-dance"/>)",
                    figure, figure * 12);
  }
  return xml + "</Panel>";
}

std::vector<Ref<Animation>> ShowDanceFigures() {
  const Path folder = std::filesystem::temp_directory_path() / "tavro-bench-clips";
  std::string clip =
      fmt::format(R"(<Clips><Clip name="bench-dance" loop="true" length="{}">)", kDanceClipSeconds);
  clip += R"(<Track field="anchoredPosition.y" keys="0: 0; 0.25: 40 easeOutQuad; 0.5: 0"/>)";
  // Events fall at 0, 0.05 and so on up to 0.45 s, none on the loop's end.
  for (int event = 0; event < kDanceEventsPerClip; ++event) {
    clip += fmt::format(R"(<Event time="{}" call="Beat" int="1"/>)",
                        kDanceClipSeconds * event / kDanceEventsPerClip);
  }
  WriteFile(folder / "bench.clips", clip + "</Clip></Clips>");
  WriteFile(folder / "DanceFigures.xml", DanceFiguresLayout());
  Resources::AddFolder(folder);
  const Ref<GameObject> root =
      Instantiate(Resources::Require<GameObject>("DanceFigures"), CreateStage());
  // Removed only once the layout is instantiated; Play below therefore needs the clip already in
  // memory.
  std::filesystem::remove_all(folder);
  std::vector<Ref<Animation>> players = root->GetComponentsInChildren<Animation>();
  for (const Ref<Animation>& player : players) player->Play("bench-dance");
  return players;
}

/// The budget is 0.5 ms a frame.
void ThousandClipEventsRewrittenAndSampledPerFrame(benchmark::State& state) {
  const std::vector<Ref<Animation>> players = ShowDanceFigures();
  const Shared<const AnimationClip> clip = players.front()->GetClip("bench-dance");
  for (int frame = 0; frame < kDanceSettleFrames; ++frame) RunFrame(1.0 / 60);
  int shift = 0;
  std::vector<ClipEvent> events;
  for (auto _ : state) {
    shift = (shift + 1) % kDanceEventsPerClip;
    for (const Ref<Animation>& player : players) {
      events = player->Events(*clip);
      for (ClipEvent& event : events) {
        // Moves each event by half the gap, 0.025 s, wrapping at the clip's length: 0.45 becomes
        // 0.475, then about 0 on the next frame. After a wrap the list is no longer in order of
        // time.
        event.time =
            std::fmod(event.time + kDanceClipSeconds / kDanceEventsPerClip / 2, kDanceClipSeconds);
        event.intValue = shift;
      }
      // The moved-from vector is assigned afresh for the next player.
      player->SetEvents(clip, std::move(events));
    }
    RunFrame(1.0 / 60);
  }
  state.counters["events"] = kDanceFigures * kDanceEventsPerClip;
  ShutDown();
}
BENCHMARK(ThousandClipEventsRewrittenAndSampledPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
