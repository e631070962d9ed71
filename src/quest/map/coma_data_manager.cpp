/*
 * Builds and holds one chapter's normal and secret maps, with their panels, joining lines and
 * location marks. A load hides both parents, settles which chapter and type to show, builds both
 * maps and then shows one. comaDatas finds a panel by map type and part id, comaIDs keeps the
 * master data's order, and mapTypeInfo decides which map the lookups work on. Progress rows and
 * SceneOption settle which panels are visible. Static calls that go through Live() do nothing, or
 * give a neutral value, while there is no instance.
 */
#include "quest/map/coma_data_manager.h"

#include <algorithm>
#include <cmath>

#include "data/events/event_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma/battle_coma.h"
#include "quest/map/quest_system.h"
#include "quest/ui/map_info.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(ComaDataManager)

namespace {

using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Part = MasterQuest::List::Chapter::Mode::Part;

// This is 180 divided by pi: atan2 gives radians, while the line's rotation is set in degrees.
constexpr float kDegreesPerRadian = 57.29578f;
/// Panels and their lines hang from the map's top-left corner; y runs down in the master data.
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

// The existence test comes before Instance(), so callers get null when no manager is there. The
// pointer does not own the manager and should not be kept across frames.
ComaDataManager* ComaDataManager::Live() { return IsExistInstance() ? Instance().get() : nullptr; }

std::string ComaDataManager::QuestCode() { return Live() ? Live()->questCode : ""; }
Shared<Network::Response::PartSave> ComaDataManager::HeldPartSave() {
  // A save whose id is 0 counts as no save at all.
  const auto save = Data::PartSaveDataManager::Get();
  return save && save->id != 0 ? save : nullptr;
}

int ComaDataManager::ChapterNum() { return Live() ? Live()->chapterNum : 0; }
MapType ComaDataManager::MapTypeInfo() { return Live() ? Live()->mapTypeInfo : MapType::NORMAL; }
bool ComaDataManager::IsPushScenarioStartButton() {
  return Live() && Live()->isPushScenarioStartButton;
}
void ComaDataManager::SetIsPushScenarioStartButton(bool flag) {
  if (Live()) Live()->isPushScenarioStartButton = flag;
}

void ComaDataManager::Awake() {
  BehaviourSingleton::Awake();
  // A manager that is marked for destruction loads no materials.
  if (IsDestroy) return;
  lineMat_Normal = Resources::Load<Material>("Quest/Coma/ComaLine_Nomal");
  lineMat_Secret = Resources::Load<Material>("Quest/Coma/ComaLine_Hard");
}

Step ComaDataManager::Initialize() {
  if (Live()) co_await Live()->_AllLoadAndSetComaData();
}

// The first source that applies wins: boot info, arrival from home or the launcher, the map to
// reopen after play, a held save, and last chapter 1 of the main story. An event's map is then
// checked, as the event may have ended in the meantime.
void ComaDataManager::ChooseMapToShow() {
  SceneOption& option = Option();
  const auto& boot = option.questBootInfo;
  if (boot.isBootInfo) {
    questCode = boot.bootQuestCode;
    chapterNum = boot.bootChapterNum;
    int mode = boot.bootModeType;
    // Without a quest code the main story's chapter 1 on the normal map is taken. With a code but
    // a chapter below 1, the quest is kept and only chapter and mode are reset: chapter 0 with
    // mode 2 becomes chapter 1 with mode 1.
    if (questCode == Quest::kNoQuestCode) {
      questCode = Quest::kMainQuestCode;
      chapterNum = mode = 1;
    } else if (chapterNum < 1) {
      chapterNum = mode = 1;
    }
    mapTypeInfo = mode < 1 ? MapType::NORMAL : static_cast<MapType>(mode);
  } else if (option.isFromHomeOrLauncher) {
    questCode = Quest::kMainQuestCode;
    chapterNum = QuestClearDataManager::LastPlayChapterNum_Main();
    const int mode = QuestClearDataManager::LastPlayModeType_Main();
    mapTypeInfo = ClampedMapType(mode);
    // Chapter and mode are only good as a pair: chapter 5 with mode 0 goes back to chapter 1 on
    // the normal map, not to chapter 5.
    if (chapterNum < 1 || mode < 1) {
      chapterNum = 1;
      mapTypeInfo = MapType::NORMAL;
    }
  } else if (UI::MapInfo::ReopensLastPlayMap()) {
    questCode = UI::MapInfo::LastPlayQuestCode();
    chapterNum = UI::MapInfo::LastPlayChapterNum();
    mapTypeInfo = UI::MapInfo::LastPlayMapType();
  } else if (const auto save = HeldPartSave()) {
    questCode = save->lastPlayQuestCode;
    // Here the chapter is mended on its own: 0 becomes 1, while the saved map type still counts.
    chapterNum = std::max(1, save->lastPlayChapterNum);
    mapTypeInfo = ClampedMapType(save->lastPlayModeType);
  } else {
    questCode = Quest::kMainQuestCode;
    chapterNum = 1;
    mapTypeInfo = MapType::NORMAL;
  }
  // Past this line only event quests remain. An event that has its data and is not closed keeps
  // its map; a closed one, an unknown one or one without data falls back to the main story.
  if (questCode == Quest::kMainQuestCode) return;
  const auto event = Data::EventDataManager::GetByQuestCode(questCode);
  const bool closed = event && event->Data && event->EventStatus() == Network::EventStatus::Close;
  if (event && event->Data && !closed) return;
  questCode = Quest::kMainQuestCode;
  chapterNum = 1;
  mapTypeInfo = MapType::NORMAL;
  // SetPosLocationMarkFromFirstLoad reads this and puts the mark on the chapter's first part, not
  // on the one last played.
  isForciblyMainQuest = true;
  // `closed` implies that `event` is there, so its id can be read below; for an unknown event
  // there is no page to offer.
  if (!closed) return;
  // The closed event's top page is offered over the main story instead.
  option.eventTopModalBootInfo.isOpenEventTopModal = true;
  // When the visit came from a promo, the eventID already in the option is kept.
  if (!option.eventTopModalBootInfo.fromPromo)
    option.eventTopModalBootInfo.eventID = event->EventId();
  option.isOpenBattlePrepareModal = false;
}

void ComaDataManager::RefreshCounters() {
  UI::QuestUI::SetNowModeCanGetResultNum();
  UI::QuestUI::SetNowHaveKeyItemNum();
}

// Both parents stay hidden during the build, so a half-made map is never on screen. The choice of
// map comes first, because the counters, the build and the mark all depend on it.
Step ComaDataManager::_AllLoadAndSetComaData() {
  for (MapType type : {MapType::NORMAL, MapType::SECRET})
    if (const Ref<Transform> parent = ParentOf(type)) parent->gameObject()->SetActive(false);
  ChooseMapToShow();
  SceneOption& option = Option();
  // Cleared only now, as ChooseMapToShow still had to read it.
  option.eventTopModalBootInfo.fromPromo = false;
  RefreshCounters();
  co_await LoadPartTexture();
  // The map is built in the next frame, all at once.
  co_await NextFrame();
  // Both maps are built although one is shown, so that ChangeActiveMapType can switch between them
  // without loading anything.
  LoadAndSetComaData(MapType::NORMAL, chapterNum);
  LoadAndSetComaData(MapType::SECRET, chapterNum);
  if (const Ref<Transform> parent = ParentOf(mapTypeInfo)) parent->gameObject()->SetActive(true);
  SetLocationMark();
  SetPosLocationMarkFromFirstLoad();
  option.questBootInfo.isInitialize = false;
  // Left set, this would make a later load without boot info pick the last main story map again.
  option.isFromHomeOrLauncher = false;
}

Step ComaDataManager::ChapterChange() {
  if (Live()) co_await Live()->_ChapterChange();
}

// Follows the same steps as the first load, but the target comes from QuestSystem, where the
// button wrote it, and the mark goes by the last played part without asking the boot info.
Step ComaDataManager::_ChapterChange() {
  for (MapType type : {MapType::NORMAL, MapType::SECRET})
    if (const Ref<Transform> parent = ParentOf(type)) parent->gameObject()->SetActive(false);
  questCode = QuestSystem::ChangeQuestCode();
  mapTypeInfo = QuestSystem::ChangeChapterMapType();
  chapterNum = QuestSystem::ChangeChapterNum();
  RefreshCounters();
  co_await LoadPartTexture();
  co_await NextFrame();
  LoadAndSetComaData(MapType::NORMAL, chapterNum);
  LoadAndSetComaData(MapType::SECRET, chapterNum);
  if (const Ref<Transform> parent = ParentOf(mapTypeInfo)) parent->gameObject()->SetActive(true);
  SetLocationMark();
  SetPosLocationMarkFromChapterChange();
}

void ComaDataManager::ChangeActiveMapType(MapType mapType) {
  ComaDataManager* self = Live();
  if (!self) return;
  if (mapType == MapType::NORMAL || mapType == MapType::SECRET) {
    if (const Ref<Transform> normal = self->ParentOf(MapType::NORMAL))
      normal->gameObject()->SetActive(mapType == MapType::NORMAL);
    if (const Ref<Transform> secret = self->ParentOf(MapType::SECRET))
      secret->gameObject()->SetActive(mapType == MapType::SECRET);
  }
  // Has to be set before the calls below: the lock and clip passes, the mark and the star count
  // all work on the map that mapTypeInfo names.
  self->mapTypeInfo = mapType;
  self->SetAllActiveLockObj();
  self->SetAllPlayUnlockAnim();
  self->SetActiveComaFromClearInfo(mapType);
  // The map just left gets its lines back at their starting size, so they are ready for when it is
  // shown again.
  self->AllInitComaLine(mapType == MapType::NORMAL ? MapType::SECRET : MapType::NORMAL);
  self->SetLocationMark();
  self->SetPosLocationMarkFromChapterChange();
  self->RefreshCounters();
}

Ref<Transform> ComaDataManager::ParentOf(MapType mapType) const {
  if (mapType == MapType::SECRET) return comaParent_Secret.get();
  if (mapType == MapType::NORMAL) return comaParent_Normal.get();
  return nullptr;
}

// The order matters: the panels come first, then the links to following parts, then a line for
// each link, and visibility last. Each step reads what the one before it stored.
void ComaDataManager::LoadAndSetComaData(MapType mapType, int chapter) {
  if (comaDatas.contains(mapType)) RemoveAllComaObject(mapType);
  comaIDs.erase(mapType);
  // A story tap belongs to the panels just removed, so a rebuilt map starts without one.
  isPushScenarioStartButton = false;
  SaveComaData(mapType, chapter);
  SaveNextComaID(mapType);
  CreateComaLine(mapType);
  SetActiveComaFromClearInfo(mapType);
}

// Each line is kept by the panel it starts from, so this walk meets it once. The objects must be
// destroyed before the entry is erased, since the references to them go with it.
void ComaDataManager::RemoveAllComaObject(MapType mapType) {
  for (auto& [id, data] : comaDatas[mapType]) {
    for (auto& [next, line] : *data.comaLines) Destroy(line->gameObject());
    if (data.comaObj) Destroy(data.comaObj->gameObject());
  }
  comaDatas.erase(mapType);
}

Ref<BaseComa> ComaDataManager::CreateAndSettingsComa(const Part& part,
                                                     const Ref<Transform>& parent) {
  // The sign of y is turned because anchored positions grow upwards: a part at 300, 120 is placed
  // at 300, -120.
  return CreateAndSettingsComa(static_cast<PartType>(part.part_type), parent,
                               Vec2(part.pos_x, -part.pos_y), part.part_name);
}

Ref<BaseComa> ComaDataManager::CreateAndSettingsComa(PartType partType,
                                                     const Ref<Transform>& parent, Vec2 pos,
                                                     const std::string& name) {
  // The order must match the numbers of PartType: battle 1, boss 2, story 3, next 4 and back 5.
  // Kind 4 therefore takes entry 3, and a kind outside 1 to 5 makes no panel.
  const Ref<GameObject> templates[] = {battleNormalTemplate.get(), battleBossTemplate.get(),
                                       scenarioTemplate.get(), chapterNextTemplate.get(),
                                       chapterBackTemplate.get()};
  const int kind = ToInt(partType);
  if (kind < 1 || kind > static_cast<int>(std::size(templates))) return nullptr;
  const Ref<GameObject> original = templates[kind - 1];
  if (!original || !parent) return nullptr;
  const Ref<GameObject> copy = BehaviourBase::Instantiate(original, parent);
  if (!copy) return nullptr;
  // The name must be set before Initialize runs, which shows it as the panel's number and knows
  // "back" and "next" by it.
  copy->name = name;
  const Ref<Transform> rect = copy->transform();
  rect->localScale = Vec3(1);
  rect->anchorMin = rect->anchorMax = kTopLeft;
  rect->anchoredPosition = pos;
  return copy->GetComponent<BaseComa>();
}

Step ComaDataManager::LoadPartTexture() {
  battlePartTex.clear();
  bossPartTex.clear();
  scenarioPartTex.clear();
  co_return;
}

// A kind without a table, or a number not in it, gives null; Initialize then leaves the template's
// artwork in place.
Ref<Texture> ComaDataManager::GetPartTexture(PartType partType, int image_no) const {
  const std::map<int, Ref<Texture>>* table = partType == PartType::BATTLE_NORMAL ? &battlePartTex
                                             : partType == PartType::BATTLE_BOSS ? &bossPartTex
                                             : partType == PartType::SCENARIO    ? &scenarioPartTex
                                                                                 : nullptr;
  if (!table) return nullptr;
  const auto found = table->find(image_no);
  return found == table->end() ? nullptr : found->second;
}

void ComaDataManager::SaveComaData(MapType mapType, int chapter) {
  const Ref<Transform> parent = ParentOf(mapType);
  const auto mode = MasterQuestDataManager::GetMode(questCode, chapter, ToInt(mapType));
  // Without master data for this map no entry is made, and the later building steps find nothing
  // to do.
  if (!mode) return;
  MapComas& comas = comaDatas[mapType];
  std::vector<int>& ids = comaIDs[mapType];
  for (const auto& part : mode->part) {
    // A repeated id has no place to be kept: a panel made for it would stand on the map untracked.
    if (comas.contains(part->id)) continue;
    // Each part has three places for preceding parts, where -1 means unused. comaLines is a shared
    // pointer, so the copy stored below and this one refer to the same set of lines.
    ComaData data{.comaType = static_cast<PartType>(part->part_type),
                  .prevComaIDList = {part->prev_id_1, part->prev_id_2, part->prev_id_3},
                  .nextComaIDList = Array<int>::Empty(),
                  .comaLines = MakeShared<std::map<int, Ref<Transform>>>()};
    data.comaObj = CreateAndSettingsComa(*part, parent);
    // A part whose panel could not be made is still stored with its links, so code that uses
    // comaObj has to test it.
    if (data.comaObj) {
      data.comaObj->Initialize(data.comaType, part->id, mapType,
                               GetPartTexture(data.comaType, part->image_no));
      data.comaObj->setOutLineColor(
          MasterQuestDataManager::GetOutLineColor(questCode, data.comaType, part->image_no));
    }
    comas.emplace(part->id, data);
    // The ids are kept apart to hold the master data's order; SetPosLocationMark_FirstPart takes
    // the front one as the first part.
    ids.push_back(part->id);
  }
}

// Turns the links round: parts 12 and 13, which both name 11 as preceding, end up in 11's list of
// next parts. The walk runs backwards, so that list reads 13, 12.
void ComaDataManager::SaveNextComaID(MapType mapType) {
  if (!ExistComaDatas_MapType(mapType) || !comaIDs.contains(mapType)) return;
  MapComas& comas = comaDatas[mapType];
  const std::vector<int> ids = comaIDs[mapType];
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    for (int prev : comas[*id].prevComaIDList) {
      // A preceding part that is not on this map is skipped; otherwise the [] below would add an
      // empty entry for it.
      if (prev == -1 || !comas.contains(prev)) continue;
      comas[prev].nextComaIDList.Add(*id);
    }
  }
}

