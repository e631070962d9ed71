#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The base of the components that drawing and hit testing look for as they walk the scene.
class DrawComponent : public Component {
 public:
  enum class Role {
    Graphic,
    MeshModifier,
    Canvas,
    CanvasGroup,
    RectMask,
    Mask,
    ReverseMask,
    RaycastFilter,
    TreeCopy
  };

  Role role() const { return role_; }

  /// `component` as a DrawComponent, or null when it is none or null.
  static DrawComponent* Of(Component* component) {
    return component && component->isDrawComponent() ? static_cast<DrawComponent*>(component)
                                                     : nullptr;
  }

 protected:
  explicit DrawComponent(Role role) : role_(role) { isDrawComponent_ = true; }

 private:
  Role role_;
};

}  // namespace engine
