/*
 * Translates SDL events into calls to InputFeed. Handle sorts them by type: mouse and finger
 * positions become fractions of the window and then screen points, while a key may be reported
 * both as held and as pressed. The only state kept between events is the table of fingers now down
 * and the open accelerometer. SDL's text input mode and the current composition decide which keys
 * get through.
 */
#include "engine/host/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/host/gl_window.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Stands in for shaking the device.
constexpr SDL_Keycode kShakeKey = SDLK_F9;

/// `point` runs from (0, 0) at the window's top left to (1, 1).
Vec2 WindowFractionToScreen(Vec2 point) { return Screen::FromWindow(point * Screen::windowSize()); }

// The codes follow the keyboard layout, so these are the keys that type the letters, wherever they
// sit.
Key ShortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
      return Key::Copy;
    case SDLK_x:
      return Key::Cut;
    case SDLK_v:
      return Key::Paste;
    default:
      return Key::None;
  }
}

Key KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      // A letter without Ctrl gives None here; it reaches the game as a held key or as typed text.
      return key.mod & KMOD_CTRL ? ShortcutOf(key.sym) : Key::None;
  }
}

/// Space and the letters, which are held rather than typed.
Key HeldKeyOf(SDL_Keycode code) {
  if (code == SDLK_SPACE) return Key::Space;
  // Needs Key::A and the letters after it to be in alphabetical order without gaps: SDLK_c is 2
  // past SDLK_a and gives Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(ToInt(Key::A) + (code - SDLK_a));
  return Key::None;
}

/// Held keys are for playing; while a text field takes the keyboard they only type.
void ReportHeldKey(const SDL_KeyboardEvent& event) {
  const Key key = HeldKeyOf(event.keysym.sym);
  if (key == Key::None || event.repeat) return;
  // Releases are reported before the text input and Ctrl tests, so that a key held when a text
  // field opens does not stay down.
  if (event.type == SDL_KEYUP) return InputFeed::ReleaseKey(key);
  if (!SDL_IsTextInputActive() && !(event.keysym.mod & KMOD_CTRL)) InputFeed::HoldKey(key);
}

void ReportKey(const SDL_KeyboardEvent& event) {
  ReportHeldKey(event);
  if (event.type == SDL_KEYUP) return;
  if (event.keysym.sym == kShakeKey && !event.repeat) return InputFeed::Shake();
  const Key key = KeyOf(event.keysym);
  // A held Backspace or arrow goes on acting, but Escape and Return act once for each press, so
  // holding one does not close or confirm several things in a row.
  const bool repeats = key != Key::Escape && key != Key::Return;
  // While the input method composes, the keys are its own.
  if (key == Key::None || (event.repeat && !repeats) || !Input::compositionString().empty()) return;
  InputFeed::PressKey(key, event.keysym.mod & KMOD_SHIFT);
}

// Opens the first accelerometer found, or returns null when there is none. The caller closes it.
SDL_Sensor* OpenAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

}  // namespace

SdlInput::SdlInput(const GlWindow& window) : window_(window) {
  // Otherwise SDL would also send mouse events for each touch, and a finger would be reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text Handle must free.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // SDL may turn text input on with the video system, and while it is on ReportHeldKey reports no
  // key as held.
  SDL_StopTextInput();
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) accelerometer_ = OpenAccelerometer();
}

SdlInput::~SdlInput() {
  if (accelerometer_) SDL_SensorClose(accelerometer_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouse(event);
    case SDL_MOUSEWHEEL:
      return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReportKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_TEXTEDITING:
      return InputFeed::Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      InputFeed::Compose(event.editExt.text);
      // SDL allocates this text for the receiver. It is freed only after Compose has read it.
      return SDL_free(event.editExt.text);
    case SDL_SENSORUPDATE: {
      const float* data = event.sensor.data;
      // SDL gives metres per second squared, pointing up at rest. The division turns that into
      // multiples of gravity, pointing down: (0, 0, 9.80665) becomes (0, 0, -1).
      return InputFeed::Accelerate(Vec3(data[0], data[1], data[2]) / -SDL_STANDARD_GRAVITY);
    }
  }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  const Vec2 point =
      moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
  // Both the event and size() are in window units, so the pixel density cancels out: x = 200 in a
  // window 800 wide is 0.25.
  const Vec2 position = WindowFractionToScreen(point / Vec2(window_.size()));
  InputFeed::Hover(position);
  if (moved) {
    // Ignored for a button that is up.
    InputFeed::Move(PointerId::kMouseLeft, position);
    return InputFeed::Move(PointerId::kMouseRight, position);
  }
  const int pointer = event.button.button == SDL_BUTTON_LEFT    ? PointerId::kMouseLeft
                      : event.button.button == SDL_BUTTON_RIGHT ? PointerId::kMouseRight
                                                                : 0;
  // Other buttons must stop here, since 0 is also the number of the first finger.
  if (pointer == 0) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) return InputFeed::Press(pointer, position);
  InputFeed::Release(pointer, position);
}

void SdlInput::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // Lets touch screens through only. A trackpad's fingers have no place on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = WindowFractionToScreen({finger.x, finger.y});
  // The free number is worked out before the finger is in the table, so it does not count itself.
  // A finger already in the table keeps its number.
  if (event.type == SDL_FINGERDOWN) fingerIds_.emplace(finger.fingerId, FreeFingerId());
  const auto known = fingerIds_.find(finger.fingerId);
  // Moves and releases of a finger whose press was not seen are dropped.
  if (known == fingerIds_.end()) return;
  if (event.type == SDL_FINGERDOWN) return InputFeed::Press(known->second, position);
  if (event.type == SDL_FINGERMOTION) return InputFeed::Move(known->second, position);
  InputFeed::Release(known->second, position);
  // Frees the number for the next finger, once the release has been reported under it.
  fingerIds_.erase(known);
}

// The smallest number not in use: with 0 and 1 down, lifting 0 makes the next finger 0 again, and
// one more after it 2.
int SdlInput::FreeFingerId() const {
  int id = 0;
  while (std::ranges::any_of(fingerIds_, [id](const auto& pair) { return pair.second == id; }))
    ++id;
  return id;
}

}  // namespace engine