// Draws one line for each link, kept under the starting panel's entry by the id of the part it
// leads to.
void ComaDataManager::CreateComaLine(MapType mapType) {
  if (!ExistComaDatas_MapType(mapType) || !lineTemplate || !comaIDs.contains(mapType)) return;
  const Ref<Transform> parent = ParentOf(mapType);
  const Ref<Material> material = mapType == MapType::NORMAL ? lineMat_Normal : lineMat_Secret;
  MapComas& comas = comaDatas[mapType];
  for (int id : comaIDs[mapType]) {
    const ComaData& from = comas[id];
    for (int next : from.nextComaIDList) {
      const ComaData& to = comas[next];
      // A line needs both ends, so a link to or from a part without a panel is left out.
      if (!from.comaObj || !to.comaObj) continue;
      const Ref<GameObject> line =
          parent ? BehaviourBase::Instantiate(lineTemplate.get(), parent) : nullptr;
      // Without a parent or a copy the remaining lines would fare no better, so the whole pass
      // ends here.
      if (!line) return;
      line->name = "Line" + from.comaObj->gameObject()->name;
      if (const Ref<Image> image = line->GetComponent<Image>(); image && material)
        image->material = material;
      const Ref<Transform> rect = line->transform();
      const Vec2 start = from.comaObj->transform()->anchoredPosition;
      const Vec2 delta = to.comaObj->transform()->anchoredPosition - start;
      // Using the same anchor as the panels lets the line take over the starting panel's position
      // unchanged.
      rect->anchorMin = rect->anchorMax = kTopLeft;
      rect->anchoredPosition = start;
      // The line is turned about its start towards the next panel. From 100, -50 to 200, -150 the
      // difference is 100, -100, which gives -45 degrees, down to the right.
      rect->SetLocalEulerAngles(Vec3(0, 0, std::atan2(delta.y, delta.x) * kDegreesPerRadian));
      // Behind every panel and every earlier line.
      rect->SetAsFirstSibling();
      line->SetActive(false);
      (*from.comaLines)[next] = rect;
    }
  }
}

