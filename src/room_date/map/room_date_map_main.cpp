/*
 * Builds the map of dates on offer and leads from a tapped pin into the date. Init fetches the
 * dates, then places accidents, video calls, dailies and foot marks. Three lists carry the state
 * between these passes: the characters still free, the places that have a pin and the floors met.
 * Each pass takes from what the earlier ones left, so their order is a priority. Tapping a pin
 * runs ChengeScene, which plays the map out, fills the hand-off of the next scene and loads it.
 */
#include "room_date/map/room_date_map_main.h"

#include <algorithm>

#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/time/game_timer.h"
#include "data/characters/character_manager.h"
#include "data/save/save_data.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "room_date/engine/date_random.h"
#include "room_date/engine/main.h"
#include "room_date/map/room_date_map_ui.h"
#include "room_date/room/room_date_main.h"
#include "room_date/video/room_date_video_main.h"

namespace TAVRO::RoomDate::Map {
namespace {

constexpr std::string_view kVideoScene = "SceneRoomDateVideo";
constexpr int kPresent = 2;
constexpr int kTestedCharacters = 3;
constexpr float kMapFadeIn = 0.5f;
constexpr float kLocationKeyMax = 100;
constexpr int kCandidateKeyMax = 100;
constexpr int kPercent = 100;

/// A stable shuffle: each row is given one random key, and rows with equal keys keep their order.
template <class Row>
std::vector<Row> ShuffledByKeys(const std::vector<Row>& rows) {
  std::vector<std::pair<int, Row>> keyed;
  for (const Row& row : rows) keyed.emplace_back(DateRandom::Range(0, kCandidateKeyMax), row);
  // Sorted by the key alone: rows A, B, C with keys 40, 7, 40 come out as B, A, C. Keys run from 0
  // to 99, so ties do occur.
  std::ranges::stable_sort(keyed, {}, &std::pair<int, Row>::first);
  std::vector<Row> shuffled;
  for (auto& [key, row] : keyed) shuffled.push_back(row);
  return shuffled;
}

int LocalHour(DateTime serverNow) { return serverNow.ToLocalTime().Hour(); }

}  // namespace

COMPONENT(RoomDate::Map::RoomDateMapMain)

RoomDateMapMain::HandOff& RoomDateMapMain::Statics() { return Global<HandOff>(); }

// Gives 0 from BeginEveningHour up to but not including EndEveningHour, and 1 for the other hours.
// The number becomes the end of the room scene's name, _00 or _01.
int RoomDateMapMain::TimeTypeAt(int localHour) {
  return localHour < BeginEveningHour || localHour >= EndEveningHour ? 1 : 0;
}

int RoomDateMapMain::timeType() { return TimeTypeAt(LocalHour(App::GameTimer::Now())); }

Step RoomDateMapMain::Prepare() { co_await Init(); }

Step RoomDateMapMain::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  const Ref<RoomDateMapMain> self = this;
  co_await AppSceneBase::Restore(option);
  if (!self) co_return;
  co_await Init();
  if (!self) co_return;
  Statics().isOpenMemory = false;
  ui->InAnim();
}

Step RoomDateMapMain::Resume() {
  const Ref<RoomDateMapMain> self = this;
  co_await AppSceneBase::Resume();
  if (!self) co_return;
  // Only a map built afresh opens the memory box for a date begun in it; back on this one, the
  // player finds the map as it was and the box one tap away.
  Statics().isOpenMemory = false;
  // Interrput switched the interface off; it has to be active again before its entrance is played.
  if (!ui->gameObject()->activeSelf()) ui->gameObject()->SetActive(true);
  ui->InAnim();
}

Step RoomDateMapMain::Interrput() {
  const Ref<RoomDateMapMain> self = this;
  co_await AppSceneBase::Interrput();
  if (self) ui->gameObject()->SetActive(false);
}

bool RoomDateMapMain::IsFree(int charaId) const {
  return std::ranges::find(charaIdList, charaId) != charaIdList.end();
}

