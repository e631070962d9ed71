#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/master/master_home.h"

namespace TAVRO::SceneVestaire::UI::BG {

/// A background of layers: a sky, far and near pictures, clouds that drift and stars that
/// twinkle. Each picture layer takes the texture of its bundle whose name it contains; each cloud
/// and star layer plays the motion its home image row names, and a star layer may move to one of
/// its anchors.
class MultilayerBg : public UIBase {
 public:
  using HomeImage = Shared<Network::Response::MasterHomeImage::List>;

  static constexpr std::string_view kCloudClip = "Clound_Loop_{0}_Speed_{1}";
  static constexpr std::string_view kStarClip = "Star_Loop_Speed_{0}";

  /// Finds the picture and mesh layers and the cloud and star animations below the root.
  void Initialize();
  /// Gives every picture and mesh layer the texture of "collection/bg/<code>" whose name it
  /// contains, hides those the bundle has nothing for, then starts the motions of `home_image`.
  Step LoadQuestBgObjTexture(HomeImage home_image, std::string collection_code);
  /// Starts the motions of the row last applied again, as after a turn of the dress-up screen.
  void ResetCloudAndStarAnimations();
  void SetCloudAndStarAnimations(const HomeImage& home_image);

  /// The clip of a layer entry and whether it plays backward; empty for a star entry without
  /// stars to move, as for a cloud one.
  struct Motion {
    std::string clip;
    bool backward = false;
  };
  static Motion CloudMotionOf(const Network::Response::AnimationLayer& entry);
  static Motion StarMotionOf(const Network::Response::AnimationLayer& entry);

  const std::vector<Ref<Animation>>& CloudAnimations() const { return cloudAnimations; }
  const std::vector<Ref<Animation>>& StarAnimations() const { return starAnimations; }

 protected:
  void OnEnable() override;

 private:
  static void PlayAnim(const Ref<Animation>& anim, const std::string& animName,
                       bool isReversePlayback);
  /// Moves the stars of layer `index` (0 or 1) under anchor `pos` of that layer.
  void SetStarPos(int index, int pos);
  void CacheCloudAndStarAnimations();
  /// The layer of `layer_no` among `anims`: the first whose name ends with it in two digits.
  static Ref<Animation> LayerOf(const std::vector<Ref<Animation>>& anims, int layer_no);
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildrenWithoutSelf() const;

  std::vector<Ref<Transform>> posStar1;
  std::vector<Ref<Transform>> posStar2;
  OptionalRef<RawImage> bgBase;
  std::vector<Ref<RawImage>> bgObjs;
  std::vector<Ref<MeshRenderer>> bgMeshRenderers;
  std::vector<Ref<Animation>> cloudAnimations;
  std::vector<Ref<Animation>> starAnimations;
  HomeImage currentData;
  FIELDS(MultilayerBg, posStar1, posStar2, bgBase)
};

}  // namespace TAVRO::SceneVestaire::UI::BG