// A part is first when all its places for preceding parts are -1. An id that is not on the map
// gives false.
bool ComaDataManager::IsFirstComaOnMap(MapType mapType, int comaID) const {
  const auto comas = comaDatas.find(mapType);
  if (comas == comaDatas.end() || !comas->second.contains(comaID)) return false;
  return std::ranges::all_of(comas->second.at(comaID).prevComaIDList,
                             [](int prev) { return prev == -1; });
}

// A first part is shown at once, and so is the part being played while the tutorial is pending.
// Otherwise one preceding part that was cleared is enough.
bool ComaDataManager::IsShownByClearInfo(MapType mapType, const ComaData& data, int partID) const {
  const SceneOption& option = Option();
  const bool pending = IsQuestTutorialPending();
  if (IsFirstComaOnMap(mapType, partID)) return true;
  if (pending && partID == option.nowPlayPartID) return true;
  for (int prev : data.prevComaIDList) {
    if (prev == -1) continue;
    const auto row = QuestClearDataManager::GetPartClearInfo(prev);
    // The part just played decides alone when the loop reaches it: its result comes from
    // SceneOption and not from is_clear, and later places are not looked at. With 11 and 12
    // preceding and 11 just played, 12 is never asked.
    if (prev == option.nowPlayPartID) return pending || (row && option.isClearNowPlayPart);
    if (!row) continue;
    // A back panel counts as passed as soon as it has a progress row; other parts must be cleared.
    if (GetComaType(prev, mapType) == PartType::CHAPTER_BACK || row->is_clear == 1) return true;
  }
  return false;
}