// Characters after the third do not count: with 4, 9, 12 and 15, a taken 15 does not hold the room
// back. A room without characters passes.
bool RoomDateMapMain::FirstThreeFree(const Records::MasterRoom& room) const {
  const std::vector<int> ids = Records::CharactersOf(room);
  const size_t tested = std::min<size_t>(ids.size(), kTestedCharacters);
  return std::all_of(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(tested),
                     [this](int id) { return IsFree(id); });
}

// Takes the characters a pin shows off the free list, so that later passes which test that list
// leave them out.
void RoomDateMapMain::TakeCharas(const std::vector<int>& shown) {
  for (const int id : shown) std::erase(charaIdList, id);
}

bool RoomDateMapMain::HasPin(int locationId) const {
  return std::ranges::find(locationList, locationId) != locationList.end();
}

std::string RoomDateMapMain::RoomSceneOf(const Records::MasterLocation& location) {
  return Main::RoomSceneName(location.room_date_location_code, timeType());
}

Step RoomDateMapMain::Init() {
  const Ref<RoomDateMapMain> self = this;
  ::UI::Fade::Out(0);
  ui->Init({this, &RoomDateMapMain::ReturnHome}, {this, &RoomDateMapMain::ReturnApp});
  TAVRO::Data::SaveData::Instance().userData.ApplySoundSetting();
  const auto request = New<Network::Api::CharacterGetRoomDate>();
  co_await request->Send(false);
  if (!self) co_return;
  // Read after the awaited request, so the passes work on the dates as they stand once it has
  // ended.
  roomData = Records::Dates();
  // Init also runs from Restore, so the lists are emptied first; leftovers would keep characters
  // and places blocked.
  charaIdList.clear();
  for (const auto& chara : TAVRO::Data::CharacterManager::All())
    charaIdList.push_back(chara->CharaId());
  locationList.clear();
  floorList.clear();
  // Earlier passes have first pick of characters and places. PlaceFootMarks has to follow
  // PlaceDailies, which fills the floor list it walks.
  PlaceAccidents();
  PlaceVideoCalls();
  PlaceDailies();
  PlaceFootMarks();
  ::UI::Fade::In(kMapFadeIn);
  ui->StartAnim();
  if (Statics().isOpenMemory) {
    // Lowered before the box opens, so one request opens it once.
    Statics().isOpenMemory = false;
    ui->OpenMemory(true);
  }
}

// A date counts as new when the memory box has no entry for it, or has one whose is_clear is not
// 1.
bool RoomDateMapMain::MemoryNewFind(
    int room_date_id, const Array<Shared<Records::RoomDateReply::MemoryBox>>& memory_box) {
  const auto entry =
      memory_box.Find([&](auto& memory) { return memory->room_date_id == room_date_id; });
  return !entry || entry->is_clear != 1;
}

std::vector<int> RoomDateMapMain::SetPin(
    Shared<Records::MasterRoom> list, const Records::MasterLocation& location,
    const Array<Shared<Records::RoomDateReply::MemoryBox>>& memory_box, std::string nextScene) {
  const bool isRead = !MemoryNewFind(list->room_date_id, memory_box);
  // The tap handler holds its own copies of the scene name and the room, as it runs long after
  // this call has returned. The result is the list of characters the pin shows, for TakeCharas.
  return ui->SetPin(*list, location, isRead, {this, [this, nextScene, list] {
                                                StartCoroutine(ChengeScene(nextScene, list));
                                              }});
}

void RoomDateMapMain::PlaceAccidents() {
  for (const auto& entry : roomData->accident) {
    const auto room = Records::Room(entry->room_date_id);
    if (!room || HasPin(room->room_date_location_id)) continue;
    const auto location = Records::Location(room->room_date_location_id);
    if (!location || !FirstThreeFree(*room)) continue;
    TakeCharas(SetPin(room, *location, roomData->memory_box, RoomSceneOf(*location)));
    locationList.push_back(room->room_date_location_id);
  }
}

// Tests the first character alone, where accidents and dailies test up to three.
void RoomDateMapMain::PlaceVideoCalls() {
  for (const auto& entry : roomData->video_chat) {
    const auto room = Records::Room(entry->room_date_id);
    if (!room || HasPin(room->room_date_location_id)) continue;
    const auto location = Records::Location(room->room_date_location_id);
    if (!location) continue;
    // A call whose first character is taken ends the calls.
    if (!room->character.empty() && !IsFree(room->character.front()->character_id)) break;
    TakeCharas(SetPin(room, *location, roomData->memory_box, std::string(kVideoScene)));
    locationList.push_back(room->room_date_location_id);
  }
}

