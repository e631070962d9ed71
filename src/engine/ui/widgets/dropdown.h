#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

/// Shows one of its options, and on a tap a list of them all to choose from.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  /// An index into `options`; 0 when there are none.
  int value() const { return Constrain(value_); }
  /// Clamps the index, and fires `onValueChanged` if that changes it.
  void SetValue(int value);
  void SetValueWithoutNotify(int value) { value_ = Constrain(value); }

  bool IsExpanded() const { return static_cast<bool>(popup_); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& data) override;

  std::vector<std::string> options;
  /// The caption while there are no options.
  std::string placeholder;
  Ref<Text> captionText;
  /// Inactive, and copied for each showing: a scroll view whose content holds one toggle with a
  /// text, which is the pattern of a row. Its height is the most that the list takes.
  Ref<Transform> listTemplate;
  Event<int> onValueChanged;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  int Constrain(int value) const;
  Ref<GameObject> CreateBackdrop();
  void FillList(const Ref<Transform>& list);
  void PlaceList(const Ref<Transform>& list) const;

  int value_ = 0;
  Ref<GameObject> popup_;
  FIELDS(Dropdown, options, placeholder, value_, captionText, listTemplate, onValueChanged)
};

}  // namespace engine
