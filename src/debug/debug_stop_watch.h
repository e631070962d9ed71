#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "core/behaviour/singleton.h"

/// Named stopwatches for timing work in debug builds. Any thread may use them.
class DebugStopWatch : public Singleton<DebugStopWatch> {
 public:
  using Clock = std::chrono::steady_clock;

  /// Starts the watch afresh, replacing any of that name.
  static void Start(const std::string& key);
  /// Keeps the time of a running watch; a key never started is ignored.
  static void Stop(const std::string& key);
  /// Writes every watch's milliseconds to the debug log, in the order they were started.
  static void Print();
  static void Reset();

  /// The lines of Print in pieces of at most 1000 characters, the first under "DebugTimes:".
  static std::vector<std::string> Report();

  /// Tests give the watches a clock of their own.
  Clock::time_point (*now)() = &Clock::now;

 private:
  struct Watch {
    std::string key;
    Clock::time_point started;
    std::optional<Clock::duration> elapsed;  ///< Set once stopped.
  };

  std::mutex locker;
  std::vector<Watch> watches;
};
