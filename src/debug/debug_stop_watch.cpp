#include "debug/debug_stop_watch.h"

#include <algorithm>

#include "debug/entry.h"

namespace {

constexpr size_t kMostInOneLine = 1000;

}  // namespace

void DebugStopWatch::Start(const std::string& key) {
  if (!Debug::kIsEnabled || key.empty()) return;
  DebugStopWatch& self = Instance();
  const std::scoped_lock lock(self.locker);
  const Watch fresh{key, self.now(), std::nullopt};
  // A watch started again keeps its place in the report.
  const auto found = std::ranges::find(self.watches, key, &Watch::key);
  found == self.watches.end() ? self.watches.push_back(fresh) : void(*found = fresh);
}

void DebugStopWatch::Stop(const std::string& key) {
  if (!Debug::kIsEnabled || key.empty()) return;
  DebugStopWatch& self = Instance();
  const std::scoped_lock lock(self.locker);
  const auto found = std::ranges::find(self.watches, key, &Watch::key);
  if (found != self.watches.end() && !found->elapsed) found->elapsed = self.now() - found->started;
}

void DebugStopWatch::Reset() {
  if (!Debug::kIsEnabled) return;
  DebugStopWatch& self = Instance();
  const std::scoped_lock lock(self.locker);
  self.watches.clear();
}

void DebugStopWatch::Print() {
  if (!Debug::kIsEnabled) return;
  for (const std::string& piece : Report()) Debug::Log(piece);
}

std::vector<std::string> DebugStopWatch::Report() {
  DebugStopWatch& self = Instance();
  std::vector<Watch> watches;
  Clock::time_point now;
  {
    const std::scoped_lock lock(self.locker);
    watches = self.watches;
    now = self.now();
  }
  size_t width = 0;
  for (const Watch& watch : watches) width = std::max(width, watch.key.size());

  std::vector<std::string> pieces = {"DebugTimes:\n"};
  for (const Watch& watch : watches) {
    const auto elapsed = watch.elapsed.value_or(now - watch.started);
    const std::string line =
        fmt::format("{:<{}} {}\n", watch.key, width,
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    if (pieces.back().size() + line.size() > kMostInOneLine) pieces.emplace_back();
    pieces.back() += line;
  }
  return pieces;
}
