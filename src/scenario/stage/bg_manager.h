#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_base.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/image.h"

namespace TAVRO::Adv {

class AssetLoader;

namespace Bg {

/// One layer of the story's background: a full-screen picture that fades.
class View : public UIBase {
 public:
  /// Shows `picture` in white at opacity `a`.
  void Init(Ref<Sprite> picture, float a);
  /// From the opacity it has to `destAlpha` over `fadeTime` seconds; at once for 0.
  Step Fade(float destAlpha, float fadeTime);
  Ref<Image> Picture() const { return image; }

 private:
  Ref<Image> image;
  FIELDS(View, image)
};

}  // namespace Bg

/// The story's background: the front view shows it, the back view holds a copy for the shakes.
class BgManager : public BehaviourBase {
 public:
  NESTED_ENUM(Order, Back = 0, Front = 1)

  /// Fades the background in over `fadeTime`; one that cannot be loaded leaves the old one.
  Step Load(Ref<AssetLoader> loader, std::string bgId, float fadeTime);
  Ref<Bg::View> View(Order order) const;
  Ref<Transform> GetTransform(Order order) const;
  /// The layer's local position, z included; zero without the layer.
  Vec3 GetPosition(Order order) const;
  /// Moves the layer below `parent`, into the place it held, until RevertParent.
  void ChangeParent(Order order, const Ref<Transform>& parent, bool bWorldStays);
  void RevertParent(Order order, bool bWorldStays);

 private:
  std::vector<Ref<Bg::View>> views;
  std::string prevBgId;
  struct Place {
    Weak<Transform> parent;
    int siblingIndex = 0;
  };
  /// Where ChangeParent took each layer from, by order.
  std::vector<Place> parents;
  FIELDS(BgManager, views)
};

}  // namespace TAVRO::Adv
