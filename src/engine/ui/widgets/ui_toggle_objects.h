#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widgets/toggle.h"

namespace engine {

/// Shows one list of objects while the toggle on its object is on, and another while it is off.
/// It needs no listener, so it still follows when the toggle's listeners are replaced.
class UIToggleObjects : public Component {
 public:
  /// Shows the objects for `on`, until the toggle next changes.
  void DoToggle(bool on);

  std::vector<Ref<GameObject>> onObjects;
  std::vector<Ref<GameObject>> offObjects;
  FIELDS(UIToggleObjects, onObjects, offObjects)

 protected:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  std::optional<bool> seen_;  ///< The toggle's state at the last DoToggle.
};

}  // namespace engine
