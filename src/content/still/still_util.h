#pragma once

#include <string>
#include <vector>

#include "content/still/still_skeleton.h"
#include "core/behaviour/behaviour_base.h"
#include "engine/bundle/bundle.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/enums/card.h"

namespace TAVRO::Util::Still {

/// Holds the two layers of a shown still.
template <class T>
class StillObjBase : public BehaviourBase {
 public:
  virtual Ref<T> StillBG() const = 0;
  virtual Ref<T> StillChara() const = 0;
};

/// Animated, with the large background.
class StillObjL : public StillObjBase<StillSkeleton> {
 public:
  Ref<StillSkeleton> StillBG() const override { return bgL; }
  Ref<StillSkeleton> StillChara() const override { return chara; }
  OptionalRef<StillSkeleton> bgL;
  OptionalRef<StillSkeleton> chara;
  FIELDS(StillObjL, bgL, chara)
};

/// Animated, with the small background.
class StillObjS : public StillObjBase<StillSkeleton> {
 public:
  Ref<StillSkeleton> StillBG() const override { return bgS; }
  Ref<StillSkeleton> StillChara() const override { return chara; }
  OptionalRef<StillSkeleton> bgS;
  OptionalRef<StillSkeleton> chara;
  FIELDS(StillObjS, bgS, chara)
};

/// Plain pictures, with the large background.
class ImageStillObjL : public StillObjBase<engine::RawImage> {
 public:
  Ref<engine::RawImage> StillBG() const override { return bgL; }
  Ref<engine::RawImage> StillChara() const override { return chara; }
  OptionalRef<engine::RawImage> bgL;
  OptionalRef<engine::RawImage> chara;
  FIELDS(ImageStillObjL, bgL, chara)
};

/// A card's full illustration: a character layer over a background, animated or plain as the
/// player's still setting says. The bundle "still/c001_1" holds five assets named by kind.
class StillUtil {
 public:
  NESTED_ENUM(StillKind, Chara = 0, BGS = 1, BGL = 2, ImageChara = 3, ImageBGL = 4)
  NESTED_ENUM(AnimationKind, Wait = 0, A = 1, B = 2, Lip = 3)
  NESTED_ENUM(SpineTrack, Lip = 0, Anim = 1)

  using Finished = Action<bool>;

  /// By StillKind: {0} is the card code as it is, {1} the image number.
  static constexpr std::string_view assetNameFormats[] = {
      "still_{0}_{1}_chara_SkeletonData", "still_{0}_{1}_BGS_SkeletonData",
      "still_{0}_{1}_BGL_SkeletonData", "still_{0}_{1}_chara_image", "still_{0}_{1}_BGL_image"};
  /// By AnimationKind.
  static constexpr std::string_view animationNames[] = {"wait01", "action_A", "action_B", "lip"};

  /// {0} is the card code as it is, {1} the image number.
  static std::string AssetNameOf(StillKind kind, std::string_view cardCode, int imageNo);
  static std::string_view AnimationName(AnimationKind kind);
  static int GetTrack(AnimationKind kind) { return kind == AnimationKind::Lip ? 0 : 1; }

  /// The animations a moving still loops through, and the number of its picture: the "After"
  /// kinds show the card's second picture; any other type loops its idle on the first.
  struct MovieStillPlan {
    std::vector<AnimationKind> animes;
    int imageNo = 0;
  };
  static MovieStillPlan PlanOf(TAVRO::Network::MovieStillType type);

  static Step LoadStillDataCharaAndBGL(std::string cardCode, Ref<StillObjL> stillObj,
                                       Ref<ImageStillObjL> imageStill, int imageNo, std::string tag,
                                       bool bAnimation, bool bActive, bool bForceStill);
  static Step LoadStillDataAndBGL(std::string collectionCode, Ref<StillObjL> stillObj,
                                  Ref<ImageStillObjL> imageStill, int imageNo, std::string tag,
                                  bool bActive);
  static Step LoadSkeletonDataCharaAndBGL(std::string cardCode, Ref<StillSkeleton> chara,
                                          Ref<StillSkeleton> bg, int imageNo, std::string tag,
                                          bool bAnimation, Finished finished);
  static Step LoadImageDataCharaAndBGL(std::string cardCode, Ref<engine::RawImage> chara,
                                       Ref<engine::RawImage> bg, int imageNo, std::string tag,
                                       Finished finished);
  static Step LoadSkeletonDataCharaAndBGS(std::string cardCode, Ref<StillSkeleton> chara,
                                          Ref<StillSkeleton> bg, int imageNo, std::string tag);
  /// Empty when the bundle cannot be loaded.
  static StepOf<Ref<engine::Bundle>> LoadStillAssetBundle(std::string cardCode, int imageNo,
                                                          std::string tag);
  /// The bundle named by a collection code alone: "still/" + the code in lower case.
  static StepOf<Ref<engine::Bundle>> LoadStillAssetBundle(std::string collectionCode,
                                                          std::string tag);
  /// One asset of the still by kind; empty when the bundle has none of that name and type.
  template <class T>
  static StepOf<Ref<T>> LoadAsset(Ref<engine::Bundle> bundle, StillKind kind, std::string cardCode,
                                  int imageNo) {
    const Ref<engine::AssetRequest> request =
        bundle->LoadAssetAsync(AssetNameOf(kind, cardCode, imageNo), &typeid(T));
    co_await request;
    co_return request->GetAsset<T>();
  }
  static StepOf<bool> LoadSkeletonData(Ref<engine::Bundle> bundle, StillKind kind,
                                       std::string cardCode, int imageNo,
                                       Ref<StillSkeleton> skeletonGraphic);
  static StepOf<bool> LoadImageData(Ref<engine::Bundle> bundle, StillKind kind,
                                    std::string cardCode, int imageNo, Ref<engine::RawImage> image);
  static void UnloadStillData(const std::string& cardCode, int imageNo);

  static OptionalRef<TrackEntry> SetAnimation(const Ref<StillSkeleton>& skeleton,
                                              AnimationKind kind, bool bLoop);
  /// Track 0 refuses while an action plays; an action on another track stops the lips first.
  static OptionalRef<TrackEntry> SetAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                              const std::string& name, bool bLoop);
  static OptionalRef<TrackEntry> AddAnimation(const Ref<StillSkeleton>& skeleton,
                                              AnimationKind kind, bool bLoop);
  static OptionalRef<TrackEntry> AddAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                              const std::string& name, bool bLoop, float delay);
  static OptionalRef<TrackEntry> SetEmptyAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                                   float duration);
  /// Plays the kinds in turn, each once, for as long as the skeleton exists.
  static Step SetLoopAnimation(Ref<StillSkeleton> skeleton, std::vector<AnimationKind> kinds);
};

}  // namespace TAVRO::Util::Still
