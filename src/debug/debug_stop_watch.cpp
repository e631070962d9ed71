/*
 * Times named pieces of work: Start records a time under a key, Stop turns it into a duration, and
 * Report formats the list that Print sends to the log. One mutex guards the list and is held for
 * each change to it.
 */
#include "debug/debug_stop_watch.h"

#include <algorithm>

#include "debug/entry.h"
#include "engine/base/code_points.h"

namespace {

constexpr size_t kMostInOneLine = 1000;

/// Keys may be written in any language: widths and the piece limit count letters, not bytes.
size_t Letters(std::string_view text) { return engine::ToCodePoints(text).size(); }

}  // namespace

void DebugStopWatch::Start(const std::string& key) {
  if (!Debug::kIsEnabled || key.empty()) return;
  DebugStopWatch& self = Instance();
  const std::scoped_lock lock(self.locker);
  const Watch fresh{key, self.now(), std::nullopt};
  // A watch started again keeps its place in the report.
  const auto found = std::ranges::find(self.watches, key, &Watch::key);
  // Both branches must have the same type; push_back gives void, so the assignment is cast to
  // void.
  found == self.watches.end() ? self.watches.push_back(fresh) : void(*found = fresh);
}

void DebugStopWatch::Stop(const std::string& key) {
  if (!Debug::kIsEnabled || key.empty()) return;
  DebugStopWatch& self = Instance();
  const std::scoped_lock lock(self.locker);
  const auto found = std::ranges::find(self.watches, key, &Watch::key);
  // Only the first Stop counts; a later one changes nothing until Start replaces the watch.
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
    // Working on a copy keeps the slow formatting outside the lock, and one reading of the clock
    // serves all the running watches.
    watches = self.watches;
    now = self.now();
  }
  size_t width = 0;
  for (const Watch& watch : watches) width = std::max(width, Letters(watch.key));

  std::vector<std::string> pieces = {"DebugTimes:\n"};
  size_t pieceLetters = Letters(pieces.back());
  for (const Watch& watch : watches) {
    // A watch still running shows its time so far and is not stopped by the report.
    const auto elapsed = watch.elapsed.value_or(now - watch.started);
    const std::string line =
        fmt::format("{}{} {}\n", watch.key, std::string(width - Letters(watch.key), ' '),
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    const size_t lineLetters = Letters(line);
    // A line moves whole to the next piece: after 990 letters a line of 10 still fits, while one
    // of 11 opens a new piece.
    if (pieceLetters + lineLetters > kMostInOneLine) {
      pieces.emplace_back();
      pieceLetters = 0;
    }
    pieces.back() += line;
    pieceLetters += lineLetters;
  }
  return pieces;
}