// Panels not yet reached are only hidden, not removed, so this can run again whenever progress or
// the map changes.
void ComaDataManager::SetActiveComaFromClearInfo(MapType mapType) {
  if (!ExistComaDatas_MapType(mapType)) return;
  MapComas& comas = comaDatas[mapType];
  for (int id : comaIDs[mapType]) {
    const ComaData& data = comas[id];
    if (data.comaObj) data.comaObj->gameObject()->SetActive(IsShownByClearInfo(mapType, data, id));
  }
}

// A map type with an entry but no parts in it counts as not existing.
bool ComaDataManager::ExistComaDatas_MapType(MapType mapType) const {
  const auto found = comaDatas.find(mapType);
  return found != comaDatas.end() && !found->second.empty();
}

bool ComaDataManager::ContainsPartID(int partID, bool isCheckExistComaDatas,
                                     bool isCheckExistComaDatas_MapType) const {
  return ContainsPartID(mapTypeInfo, partID, isCheckExistComaDatas, isCheckExistComaDatas_MapType);
}

bool ComaDataManager::ContainsPartID(MapType mapType, int partID, bool isCheckExistComaDatas,
                                     bool isCheckExistComaDatas_MapType) const {
  if (isCheckExistComaDatas && !ExistComaDatas()) return false;
  if (isCheckExistComaDatas_MapType && !ExistComaDatas_MapType(mapType)) return false;
  // Even without the two checks a map type that was never built gives false, as find adds no
  // entry.
  const auto found = comaDatas.find(mapType);
  return found != comaDatas.end() && found->second.contains(partID);
}

