/*
 * Runs a visit to a room as a chain of coroutines around the static HandOff, which outlasts any
 * one room object. Prepare claims the hub, collects the dates and starts Peep for a fresh visit,
 * or ResumeScript for a script that moved here. Peep plays a memory handed over beforehand, or
 * else the accidents and then HubLoop, which serves dailies, presents and memories until
 * IsCurrentHub fails. Callbacks from the UI steer the running script by pausing it, raising the
 * menu's skip flag or leaving a scenario code in HandOff.
 */
#include "room_date/room/room_date_main.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "engine/scene/scenes.h"
#include "net/api/character.h"
#include "net/response_cache.h"
#include "room_date/chara/character_manager.h"
#include "room_date/data/script_store.h"
#include "room_date/engine/date_random.h"
#include "room_date/map/room_date_map_main.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/room/fade_manager.h"
#include "room_date/room/ui_controller.h"

namespace TAVRO::RoomDate {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kCharaChangeLead = 0.05f;
constexpr float kCharaChangeSettle = 0.1f;
constexpr int kPresentType = 2;

bool HasId(const Array<Shared<Network::Response::RoomDateRow>>& rows, int id) {
  return rows.Any([&](auto& row) { return row->room_date_id == id; });
}

/// Whose room this is, in the player's language: the names of the characters in it, or the
/// app's name when the master data knows none of them. The header's fixed "お名前の部屋" is a
/// placeholder for a name: shown as it stands, every room would be titled "Name's room" whoever
/// is in it, so the placeholder is filled with the names, and kept current when they change.
std::string RoomTitle(const std::vector<int>& charaIds) {
  using Localize::LocalizeManager;
  // Names are joined from the left: for A, B and C the first pass through the AND text joins A
  // with B, and the next joins that result with C. A character with no master row or an empty
  // title is left out.
  std::string names;
  for (const int id : charaIds) {
    const auto master = Network::ResponseCache::GetMasterCharacterFromId(id);
    if (!master || master->title.empty()) continue;
    names = names.empty()
                ? master->title
                : Format(LocalizeManager::Get("ROOMDATE_HEADER_TITLE_AND"), names, master->title);
  }
  if (names.empty()) return LocalizeManager::Get("HOME_APP_ROOMDATE");
  return Format(LocalizeManager::Get("ROOMDATE_HEADER_TITLE"), names);
}

}  // namespace

COMPONENT(RoomDate::RoomDateMain)

RoomDateMain::HandOff& RoomDateMain::Statics() { return Global<HandOff>(); }

void RoomDateMain::ResetStatics() { Statics() = HandOff(); }

// A scene whose name is no SceneId counts as room000_00.
SceneId RoomDateMain::SceneID() const {
  return ParseEnum<SceneId>(gameObject()->scene()->name()).value_or(SceneId::room000_00);
}

// The hub is lost in two ways: moveSave has marked this very engine as moving, or another room has
// put itself in activeHub. It is also false without an engine, so one must be in place before a
// loop tests it.
bool RoomDateMain::IsCurrentHub() const {
  const HandOff& hand = Statics();
  const bool movingAway = hand.updateSceneData.isUseMove && hand.updateSceneData.main == engine;
  return engine && !movingAway && hand.activeHub.Lock().get() == this;
}

// Order does not matter but the count does: with {2, 5} in the room, rows for 5 and 2 match, while
// a row for 2 alone does not. Equal counts stand for equal sets only as long as neither list
// repeats an id.
bool RoomDateMain::CheckChara(const Records::MasterCharacters& characterArray) const {
  const std::vector<int>& here = *Statics().charaId;
  if (characterArray.size() != static_cast<int>(here.size())) return false;
  return std::ranges::all_of(characterArray.ToVector(), [&](auto& row) {
    return std::ranges::find(here, row->character_id) != here.end();
  });
}

