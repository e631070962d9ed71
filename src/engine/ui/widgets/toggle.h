#pragma once

#include <vector>

#include "engine/ui/widgets/selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
 public:
  /// Those that are on.
  std::vector<Ref<Toggle>> ActiveToggles() const;
  Ref<Toggle> GetFirstActiveToggle() const;
  bool AnyTogglesOn() const { return static_cast<bool>(GetFirstActiveToggle()); }
  void SetAllTogglesOff(bool notify = true);

  /// While false, the last toggle that is on cannot be turned off, and the first is turned on when
  /// the group starts with none.
  bool allowSwitchOff = false;
  FIELDS(ToggleGroup, allowSwitchOff)

 protected:
  void Start() override;

 private:
  friend class Toggle;

  void TurnOffAllBut(const Toggle* kept, bool notify);

  std::vector<Weak<Toggle>> toggles_;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  /// Fires `onValueChanged` only for a change. In a group, the toggle that goes off fires first.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Ref<ToggleGroup> group() const { return group_; }
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(const PointerEventData& data) override;

  OptionalRef<Graphic> graphic;  ///< The check mark: seen only while the toggle is on.
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool notify);
  void JoinGroup();
  void LeaveGroup();

  bool isOn_ = false;
  OptionalRef<ToggleGroup> group_;
  FIELDS(Toggle, isOn_, group_, graphic, onValueChanged)
};

}  // namespace engine