// The pointer leads into comaDatas, so it must not be used after that map has been removed or
// rebuilt.
const ComaDataManager::MapComas* ComaDataManager::Shown() const {
  const auto found = comaDatas.find(mapTypeInfo);
  return found == comaDatas.end() ? nullptr : &found->second;
}

Ref<BaseComa> ComaDataManager::ComaOf(int partID) const {
  const MapComas* comas = Shown();
  if (!comas) return nullptr;
  const auto found = comas->find(partID);
  return found == comas->end() ? nullptr : found->second.comaObj;
}

// Direction counts: a line from 11 to 12 is found with (11, 12), while (12, 11) gives null.
Ref<Transform> ComaDataManager::LineOf(int fromID, int toID) const {
  const MapComas* comas = Shown();
  if (!comas || !comas->contains(fromID)) return nullptr;
  const auto& lines = *comas->at(fromID).comaLines;
  const auto found = lines.find(toID);
  return found == lines.end() ? nullptr : found->second;
}

// Stricter than the panel's own test: a part that is hidden, not on the shown map, or a chapter
// panel counts as closed here.
bool ComaDataManager::CheckPartOpenRequirement(int partID) const {
  const Ref<BaseComa> coma = ComaOf(partID);
  if (!coma || !coma->gameObject()->activeSelf() || IsChapterPanel(coma->ComaType())) return false;
  return coma->CheckPartOpenRequirement();
}

