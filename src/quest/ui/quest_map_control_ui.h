#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::UI {

/// The map's decoration: the background, clouds, stars and close views, as pictures or meshes
/// whose pictures come from the built-in resources by name, and their loops set by the chapter's
/// master data.
class QuestMapControlUI : public UIBase {
 public:
  /// The pictures, in the order an object's name is matched against them.
  static constexpr std::array<std::string_view, 17> fileNames = {
      "bg_01",          "cloud_01",       "star_01",        "closeview_01_R", "closeview_01_L",
      "cloud_02",       "star_02",        "closeview_02_R", "closeview_02_L", "cloud_03",
      "star_03",        "closeview_03_R", "closeview_03_L", "cloud_04",       "star_04",
      "closeview_04_R", "closeview_04_L"};
  static constexpr std::string_view kPicturePath = "Quest/Test/";

  void Initialize();
  void CacheCloudAndStarAnimations();
  Step LoadQuestMapObjTexture(std::string questCode, int chapterNo, MapType mapType);
  void SetCloudAndStarAnimations(const std::string& questCode, int chapterNo);
  void ResetCloudAndStarAnimations() {
    SetCloudAndStarAnimations(currentQuestCode, currentChapterNo);
  }
  /// Moves the stars of group index+1 under anchor `pos` of that group.
  void SetStarPos(int index, int pos);

 private:
  static void PlayAnim(const Ref<Animation>& animation, const std::string& animName,
                       bool isReversePlayback);

  OptionalRef<GameObject> mapAllObj;
  std::vector<Ref<Transform>> posStar1;
  std::vector<Ref<Transform>> posStar2;
  std::vector<Ref<Transform>> posStar3;
  std::vector<Ref<Transform>> posStar4;
  FIELDS(QuestMapControlUI, mapAllObj, posStar1, posStar2, posStar3, posStar4)

  std::vector<Ref<RawImage>> mapObjs;
  std::vector<Ref<MeshRenderer>> mapMeshRenderers;
  std::vector<Ref<Animation>> cloudAnimations;
  std::vector<Ref<Animation>> starAnimations;
  std::string currentQuestCode;
  int currentChapterNo = 0;
};

}  // namespace TAVRO::SceneQuest::UI
