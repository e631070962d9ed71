#pragma once

#include <map>
#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/material.h"
#include "quest/quest_types.h"

namespace TAVRO::Network::Response {
struct PartSave;
}  // namespace TAVRO::Network::Response

namespace TAVRO::SceneQuest::Coma {

class BaseComa;

/// One panel of a built map. Copies share the lists and the lines.
struct ComaData {
  Ref<BaseComa> comaObj;
  PartType comaType = PartType::NONE;
  /// The three predecessor slots of the part's row, -1 for none.
  Array<int> prevComaIDList;
  /// The parts that name this one as a predecessor.
  Array<int> nextComaIDList;
  /// The line to each successor, by its part id.
  Shared<std::map<int, Ref<Transform>>> comaLines;
};

/// Builds the map of one chapter of a quest: the panels of its normal and secret maps, the lines
/// from every part to its successors, which panels show, and the mark on the part the player is
/// at. It is the one place that says which map is shown. Its statics act on the one in the scene
/// and do nothing without it.
class ComaDataManager : public BehaviourSingleton<ComaDataManager> {
 public:
  // Map units per frame: the lines and the mark move by frames, not by time.
  static constexpr float ExtendLineSpeed = 16;
  static constexpr float ExtendLineHighSpeed = 87;
  static constexpr float MoveLocationMarkSpeed = 35;
  static constexpr float LocationMarkStopDistance = 35;

  static std::string QuestCode();
  static int ChapterNum();
  /// The part save the map opens on when nothing else names a map, or none. The store holds a
  /// record of part 0 when the player has none, whose quest "000" would be taken for an event
  /// that is gone.
  static Shared<Network::Response::PartSave> HeldPartSave();
  static MapType MapTypeInfo();
  static bool IsPushScenarioStartButton();
  static void SetIsPushScenarioStartButton(bool flag);

  /// The first build, for the map that the hand-off record asks for.
  static Step Initialize();
  /// Rebuilds for the chapter that QuestSystem names.
  static Step ChapterChange();
  static void ChangeActiveMapType(MapType mapType);
  static void SetPosLocationMark(int partID);
  /// The panel's horizontal world position; 0 off the shown map. The map's view is centred on
  /// world x 0, so this is also how far the map must scroll to centre the panel.
  static float GetFocusStageWorldPosX();
  static float GetSpecifyFocusStageWorldPosX(int partID);
  static PartType GetComaType(int comaID, MapType mapType);
  /// The kind a panel's name in words stands for ("battle_normal", "scenario", ...); NONE for
  /// any other.
  static PartType DecideComaType(std::string_view type);
  /// The first child of the first child of the lesson's panel on the normal map.
  static Ref<Transform> GetPartTransform_Tutorial23_15();
  static Ref<Transform> GetPartTransform_Tutorial23_20();
  static void SetPartTapEvent_Tutorial(int partID, Action<> tapEvent);
  static void SetAllBattleResultStarInfo();

  // The motion after a build; see coma_lines.cpp.
  static Step LatestExtendLineToNextComa(bool isBattleResultUpdated);
  static Step NextPartOpen();
  static Step NextPartOpen_NotAnimation();
  static Step MoveLocationMarkToNextPart();
  static Step PlayAllOpenPart();
  static Step UpdateBattleResult();

  /// The panel of a part on the shown map, or none.
  Ref<BaseComa> ComaOf(int partID) const;
  bool ExistComaDatas() const { return !comaDatas.empty(); }
  bool ExistComaDatas_MapType(MapType mapType) const;
  bool ContainsPartID(int partID, bool isCheckExistComaDatas,
                      bool isCheckExistComaDatas_MapType) const;
  bool ContainsPartID(MapType mapType, int partID, bool isCheckExistComaDatas,
                      bool isCheckExistComaDatas_MapType) const;
  /// Shown, not a chapter panel, and open.
  bool CheckPartOpenRequirement(int partID) const;
  /// Where the mark stands now; for tests and the scroll.
  Ref<Transform> LocationMark() const;
  /// A part's line to one of its successors on the shown map, or none.
  Ref<Transform> LineOf(int fromID, int toID) const;

 protected:
  void Awake() override;

 private:
  using MapComas = std::map<int, ComaData>;

  static ComaDataManager* Live();

