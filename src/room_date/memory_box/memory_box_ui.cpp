/*
 * Lists the dates of the master data as bars, with a tab per character, and replays the one
 * pressed. Init builds the tabs and the first list; a tab press or the sort and filter dialog
 * changes selectChara or the shared MemoryBoxSettings and calls CreateBar, which rebuilds the bars
 * from ShownRows. A replay writes a hand-off for the room or call, tells the opener through
 * sceneChangeAct, plays the box out and only then loads the scene. When the wanted room is already
 * the active scene, sameSceneChangeAct, if set, takes the place of the load.
 */
#include "room_date/memory_box/memory_box_ui.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "data/characters/character_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout/layout_controller.h"
#include "net/response_cache.h"
#include "room_date/engine/main.h"
#include "room_date/map/room_date_map_main.h"
#include "room_date/memory_box/memory_box_parts.h"
#include "room_date/memory_box/sort_filter_modal.h"
#include "room_date/room/room_date_main.h"
#include "room_date/ui/scroll_arrows.h"
#include "room_date/video/room_date_video_main.h"

namespace TAVRO::RoomDate::MemoryBox {
namespace {

constexpr int kVideoType = 3;
constexpr int kPresentType = 2;

// Position 0 is the one that lets everything through in both filters. The count must be at least
// 1, or the write to flags[0] falls outside the list.
std::vector<bool> OnlyAll(size_t count) {
  std::vector<bool> flags(count, false);
  flags[0] = true;
  return flags;
}

// A position past the end counts as not set, so a short list can be asked about any filter; index
// must not be negative.
bool IsSet(const std::vector<bool>& flags, int index) {
  return index < static_cast<int>(flags.size()) && flags[index];
}

/// The order's name, in the player's language (in Japanese, the box's own words).
std::string SortLabel(int sort) {
  switch (static_cast<MemoryBoxSort>(sort)) {
    case MemoryBoxSort::GetDesc:
      return Localize::LocalizeManager::Get("ROOMDATE_MEMORY_SORT_NEWEST");
    case MemoryBoxSort::GetAsc:
      return Localize::LocalizeManager::Get("ROOMDATE_MEMORY_SORT_OLDEST");
    default:
      return Localize::LocalizeManager::Get("ROOMDATE_MEMORY_SORT_RECOMMENDED");
  }
}

// A date counts when its entry is not cleared and its room record is found. An id of 0 or less
// stands for all characters, so the first such entry settles it.
bool HasUnwatched(int charaId) {
  for (const auto& entry : Records::Dates()->memory_box) {
    if (entry->is_clear != 0) continue;
    const auto room = Records::Room(entry->room_date_id);
    if (!room) continue;
    if (charaId <= 0) return true;
    const auto ids = Records::CharactersOf(*room);
    if (std::ranges::find(ids, charaId) != ids.end()) return true;
  }
  return false;
}

}  // namespace

COMPONENT(RoomDate::MemoryBox::RoomDateMemoryBoxUI)

MemoryBoxSettings& MemoryBoxSettings::Current() {
  MemoryBoxSettings& settings = Global<MemoryBoxSettings>();
  // Empty flags mean settings not filled in yet, at first use or after Reset; both lists are then
  // set to let everything through. The sort order is not touched here.
  if (settings.typeFilterData.empty()) {
    settings.typeFilterData = OnlyAll(EnumValues<MemoryBoxTypeFilter>().size());
    settings.haveFilterData = OnlyAll(EnumValues<MemoryBoxHaveFilter>().size());
  }
  return settings;
}

void MemoryBoxSettings::Reset() { Global<MemoryBoxSettings>() = MemoryBoxSettings(); }

// While it is open the back key closes the box, as its back button does, and nothing below it.
void RoomDateMemoryBoxUI::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &RoomDateMemoryBoxUI::StartBack});
}

// Wherever it lies: a replay in the same room may push the room's back above it before the box
// has closed.
void RoomDateMemoryBoxUI::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelItemBackAction({this, &RoomDateMemoryBoxUI::StartBack});
}