Step RoomDateMain::Prepare() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  // From here on the hub of any other room fails IsCurrentHub at its next test and winds down.
  hand.activeHub = this;
  randamScript = New<ScriptStore>();
  uiController->HeaderInit({this, &RoomDateMain::ReturnHome}, {this, &RoomDateMain::ReturnApp},
                           SceneID(), RoomTitle(*hand.charaId));
  // The isMap of the hand-off is used up here and kept in updateSceneData, so that the next room
  // of the same visit can read it back after a move.
  if (hand.isMap || (hand.updateSceneData.isUseMove && hand.updateSceneData.isMap)) {
    hand.updateSceneData.isMap = true;
    hand.isMap = false;
    uiController->isMap = true;
    // Captured by value now, because PlayMemoryFirst empties memoryForceScript and the leave
    // action could no longer tell where the visit began.
    const bool fromMemory = !hand.memoryForceScript.empty();
    uiController->SetLeaveAct(
        {this, [fromMemory] { Map::RoomDateMapMain::Statics().isOpenMemory = fromMemory; }});
  }
  const auto dates = Records::Dates();
  // Rows of other locations are kept only when they are of the present type. Accidents are matched
  // against the characters once, here; dailies are stored unmatched, since RebuildDailies matches
  // them again whenever the characters change.
  for (const auto& row : Records::AllRooms()) {
    if (row->room_date_location_id != hand.locationId && row->room_date_type != kPresentType)
      continue;
    if (HasId(dates->accident, row->room_date_id) && CheckChara(row->character)) {
      if (std::string code = Records::ScenarioCode(row->scenario_id); !code.empty()) {
        accidentCodeList.push_back({row->room_date_id, std::move(code)});
      }
    }
    if (HasId(dates->daily, row->room_date_id)) roomMasterDaily.push_back(row);
  }
  uiController->SetCharaChange({this, [] { return *Statics().charaId; }},
                               {this, [this](int id) { StartCoroutine(CharaChange(id)); }});
  chara->SetModelFailedAct({this, &RoomDateMain::ReturnApp});
  uiController->SetPresentAct({this, &RoomDateMain::Present});
  uiController->SetPeep();
  if (hand.updateSceneData.isUseMove) {
    // The resumed script is not the first of the visit, so the next ApplyAppearance may turn the
    // effect on.
    isFirst = false;
    hand.updateSceneData.isUseMove = false;
    StartCoroutine(ResumeScript());
  } else {
    StartCoroutine(Peep());
  }
  co_await NextFrame();
  if (!self) co_return;
  if (hand.isOpenMemory) {
    hand.isOpenMemory = false;
    uiController->OpenMemoryBox(true);
  }
  ::UI::Fade::In(kFadeSeconds);
}

Step RoomDateMain::Interrput() {
  const Ref<RoomDateMain> self = this;
  co_await AppSceneBase::Interrput();
  if (self && uiController) uiController->gameObject()->SetActive(false);
}

Step RoomDateMain::Resume() {
  const Ref<RoomDateMain> self = this;
  co_await AppSceneBase::Resume();
  if (!self) co_return;
  // Prepare is what consumes this request and it does not run on this path; left set, the request
  // would open the memory box at a later Prepare.
  Statics().isOpenMemory = false;
  if (uiController && !uiController->gameObject()->activeSelf()) {
    uiController->gameObject()->SetActive(true);
  }
  // Back from the room's other scene, where the script had moved: this room's hub ended when the
  // script left it, and without a new one the room would stand with nobody dating in it.
  if (Statics().activeHub.Lock().get() != this) {
    Statics().activeHub = this;
    isFirst = true;
    StartCoroutine(Peep());
  }
}

Step RoomDateMain::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  const Ref<RoomDateMain> self = this;
  co_await AppSceneBase::Restore(option);
  if (self) co_await Prepare();
}

// Adds a new MenuManager to this scene's object and points the setting at this room's menu,
// characters and UI. ResumeScript needs this as much as StartEngine: the setting it receives was
// bound to the room the script left.
void RoomDateMain::BindMenu(Ref<RoomDate::PlaySetting> playSetting) {
  const Ref<MenuManager> menu = gameObject()->AddComponent<MenuManager>();
  menu->ui = uiController;
  playSetting->menuManager = menu;
  playSetting->charaManager = chara;
  playSetting->uiController = uiController;
}

void RoomDateMain::StartEngine() {
  HandOff& hand = Statics();
  engine = New<Main>();
  const auto location = Records::Location(hand.locationId);
  engine->locationCode = location ? location->room_date_location_code : "";
  // Puts the engine in HandOff, where ResumeScript of the next room takes it over. Once this has
  // run, IsCurrentHub is false here and the loops of this room stop.
  engine->moveSave = {this, [this] {
                        Statics().updateSceneData.isUseMove = true;
                        Statics().updateSceneData.main = engine;
                      }};
  setting = New<RoomDate::PlaySetting>();
  BindMenu(setting);
}