// The lookup is tested first, because at() would throw on an unknown map type or id; such a part
// gives NONE.
PartType ComaDataManager::GetComaType(int comaID, MapType mapType) {
  const ComaDataManager* self = Live();
  if (!self || !self->ContainsPartID(mapType, comaID, true, true)) return PartType::NONE;
  return self->comaDatas.at(mapType).at(comaID).comaType;
}

PartType ComaDataManager::DecideComaType(std::string_view type) {
  static constexpr std::pair<std::string_view, PartType> kKinds[] = {
      {"battle_normal", PartType::BATTLE_NORMAL},
      {"battle_boss", PartType::BATTLE_BOSS},
      {"scenario", PartType::SCENARIO},
      {"chapter_back", PartType::CHAPTER_BACK},
      {"chapter_next", PartType::CHAPTER_NEXT}};
  for (const auto& [name, kind] : kKinds)
    if (name == type) return kind;
  return PartType::NONE;
}

// Looks at the normal map whichever one is shown, and returns the first child of the panel's first
// child. Both child counts are tested first, so GetChild is not asked for a child that is not
// there.
Ref<Transform> ComaDataManager::PartTransformForLesson(int partID) const {
  const auto found = comaDatas.find(MapType::NORMAL);
  if (found == comaDatas.end() || !found->second.contains(partID)) return nullptr;
  const Ref<BaseComa> coma = found->second.at(partID).comaObj;
  if (!coma || coma->transform()->childCount() == 0) return nullptr;
  const Ref<Transform> first = coma->transform()->GetChild(0);
  return first->childCount() > 0 ? first->GetChild(0) : nullptr;
}

