// The frame loop. A host calls RunFrame; the engine's services hook themselves into its phases.
#pragma once

#include <string_view>

#include "engine/base/registry.h"

namespace engine {

/// In the order they run.
enum class Phase {
  Begin,   ///< Transfers and devices are polled.
  Scenes,  ///< Scene loads and unloads take effect.
  Input,   ///< Pointer and key events reach the widgets.
  Update,  ///< Start, then Update.
  Steps,
  Animation,  ///< Clips, tweens, particles and triggers.
  LateUpdate,
  Destroy,  ///< Objects given to Destroy go.
  Layout,
  Render,
  EndOfFrame,
  /// Not part of a frame: ShutDown runs these, with the scenes gone and the globals still there.
  ShutDown,
};

struct FrameSystem {
  Phase phase;
  /// Orders the systems of one phase.
  std::string_view name;
  void (*run)();
};

/// `realSeconds` have passed since the last frame.
void RunFrame(double realSeconds);

/// Destroys every scene object, stops every step, joins the workers and drops every Global.
/// The engine can be used afresh afterwards.
void ShutDown();

}  // namespace engine

#define FRAME_SYSTEM(phase, function) REGISTER(::engine::FrameSystem, phase, #function, &function)
