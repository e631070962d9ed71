#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, Full };

struct Battery {
  BatteryStatus status = BatteryStatus::Unknown;
  float level = -1;  ///< 0 to 1, or -1 when there is no battery.
};

/// What the game may ask of the machine it runs on. Every call is safe without a host.
class Application {
 public:
  /// Ends the program after this frame.
  static void Quit();
  static bool isQuitting();
  /// True unless there is a window.
  static bool isHeadless();

  /// Shows an http or https address in the browser, or a mailto address in the mail program;
  /// refuses anything else, and any address with a control character. False as well when no
  /// program on this machine takes it, so that the caller can show the page itself.
  static bool OpenUrl(const std::string& url);
  /// The addresses accepted so far. A headless run only records them.
  static const std::vector<std::string>& openedUrls();

  static std::string clipboard();
  static void SetClipboard(const std::string& text);

  /// Turns on typing and the input method, whose candidates appear by `caret` (screen pixels,
  /// y up). Call it again when the caret moves.
  static void StartTextInput(const Rect& caret);
  static void StopTextInput();

  static Battery battery();
  /// The preferred language and region, such as "ja_JP" or "en". Headless it is "en_US".
  static std::string locale();
};

}  // namespace engine
