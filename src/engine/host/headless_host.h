#pragma once

#include <chrono>

#include "engine/host/host.h"

namespace engine {

/// Frames of exactly 1/60 s, as fast as they can run, with nothing drawn until a picture is asked
/// for. While real work is pending it slows down, so that game time does not race into time-outs.
class HeadlessHost final : public Host {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// For this long, pending work of which none ends holds the clock to about real time. After that
  /// it counts as stalled. A test that stalls a request on purpose may shorten it.
  std::chrono::milliseconds patience{5000};
  /// Whether a browser takes the addresses the game opens; a test of a machine without one says no.
  bool hasBrowser = true;

  void RunFrame() override;

  bool HasWindow() const override { return false; }
  bool OpenUrl(const std::string&) override { return hasBrowser; }
  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  std::string Locale() const override { return "en_US"; }

 private:
  void WaitForPendingWork();

  std::chrono::microseconds waited_{0};
  int64_t endedBefore_ = 0;
  std::string clipboard_;
};

}  // namespace engine
