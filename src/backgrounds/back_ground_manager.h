#pragma once

#include <vector>

#include "backgrounds/custom_bg_base.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneVestaire::UI {

/// Builds the background chosen for the home: a picture, softened or sharp, a drifting pattern, a
/// scene of layers with moving clouds and stars, or a character's still, by the collection id of
/// the master data. Particles go when the player has turned effects off. The home rebuilds it
/// whenever it asks; the dress-up screen keeps one that already shows the collection.
class BackGroundManager : public UIBase {
 public:
  static constexpr std::string_view PatternTexCode = "_pattern";
  static constexpr int PatternBackGroundType = 3;
  /// The template of a still's background.
  static constexpr int StillBackGroundType = 2;

  /// `bReload` builds again a collection that is shown already.
  Step Create(int collection_id, bool bReload);
  /// False while Create runs, whatever it ends with.
  bool IsBgLoaded() const { return isBgLoaded; }
  int BackGroundId() const { return backGroundId; }
  /// Starts the clouds and stars of a layered background again.
  void ResetAnimations();
  /// Asks again for the texture of the particle effect shown, which an app may have unloaded.
  void AgainSetEffectTexture();
  /// The background shown now; none when the last build stopped.
  OptionalRef<GameObject> BgObj() const { return bgObj; }

  /// The small picture of a background, from "vestaire/bg/<code>"; `loadedAction` runs once it is
  /// set.
  static Step LoadIconTextureProc(Ref<RawImage> image, std::string collectionCode,
                                  Action<> loadedAction);
  /// "collection/bg/<name>", with "_pattern" for a pattern; a failed load leaves the image as it
  /// is.
  static Step LoadTextureProc(Ref<RawImage> image, std::string tex_name, bool is_pattern,
                              Action<> load_action);

 private:
  using HomeImage = Shared<Network::Response::MasterHomeImage::List>;
  using Still = Shared<Network::Response::MasterStill::List>;
  using Collection = Shared<Network::Response::MasterCollection::List>;

  Step CreateProcOnProductionData(int collection_id, bool bReload);
  /// The picture of a home image, plain or as a pattern, and then its effect.
  Step CustomBgSetting(Ref<BG::CustomBgBase> bg, HomeImage home_image, Collection collection);
  /// The picture of a still; a still has no effect.
  Step CustomBgSetting(Ref<BG::CustomBgBase> bg, Still Still_image, Collection collection);
  /// Effect type n is template n - 1; it shows once its particle texture has arrived.
  void CreateEffect(int effectType, const std::string& texture, const Ref<Transform>& parent);

  std::vector<OptionalRef<GameObject>> backgroundTemplates;
  std::vector<OptionalRef<GameObject>> effectTemplates;
  Ref<Transform> rootTransform;
  OptionalRef<GameObject> bgObj;
  int backGroundId = -1;
  Action<> againSetEffecrt;
  bool isBgLoaded = true;
  FIELDS(BackGroundManager, backgroundTemplates, effectTemplates, rootTransform)
};

}  // namespace TAVRO::SceneVestaire::UI