Ref<Transform> ComaDataManager::GetPartTransform_Tutorial23_15() {
  return Live() ? Live()->PartTransformForLesson(MasterQuestDataManager::GetPartID_Tutorial23_15())
                : nullptr;
}

Ref<Transform> ComaDataManager::GetPartTransform_Tutorial23_20() {
  return Live() ? Live()->PartTransformForLesson(MasterQuestDataManager::GetPartID_Tutorial23_20())
                : nullptr;
}

// The event is stored in the normal map's panel and goes with it, so it has to be set again after
// a rebuild. Chapter panels are left out, since their OnButton does not run it.
void ComaDataManager::SetPartTapEvent_Tutorial(int partID, Action<> tapEvent) {
  const ComaDataManager* self = Live();
  if (!self) return;
  const auto found = self->comaDatas.find(MapType::NORMAL);
  if (found == self->comaDatas.end() || !found->second.contains(partID)) return;
  const ComaData& data = found->second.at(partID);
  if (data.comaObj && !IsChapterPanel(data.comaType)) data.comaObj->SetTapEvent_tutorial(tapEvent);
}

void ComaDataManager::SetAllBattleResultStarInfo() {
  const ComaDataManager* self = Live();
  if (!self || !self->Shown()) return;
  for (const auto& [id, data] : *self->Shown()) {
    // The cast gives null for story and chapter panels, which drops them from the loop.
    const Ref<BattleComa> battle = data.comaObj.As<BattleComa>();
    if (battle && battle->gameObject()->activeSelf()) battle->SetBattleResultStar();
  }
}

// Only visible panels are refreshed; hidden ones keep the lock state they had.
void ComaDataManager::SetAllActiveLockObj() {
  if (!Shown()) return;
  for (const auto& [id, data] : *Shown())
    if (data.comaObj && data.comaObj->gameObject()->activeSelf() && !IsChapterPanel(data.comaType))
      data.comaObj->SetActiveLockObj();
}

void ComaDataManager::SetAllPlayUnlockAnim() {
  if (!Shown()) return;
  for (const auto& [id, data] : *Shown())
    if (data.comaObj && data.comaObj->gameObject()->activeSelf() && !IsChapterPanel(data.comaType))
      data.comaObj->PlayUnlockAnim(true);
}

// Sets the template's size on each line again, undoing any stretching it has been through.
void ComaDataManager::AllInitComaLine(MapType mapType) {
  if (!lineTemplate || !comaDatas.contains(mapType)) return;
  const Vec2 size = lineTemplate->transform()->sizeDelta;
  for (auto& [id, data] : comaDatas[mapType])
    for (auto& [next, line] : *data.comaLines) line->sizeDelta = size;
}

