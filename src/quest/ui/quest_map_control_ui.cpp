/*
 * Dresses the map with pictures and loops that are found by object name. Initialize gathers the
 * images, meshes and animations below mapAllObj and starts decoding their pictures;
 * LoadQuestMapObjTexture then assigns the pictures, remembers the quest and chapter, and starts
 * the loops from the chapter's master data. Initialize has to come first, because the later steps
 * only walk the lists it fills. The remembered quest and chapter let the loops be set again
 * without arguments.
 */
#include "quest/ui/quest_map_control_ui.h"

#include "net/master/master_quest_data_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(QuestMapControlUI)

namespace {

constexpr int kCloudLayer = 1;
constexpr int kReversed = 2;

/// Below the object, hidden ones included, leaving out the object's own.
template <class T>
std::vector<Ref<T>> BelowWithoutSelf(const Ref<GameObject>& object) {
  std::vector<Ref<T>> found;
  for (const Ref<T>& component : object->GetComponentsInChildren<T>(true))
    if (component->gameObject() != object) found.push_back(component);
  return found;
}

bool EndsWith(const std::string& text, const std::string& tail) { return text.ends_with(tail); }
bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

/// The built-in picture of the first name in the list that the object's name holds and that has a
/// file.
std::optional<std::string> NamedPicturePath(const std::string& objectName) {
  for (std::string_view file : QuestMapControlUI::fileNames) {
    // The match is on a part of the name, so an object called "bg_cloud_02" takes "cloud_02". A
    // match without a file does not end the search; later names are still tried.
    if (!Contains(objectName, file)) continue;
    std::string path = std::string(QuestMapControlUI::kPicturePath) + std::string(file);
    if (Resources::Exists<Texture>(path)) return path;
  }
  return std::nullopt;
}

/// Shows the object's picture; an object with none ends hidden.
template <class Show>
void ShowNamedPicture(const Ref<Component>& target, const Show& show) {
  const std::optional<std::string> path = NamedPicturePath(target->gameObject()->name);
  const Ref<Texture> texture = path ? Resources::Load<Texture>(*path) : nullptr;
  if (texture) show(texture);
  // Set on both outcomes, so an object hidden by an earlier load comes back once its picture is
  // found.
  target->gameObject()->SetActive(static_cast<bool>(texture));
}

/// Starts decoding the pictures that the map will show and that are not in memory, on workers, so
/// that the chapter's map waits only for what is left of them instead of decoding each in turn.
void PrefetchNamedPictures(const std::vector<Ref<Component>>& targets) {
  for (const Ref<Component>& target : targets) {
    const std::optional<std::string> path = NamedPicturePath(target->gameObject()->name);
    if (path && !Resources::IsLoaded<Texture>(*path)) Texture::Prefetch(*path);
  }
}

}  // namespace

void QuestMapControlUI::Initialize() {
  if (!mapAllObj) return;
  // The lists are replaced, not extended, so a repeated call leaves no duplicates.
  mapObjs = BelowWithoutSelf<RawImage>(mapAllObj.get());
  mapMeshRenderers = BelowWithoutSelf<MeshRenderer>(mapAllObj.get());
  // Each its own material, so that the chapter's picture stays off the shared one.
  for (const Ref<MeshRenderer>& mesh : mapMeshRenderers) {
    // A mesh without a material gets a new unlit one, because LoadQuestMapObjTexture writes
    // mainTexture without checking for a material.
    const Ref<Material> shared = mesh->material();
    mesh->SetMaterial(shared ? shared->Clone() : New<Material>(Shader::Unlit));
  }
  std::vector<Ref<Component>> shown(mapObjs.begin(), mapObjs.end());
  shown.insert(shown.end(), mapMeshRenderers.begin(), mapMeshRenderers.end());
  PrefetchNamedPictures(shown);
  CacheCloudAndStarAnimations();
}

void QuestMapControlUI::CacheCloudAndStarAnimations() {
  if (!mapAllObj) return;
  std::vector<Ref<Animation>> clouds;
  std::vector<Ref<Animation>> stars;
  for (const Ref<Animation>& animation : BelowWithoutSelf<Animation>(mapAllObj.get())) {
    const std::string& name = animation->gameObject()->name;
    // Cloud is tested first, so a name holding both words counts as a cloud only.
    if (Contains(name, "cloud"))
      clouds.push_back(animation);
    else if (Contains(name, "star"))
      stars.push_back(animation);
  }
  // A search that finds none keeps the list from before.
  if (!clouds.empty()) cloudAnimations = std::move(clouds);
  if (!stars.empty()) starAnimations = std::move(stars);
}

