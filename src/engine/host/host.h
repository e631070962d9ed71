#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/host/application.h"

namespace engine {

/// Runs the engine's frames on some machine. At most one host exists at a time, and it outlives
/// the engine's process-wide state.
class Host {
 public:
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Null when there is none.
  static Host* Current();

  /// Collects input and runs one frame.
  virtual void RunFrame() = 0;

  // The devices behind `Application`.
  virtual bool HasWindow() const = 0;
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void StartTextInput(const Rect& /*caret*/) {}
  virtual void StopTextInput() {}
  virtual Battery ReadBattery() const { return {}; }
  virtual std::string Locale() const = 0;

 protected:
  Host();
};

}  // namespace engine
