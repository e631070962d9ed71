/*
 * Finds the caret layer by name when none is held, then places it at each selection.
 */
#include "core/ui/input_field_caret_fixer.h"

namespace UI {

COMPONENT(InputFieldCaretFixer)

void InputFieldCaretFixer::OnSelect() {
  if (!inputField) return;
  if (!transCaret) transCaret = inputField->transform()->Find(inputField->name() + " Input Caret");
  if (transCaret) transCaret->anchoredPosition = position;
}

}  // namespace UI
