/*
 * Fills a scene of layers from one bundle and sets its clouds and stars moving. Objects are
 * matched by name: an asset's name within a child's name picks its picture, and a two-digit ending
 * picks its layer number. Initialize gathers the children first; LoadQuestBgObjTexture then shows
 * those whose texture arrives and starts the motions. It also keeps the row in currentData, from
 * which the motions are started again when the object is enabled or a reset is asked for.
 */
#include "backgrounds/multilayer_bg.h"

#include <algorithm>

#include "backgrounds/custom_bg_base.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"

namespace TAVRO::SceneVestaire::UI::BG {
namespace {

using Network::Response::AnimationLayer;

constexpr int kCloudLayer = 1;
constexpr int kForwardDirections = 4;
/// A star layer plays backward in this direction.
constexpr int kStarBackward = 2;

bool NameHas(const GameObject& object, std::string_view part) {
  return object.name.find(part) != std::string::npos;
}

std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

}  // namespace

COMPONENT(MultilayerBg)

template <class T>
std::vector<Ref<T>> MultilayerBg::GetComponentsInChildrenWithoutSelf() const {
  std::vector<Ref<T>> found = GetComponentsInChildren<T>(true);
  // The component's own object is left out because the load deactivates every object gathered,
  // which would hide the whole background with its layers.
  std::erase_if(found, [&](const Ref<T>& each) { return each->gameObject() == gameObject(); });
  return found;
}

void MultilayerBg::OnEnable() {
  UIBase::OnEnable();
  // Before the first load there is no row yet, and the call then does nothing.
  SetCloudAndStarAnimations(currentData);
}

void MultilayerBg::Initialize() {
  bgObjs = GetComponentsInChildrenWithoutSelf<RawImage>();
  bgMeshRenderers = GetComponentsInChildrenWithoutSelf<MeshRenderer>();
  CacheCloudAndStarAnimations();
}

void MultilayerBg::CacheCloudAndStarAnimations() {
  std::vector<Ref<Animation>> clouds;
  std::vector<Ref<Animation>> stars;
  for (const Ref<Animation>& anim : GetComponentsInChildrenWithoutSelf<Animation>()) {
    const std::string& name = anim->gameObject()->name;
    // Tested before "star", so an object whose name holds both words counts as a cloud.
    if (name.find("cloud") != std::string::npos) {
      clouds.push_back(anim);
    } else if (name.find("star") != std::string::npos) {
      stars.push_back(anim);
    }
  }
  // A search that finds none keeps the list as it was instead of emptying it.
  if (!clouds.empty()) cloudAnimations = std::move(clouds);
  if (!stars.empty()) starAnimations = std::move(stars);
}

Step MultilayerBg::LoadQuestBgObjTexture(HomeImage home_image, std::string collection_code) {
  // Set before the wait, so that enabling the object during the load already uses the new row.
  currentData = home_image;
  const std::string bundleName =
      AssetBundle::Utility::GetCollectionBgAssetBundleName(collection_code);
  const Ref<AssetBundles::Operation> opened =
      AssetBundles::Manager::LoadAsset(bundleName, "", nullptr, "home");
  co_await opened;
  // Hidden before the error check: a failed load then shows no layers at all, and after a good one
  // only those that received a texture are seen.
  for (const Ref<RawImage>& image : bgObjs) image->gameObject()->SetActive(false);
  for (const Ref<MeshRenderer>& mesh : bgMeshRenderers) mesh->gameObject()->SetActive(false);
  const Ref<engine::Bundle> bundle = AssetBundles::Manager::GetLoadedAssetbundle(bundleName);
  if (opened->Error() != AssetBundles::AssetBundleError::None || !bundle) co_return;
  for (const std::string& asset : bundle->GetAllAssetNames()) {
    const Ref<engine::AssetRequest> request = bundle->LoadAssetAsync(asset, &typeid(Texture));
    co_await request;
    const Ref<Texture> texture = request->GetAsset<Texture>();
    if (!texture) continue;
    for (const Ref<RawImage>& image : bgObjs) {
      // One asset may fill several objects, as every name that contains it matches. The null test
      // is needed because objects may be destroyed while the assets load.
      if (!image || !NameHas(*image->gameObject(), asset)) continue;
      image->gameObject()->SetActive(true);
      image->texture = texture;
    }
    for (const Ref<MeshRenderer>& mesh : bgMeshRenderers) {
      if (!mesh || !NameHas(*mesh->gameObject(), asset)) continue;
      mesh->gameObject()->SetActive(true);
      if (const Ref<Material> material = mesh->material()) material->mainTexture = texture;
    }
  }
  SetCloudAndStarAnimations(home_image);
}

void MultilayerBg::ResetCloudAndStarAnimations() { SetCloudAndStarAnimations(currentData); }

// Direction 7 becomes index 3 backward, "Horizontal" in reverse. A direction outside the table
// puts an empty name into the clip instead of reading past the end; PlayAnim ignores a clip that
// the animation does not have.
MultilayerBg::Motion MultilayerBg::CloudMotionOf(const AnimationLayer& entry) {
  const bool backward = entry.direction_type > kForwardDirections;
  const int index = backward ? entry.direction_type - kForwardDirections : entry.direction_type;
  const bool named = index >= 0 && index < static_cast<int>(PatternBg::moveType.size());
  return {fmt::format(fmt::runtime(std::string(kCloudClip)),
                      named ? PatternBg::moveType[index] : "", entry.speed_type),
          backward};
}

MultilayerBg::Motion MultilayerBg::StarMotionOf(const AnimationLayer& entry) {
  // Unlike a pattern, where 0 means no motion, a star entry with speed 0 and direction 0 is raised
  // to 1 and 1 and plays forward.
  const int speed = std::max(1, entry.speed_type);
  const int direction = std::max(1, entry.direction_type);
  return {fmt::format(fmt::runtime(std::string(kStarClip)), speed), direction == kStarBackward};
}

void MultilayerBg::SetCloudAndStarAnimations(const HomeImage& home_image) {
  if (!home_image || home_image->animation_list.IsNull()) return;
  for (const auto& entry : home_image->animation_list) {
    if (!entry) continue;
    // Any layer type other than the cloud's is looked up among the stars.
    if (entry->layer_type == kCloudLayer) {
      if (const Ref<Animation> cloud = LayerOf(cloudAnimations, entry->layer_no)) {
        const Motion motion = CloudMotionOf(*entry);
        PlayAnim(cloud, motion.clip, motion.backward);
      }
    } else if (const Ref<Animation> star = LayerOf(starAnimations, entry->layer_no)) {
      const Motion motion = StarMotionOf(*entry);
      PlayAnim(star, motion.clip, motion.backward);
    }
    SetStarPos(entry->layer_no - 1, entry->position_type);
  }
}

Ref<Animation> MultilayerBg::LayerOf(const std::vector<Ref<Animation>>& anims, int layer_no) {
  // Layer 2 looks for a name ending in "02"; the first match in list order is taken.
  const std::string suffix = TwoDigits(layer_no);
  for (const Ref<Animation>& anim : anims) {
    if (anim && anim->gameObject()->name.ends_with(suffix)) return anim;
  }
  return nullptr;
}

void MultilayerBg::PlayAnim(const Ref<Animation>& anim, const std::string& animName,
                            bool isReversePlayback) {
  const Ref<AnimationState> state = anim ? anim->State(animName) : nullptr;
  // Returns before Stop, so a missing clip leaves the motion that is playing undisturbed.
  if (!state) return;
  // Stopping rewinds every clip: a backward start set before it would be lost.
  anim->Stop();
  state->speed = isReversePlayback ? -1.0f : 1.0f;
  // Backward play has to start from the end, since at time 0 there is nothing before it left to
  // play.
  state->time = isReversePlayback ? state->length() : 0;
  anim->Play(animName);
}

void MultilayerBg::SetStarPos(int index, int pos) {
  // The index is the layer number less one: layer 1 arrives as 0, takes its anchors from posStar1
  // and moves the stars with "01" in their names. Only the first two layers have anchors.
  if (starAnimations.empty() || (index != 0 && index != 1)) return;
  const auto& anchors = index == 0 ? posStar1 : posStar2;
  // A position outside the list, or one with no anchor set, leaves the star where it is.
  if (pos < 0 || pos >= static_cast<int>(anchors.size()) || !anchors[pos]) return;
  const std::string layer = TwoDigits(index + 1);
  for (const Ref<Animation>& star : starAnimations) {
    if (!star || !NameHas(*star->gameObject(), layer)) continue;
    star->transform()->SetParent(anchors[pos], false);
    // Reset after the move to the new parent, so that no offset from the former place is carried
    // over.
    star->transform()->anchoredPosition = Vec2(0);
  }
}

}  // namespace TAVRO::SceneVestaire::UI::BG