Step RoomDateMain::Peep() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  StartEngine();
  hand.updateSceneData.isFirstMemorry = false;
  hand.updateSceneData.isAccidentMarkByMemory = false;
  // Null differs from the current list, so HubLoop builds the dailies on its first turn.
  dailyBuiltFor = nullptr;
  if (!hand.memoryForceScript.empty()) {
    co_await PlayMemoryFirst();
    co_return;
  }
  co_await PlayAccidents();
  if (self && IsCurrentHub()) co_await HubLoop();
}

// Has to run before probName takes the new script's value: the effect is on only when ProbList
// equals that of the script before, and stays off for the first script of a visit.
void RoomDateMain::ApplyAppearance(const ScriptData& script) {
  chara->isAppearanceFx = !isFirst && script.ProbList() == probName;
  isFirst = false;
}

Step RoomDateMain::PlayOne(Shared<ScriptData> script, std::string code) {
  setting->scenarioCode = code;
  engine->Init(setting);
  engine->script = script;
  co_await PlayScriptOnce(0);
}

// The hub and the replays play one script after another for ever. A script that ends in the
// frame it starts (no rows, no report to wait for) would have them loop without a frame between:
// the game would freeze. Each play takes at least a frame.
Step RoomDateMain::PlayScriptOnce(int progress) {
  const Ref<RoomDateMain> self = this;
  // Comparing frame numbers adds the wait only when no frame has passed, so a script of normal
  // length is not held up.
  const int64_t started = Time::frameCount();
  co_await engine->PlayScript(true, progress);
  if (self && Time::frameCount() == started) co_await NextFrame();
}

Step RoomDateMain::FadeRoomOut() {
  const Ref<RoomDateFadeManager> fade = uiController->Fade();
  if (!fade) co_return;
  // The flag lives in this coroutine while it waits. The loop also ends when the fade manager goes
  // away, since nothing would set the flag then.
  bool done = false;
  fade->FadeOut(kFadeSeconds, {this, [&done] { done = true; }});
  while (!done && fade) co_await NextFrame();
}

void RoomDateMain::FadeRoomIn() {
  if (const Ref<RoomDateFadeManager> fade = uiController->Fade())
    fade->FadeIn(kFadeSeconds, nullptr);
}

void RoomDateMain::ShowMemoryMark(int roomDateId) {
  const auto row = Records::Room(roomDateId);
  const bool isAccident = row && row->is_accident == 1;
  uiController->SetAccidentMarkByMemory(isAccident);
  // Kept in HandOff as well, so ResumeScript can show the same mark after the replay moves to the
  // other room.
  Statics().updateSceneData.isAccidentMarkByMemory = isAccident;
}

Step RoomDateMain::PlayMemoryFirst() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  // Tells ResumeScript that this replay was handed over from outside the room: it then sets no
  // back action for it and does not return to the memory box.
  hand.updateSceneData.isFirstMemorry = true;
  hand.updateSceneData.isMemory = true;
  uiController->SetMemoryUi(true);
  ShowMemoryMark(hand.memoryForceScriptRoomDateId);
  const std::string code = hand.memoryForceScript;
  // Emptying the string marks the request as taken, which is why the code is copied first. The id
  // beside it is left as it is.
  hand.memoryForceScript.clear();
  Records::EchoMemory(hand.memoryForceScriptRoomDateId);
  const Shared<ScriptData> script = co_await randamScript->Load(code);
  if (!self || !script) co_return;
  // A memory opened from the map replays until the player leaves.
  while (self && IsCurrentHub()) co_await PlayOne(script, code);
}

Step RoomDateMain::PlayAccidents() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  // Set for as long as the accidents run, so that a move in the middle of one lets the other room
  // show the accident state again.
  hand.updateSceneData.isAccident = true;
  if (!accidentCodeList.empty()) {
    uiController->SetAccident(true);
    // The loop walks a copy because it is suspended while scripts play, and a change to the member
    // list meanwhile would invalidate its iterators.
    for (const PlayCodeData& entry : std::vector(accidentCodeList)) {
      const Shared<ScriptData> script = co_await randamScript->Load(entry.code);
      if (!self || !IsCurrentHub()) co_return;
      if (!script) continue;
      setting->scenarioCode = entry.code;
      engine->Init(setting);
      engine->script = script;
      ApplyAppearance(*script);
      // Scripts that share a ProbList follow each other without a fade. At the start of a visit
      // probName is still empty, so any other value fades.
      if (script->ProbList() != probName) {
        co_await FadeRoomOut();
        if (!self) co_return;
        FadeRoomIn();
      }
      probName = script->ProbList();
      co_await PlayScriptOnce(0);
      if (!self || !IsCurrentHub()) co_return;
      // Recorded once the script has played and the hub is still here, whereas PlayPick records a
      // daily as soon as it is drawn.
      Records::EchoMemory(entry.id);
    }
    uiController->SetAccident(false);
  }
  hand.updateSceneData.isAccident = false;
  // The memory box receives its skip action only after the accidents are through, so choosing a
  // memory there does not cut an accident short by this route.
  uiController->SetSameSceneActMemoryBox({this, &RoomDateMain::SkipRunning});
}

