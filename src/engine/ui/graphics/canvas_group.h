#pragma once

#include "engine/ui/graphics/draw_component.h"

namespace engine {

/// Fades its object and everything below, or makes them deaf to the pointer.
class CanvasGroup final : public DrawComponent {
 public:
  CanvasGroup() : DrawComponent(Role::CanvasGroup) {}

  /// False when a group at or above `object` is not interactable.
  static bool AllowsInteraction(const GameObject& object);

  float alpha = 1;
  bool interactable = true;    ///< Off, widgets take hits but do not respond.
  bool blocksRaycasts = true;  ///< Off, hits pass through to what is behind.
  bool ignoreParentGroups = false;
  FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

}  // namespace engine