// Gives each place without a pin at most one daily. Places are visited in random order, so chance
// decides which of two places gets a character both could use. Within a place, rooms with no
// memory yet come before those already seen.
void RoomDateMapMain::PlaceDailies() {
  std::vector<Shared<Records::MasterRoom>> candidates;
  for (const auto& row : Records::AllRooms()) {
    const bool daily =
        roomData->daily.Any([&](auto& d) { return d->room_date_id == row->room_date_id; });
    if (row->room_date_type != kPresent && daily) candidates.push_back(row);
  }
  std::vector<std::pair<float, Shared<Records::MasterLocation>>> locations;
  for (const auto& location : Network::ResponseCache::Tables().master_room_date_location.list) {
    locations.emplace_back(DateRandom::Range(0.f, kLocationKeyMax), location);
  }
  std::ranges::stable_sort(locations, {},
                           &std::pair<float, Shared<Records::MasterLocation>>::first);
  const auto passes = [this](const Shared<Records::MasterRoom>& row) {
    return row->character.empty() || FirstThreeFree(*row);
  };
  for (const auto& [key, location] : locations) {
    const int id = location->room_date_location_id;
    // Noted before the pin test, so a floor whose places are already taken, or have no daily,
    // still gets foot marks. The floors end up in the random order of the places.
    if (std::ranges::find(floorList, location->floor_no) == floorList.end()) {
      floorList.push_back(location->floor_no);
    }
    if (HasPin(id)) continue;
    std::vector<Shared<Records::MasterRoom>> here;
    for (const auto& row : candidates) {
      if (row->room_date_location_id == id) here.push_back(row);
    }
    if (here.empty()) continue;
    const std::vector<Shared<Records::MasterRoom>> shuffled = ShuffledByKeys(here);
    std::vector<Shared<Records::MasterRoom>> fresh;
    std::vector<Shared<Records::MasterRoom>> seen;
    // A room with a memory counts as seen, the others as fresh.
    for (const auto& row : shuffled) {
      (Records::MemoryOf(row->room_date_id) ? seen : fresh).push_back(row);
    }
    Shared<Records::MasterRoom> chosen;
    // Takes the first fresh room, in shuffled order, whose characters are free. Seen rooms are
    // tried below if there is none.
    if (const auto found = std::ranges::find_if(fresh, passes); found != fresh.end())
      chosen = *found;
    if (!chosen) {
      const auto again = ShuffledByKeys(seen);
      if (const auto found = std::ranges::find_if(again, passes); found != again.end())
        chosen = *found;
    }
    // With no room that passes, the place stays without a pin and its characters stay free.
    if (!chosen) continue;
    TakeCharas(SetPin(chosen, *location, roomData->memory_box, RoomSceneOf(*location)));
    locationList.push_back(id);
  }
}

// A weighted draw: each free character is entered as many times as its type allows. If the counts
// were 2 and 1, one character of type 1 and one other would make three entries, with chances of
// two in three and one in three. 0 means that nobody is free.
int RoomDateMapMain::FootChara(const std::vector<int>& freeIds) const {
  std::vector<int> draw;
  for (const int id : freeIds) {
    const auto chara = TAVRO::Data::CharacterManager::GetById(id);
    const bool isType1 = chara && chara->MasterCharacter() && chara->MasterCharacter()->type == 1;
    draw.insert(draw.end(), isType1 ? kFootDrawType1 : kFootDrawOther, id);
  }
  // Range leaves out its upper end, so the index stays inside the list. The empty case is caught
  // first, since Range(0, 0) gives 0 and there is no entry 0.
  return draw.empty() ? 0 : draw[DateRandom::Range(0, static_cast<int>(draw.size()))];
}

