#include "engine/host/headless_host.h"

#include <utility>

#include "engine/step/background.h"
#include "engine/step/frame.h"

namespace engine {

void HeadlessHost::RunFrame() {
  WaitForPendingWork();
  engine::RunFrame(kFrameSeconds);
}

void HeadlessHost::WaitForPendingWork() {
  using namespace std::chrono;
  // Work that keeps ending, such as a movie decoding picture after picture, is not stalled
  // however long it goes on.
  const int64_t ended = PendingWork::EndedCount();
  if (PendingWork::Count() == 0 || std::exchange(endedBefore_, ended) != ended) waited_ = {};
  if (PendingWork::Count() == 0) return;
  // Transfers move on only when a frame polls them, so the first waits for them are short; they
  // grow to a whole frame. A worker is given a whole frame at once.
  constexpr microseconds kShortest(200);
  constexpr auto kLongest = duration_cast<microseconds>(duration<double>(kFrameSeconds));
  const bool workerPending = PendingWork::Count(PendingWork::Kind::Worker) > 0;
  const microseconds limit = waited_ >= patience ? kShortest
                             : workerPending     ? kLongest
                                                 : std::clamp(waited_ / 4, kShortest, kLongest);
  const auto start = steady_clock::now();
  PendingWork::WaitForProgress(limit);
  waited_ += duration_cast<microseconds>(steady_clock::now() - start);
}

}  // namespace engine