void RoomDateMemoryBoxUI::Init(Action<> sceneChange, bool isMap, bool isPreMap, bool isBackOpen,
                               Ref<Camera> canvasCamera) {
  if (canvas && canvasCamera) canvas->worldCamera = canvasCamera;
  sceneChangeAct = std::move(sceneChange);
  isMapOpen = isMap;
  isPreMapOpen = isPreMap;
  SetButtonListener(backBtn, {this, &RoomDateMemoryBoxUI::StartBack});
  SetButtonListener(sortFilterBtn, {this, &RoomDateMemoryBoxUI::OpenSortFilterModal});
  barWhitePrefab->gameObject()->SetActive(false);
  barBrownPrefab->gameObject()->SetActive(false);
  // Init may run on a box that was opened before, so the earlier tabs go first; otherwise they
  // would pile up.
  for (const Ref<RoomDateMemoryBoxToggleUI>& tab : toggleList) {
    if (tab) Destroy(tab->gameObject());
  }
  toggleList.clear();
  tabPrefab->gameObject()->SetActive(false);
  const auto makeTab = [this](int charaId) {
    const Ref<RoomDateMemoryBoxToggleUI> tab = Instantiate(tabPrefab, tabRoot);
    tab->gameObject()->name = fmt::format("MemoryTab{}", charaId);
    tab->gameObject()->SetActive(true);
    toggleList.push_back(tab);
    return tab;
  };
  // Made before the others so that it leads toggleList, whose first and last tabs ScrollCheck
  // takes as the two ends.
  const Ref<RoomDateMemoryBoxToggleUI> all = makeTab(0);
  for (const auto& chara : TAVRO::Data::CharacterManager::All()) {
    const int id = chara->CharaId();
    makeTab(id)->Init(id, HasUnwatched(id), {this, &RoomDateMemoryBoxUI::SelectTab});
  }
  // Back to all characters, matching the tab that starts lit. CreateBar filters by this value, so
  // it is set first.
  selectChara = 0;
  CreateBar();
  all->Init(0, HasUnwatched(0), {this, &RoomDateMemoryBoxUI::SelectTab});
  if (tabScroll) {
    tabScroll->onValueChanged.RemoveAllListeners();
    tabScroll->onValueChanged.AddListener({this, [this](Vec2) { ScrollCheck(); }});
  }
  // The new tabs take their places now, so that the arrows judge where they stand.
  LayoutRebuilder::ForceRebuildLayoutImmediate(tabRoot);
  ScrollCheck();
  if (anim) anim->Play(isBackOpen ? "MemoryBox_In" : "MemoryBox_In2");
}

void RoomDateMemoryBoxUI::ScrollCheck() {
  const HiddenEnds hidden = tabScroll && !toggleList.empty()
                                ? HiddenPastEnds(*tabScroll, toggleList.front()->transform(),
                                                 toggleList.back()->transform(), true)
                                : HiddenEnds{};
  SetActive(tabArrowTop, hidden.before);
  SetActive(tabArrowBottom, hidden.after);
}

void RoomDateMemoryBoxUI::SelectTab(int charaId) {
  selectChara = charaId;
  CreateBar();
}

// The flags add up rather than narrow: with 1 and 4 set, accidents and one-character calls both
// pass. Position 0 passes every date whatever else is set. A call with no characters fits neither
// 4 nor 5.
bool RoomDateMemoryBoxUI::TypeFilter(const Records::MasterRoom& room) {
  const auto& flags = MemoryBoxSettings::Current().typeFilterData;
  const int count = room.character.size();
  return IsSet(flags, 0) || (IsSet(flags, 1) && room.is_accident == 1) ||
         (IsSet(flags, 2) && room.is_daily == 1) ||
         (IsSet(flags, 3) && room.room_date_type == kPresentType) ||
         (IsSet(flags, 4) && room.room_date_type == kVideoType && count == 1) ||
         (IsSet(flags, 5) && room.room_date_type == kVideoType && count > 1);
}