  Step _AllLoadAndSetComaData();
  Step _ChapterChange();
  void ChooseMapToShow();
  void RefreshCounters();
  void LoadAndSetComaData(MapType mapType, int chapter);
  void RemoveAllComaObject(MapType mapType);
  void SaveComaData(MapType mapType, int chapter);
  void SaveNextComaID(MapType mapType);
  void CreateComaLine(MapType mapType);
  void SetActiveComaFromClearInfo(MapType mapType);
  /// A part that no other part leads to: shown whatever the progress says.
  bool IsFirstComaOnMap(MapType mapType, int comaID) const;
  bool IsShownByClearInfo(MapType mapType, const ComaData& data, int partID) const;
  Ref<BaseComa> CreateAndSettingsComa(const MasterQuest::List::Chapter::Mode::Part& part,
                                      const Ref<Transform>& parent);
  /// A copy of the kind's template under `parent`, named `name`, at `pos` from the map's top-left
  /// corner; none for a kind without a template.
  Ref<BaseComa> CreateAndSettingsComa(PartType partType, const Ref<Transform>& parent, Vec2 pos,
                                      const std::string& name);
  /// Empties the panel artwork tables; nothing fills them, so panels keep their templates' own.
  Step LoadPartTexture();
  /// The artwork of a battle, boss or story panel by its image number, or none.
  Ref<Texture> GetPartTexture(PartType partType, int image_no) const;
  void SetLocationMark();
  void _SetPosLocationMark(int partID);
  /// Moves the shown map's mark, when it has one.
  void SetPosLocationMark(Vec2 setPos);
  void SetPosLocationMarkFromFirstLoad();
  void SetPosLocationMarkFromChapterChange();
  void SetPosLocationMark_FirstPart();
  void AllInitComaLine(MapType mapType);
  void SetAllActiveLockObj();
  void SetAllPlayUnlockAnim();
  Ref<Transform> ParentOf(MapType mapType) const;
  Ref<Transform> PartTransformForLesson(int partID) const;
  float FocusWorldX(int partID) const;
  const MapComas* Shown() const;

  // The steps behind the statics of the motion.
  Step ExtendLineToNextComa(int nowID, int nextID, float extendLineSpeed);
  void ExtendLineToNextComa_NotAnimation(int nowID, int nextID);
  Step ActiveNextPart(int nextID);
  Step MoveLocationMark(int nextID);
  Step LatestExtendLine(bool isBattleResultUpdated);
  Step _NextPartOpen();
  Step _NextPartOpen_NotAnimation();
  Step OpenNextParts(bool animated);
  Step _MoveLocationMarkToNextPart();
  Step _PlayAllOpenPart();

  OptionalRef<GameObject> locationMarkTemplate;
  OptionalRef<GameObject> battleNormalTemplate;
  OptionalRef<GameObject> battleNormalHardTemplate;
  OptionalRef<GameObject> battleBossTemplate;
  OptionalRef<GameObject> battleBossHardTemplate;
  OptionalRef<GameObject> battleBossVeryHardTemplate;
  OptionalRef<GameObject> scenarioTemplate;
  OptionalRef<GameObject> chapterBackTemplate;
  OptionalRef<GameObject> chapterNextTemplate;
  OptionalRef<GameObject> lineTemplate;
  OptionalRef<Transform> comaParent_Normal;
  OptionalRef<Transform> comaParent_Secret;
  FIELDS(ComaDataManager, locationMarkTemplate, battleNormalTemplate, battleNormalHardTemplate,
         battleBossTemplate, battleBossHardTemplate, battleBossVeryHardTemplate, scenarioTemplate,
         chapterBackTemplate, chapterNextTemplate, lineTemplate, comaParent_Normal,
         comaParent_Secret)

  MapType mapTypeInfo = MapType::NORMAL;
  int chapterNum = 0;
  std::string questCode;
  std::map<MapType, MapComas> comaDatas;
  std::map<MapType, std::vector<int>> comaIDs;
  Ref<Material> lineMat_Normal;
  Ref<Material> lineMat_Secret;
  bool isForciblyMainQuest = false;
  bool isPushScenarioStartButton = false;
  std::map<MapType, Ref<Transform>> locationMarks;
  int locationMarkPartID = 0;
  std::map<int, Ref<Texture>> battlePartTex;
  std::map<int, Ref<Texture>> bossPartTex;
  std::map<int, Ref<Texture>> scenarioPartTex;
};

}  // namespace TAVRO::SceneQuest::Coma