std::vector<Shared<Records::MasterFootMark>> RoomDateMapMain::EligibleFootMarks(
    const std::string& floorPart, const std::vector<int>& shownOnFloor) const {
  std::vector<Shared<Records::MasterFootMark>> eligible;
  for (const auto& foot : Network::ResponseCache::Tables().master_room_date_foot_mark.list) {
    // The floor is matched by text: for floor 2, a mark's code must contain "Foot_2F_".
    if (!Contains(foot->room_date_foot_mark_code, floorPart)) continue;
    // A mark walks one place: drawn twice, its two walkers would walk one path with their name
    // plates on one another, the name behind unreadable.
    if (std::ranges::find(shownOnFloor, foot->room_date_foot_mark_id) != shownOnFloor.end())
      continue;
    // A character id of 0 names nobody and does not block the mark; any other must still be free.
    const bool charasFree = !foot->character.Any(
        [&](auto& c) { return c->character_id != 0 && !IsFree(c->character_id); });
    const bool placeFree =
        !foot->location.Any([&](auto& l) { return HasPin(l->room_date_location_id); });
    if (charasFree && placeFree) eligible.push_back(foot);
  }
  return eligible;
}

void RoomDateMapMain::PlaceFootMarks() {
  for (const int floor : floorList) {
    const std::string part = fmt::format("Foot_{}F_", floor);
    // The draw is 0 to 99, so a footAddRate of 30 gives a second mark in 30 of 100 cases.
    const int count = DateRandom::Range(0, kPercent) < footAddRate ? 2 : 1;
    std::vector<int> shownOnFloor;
    for (int mark = 0; mark < count; ++mark) {
      const auto eligible = EligibleFootMarks(part, shownOnFloor);
      // Nothing to draw from: this floor has one mark fewer.
      if (eligible.empty()) continue;
      const auto& foot = eligible[DateRandom::Range(0, static_cast<int>(eligible.size()))];
      const int first = foot->character.empty() ? 0 : foot->character.front()->character_id;
      // Tells which draw this is, not how many marks are shown: if the first draw placed nothing,
      // the next still goes in as the second.
      const bool isSecond = mark == 1;
      if (first != 0) {
        for (const auto& c : foot->character) std::erase(charaIdList, c->character_id);
        // This mark names its own characters, so -1 goes in place of a drawn walker.
        ui->SetFot(*foot, -1, isSecond);
        shownOnFloor.push_back(foot->room_date_foot_mark_id);
        continue;
      }
      const int walker = FootChara(charaIdList);
      // With nobody left to walk, the mark is dropped and not noted as shown.
      if (walker == 0) continue;
      std::erase(charaIdList, walker);
      ui->SetFot(*foot, walker, isSecond);
      shownOnFloor.push_back(foot->room_date_foot_mark_id);
    }
  }
}

Step RoomDateMapMain::ChengeScene(std::string nextScene, Shared<Records::MasterRoom> room) {
  const Ref<RoomDateMapMain> self = this;
  const bool isVideo = nextScene == kVideoScene;
  const std::string code = isVideo ? Records::ScenarioCode(room->scenario_id) : "";
  // A call without its scenario does not open, and the map stays as it is: played out first, the
  // map would fade away with nothing opening in its place.
  if (isVideo && code.empty()) co_return;
  ui->OutAnim();
  while (self && ui->IsAnim()) co_await NextFrame();
  // The map may have been destroyed while its exit played; nothing is handed over or loaded then.
  if (!self) co_return;
  SceneId scene = SceneId::SceneRoomDateVideo;
  if (isVideo) {
    // The load below carries no data of its own, so the choice travels in the next scene's statics
    // and must be written before it.
    RoomDateVideoMain::HandOff& video = RoomDateVideoMain::Statics();
    video.isMap = true;
    video.scriptName = code;
    video.isNozoki = room->is_peeping == 1;
  } else {
    RoomDateMain::HandOff& hand = RoomDateMain::Statics();
    hand.isMap = true;
    hand.charaId = std::make_shared<const std::vector<int>>(Records::CharactersOf(*room));
    hand.locationId = room->room_date_location_id;
    // A scene name that matches no known scene opens room000_00.
    scene = ParseEnum<SceneId>(nextScene).value_or(SceneId::room000_00);
  }
  SceneHome::App::AppSceneManager::LoadAppScene(scene, -1, nullptr,
                                                SceneHome::App::LoadOption::None, nullptr);
}

}  // namespace TAVRO::RoomDate::Map