// Obtained means that the date has a memory entry, watched or not. Setting both 1 and 2 gives the
// same rows as position 0.
bool RoomDateMemoryBoxUI::HaveFilter(const Records::MasterRoom& room) {
  const auto& flags = MemoryBoxSettings::Current().haveFilterData;
  const bool obtained = static_cast<bool>(GetMemory(room));
  return IsSet(flags, 0) || (IsSet(flags, 1) && obtained) || (IsSet(flags, 2) && !obtained);
}

Shared<Records::RoomDateReply::MemoryBox> RoomDateMemoryBoxUI::GetMemory(
    const Records::MasterRoom& room) {
  return Records::MemoryOf(room.room_date_id);
}

// The -1 marks a date not obtained; ShownRows tells the two apart by the sign.
int RoomDateMemoryBoxUI::GetNum(const Records::MasterRoom& room) {
  const auto entry = GetMemory(room);
  return entry ? entry->get_no : -1;
}

std::vector<Shared<Records::MasterRoom>> RoomDateMemoryBoxUI::ShownRows() const {
  std::vector<Shared<Records::MasterRoom>> rows;
  for (const auto& row : Records::AllRooms()) {
    if (selectChara > 0) {
      const auto ids = Records::CharactersOf(*row);
      if (std::ranges::find(ids, selectChara) == ids.end()) continue;
    }
    if (TypeFilter(*row) && HaveFilter(*row)) rows.push_back(row);
  }
  const int sort = MemoryBoxSettings::Current().sort;
  if (sort == static_cast<int>(MemoryBoxSort::Normal)) return rows;
  // The number each row is ordered by is read once; rows not obtained stay in master order.
  std::vector<std::pair<int, Shared<Records::MasterRoom>>> keyed;
  for (const auto& row : rows) keyed.emplace_back(GetNum(*row), row);
  const bool descending = sort == static_cast<int>(MemoryBoxSort::GetDesc);
  // Obtained dates come first in both directions. With A not obtained, B numbered 4, C numbered 9
  // and D not obtained, descending gives C, B, A, D and ascending gives B, C, A, D.
  std::ranges::stable_sort(keyed, [descending](const auto& a, const auto& b) {
    const bool aHas = a.first >= 0;
    const bool bHas = b.first >= 0;
    if (aHas != bHas) return aHas;
    if (!aHas) return false;
    return descending ? a.first > b.first : a.first < b.first;
  });
  rows.clear();
  for (auto& [key, row] : keyed) rows.push_back(row);
  return rows;
}

