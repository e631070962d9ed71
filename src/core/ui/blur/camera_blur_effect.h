#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/anim/animation.h"
#include "engine/render/post_effect.h"

/// The names under which a blur's animation holds its fades. A scene may blur its 2D and its 3D
/// camera apart, each with clips of its own.
struct BlurClips {
  std::string_view in;
  std::string_view out;
};
inline constexpr BlurClips kBlur2DClips{"Camera_Blur_In", "Camera_Blur_Out"};
inline constexpr BlurClips kBlur3DClips{"Camera_Blur2_In", "Camera_Blur2_Out"};

/// A blur of everything that its camera, and the cameras below it, have drawn. The clips of its
/// animation move `strength`: "Camera_Blur_In" and "Camera_Blur_Out", by which dialogs start and
/// end it (see ModalBlur), or those a screen fades it with by hand.
class CameraBlurEffect : public CameraEffect {
 public:
  /// The live ones that dialogs drive, oldest first.
  static std::vector<Ref<CameraBlurEffect>> Instances();
  /// Switches each of those on or off.
  static void SetAllEnabled(bool enabled);
  /// Of the live ones on objects of `scene`, oldest first, the first whose object's name holds
  /// `namePart` (a window's "2D" blur); none when there is none.
  static Ref<CameraBlurEffect> FindInScene(const Scene& scene, std::string_view namePart);
  /// Leaves this one to the screen that owns it: dialogs no longer start or end it.
  void RemoveInstanceList() { driven = false; }

  /// Switches the blur on and plays `clips.in`, then runs `done`. Does nothing, and returns false,
  /// while the blur is on or its animation plays or lacks the clip.
  bool FadeIn(BlurClips clips, Action<> done = nullptr);
  /// Plays `clips.out`, runs `done` and then switches the blur off. Does nothing, and returns
  /// false, while its animation plays or lacks the clip.
  bool FadeOut(BlurClips clips, Action<> done = nullptr);

  Ref<Camera> TargetCamera() const { return GetComponent<Camera>(); }
  Ref<Animation> Clips() const { return GetComponent<Animation>(); }

  void AddRenderPasses(PostChain& chain) override;

  /// 0 leaves the picture as it is.
  float strength = 1;
  int passes = 4;
  int downsample = 2;
  FIELDS(CameraBlurEffect, strength, passes, downsample)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step Fade(std::string clip, bool on, Action<> done);

  /// Started and ended by the dialogs.
  bool driven = true;
  Ref<RenderTexture> tmpRT1;
  Ref<RenderTexture> tmpRT2;
};
