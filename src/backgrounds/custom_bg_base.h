#pragma once

#include <array>
#include <string>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/master/master_home.h"

namespace TAVRO::SceneVestaire::UI::BG {

/// The root of a background template: the picture, a veil that softens it, and where an effect
/// would go.
class CustomBgBase : public UIBase {
 public:
  Ref<RawImage> IconBase() const { return bgBase; }
  OptionalRef<GameObject> UIFx() const { return uiFx; }
  OptionalRef<Transform> RootFx() const { return rootFx; }

 protected:
  Ref<RawImage> bgBase;
  OptionalRef<GameObject> uiFx;
  OptionalRef<Transform> rootFx;
  FIELDS(CustomBgBase, bgBase, uiFx, rootFx)
};

/// The picture as it is.
class BlurOffBg : public CustomBgBase {};

/// The picture softened behind the home, and sharp in the dress-up app where it is chosen.
class BlurOnBg : public CustomBgBase {
 protected:
  void Awake() override;
};

/// A tiled picture that drifts in one of eight directions at the speed its row names.
class PatternBg : public CustomBgBase {
 public:
  static constexpr std::string_view animName = "BG_Home_{0}_Speed_{1}";
  /// By direction 1-4; 5-8 play the same motions backward.
  static constexpr std::array<std::string_view, 5> moveType = {"", "Diagonal_R", "Diagonal_L",
                                                               "Horizontal", "Vertical"};

  /// The clip of the row's first motion and whether it plays backward; none when the row asks for
  /// no motion.
  struct Motion {
    std::string clip;
    bool backward = false;
  };
  static std::optional<Motion> MotionOf(const Network::Response::MasterHomeImage::List& home_image);

  void SetAnim(const Shared<Network::Response::MasterHomeImage::List>& home_image);

 private:
  OptionalRef<Animation> anim;
  FIELDS(PatternBg, anim)
};

}  // namespace TAVRO::SceneVestaire::UI::BG
