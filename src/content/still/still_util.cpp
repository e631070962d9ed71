/*
 * Loads a still's bundle, puts its assets on the layers it is given and drives their animations. A
 * load builds the bundle name, waits for the bundle, fetches one asset per layer through LoadAsset
 * and, for skeletons, starts the idle; plain pictures need no start. The two LoadStillData methods
 * sit on top, picking the skeleton or picture route and then switching which object is shown.
 * Playback by kind resolves to a track and a name, and the overload taking those keeps lip and
 * action animations apart. The class has no mutable state: callers own the layers and the bundle
 * manager keeps the bundles.
 */
#include "content/still/still_util.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "data/save/save_data.h"

namespace TAVRO::Util::Still {
namespace {

constexpr std::string_view kAction = "action";

bool IsStillOn() { return Data::SaveData::Instance().userData.IsStillOn(); }

// Null is skipped, so a caller may have just one of the two still objects.
void SetShown(const Ref<Component>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

COMPONENT(StillObjL)
COMPONENT(StillObjS)
COMPONENT(ImageStillObjL)

std::string StillUtil::AssetNameOf(StillKind kind, std::string_view cardCode, int imageNo) {
  // The kind is the index into assetNameFormats, so enum values and array order must stay in step:
  // BGL is 2, which for card code c001 and image 1 gives still_c001_1_BGL_SkeletonData. The format
  // is chosen at run time, hence fmt::runtime in place of a compile-time check.
  return fmt::format(fmt::runtime(assetNameFormats[ToInt(kind)]), cardCode, imageNo);
}

std::string_view StillUtil::AnimationName(AnimationKind kind) {
  return animationNames[ToInt(kind)];
}

// The force flag takes the animated route even when the player's setting is off. A missing still
// object becomes null layers: the assets are loaded all the same, with nowhere to put them.
Step StillUtil::LoadStillDataCharaAndBGL(std::string cardCode, Ref<StillObjL> stillObj,
                                         Ref<ImageStillObjL> imageStill, int imageNo,
                                         std::string tag, bool bAnimation, bool bActive,
                                         bool bForceStill) {
  if (IsStillOn() || bForceStill) {
    co_await LoadSkeletonDataCharaAndBGL(cardCode, stillObj ? stillObj->StillChara() : nullptr,
                                         stillObj ? stillObj->StillBG() : nullptr, imageNo, tag,
                                         bAnimation, {});
    // Comes after the await, so what was on screen stays there until the load has ended.
    if (bActive) SetShown(stillObj, true), SetShown(imageStill, false);
  } else {
    co_await LoadImageDataCharaAndBGL(cardCode, imageStill ? imageStill->StillChara() : nullptr,
                                      imageStill ? imageStill->StillBG() : nullptr, imageNo, tag,
                                      {});
    if (bActive) SetShown(stillObj, false), SetShown(imageStill, true);
  }
}

Step StillUtil::LoadStillDataAndBGL(std::string collectionCode, Ref<StillObjL> stillObj,
                                    Ref<ImageStillObjL> imageStill, int imageNo, std::string tag,
                                    bool bActive) {
  // The player's setting is not asked: this goes the picture route either way, and stillObj is
  // needed only to be hidden.
  co_await LoadImageDataCharaAndBGL(collectionCode, imageStill ? imageStill->StillChara() : nullptr,
                                    imageStill ? imageStill->StillBG() : nullptr, imageNo, tag, {});
  if (bActive) SetShown(stillObj, false), SetShown(imageStill, true);
}

Step StillUtil::LoadSkeletonDataCharaAndBGL(std::string cardCode, Ref<StillSkeleton> chara,
                                            Ref<StillSkeleton> bg, int imageNo, std::string tag,
                                            bool bAnimation, Finished finished) {
  const Ref<engine::Bundle> bundle = co_await LoadStillAssetBundle(cardCode, imageNo, tag);
  if (!bundle) {
    finished(false);
    co_return;
  }
  bool success = co_await LoadSkeletonData(bundle, StillKind::Chara, cardCode, imageNo, chara);
  // The await stands left of && so that the background is loaded even when the character failed.
  // With the character missing and the background found, the background is set and finished
  // receives false.
  success = co_await LoadSkeletonData(bundle, StillKind::BGL, cardCode, imageNo, bg) && success;
  // The flag governs the character alone; the background starts its idle regardless. A layer that
  // has no data after a failed load is turned away inside SetAnimation, so success need not be
  // tested first.
  if (bAnimation) SetAnimation(chara, AnimationKind::Wait, true);
  SetAnimation(bg, AnimationKind::Wait, true);
  finished(success);
}

Step StillUtil::LoadImageDataCharaAndBGL(std::string cardCode, Ref<engine::RawImage> chara,
                                         Ref<engine::RawImage> bg, int imageNo, std::string tag,
                                         Finished finished) {
  const Ref<engine::Bundle> bundle = co_await LoadStillAssetBundle(cardCode, imageNo, tag);
  if (!bundle) {
    finished(false);
    co_return;
  }
  bool success = co_await LoadImageData(bundle, StillKind::ImageChara, cardCode, imageNo, chara);
  success = co_await LoadImageData(bundle, StillKind::ImageBGL, cardCode, imageNo, bg) && success;
  finished(success);
}

Step StillUtil::LoadSkeletonDataCharaAndBGS(std::string cardCode, Ref<StillSkeleton> chara,
                                            Ref<StillSkeleton> bg, int imageNo, std::string tag) {
  const Ref<engine::Bundle> bundle = co_await LoadStillAssetBundle(cardCode, imageNo, tag);
  if (!bundle) co_return;
  // The two loads do not depend on each other: a layer whose asset is not found keeps the data it
  // had, and the other is still filled.
  co_await LoadSkeletonData(bundle, StillKind::Chara, cardCode, imageNo, chara);
  co_await LoadSkeletonData(bundle, StillKind::BGS, cardCode, imageNo, bg);
  SetAnimation(chara, AnimationKind::Wait, true);
  SetAnimation(bg, AnimationKind::Wait, true);
}

namespace {

// Both strings are taken by value because the coroutine outlives the call's arguments. The name is
// not moved into LoadAsset, since it is needed again after the wait to look up the loaded bundle.
StepOf<Ref<engine::Bundle>> LoadBundle(std::string name, std::string tag) {
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset(name, "", nullptr, std::move(tag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return nullptr;
  co_return AssetBundles::Manager::GetLoadedAssetbundle(name);
}

}  // namespace

StepOf<Ref<engine::Bundle>> StillUtil::LoadStillAssetBundle(std::string cardCode, int imageNo,
                                                            std::string tag) {
  return LoadBundle(AssetBundle::Utility::GetStillAssetBundleName(cardCode, imageNo),
                    std::move(tag));
}

StepOf<Ref<engine::Bundle>> StillUtil::LoadStillAssetBundle(std::string collectionCode,
                                                            std::string tag) {
  return LoadBundle(AssetBundle::Utility::GetStillAssetBundleName(collectionCode), std::move(tag));
}

StepOf<bool> StillUtil::LoadSkeletonData(Ref<engine::Bundle> bundle, StillKind kind,
                                         std::string cardCode, int imageNo,
                                         Ref<StillSkeleton> skeletonGraphic) {
  const Ref<TAVRO::Rig::RigData> data =
      co_await LoadAsset<TAVRO::Rig::RigData>(bundle, kind, cardCode, imageNo);
  // The result speaks for the asset alone: data found with no skeleton to take it still gives
  // true. Missing data leaves the skeleton as it was.
  if (data && skeletonGraphic) skeletonGraphic->SetData(data);
  co_return static_cast<bool>(data);
}

StepOf<bool> StillUtil::LoadImageData(Ref<engine::Bundle> bundle, StillKind kind,
                                      std::string cardCode, int imageNo,
                                      Ref<engine::RawImage> image) {
  const Ref<Texture> texture = co_await LoadAsset<Texture>(bundle, kind, cardCode, imageNo);
  if (texture && image) image->texture = texture;
  co_return static_cast<bool>(texture);
}

void StillUtil::UnloadStillData(const std::string& cardCode, int imageNo) {
  // The name is built as in LoadStillAssetBundle, so the card code and image number must be those
  // the still was loaded with.
  AssetBundles::Manager::UnloadAsset(
      AssetBundle::Utility::GetStillAssetBundleName(cardCode, imageNo), false);
}

OptionalRef<TrackEntry> StillUtil::SetAnimation(const Ref<StillSkeleton>& skeleton,
                                                AnimationKind kind, bool bLoop) {
  // Lip goes to track 0 and the other kinds to track 1, so idle and actions replace one another
  // while the lips can move on top of the idle.
  return SetAnimation(skeleton, GetTrack(kind), std::string(AnimationName(kind)), bLoop);
}

OptionalRef<TrackEntry> StillUtil::SetAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                                const std::string& name, bool bLoop) {
  if (!skeleton || !skeleton->data()) return nullptr;
  const int lips = ToInt(SpineTrack::Lip);
  // An action clears the lip track at once, with duration 0. For kind A the name action_A on track
  // 1 contains "action", so track 0 is emptied first; wait01 leaves the lips moving.
  if (track != lips && Contains(name, kAction)) skeleton->SetEmptyAnimation(lips, 0);
  if (track == lips) {
    // Lips are refused if the current entry of any track is an action. The name is lowered before
    // the test, so Action_A counts as well as action_A. Callers see the refusal as a null entry.
    for (int other = 0; other < StillSkeleton::kTracks; ++other) {
      const OptionalRef<TrackEntry> playing = skeleton->GetCurrent(other);
      if (playing && ToLower(playing->name).starts_with(kAction)) return nullptr;
    }
  }
  return skeleton->SetAnimation(track, name, bLoop);
}

OptionalRef<TrackEntry> StillUtil::AddAnimation(const Ref<StillSkeleton>& skeleton,
                                                AnimationKind kind, bool bLoop) {
  return AddAnimation(skeleton, GetTrack(kind), std::string(AnimationName(kind)), bLoop, 0);
}

OptionalRef<TrackEntry> StillUtil::AddAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                                const std::string& name, bool bLoop, float delay) {
  if (!skeleton || !skeleton->data()) return nullptr;
  // Queued animations skip the lip and action rule of SetAnimation: nothing is cleared and nothing
  // refused here.
  return skeleton->AddAnimation(track, name, bLoop, delay);
}

OptionalRef<TrackEntry> StillUtil::SetEmptyAnimation(const Ref<StillSkeleton>& skeleton, int track,
                                                     float duration) {
  if (!skeleton || !skeleton->data()) return nullptr;
  return skeleton->SetEmptyAnimation(track, duration);
}

Step StillUtil::SetLoopAnimation(Ref<StillSkeleton> skeleton, std::vector<AnimationKind> kinds) {
  if (kinds.empty()) co_return;
  // A lone idle is left to the skeleton's own looping, so no coroutine has to stay alive to
  // restart it.
  if (kinds.size() == 1 && kinds.front() == AnimationKind::Wait) {
    SetAnimation(skeleton, AnimationKind::Wait, true);
    co_return;
  }
  while (skeleton) {
    for (const AnimationKind kind : kinds) {
      const OptionalRef<TrackEntry> entry = SetAnimation(skeleton, kind, false);
      // Without this exit a skeleton that has no data would keep the outer loop turning with no
      // await in it, and the frame would never end.
      if (!entry) co_return;
      // No cross-fade from the previous animation: each kind starts on its own first pose.
      entry->mixDuration = 0;
      // The wait also ends when the skeleton or the entry goes away, as an entry that is gone
      // could never report completion. The next SetAnimation then returns null for a lost skeleton
      // and the loop stops.
      co_await While([&] { return skeleton && entry && !entry->IsComplete(); });
    }
  }
}

StillUtil::MovieStillPlan StillUtil::PlanOf(TAVRO::Network::MovieStillType type) {
  using TAVRO::Network::MovieStillType;
  using Kind = AnimationKind;
  switch (type) {
    case MovieStillType::BeforeNA:
      return {{Kind::Wait, Kind::A}, 0};
    case MovieStillType::BeforeNB:
      return {{Kind::Wait, Kind::B}, 0};
    case MovieStillType::BeforeNAB:
      // The idle is listed twice to separate the actions. Looped, this plays wait01, action_A,
      // wait01, action_B and starts over.
      return {{Kind::Wait, Kind::A, Kind::Wait, Kind::B}, 0};
    case MovieStillType::AfterN:
      return {{Kind::Wait}, 1};
    case MovieStillType::AfterNA:
      return {{Kind::Wait, Kind::A}, 1};
    case MovieStillType::AfterNB:
      return {{Kind::Wait, Kind::B}, 1};
    case MovieStillType::AfterNAB:
      return {{Kind::Wait, Kind::A, Kind::Wait, Kind::B}, 1};
    default:
      // A single Wait is the case SetLoopAnimation hands to the skeleton's own loop.
      return {{Kind::Wait}, 0};
  }
}

}  // namespace TAVRO::Util::Still