// Each map type gets one mark, which outlives rebuilds because RemoveAllComaObject leaves it
// alone. Newly made panels are added after it, so it has to be moved to the end again to be drawn
// above them.
void ComaDataManager::SetLocationMark() {
  if (const auto found = locationMarks.find(mapTypeInfo); found != locationMarks.end()) {
    found->second->SetAsLastSibling();
    return;
  }
  if (!locationMarkTemplate || !comaParent_Normal || !comaParent_Secret) return;
  const Ref<GameObject> mark =
      BehaviourBase::Instantiate(locationMarkTemplate.get(), ParentOf(mapTypeInfo));
  if (!mark) return;
  mark->transform()->SetAsLastSibling();
  locationMarks[mapTypeInfo] = mark->transform();
}

Ref<Transform> ComaDataManager::LocationMark() const {
  const auto found = locationMarks.find(mapTypeInfo);
  return found == locationMarks.end() ? nullptr : found->second;
}

void ComaDataManager::SetPosLocationMark(int partID) {
  if (Live()) Live()->_SetPosLocationMark(partID);
}

// An unknown part leaves both the mark and the remembered id as they were. GetFocusStageWorldPosX
// works from that id, so it is stored together with the move.
void ComaDataManager::_SetPosLocationMark(int partID) {
  const Ref<BaseComa> coma = ComaOf(partID);
  if (!coma) return;
  SetPosLocationMark(coma->transform()->anchoredPosition);
  locationMarkPartID = partID;
}

void ComaDataManager::SetPosLocationMark(Vec2 setPos) {
  if (const Ref<Transform> mark = LocationMark()) mark->anchoredPosition = setPos;
}

// A boot part is taken if it has a panel on the shown map; otherwise the boot case goes by the
// last played part, as after a chapter change. Without boot info the target is the last played
// part, or the chapter's first when the main story was forced. A target without a panel falls back
// to the first part.
void ComaDataManager::SetPosLocationMarkFromFirstLoad() {
  const SceneOption& option = Option();
  if (option.questBootInfo.isBootInfo) {
    const auto part = QuestSystem::GetPartMasterData(option.questBootInfo.bootPartID);
    if (part && ComaOf(part->id)) {
      _SetPosLocationMark(part->id);
      return;
    }
    SetPosLocationMarkFromChapterChange();
    return;
  }
  const int target =
      isForciblyMainQuest
          ? MasterQuestDataManager::GetFirstPartID(questCode, chapterNum, ToInt(mapTypeInfo))
          : QuestClearDataManager::GetLastPlayPartID(questCode, chapterNum, ToInt(mapTypeInfo));
  if (ComaOf(target))
    _SetPosLocationMark(target);
  else
    SetPosLocationMark_FirstPart();
}

void ComaDataManager::SetPosLocationMarkFromChapterChange() {
  const int last =
      QuestClearDataManager::GetLastPlayPartID(questCode, chapterNum, ToInt(mapTypeInfo));
  if (ComaOf(last))
    _SetPosLocationMark(last);
  else
    SetPosLocationMark_FirstPart();
}

void ComaDataManager::SetPosLocationMark_FirstPart() {
  const auto found = comaIDs.find(mapTypeInfo);
  // A map without parts leaves the mark where it is.
  if (found == comaIDs.end() || found->second.empty()) return;
  _SetPosLocationMark(found->second.front());
}

// A part without a panel gives 0, which a caller cannot tell from a panel that really stands at 0.
float ComaDataManager::FocusWorldX(int partID) const {
  const Ref<BaseComa> coma = ComaOf(partID);
  return coma ? coma->transform()->position().x : 0;
}

float ComaDataManager::GetFocusStageWorldPosX() {
  return Live() ? Live()->FocusWorldX(Live()->locationMarkPartID) : 0;
}

float ComaDataManager::GetSpecifyFocusStageWorldPosX(int partID) {
  return Live() ? Live()->FocusWorldX(partID) : 0;
}

}  // namespace TAVRO::SceneQuest::Coma
