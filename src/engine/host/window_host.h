#pragma once

#include <chrono>
#include <optional>

#include "engine/host/frame_pacer.h"
#include "engine/host/gl_window.h"
#include "engine/host/host.h"
#include "engine/host/sdl_input.h"

struct SDL_WindowEvent;

namespace engine {

/// A resizable desktop window on the real clock. The game is paused while it is minimised.
class WindowHost final : public Host {
 public:
  /// Throws, saying what to do, when no window can be opened. The window shows `firstColor` at
  /// once and keeps it over the frames that draw nothing, so that the player sees it while the
  /// game starts, and no black between it and the first scene.
  WindowHost(const std::string& title, glm::ivec2 size, Color firstColor = Color::Black());
  ~WindowHost() override;

  /// Until the first frame that draws something.
  bool ShowsFirstColor() const { return firstColor_.has_value(); }

  /// First sleeps until the frame is due, or on a still screen until then or input comes.
  void RunFrame() override;

  bool HasWindow() const override { return true; }
  bool OpenUrl(const std::string& url) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void StartTextInput(const Rect& caret) override;
  void StopTextInput() override;
  Battery ReadBattery() const override;
  std::string Locale() const override;

 private:
  using Clock = std::chrono::steady_clock;

  void WaitUntilDue();
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void SetPaused(bool paused);
  void ShowFrame(bool drew);
  void ShowFirstColor();
  void MeasureWindow() const;
  /// The seconds since the last call.
  double Lap();

  GlWindow window_;
  SdlInput input_{window_};
  Clock::time_point lastLap_ = Clock::now();
  FramePacer pacer_;
  bool paused_ = false;
  bool exposed_ = true;
  std::optional<Color> firstColor_;
};

}  // namespace engine
