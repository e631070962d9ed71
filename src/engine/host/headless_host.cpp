#include "engine/host/headless_host.h"

#include "engine/step/background.h"
#include "engine/step/frame.h"

namespace engine {

void HeadlessHost::RunFrame() {
  WaitForPendingWork();
  engine::RunFrame(kFrameSeconds);
}

void HeadlessHost::WaitForPendingWork() {
  using namespace std::chrono;
  if (PendingWork::Count() == 0) {
    waited_ = {};
    return;
  }
  // Transfers move on only when a frame polls them, so the first waits are short; they grow to a
  // whole frame.
  constexpr microseconds kShortest(200);
  constexpr auto kLongest = duration_cast<microseconds>(duration<double>(kFrameSeconds));
  const auto start = steady_clock::now();
  PendingWork::WaitForProgress(waited_ < patience ? std::clamp(waited_ / 4, kShortest, kLongest)
                                                  : kShortest);
  waited_ += duration_cast<microseconds>(steady_clock::now() - start);
}

}  // namespace engine
