#include <benchmark/benchmark.h>

#include "engine/driver/stage.h"
#include "engine/physics/collider_2d.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

constexpr int kNotes = 200;
constexpr int kLanes = 4;
constexpr float kLaneWidth = 1800;
constexpr float kStride = 7;  ///< Pixels a note moves in a frame.

/// Hears every overlap, as a rhythm note's hit box does.
class NoteEar : public Component, public TriggerListener {
 public:
  int64_t heard = 0;

 private:
  void OnTriggerEnter2D(const Ref<Collider2D>&) override { ++heard; }
  void OnTriggerStay2D(const Ref<Collider2D>&) override { ++heard; }
  void OnTriggerExit2D(const Ref<Collider2D>&) override { ++heard; }
};
COMPONENT(NoteEar)

/// The budget is 0.5 ms. 200 notes on four lanes of a canvas, each a UI rectangle that moves
/// every frame and hears its triggers; notes of one lane keep overlapping and parting.
void MovingTriggers200(benchmark::State& state) {
  const Ref<Transform> stage = CreateStage();
  std::vector<Ref<Transform>> notes;
  std::vector<Ref<NoteEar>> ears;
  for (int note = 0; note < kNotes; ++note) {
    const Ref<GameObject> object = GameObject::Create(fmt::format("Note{}", note), stage);
    object->transform()->sizeDelta = Vec2(60);
    object->AddComponent<Collider2D>();
    ears.push_back(object->AddComponent<NoteEar>());
    notes.push_back(object->transform());
  }
  RunFrame(1.0 / 60);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int note = 0; note < kNotes; ++note) {
      // Each lane's notes run at their own pace, so that they catch up with one another.
      const float travelled = frame * kStride * (1 + note % 3 * 0.25f) + note * 37.0f;
      notes[note]->anchoredPosition =
          Vec2(kLaneWidth / 2 - std::fmod(travelled, kLaneWidth), (note % kLanes) * 120.0f - 180);
    }
    Collider2D::RaiseTriggers();
  }
  int64_t heard = 0;
  for (const Ref<NoteEar>& ear : ears) heard += ear->heard;
  state.counters["overlaps"] =
      benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kAvgIterations);
  ShutDown();
}
BENCHMARK(MovingTriggers200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
