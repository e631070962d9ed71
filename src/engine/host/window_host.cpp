/*
 * Runs the engine in a real window on the real clock. Each RunFrame waits until the pacer says a
 * frame is due, handles the queued events, steps the engine by the time since the last lap, and
 * shows the result if the picture changed or the window needs it again. Until a scene draws
 * something, the window holds a plain first colour. Minimizing pauses all this, and the loop then
 * sleeps on events.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <memory>
#include <thread>

#include "engine/host/url_opener.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/step/frame.h"
#include "engine/step/time.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 size, Color firstColor)
    : window_(title, size, firstColor), firstColor_(firstColor) {
  // In window units, not pixels.
  SDL_SetWindowMinimumSize(window_.handle(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  Renderer::UseWindowContext();
  // The fill below covers Screen::rectInWindow(), so the size has to be known first.
  MeasureWindow();
  ShowFirstColor();
}

// Runs before the members are destroyed, so the device is released while the window's GL context
// still exists.
WindowHost::~WindowHost() { Renderer::ReleaseDevice(); }

void WindowHost::RunFrame() {
  WaitUntilDue();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  while (paused_ && !Application::isQuitting() && SDL_WaitEvent(&event)) Handle(event);
  // Still paused here means that the program is quitting or that waiting failed, so no frame is
  // run.
  if (paused_) return;

  MeasureWindow();
  engine::RunFrame(Lap());
  const bool drew = Renderer::DrawFrame();
  ShowFrame(drew);
  pacer_.FrameEnded(drew, Screen::targetFrameRate());
  // Equal values mean a mismatch: staying awake needs the screen saver off. SDL is called only
  // when the wish has changed.
  if (Screen::neverSleep() == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    Screen::neverSleep() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

// Until a scene draws, a frame is only the black behind every camera.
void WindowHost::ShowFrame(bool drew) {
  if (firstColor_ && Renderer::ShowsNothing()) {
    if (exposed_) ShowFirstColor();
    return;
  }
  // From here on the first colour does not come back, even if a later scene shows nothing.
  firstColor_.reset();
  // A frame that changed nothing is not swapped in, unless the window was exposed or resized.
  if (drew || exposed_) {
    Renderer::Present();
    SDL_GL_SwapWindow(window_.handle());
    exposed_ = false;
  }
}

void WindowHost::ShowFirstColor() {
  window_.Fill(*firstColor_, Screen::rectInWindow());
  exposed_ = false;
}

void WindowHost::WaitUntilDue() {
  // While things move, input does not cut the sleep short; it stays queued for RunFrame to poll.
  if (!pacer_.isResting()) return std::this_thread::sleep_until(pacer_.due());
  using std::chrono::milliseconds;
  // Rounded up, since 0.4 ms cut to 0 would start the frame early.
  const auto left = std::chrono::ceil<milliseconds>(pacer_.due() - Clock::now());
  SDL_Event event;
  if (left.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) {
    // The wait has taken this event off the queue, so it would be lost if not handled here.
    Handle(event);
  }
}

void WindowHost::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Application::Quit();
  if (event.type == SDL_WINDOWEVENT) return Handle(event.window);
  input_.Handle(event);
}

void WindowHost::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return SetPaused(false);
    case SDL_WINDOWEVENT_LEAVE:
      return InputFeed::LeaveWindow();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputFeed::CancelTouches();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed_ = true;
  }
}

void WindowHost::SetPaused(bool paused) {
  // Several window events can report the same state; only a change goes on.
  if (std::exchange(paused_, paused) == paused) return;
  // Restarts the lap, so that a minute spent minimized does not become one step of 60 seconds.
  Time::Skip(Lap());
  Lifecycle::NotifyPause(paused);
}

void WindowHost::MeasureWindow() const {
  const glm::ivec2 size = window_.pixelSize();
  Screen::SetWindowSize(size.x, size.y);
}

// Seconds since the previous call, whether that came from RunFrame or SetPaused.
double WindowHost::Lap() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(lastLap_, now)).count();
}

bool WindowHost::OpenUrl(const std::string& url) {
  return HasUrlOpener() && SDL_OpenURL(url.c_str()) == 0;
}

std::string WindowHost::Clipboard() const {
  const SdlOwned<char> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void WindowHost::StartTextInput(const Rect& caret) {
  const Rect shown = Screen::rectInWindow();
  const Vec2 zoom = shown.size() / Screen::size();
  // Window pixels for each window unit, while zoom is window pixels for each screen pixel.
  const Vec2 density = Screen::windowSize() / Vec2(window_.size());
  const glm::ivec2 corner = (shown.min() + Vec2(caret.x, caret.max().y) * zoom) / density;
  const glm::ivec2 size = caret.size() * zoom / density;
  // SDL counts y down from the top, so the caret's top edge is flipped: 200 units up in a window
  // 600 high becomes 400.
  const SDL_Rect area{corner.x, window_.size().y - corner.y, size.x, size.y};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  // Set on each call, so that the candidates follow a caret that moves during typing.
  SDL_SetTextInputRect(&area);
}

void WindowHost::StopTextInput() {
  SDL_StopTextInput();
  // Clears an unfinished composition, during which SdlInput drops key presses.
  InputFeed::Compose("");
}

Battery WindowHost::ReadBattery() const {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  // A negative percentage means that SDL knows of no charge level.
  if (percent < 0) return {};
  // With a known percentage, any state other than these two counts as Full.
  const BatteryStatus status = state == SDL_POWERSTATE_ON_BATTERY ? BatteryStatus::Discharging
                               : state == SDL_POWERSTATE_CHARGING ? BatteryStatus::Charging
                                                                  : BatteryStatus::Full;
  return {status, percent / 100.0f};
}

std::string WindowHost::Locale() const {
  // The list is in order of preference and is one allocation, so a single SDL_free releases it
  // with its strings.
  const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), &SDL_free);
  if (!locale || !locale->language) return "en_US";
  const std::string language = locale->language;
  return locale->country ? language + "_" + locale->country : language;
}

}  // namespace engine
