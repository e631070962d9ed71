#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/widgets/selectable.h"

namespace UI {

/// Moves an input field's caret layer to `position` whenever the field is selected.
class InputFieldCaretFixer : public BehaviourBase, public SelectHandler {
 public:
  void OnSelect() override;

 private:
  Vec2 position{};
  OptionalRef<Selectable> inputField;
  Weak<Transform> transCaret;
  FIELDS(InputFieldCaretFixer, position, inputField)
};

}  // namespace UI
