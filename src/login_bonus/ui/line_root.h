#pragma once

#include <string_view>

#include "core/animation/animation_base.h"
#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::LoginBonus::UI {

/// The layer of the line sweep that covers the screen between two presentations.
class LineRoot : public UIBase {
 public:
  OptionalRef<Canvas> canvas2D;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  FIELDS(LineRoot, canvas2D)
};

/// Plays the sweep in and out. While one lives, the presentations reach it through the statics;
/// with none they do nothing.
class LineRootAnimation : public OrbisUtil::Animation::AnimationBase {
 public:
  static constexpr std::string_view loginWindowLineInClipName = "Login_Window_Line_In";
  static constexpr std::string_view loginWindowLineOutClipName = "Login_Window_Line_Out";

  static bool IsLive();
  /// Ends when the line covers the screen; `finished` runs then, and after it the one-shot action.
  static Step Call_LoginWindowLineIn(Action<> finished, bool isImmediate);
  static Step Call_LoginWindowLineOut(Action<> finished, bool isImmediate);
  /// Runs once, after the next line-in.
  static Action<>& OnFinishedLineInOneShot();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step LineIn(Action<> finished, bool isImmediate);
  Step LineOut(Action<> finished, bool isImmediate);
  Step PlayToEnd(std::string clip, bool isImmediate);
  static Step RunClip(Ref<LineRootAnimation> line, std::string clip, bool isImmediate);

  bool isBusy = false;
};

/// The curtain that opens on the subscribers' bonus.
class VipCurtain : public UIBase {
 public:
  /// Ends when the curtain has opened; at once without a clip player.
  Step Play();
  /// Shows it open at once.
  void Skip();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Canvas> canvas2D;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Step ShowOpen(Ref<OrbisUtil::Animation::AnimationInOut> anim);

  FIELDS(VipCurtain, animInOut, canvas2D)
};

}  // namespace TAVRO::LoginBonus::UI
