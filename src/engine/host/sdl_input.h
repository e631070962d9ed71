#pragma once

#include <cstdint>
#include <map>

#include "engine/base/math.h"

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class GlWindow;

/// Turns SDL's mouse, finger, key, text and sensor events into reports to `InputFeed`. The mouse's
/// left and right buttons are pointers -1 and -2, F9 shakes the device, and Space and the letters
/// are held keys.
class SdlInput {
 public:
  explicit SdlInput(const GlWindow& window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Ignores events of other kinds.
  void Handle(const SDL_Event& event);

 private:
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  int FreeFingerId() const;

  const GlWindow& window_;
  _SDL_Sensor* accelerometer_ = nullptr;
  std::map<int64_t, int> fingerIds_;  ///< SDL's finger numbers to ours, which start at 0.
};

}  // namespace engine