// Only raises a flag on the menu for the running script to notice. It does nothing until
// StartEngine or ResumeScript has set up a setting.
void RoomDateMain::SkipRunning() {
  if (setting && setting->menuManager) setting->menuManager->IsSkip = true;
}

Step RoomDateMain::HubLoop() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  while (self && IsCurrentHub()) {
    // Compares the pointers, not the ids: a new list with the same characters also causes a
    // rebuild, while an edit in place would go unnoticed.
    if (hand.charaId != dailyBuiltFor) RebuildDailies();
    const bool hasPick = !dailies.empty() || !hand.presentScript.empty();
    // With nothing to play the loop must still give up the frame, or it would spin without end and
    // block the game.
    if (!hasPick && hand.memoryForceScript.empty()) {
      co_await NextFrame();
      continue;
    }
    if (hasPick) {
      co_await PlayPick();
      if (!self || !IsCurrentHub()) co_return;
    }
    // Tested after the pick, so a memory chosen while a date was playing starts when that date
    // ends, not after another draw.
    if (!hand.memoryForceScript.empty()) co_await PlayInRoomMemory();
  }
}

void RoomDateMain::RebuildDailies() {
  dailies.clear();
  for (const auto& row : roomMasterDaily) {
    if (!CheckChara(row->character)) continue;
    if (std::string code = Records::ScenarioCode(row->scenario_id); !code.empty()) {
      dailies.push_back({row->room_date_id, std::move(code)});
    }
  }
  // Recorded even when no date fits these characters; otherwise HubLoop would filter the rows
  // again on every turn.
  dailyBuiltFor = Statics().charaId;
}

Step RoomDateMain::PlayPick() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  const bool isPresent = !hand.presentScript.empty();
  std::string code;
  if (isPresent) {
    code = hand.presentScript;
    hand.presentScript.clear();
  } else {
    // HubLoop calls PlayPick only with a present waiting or a daily in the list, so this draw has
    // at least one entry to choose from.
    const PlayCodeData& picked = dailies[DateRandom::Range(0, static_cast<int>(dailies.size()))];
    code = picked.code;
    Records::EchoMemory(picked.id);
  }
  const Shared<ScriptData> script = co_await randamScript->Load(code);
  if (!self || !IsCurrentHub()) co_return;
  // A script that will not load is passed over; the hub draws again a frame later.
  if (!script) {
    co_await NextFrame();
    co_return;
  }
  setting->scenarioCode = code;
  ApplyAppearance(*script);
  // A present fades even when ProbList stays the same; a daily fades only on a change.
  if (isPresent || script->ProbList() != probName) {
    co_await FadeRoomOut();
    if (!self) co_return;
    engine->Init(setting);
    engine->script = script;
    // Awaited between the fade-out and the fade-in, so the characters are prepared while the room
    // is out of view.
    co_await engine->PreChara();
    if (!self) co_return;
    FadeRoomIn();
  } else {
    engine->Init(setting);
    engine->script = script;
  }
  probName = script->ProbList();
  co_await PlayScriptOnce(0);
  // Ends the present state that PresentProc switched on, now that its date is over.
  if (self && isPresent) uiController->SetPresentActionUI(false);
}

