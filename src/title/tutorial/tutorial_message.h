#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Tutorial {

/// The message box of guided lessons: one text at a time, then a tap anywhere. Hidden, it lets
/// every touch through. Open, it stands at its anchor, or as near to it as keeps it clear of the
/// holes and arrows of the lesson's filter, which show what the text explains.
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
  void LateUpdate() override;

 private:
  void SetRaycastTargets(bool flag);
  /// How far the box must move down the screen, in pixels, to be clear of the rectangles and on
  /// the screen; the least move that does, or 0 when none does.
  float ShiftClearOf(const std::vector<Rect>& lit) const;

  OptionalRef<Canvas> canvas;
  std::vector<Ref<Transform>> transforms;
  OptionalRef<Transform> transMessageRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textSentence;
  FIELDS(Message, canvas, transforms, transMessageRoot, anmInOut, textSentence)

  bool bOpen = false;
  bool bCollected = false;
  /// Where the box stands at its anchor, before it moves clear of the holes.
  Vec2 placedAt{0};
  std::vector<Ref<Graphic>> raycastTargets;
};

}  // namespace TAVRO::Tutorial