void RoomDateMemoryBoxUI::CreateBar() {
  const std::vector<Shared<Records::MasterRoom>> rows = ShownRows();
  SetText(sortFilterText, SortLabel(MemoryBoxSettings::Current().sort));
  // Walks a copy of the child list, since the loop destroys children. The two templates are spared
  // if they lie under barRoot, as the new bars are made from them.
  for (const Ref<Transform>& child : std::vector(barRoot->children())) {
    if (child != barWhitePrefab->transform() && child != barBrownPrefab->transform()) {
      Destroy(child->gameObject());
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Ref<RoomDateMemoryBoxBarUI> bar =
        Instantiate(i % 2 == 0 ? barWhitePrefab : barBrownPrefab, barRoot);
    bar->gameObject()->name = fmt::format("MemoryBar{}", rows[i]->room_date_id);
    bar->gameObject()->SetActive(true);
    const auto entry = GetMemory(*rows[i]);
    // The callback holds its own shared pointer, so it can still use the record after rows has
    // gone with the end of this method.
    const Shared<Records::MasterRoom> row = rows[i];
    const Action<> replay{this, [this, row] { StartCoroutine(ChengeScene(row)); }};
    // No entry means locked and no badge; an entry with is_clear 0 means open with a badge; a
    // cleared entry means open without one.
    bar->Init(*row, !entry, replay, entry && entry->is_clear == 0);
  }
  SetActive(emptyText, rows.empty());
}

void RoomDateMemoryBoxUI::OpenSortFilterModal() {
  if (!sortFilterPrefab) return;
  const Ref<RoomDateMemoryBoxSortFilterModal> dialog =
      Instantiate(Ref<RoomDateMemoryBoxSortFilterModal>(sortFilterPrefab), transform());
  dialog->gameObject()->SetActive(true);
  const MemoryBoxSettings& now = MemoryBoxSettings::Current();
  // The callback stores all three choices before CreateBar reads them. The chosen tab stays, so
  // the new filters apply within that character.
  dialog->init(now.typeFilterData, now.haveFilterData, now.sort,
               {this, [this](std::vector<bool> type, std::vector<bool> have, int sort) {
                  MemoryBoxSettings& settings = MemoryBoxSettings::Current();
                  settings.typeFilterData = std::move(type);
                  settings.haveFilterData = std::move(have);
                  settings.sort = sort;
                  CreateBar();
                }});
}

Step RoomDateMemoryBoxUI::PlayOut(std::string clip) {
  const Ref<RoomDateMemoryBoxUI> self = this;
  // The box may be destroyed while the step waits for a frame, so self is tested first on each
  // pass, before any member is read. With no animation, or a clip that does not start, the box is
  // hidden at once.
  if (anim && anim->Play(clip)) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  if (self) gameObject()->SetActive(false);
}

Step RoomDateMemoryBoxUI::Back() { co_await PlayOut("MemoryBox_Out2"); }

Step RoomDateMemoryBoxUI::ChengeScene(Shared<Records::MasterRoom> roomDate) {
  const Ref<RoomDateMemoryBoxUI> self = this;
  const std::string code = Records::ScenarioCode(roomDate->scenario_id);
  if (roomDate->room_date_type == kVideoType) {
    RoomDateVideoMain::HandOff& video = RoomDateVideoMain::Statics();
    video.scriptName = code;
    video.isMemory = true;
    video.isPreMap = isPreMapOpen;
    video.isNozoki = roomDate->is_peeping == 1;
    // Only raised here: a box not opened from the map leaves the flag as it was.
    if (isMapOpen) video.isMap = true;
    // Called before the closing clip, so the screen beneath can leave at the same time as the box.
    if (sceneChangeAct) sceneChangeAct();
    co_await PlayOut("MemoryBox_Out");
    // If the box has gone during the clip, no scene is loaded.
    if (!self) co_return;
    SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneRoomDateVideo);
    co_return;
  }
  const auto location = Records::Location(LocationIdOf(*roomDate));
  const std::string next = Main::RoomSceneName(location ? location->room_date_location_code : "",
                                               Map::RoomDateMapMain::timeType());
  RoomDateMain::HandOff& room = RoomDateMain::Statics();
  // Written ahead of the same-scene check, because both routes pass the script on this way.
  room.memoryForceScript = code;
  room.memoryForceScriptRoomDateId = roomDate->room_date_id;
  const Ref<Scene> active = Scenes::Active();
  // The room is already the active scene, so its callback takes over and nothing is loaded. On
  // this route sceneChangeAct is not called, and charaId, locationId and isMap keep their earlier
  // values.
  if (active && active->name() == next && sameSceneChangeAct) {
    sameSceneChangeAct();
    co_await PlayOut("MemoryBox_Out");
    co_return;
  }
  room.charaId = std::make_shared<const std::vector<int>>(Records::CharactersOf(*roomDate));
  room.locationId = location ? location->room_date_location_id : RoomDateMain::kDefaultLocation;
  if (isMapOpen) room.isMap = true;
  if (sceneChangeAct) sceneChangeAct();
  co_await PlayOut("MemoryBox_Out");
  if (!self) co_return;
  // A name that is no SceneId falls back to room000_00.
  SceneHome::App::AppSceneManager::LoadAppScene(
      ParseEnum<SceneId>(next).value_or(SceneId::room000_00));
}

}  // namespace TAVRO::RoomDate::MemoryBox