Step RoomDateMain::PlayInRoomMemory() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  co_await FadeRoomOut();
  if (!self) co_return;
  StartCoroutine(chara->OffAll(false));
  FadeRoomIn();
  uiController->SetMemoryUi(true);
  // Cleared before the back action is handed over, or the end of an earlier replay would stop this
  // one before it began.
  memoryEnded = false;
  // Both steps are needed: the skip ends the script being played, and without memoryEnded the loop
  // below would simply start it again.
  uiController->BackChangeMemory({this, [this] {
                                    SkipRunning();
                                    memoryEnded = true;
                                  }});
  const std::string code = hand.memoryForceScript;
  const int roomDateId = hand.memoryForceScriptRoomDateId;
  Records::EchoMemory(roomDateId);
  ShowMemoryMark(roomDateId);
  setting->scenarioCode = code;
  // HubLoop tests this string on each turn, so leaving it filled would replay the memory after the
  // player had gone back.
  hand.memoryForceScript.clear();
  hand.updateSceneData.isMemory = true;
  const Shared<ScriptData> script = co_await randamScript->Load(code);
  while (self && script && !memoryEnded && IsCurrentHub()) co_await PlayOne(script, code);
  // When the script has moved to the other room, isMemory must stay set, because ResumeScript
  // there reads it to carry on the replay.
  if (!self || !IsCurrentHub()) co_return;
  hand.updateSceneData.isMemory = false;
  co_await EndInRoomReplay();
}

Step RoomDateMain::EndInRoomReplay() {
  uiController->SetMemoryUi(false);
  uiController->SetAccidentMarkByMemory(false);
  // The fade-in asked for in the same frame takes over the fade-out: the room stays in view.
  if (const Ref<RoomDateFadeManager> fade = uiController->Fade())
    fade->FadeOut(kFadeSeconds, nullptr);
  StartCoroutine(chara->OffAll(false));
  uiController->BackMemory();
  FadeRoomIn();
  co_await NextFrame();
}

Step RoomDateMain::ResumeScript() {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  UpdateSceneData& moved = hand.updateSceneData;
  if (moved.isAccident) uiController->SetAccident(true);
  if (moved.isMemory) {
    uiController->SetMemoryUi(true);
    uiController->SetAccidentMarkByMemory(moved.isAccidentMarkByMemory);
    // Only a replay begun in the room gets a back action. For one handed over from outside,
    // nothing here sets memoryEnded, so its loop runs until the hub is lost.
    if (!moved.isFirstMemorry) {
      memoryEnded = false;
      uiController->BackChangeMemory({this, [this] {
                                        SkipRunning();
                                        memoryEnded = true;
                                      }});
    }
  }
  engine = moved.main;
  moved.main = nullptr;
  // With no engine handed over there is nothing to resume, and the visit starts as a fresh one.
  if (!engine) {
    StartCoroutine(Peep());
    co_return;
  }
  // The callback that came with the engine belongs to the room left behind; this one saves the
  // next move from this room.
  engine->moveSave = {this, [this] {
                        Statics().updateSceneData.isUseMove = true;
                        Statics().updateSceneData.main = engine;
                      }};
  setting = engine->PlaySetting;
  BindMenu(setting);
  // Taken from the resumed script, so the first date after it is compared with what is on stage
  // now.
  probName = engine->script ? engine->script->ProbList() : "";
  setting->SetPause(false);
  engine->Reset(setting);
  co_await engine->Restore();
  if (!self || !engine->script) co_return;
  const int progress = engine->script->Progress;
  if (!moved.isMemory) {
    // Played once and not in a loop, so it does not need the one-frame minimum of PlayScriptOnce.
    co_await engine->PlayScript(true, progress);
  } else {
    // Only the first pass starts at the saved row: a progress of 12 gives passes from 12, 0, 0 and
    // so on.
    for (int from = progress; self && !memoryEnded && IsCurrentHub(); from = 0) {
      co_await PlayScriptOnce(from);
      if (!self) co_return;
      chara->isAppearanceFx = probName == engine->script->ProbList();
      if (setting->menuManager) setting->menuManager->ResetLogData();
    }
    if (!self || !IsCurrentHub()) co_return;
    if (!moved.isFirstMemorry) co_await EndInRoomReplay();
  }
  // If the script has moved on once more, the flags below must survive for the next room, so they
  // are cleared only by the current hub.
  if (!self || !IsCurrentHub()) co_return;
  if (moved.isAccident) uiController->SetAccident(false);
  if (moved.isMemory) uiController->SetMemoryUi(false);
  // What was playing when the script moved is over: left set, the next move of a daily date
  // would resume it as an accident or as a replay, with their marks and their endless loop.
  moved.isAccident = false;
  moved.isMemory = false;
  // Goes through Peep and not straight to HubLoop, so a new engine is made and the accidents
  // Prepare collected for this room come before the dailies.
  StartCoroutine(Peep());
}

