// How long entering a room from the date map takes, and the room-date screens whose frames
// benchmarks/game_frame.cpp measures.
#include "benchmarks/room_date.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"
#include "room_date/chara/character_manager.h"
#include "room_date/room/room_date_main.h"

namespace {

using TAVRO::RoomDate::CharacterManager;
using TAVRO::RoomDate::RoomDateMain;
using TAVRO::SceneHome::App::AppSceneManager;

/// How often the talking character changes faces, in frames, and the faces it goes through.
constexpr int kFaceChangeFrames = 45;
constexpr int kFirstFace = 2;
constexpr int kFaces = 8;
constexpr int kRoomEntries = 5;
/// An entry that takes longer than twenty seconds of frames is not waited for further.
constexpr int kEntryFrameLimit = 60 * 20;
/// The room of the sample's second location, where a daily of Corvash alone is played.
constexpr int kCorvashsRoom = 2;

bool InARoom() { return Scenes::Find("room000_00") || Scenes::Find("room000_01"); }

/// From the home, the date map as its icon opens it, until its pins take taps.
void OpenMap(GameSession& game) {
  AppSceneManager::LoadAppScene(SceneId::SceneHomeDate);
  game.WaitUntil([&] { return game.driver.IsTappable("Pin103"); }, "the map's pins");
  game.Frames(60);
}

/// From the tap on a room's pin until the room has faded in and its date's first line shows,
/// each frame counted at least as a sixtieth of a second: the time a player at sixty frames a
/// second waits.
void RoomDateEnterFromTheMap(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  OpenMap(game);
  for (auto _ : state) {
    double waited = 0;
    game.driver.Tap("Pin103");
    bool entered = false;
    for (int frame = 0; frame < kEntryFrameLimit && !entered; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      waited += std::max(took.count(), HeadlessHost::kFrameSeconds);
      entered = InARoom() && ::UI::Fade::Color().a == 0 && game.driver.IsVisible("SerifWindow");
    }
    state.SetIterationTime(waited);
    game.driver.Tap("TitleBar/BackApp/buttonBackApp");
    game.WaitUntil([&] { return !InARoom() && game.driver.IsTappable("Pin103"); }, "the map");
    game.Frames(30);
  }
}
BENCHMARK(RoomDateEnterFromTheMap)
    ->Iterations(kRoomEntries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Changes a character's face every few frames, for as long as the room lasts.
Step ChangeFaces(Ref<CharacterManager> chara, std::string id) {
  for (int face = 0; chara; ++face) {
    chara->PlayFaceMotion(id, kFirstFace + face % kFaces);
    for (int frame = 0; frame < kFaceChangeFrames; ++frame) co_await NextFrame();
  }
}

}  // namespace

void InRoomWithTwoTalking(GameSession& game) {
  OpenMap(game);
  // The pair have no date of their own in this room: it stays quiet while they are put on.
  auto& room = RoomDateMain::Statics();
  room.charaId = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
  room.locationId = kCorvashsRoom;
  AppSceneManager::LoadAppScene(SceneId::room000_00);
  game.WaitUntil([] { return InARoom() && ::UI::Fade::Color().a == 0; }, "the room");
  const Ref<CharacterManager> chara =
      GameObject::Find("Characters")->GetComponent<CharacterManager>();
  for (const int no : {1, 2}) {
    auto record = MakeShared<TAVRO::RoomDate::Data::Character::Data>();
    record->id = std::to_string(no);
    record->charaNo = no;
    record->displayPos = no - 1;
    const Coroutine on = chara->StartCoroutine(chara->On(record->id, record, nullptr));
    game.WaitUntil([&] { return !on.IsRunning(); }, "a character on the stage");
    chara->PlayMotion(record->id, "date_wait");
    chara->StartLipSyncNoLink(record->id);
  }
  chara->StartCoroutine(ChangeFaces(chara, "1"));
}

void InFourBoothCall(GameSession& game) {
  OpenMap(game);
  game.driver.Tap("Pin105");
  game.WaitUntil([&] { return game.driver.IsVisible("ChoiceStamp11"); }, "the stamp choice");
}