// The map type is not used: both maps of a chapter share the layer's pictures.
Step QuestMapControlUI::LoadQuestMapObjTexture(std::string questCode, int chapterNo,
                                               MapType /*mapType*/) {
  // Kept for ResetCloudAndStarAnimations, which passes them back to SetCloudAndStarAnimations.
  currentQuestCode = questCode;
  currentChapterNo = chapterNo;
  for (const Ref<RawImage>& picture : mapObjs) {
    if (picture)
      ShowNamedPicture(picture, [&](const Ref<Texture>& texture) { SetTexture(picture, texture); });
  }
  for (const Ref<MeshRenderer>& mesh : mapMeshRenderers) {
    if (mesh)
      ShowNamedPicture(
          mesh, [&](const Ref<Texture>& texture) { mesh->material()->mainTexture = texture; });
  }
  // Runs after the pictures, so each object is already shown or hidden when its loop is started.
  SetCloudAndStarAnimations(questCode, chapterNo);
  co_return;
}

void QuestMapControlUI::PlayAnim(const Ref<Animation>& animation, const std::string& animName,
                                 bool isReversePlayback) {
  if (!animation) return;
  const Ref<AnimationState> state = animation->State(animName);
  if (!state) return;
  state->speed = isReversePlayback ? -1 : 1;
  // Backward play has to begin at the end: a clip of 2 seconds runs from 2 down to 0, while from 0
  // it would have nothing left to play.
  if (isReversePlayback) state->time = state->length();
  animation->Play(animName);
}

void QuestMapControlUI::SetCloudAndStarAnimations(const std::string& questCode, int chapterNo) {
  const auto chapter = Data::MasterQuestDataManager::GetChapter(questCode, chapterNo);
  // Without master data for the chapter the loops and star positions stay as they are.
  if (!chapter) return;
  for (const auto& row : chapter->animation_list) {
    // Values below 1 count as 1, so a speed_type of 0 picks the clip ending in "Speed_1". A
    // direction_type of 0 likewise becomes 1 and plays forward.
    const int speed = std::max(1, row->speed_type);
    const bool reversed = std::max(1, row->direction_type) == kReversed;
    // Padded to two digits to match the object names: layer 3 becomes "03" and finds "cloud_03".
    const std::string layer = Format("{0:D2}", row->layer_no);
    const bool isCloud = row->layer_type == kCloudLayer;
    const auto& animations = isCloud ? cloudAnimations : starAnimations;
    // The text must equal the clip's name exactly, since PlayAnim does nothing for a name it
    // cannot find.
    const std::string clip = isCloud ? Format("Clound_Loop_Horizontal_Speed_{0}", speed)
                                     : Format("Star_Loop_Speed_{0}", speed);
    for (const Ref<Animation>& animation : animations) {
      if (animation && EndsWith(animation->gameObject()->name, layer)) {
        PlayAnim(animation, clip, reversed);
        // One row drives one object, the first whose name ends in the layer's number.
        break;
      }
    }
    // Layers count from 1 and the index from 0: layer 4 gives index 3 and uses posStar4.
    // SetStarPos ignores layers outside 1 to 4.
    SetStarPos(row->layer_no - 1, row->position_type);
  }
}

void QuestMapControlUI::SetStarPos(int index, int pos) {
  if (starAnimations.empty() || index < 0 || index > 3) return;
  const std::vector<Ref<Transform>>* lists[] = {&posStar1, &posStar2, &posStar3, &posStar4};
  const std::vector<Ref<Transform>>& anchors = *lists[index];
  // pos counts from 0 and is used as it is; a position outside the list or an unset anchor leaves
  // the stars where they are.
  if (pos < 0 || pos >= static_cast<int>(anchors.size()) || !anchors[pos]) return;
  const std::string group = Format("{0:D2}", index + 1);
  for (const Ref<Animation>& star : starAnimations) {
    // No break here, unlike in the loop for clips: every star whose name holds the group's number
    // moves.
    if (!star || !Contains(star->gameObject()->name, group)) continue;
    star->transform()->SetParent(anchors[pos], false);
    // Zeroed after the change of parent, so the star sits exactly on the anchor whatever offset it
    // had.
    star->transform()->SetLocalPosition(Vec3(0));
  }
}

}  // namespace TAVRO::SceneQuest::UI