Step RoomDateMain::CharaChange(int selectCharaId) {
  const Ref<RoomDateMain> self = this;
  co_await Seconds(kCharaChangeLead);
  if (!self || !setting) co_return;
  co_await uiController->MsgOff();
  if (!self) co_return;
  // Holds the script while the characters are exchanged, so it does not play on over their exit
  // and entrance.
  setting->SetPause(true);
  co_await chara->ExitAll();
  if (!self) co_return;
  // A new list is made instead of editing the shared one, as HubLoop sees a change only by the
  // pointer.
  Statics().charaId = std::make_shared<const std::vector<int>>(std::vector<int>{selectCharaId});
  uiController->SetTitle(RoomTitle(*Statics().charaId));
  const Coroutine entering = StartCoroutine(chara->ChangeOn(selectCharaId, nullptr));
  // The change takes at least this long, and longer while ChangeOn is still running.
  co_await Seconds(kCharaChangeSettle);
  while (self && entering.IsRunning()) co_await NextFrame();
  if (!self) co_return;
  chara->isCharaChangeAfter = true;
  // The skip is raised before the pause is lifted, so the script written for the former characters
  // ends instead of playing on.
  SkipRunning();
  setting->SetPause(false);
}

void RoomDateMain::Present(int itemId, int selectCharaId) {
  StartCoroutine(PresentProc(itemId, selectCharaId));
}

Step RoomDateMain::PresentProc(int itemId, int selectCharaId) {
  const Ref<RoomDateMain> self = this;
  HandOff& hand = Statics();
  const auto item = Records::Item(itemId);
  const auto entry =
      item ? item->character.Find([&](auto& c) { return c->character_id == selectCharaId; })
           : nullptr;
  // An item with no date for this character ends here, before the UI, the pause or the request is
  // touched.
  if (!entry || entry->room_date.empty()) co_return;
  const int roomDateId = entry->room_date.front()->room_date_id;
  const auto room = Records::Room(roomDateId);
  const std::string code = room ? Records::ScenarioCode(room->scenario_id) : "";
  if (code.empty() || !setting) co_return;
  uiController->SetPresentActionUI(true);
  setting->SetPause(true);
  auto request = New<Network::Api::CharacterPresentRoomDate>();
  request->post_data.character_id = selectCharaId;
  request->post_data.item_id = itemId;
  // Sent while the present view is still up; the answer is awaited further down, so the request
  // and the animation overlap.
  request->Send(false);
  // PlayPick takes the code from here; a refused present empties it again below.
  hand.presentScript = code;
  while (self && uiController->isPresentView) co_await NextFrame();
  if (!self) co_return;
  const std::vector<int>& here = *hand.charaId;
  // With {2} in the room and 2 chosen, nobody moves. With {2, 5} everyone leaves and 2 comes back
  // alone.
  if (!(here.size() == 1 && here.front() == selectCharaId)) {
    co_await chara->ExitAll();
    if (!self) co_return;
    hand.charaId = std::make_shared<const std::vector<int>>(std::vector<int>{selectCharaId});
    uiController->SetTitle(RoomTitle(*hand.charaId));
    co_await chara->ChangeOn(selectCharaId, nullptr);
    if (!self) co_return;
  }
  const Ref<RoomDateFadeManager> fade = uiController->Fade();
  // Starts out true when there is no fade manager, so the wait below falls through.
  bool faded = !fade;
  if (fade) fade->FadeOut(kFadeSeconds, {this, [&faded] { faded = true; }});
  while (self && !request->IsFinished) co_await NextFrame();
  while (self && !faded) co_await NextFrame();
  if (!self) co_return;
  // A refused present gives no date: the server kept the item and counts no date, so playing it
  // anyway would hand out the date for nothing and mark it seen in the memory box. The room
  // comes back as it was.
  const bool given = request->Status == Network::Status::Success &&
                     request->response_data->api_status.Is(Network::AppStatus::Success);
  if (!given) {
    hand.presentScript.clear();
    uiController->SetPresentActionUI(false);
    FadeRoomIn();
    setting->SetPause(false);
    co_return;
  }
  SkipRunning();
  setting->SetPause(false);
  co_await uiController->MsgOff();
  // Recorded only on this path, after the server has accepted the present.
  Records::EchoMemory(roomDateId);
}

}  // namespace TAVRO::RoomDate
