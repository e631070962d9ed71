// The clip players of the gacha's screens: each plays its own clips by name and reports the end.
#pragma once

#include <string_view>

#include "core/animation/animation_base.h"

namespace TAVRO::Gacha::Animation {

using OrbisUtil::Animation::AnimationBase;

/// Enables the animation when it is off, then plays the clip; `onFinished` runs at its end.
Ref<AnimationBase::Operation> PlayClip(AnimationBase& player, std::string_view clip,
                                       Action<> onFinished, bool isImmediate);
/// Shows the clip's last frame and leaves it there.
void SnapToEnd(AnimationBase& player, std::string_view clip);

/// One letter of the board lighting up.
class DirectionTextAnimation : public AnimationBase {
 public:
  static constexpr std::string_view selectTextClipName = "Gacha_Text_Select";
  void PlaySelectText(Action<> onFinished, bool isImmediate);
  void StopAnimation();

 private:
  Ref<Operation> coPlay;
};

/// A rune of the word list opening into its icon, and changing its light.
class ResultTextAnimation : public AnimationBase {
 public:
  static constexpr std::string_view textOpenClipName = "Gacha_Text_Open";
  static constexpr std::string_view textChangeClipName = "Gacha_Text_Change";

  void PlayTextOpen(Action<> onOpen, Action<> onFinished, bool isImmediate);
  void PlayTextChange(Action<> onChange, Action<> onFinished, bool isImmediate);
  /// Called by the open and the change clip at the moment of the change.
  void TextOpenEvent();
  void TextChangeEvent();

 protected:
  void OnDestroy() override;

 private:
  Action<> onOpen;
  Action<> onChange;
};

}  // namespace TAVRO::Gacha::Animation
