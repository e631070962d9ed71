#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "engine/ui/text/input_field.h"

namespace OrbisUtil {

/// Lifts `transMoveRoots` while `inputField` has the focus and the on-screen keyboard would cover
/// it, and lowers them again once the keyboard has gone.
class SoftwareKeyboard : public BehaviourBase {
 public:
  /// What the device says of its on-screen keyboard.
  struct Keyboard {
    /// Screen pixels up from the bottom edge.
    int height = 0;
    bool visible = false;
  };
  /// A desktop window has no on-screen keyboard over it, so by default there is none; a host that
  /// has one sets how to read it.
  static void SetReader(std::function<Keyboard()> reader);
  /// In screen pixels; 0 when it cannot be read.
  static int Height();

  /// Takes the roots' present heights as those to come back to.
  void SetOriginY();
  /// Watches `field`, and lifts `roots` for it, in place of what the layout gave.
  void Bind(std::vector<Ref<Transform>> roots, Ref<InputField> field);

 protected:
  void Update() override;

 private:
  static constexpr float kMoveSeconds = 0.25f;

  void Lift();
  float LiftFor(int keyboardHeight) const;
  void Lower();
  void MoveTo(const Ref<Transform>& root, float y) const;

  std::vector<Ref<Transform>> transMoveRoots;
  OptionalRef<Transform> transInput;
  OptionalRef<InputField> inputField;
  bool bMoved = false;
  std::map<Transform*, float> originYs;
  FIELDS(SoftwareKeyboard, transMoveRoots, transInput, inputField)
};

}  // namespace OrbisUtil
