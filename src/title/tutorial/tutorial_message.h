#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Tutorial {

/// The message box of guided lessons: one text at a time, then a tap anywhere. Hidden, it lets
/// every touch through.
class Message : public UIBase {
 public:
  NESTED_ENUM(Position, Bottom = 0, Top = 1, Right = 2, Left = 3, Center = 4)

  Step Open(std::string text, bool isSpecial = false);
  /// Until the primary pointer is released, anywhere.
  Step WaitTap();
  Step Close();
  void SetPos(int pos);
  void SetSortingOrder(int order);

  bool IsOpen() const { return bOpen; }

 protected:
  void Awake() override;

 private:
  void SetRaycastTargets(bool flag);

  OptionalRef<Canvas> canvas;
  std::vector<Ref<Transform>> transforms;
  OptionalRef<Transform> transMessageRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textSentence;
  FIELDS(Message, canvas, transforms, transMessageRoot, anmInOut, textSentence)

  bool bOpen = false;
  bool bCollected = false;
  std::vector<Ref<Graphic>> raycastTargets;
};

}  // namespace TAVRO::Tutorial
