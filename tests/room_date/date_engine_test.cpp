// The date engine on its own: scripts written here, played without a screen, reported to the
// local server.
#include "content/bundles/manager.h"
#include "core/prelude.h"
#include "core/ui/blur/camera_blur.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/model/look_at_head.h"
#include "engine/model/model_search.h"
#include "engine/model/skinned_mesh_renderer.h"
#include "net/api/scenario.h"
#include "net/response_cache.h"
#include "room_date/chara/character_manager.h"
#include "room_date/commands/base.h"
#include "room_date/direction/direction_manager.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/map/room_date_map_ui.h"
#include "room_date/memory_box/sort_filter_modal.h"
#include "room_date/menu/menu_manager.h"
#include "room_date/modal/chara_select_modal.h"
#include "room_date/modal/item_info_modal.h"
#include "room_date/room/message.h"
#include "room_date/room/serif_ui.h"
#include "room_date/ui/date_pictures.h"
#include "room_date/video/room_image_controller.h"
#include "room_date/video/video_screen_layout.h"
#include "tests/support/game_test.h"
#include "ui_common/relation/relation_info_ui.h"

namespace {

using TAVRO::Relation::RelationInfoUI;
using TAVRO::RoomDate::Command;
using TAVRO::RoomDate::Main;
using TAVRO::RoomDate::MenuManager;
using TAVRO::RoomDate::PlaySetting;
using TAVRO::RoomDate::RoomDateCoroutineManager;
using TAVRO::RoomDate::ScriptData;
namespace Api = TAVRO::Network::Api;

// Plays scripts made in the test on an engine without the date's screen. The host object carries
// the coroutine manager and the menu, the setting hands the menu to the engine, and Play() starts
// a script whose results are read from the engine's parameters and from the requests the local
// server received. A test that needs more, such as a cast, adds it to the host or the setting
// before it plays.
class DateEngineTest : public GameTest {
 protected:
  DateEngineTest() {
    // The reports of a play go to the server, so the player is logged in before anything else is
    // made.
    LogIn();
    host = ShowXml(R"(<Panel name="DateHost"/>)");
    host->AddComponent<RoomDateCoroutineManager>();
    menu = host->AddComponent<MenuManager>();
    setting = New<PlaySetting>();
    setting->menuManager = menu;
    engine = New<Main>();
  }
  void TearDown() override {
    // Answers still on their way are let in while the engine and its host exist. Only then are
    // these dropped, and two frames pass for the destroyed host to go.
    WaitForNetwork();
    engine = nullptr;
    setting = nullptr;
    Destroy(host);
    driver.Frames(2);
    GameTest::TearDown();
  }

  /// Rows of "keyword arg0 | arg1 | ..."; ids count from 1.
  static Shared<ScriptData> Script(const std::vector<std::string>& rows) {
    auto script = MakeShared<ScriptData>();
    for (const std::string& row : rows) {
      Command cmd;
      // Taken before the row is added, so the first row gets 1 and a row's index is its id less
      // one.
      cmd.id = static_cast<int>(script->commands.size()) + 1;
      const size_t space = row.find(' ');
      // A row without a space gives npos, and substr then takes the whole row: "endif" is a
      // command without arguments.
      cmd.commandName = row.substr(0, space);
      if (space != std::string::npos) {
        const auto args = Split(row.substr(space + 1), '|');
        // Empty places keep their index: "1 | 10 | | | | rd01_bond" fills args[0] and args[1],
        // leaves the next three empty and puts the check point in args[5].
        for (size_t i = 0; i < args.size(); ++i) cmd.args[i] = Trim(args[i]);
      }
      script->commands.push_back(cmd);
    }
    return script;
  }

  // The code names the scenario for the reports and the saved check points, while the rows come
  // from the test, so the two need not belong together. The script is put in place after Init and
  // before the coroutine starts.
  Coroutine Play(const std::string& code, Shared<ScriptData> script) {
    setting->scenarioCode = code;
    engine->Init(setting);
    engine->script = std::move(script);
    return Start(engine->PlayScript(true, 0));
  }

  Ref<GameObject> host;
  Ref<MenuManager> menu;
  Ref<PlaySetting> setting;
  Ref<Main> engine;
};

TEST_F(DateEngineTest, ConditionsAndJumpsChooseTheBranchByParameter) {
  // An "if" names a parameter, a test code and a value. This one holds, so Pwent becomes 1, the
  // "else" leads on to the "endif", and the jump passes over the 9. A 2 at the end would mean the
  // wrong branch, a 9 a jump not taken.
  const auto script = Script({"set_parameter Pmood | 2", "if Pmood | 2 | 1",
                              "set_parameter Pwent | 1", "else", "set_parameter Pwent | 2", "endif",
                              "jump end", "set_parameter Pwent | 9", "label end"});
  // The compiler's jumps: "if" to its "else", "else" to its "endif".
  script->commands[1].jumpId = 4;
  // Jump targets are ids, while the list is indexed from 0: commands[3] is row 4, the "else", and
  // 6 is the "endif".
  script->commands[3].jumpId = 6;
  const Coroutine play = Play("rd_daily_01", script);
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the script");
  // A script writes the parameter with a leading P; it is kept and read without it.
  EXPECT_EQ(engine->roomDateData->parameterData.Get("went"), 1);
  // Not an integer: the parameter keeps its value.
  const Coroutine again =
      Play("rd_daily_01", Script({"set_parameter Pmood | 3", "set_parameter Pmood | x"}));
  driver.WaitUntil([&] { return !again.IsRunning(); }, "the script");
  EXPECT_EQ(engine->roomDateData->parameterData.Get("mood"), 3);
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/start"), 2);
  EXPECT_EQ(server.Count("scenario/end"), 2);
}

TEST_F(DateEngineTest, ASkipEndsAWaitAtOnceAndReportsNoChoices) {
  // The wait is far longer than the test gives it, so the script can end in time only through the
  // skip.
  const Coroutine play = Play("rd_daily_01", Script({"wait 30", "set_parameter Pafter | 1"}));
  driver.Seconds(0.5f);
  menu->IsSkip = true;
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the script to end");
  // The row after the wait did not run, and a parameter that was never set reads as 0.
  EXPECT_EQ(engine->roomDateData->parameterData.Get("after"), 0);
  WaitForNetwork();
  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.is_skip, 1);
  EXPECT_TRUE(end.select.empty());
  EXPECT_TRUE(end.parameter.empty());
  // The row that was running counts as passed.
  EXPECT_EQ(end.progress, 1);
}

TEST_F(DateEngineTest, AScriptWithoutItsScenarioRowStillReachesItsEnd) {
  // No row: no start report goes, so none is answered; the choice start must not wait for it.
  const Coroutine play =
      Play("no_such_date", Script({"start_sel_text", "set_parameter Pdone | 1"}));
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the script");
  EXPECT_EQ(engine->roomDateData->parameterData.Get("done"), 1);
  WaitForNetwork();
  // With no start reported, no end is reported either.
  EXPECT_EQ(server.Count("scenario/start"), 0);
  EXPECT_EQ(server.Count("scenario/end"), 0);
}

TEST_F(DateEngineTest, ABondGrantIsMarkedOnlyWhenTheServerGaveIt) {
  // The grant reads the saved check points, which the start report's answer brings.
  const auto bond = [&] { return Script({"set_chara_bond 1 | 10 | | | | rd01_bond"}); };
  // The server refuses this request alone; the start report before it is still answered and brings
  // the check points.
  server.Fail("scenario/lpPoint", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Coroutine play = Play("rd_daily_01", bond());
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the refused grant");
  // The request did go out, so it is the refusal that keeps the check point unmarked and the
  // display away.
  EXPECT_EQ(server.Count("scenario/lpPoint"), 1);
  const auto saved = TAVRO::Data::ScenarioSaveDataManager::GetLpPoint("rd_daily_01", "rd01_bond");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->is_get, 0);
  EXPECT_FALSE(RelationInfoUI::Instance());
  // The refused grant left the check point open, so the same row asks again, and this time it is
  // given.
  play = Play("rd_daily_01", bond());
  // Given: the bond display is queued for the character the row names, and the date goes on
  // while it shows.
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the grant");
  EXPECT_TRUE(RelationInfoUI::Instance());
  EXPECT_FALSE(GameObject::Find("BondPopup"));
  // Time for the bond display to come in before the picture is taken.
  driver.Seconds(0.8f);
  Shot("room_date_bond");
  const auto claim = server.LastBody<Api::ScenarioLpPoint>();
  EXPECT_EQ(claim.character_id, 1);
  EXPECT_NE(claim.lp_point_id, 0);
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/lpPoint"), 2);
  // Given once: the next play of the check point asks for nothing.
  play = Play("rd_daily_01", bond());
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the replay");
  WaitForNetwork();
  // Still the refused request and the granted one; the replay added none.
  EXPECT_EQ(server.Count("scenario/lpPoint"), 2);
}

TEST_F(DateEngineTest, ABondGrantOfAFirstPlayWaitsForTheStartAnswerOfASlowServer) {
  // Holds back the answer to the start report, so the check points the grant needs have not come
  // yet.
  server.Fail("scenario/start", Fault::Stall());
  const Coroutine play = Play("rd_daily_01", Script({"set_chara_bond 1 | 10 | | | | rd01_bond"}));
  driver.WaitUntil([&] { return server.Count("scenario/start") == 1; }, "the start report");
  // A grant that did not wait for the answer would have gone out within these frames.
  driver.Frames(3);
  EXPECT_EQ(server.Count("scenario/lpPoint"), 0);
  // Lets the held answer through. The grant then goes out by itself, once, without the script
  // being started again.
  server.Recover();
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the grant");
  EXPECT_TRUE(RelationInfoUI::Instance());
  WaitForNetwork();
  EXPECT_EQ(server.Count("scenario/lpPoint"), 1);
}

}  // namespace

namespace {

using TAVRO::RoomDate::CharacterManager;
using TAVRO::RoomDate::Direction::DirectionId;

TEST_F(DateEngineTest, AOneShotEffectHoldsTheScriptALastingOneDoesNotAndEndAllClearsThem) {
  // Set before Play, which passes the setting to the engine's Init.
  setting->charaManager = host->AddComponent<CharacterManager>();
  // Each parameter is set by the row after its effect, so it tells whether the script got past
  // that effect. The wait of 5 keeps the last row away long enough to see that the rain goes on
  // after the fade has ended.
  const Coroutine play = Play(
      "rd_daily_02", Script({"direction 14 | true", "set_parameter Prain | 1", "direction 2 | true",
                             "set_parameter Pfade | 1", "wait 5", "end_direction 0"}));
  driver.Frames(3);
  // Rain goes on by itself; the fade holds the next row until it has played out.
  EXPECT_EQ(engine->roomDateData->parameterData.Get("rain"), 1);
  // The row after the fade has not run yet, which is how a held script shows.
  EXPECT_EQ(engine->roomDateData->parameterData.Get("fade"), 0);
  EXPECT_TRUE(engine->DirectionManager->IsExecute(DirectionId::FadeOut));
  driver.WaitUntil([&] { return engine->roomDateData->parameterData.Get("fade") == 1; },
                   "the fade");
  EXPECT_FALSE(engine->DirectionManager->IsExecute(DirectionId::FadeOut));
  EXPECT_TRUE(engine->DirectionManager->IsExecute(DirectionId::Rain));
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the script");
  // The last row ends every effect, the rain included, though it would not have stopped by itself.
  EXPECT_FALSE(engine->DirectionManager->IsExecute(DirectionId::Rain));
}

}  // namespace

namespace {

namespace DatePictures = TAVRO::RoomDate::DatePictures;

TEST_F(DateEngineTest, PicturesByCharacterIdGiveNothingOutsideTheCast) {
  EXPECT_TRUE(DatePictures::CharaIcon(1));
  for (const int id : {0, -1, 99}) {
    // Zero, a negative id and one past the cast all give an empty picture, not a failure.
    EXPECT_FALSE(DatePictures::CharaIcon(id)) << id;
  }
  EXPECT_TRUE(DatePictures::Stamp("sns_stamp_035"));
  EXPECT_FALSE(DatePictures::Stamp(""));
}

}  // namespace

namespace {

using TAVRO::RoomDate::RoomImageController;

TEST_F(DateEngineTest, ACallHoldsEightCallersAndGroupsThoseFromTheFourthOnBesideAnEnlargedTile) {
  // Eight tiles but only four booths with a camera. The controller finds its parts by the ids in
  // its attributes, so these have to match the ids above it.
  const Ref<GameObject> call = ShowXml(R"(<Panel name="CallStage" anchor="fill">
      <Include src="RoomDate/VideoTile" id="t1"/><Include src="RoomDate/VideoTile" id="t2"/>
      <Include src="RoomDate/VideoTile" id="t3"/><Include src="RoomDate/VideoTile" id="t4"/>
      <Include src="RoomDate/VideoTile" id="t5"/><Include src="RoomDate/VideoTile" id="t6"/>
      <Include src="RoomDate/VideoTile" id="t7"/><Include src="RoomDate/VideoTile" id="t8"/>
      <Panel name="C1" id="c1"><Camera orthographic="false"/></Panel>
      <Panel name="C2" id="c2"><Camera orthographic="false"/></Panel>
      <Panel name="C3" id="c3"><Camera orthographic="false"/></Panel>
      <Panel name="C4" id="c4"><Camera orthographic="false"/></Panel>
      <Panel name="Main" id="main"><Camera orthographic="false"/></Panel>
      <RoomDate.RoomImageController cameraMain="#main" cameraList="#c1 #c2 #c3 #c4"
          imageList="#t1 #t2 #t3 #t4 #t5 #t6 #t7 #t8" imageCanvas="#self"
          videoScreenLayoutMultiPrefab="RoomDate/VideoGroupTile"/>
      <Panel id="self" anchor="fill"/>
    </Panel>)");
  const Ref<RoomImageController> tiles = call->GetComponentInChildren<RoomImageController>();
  const auto cameraOf = [&](const char* name) {
    return call->transform()->Find(name)->GetComponent<Camera>();
  };
  // Booth cameras stacked on the main one would draw over the scene as well as into the tiles.
  cameraOf("Main")->AddToStack(cameraOf("C1"));
  cameraOf("Main")->AddToStack(cameraOf("C2"));
  tiles->Init();
  // Init takes the booth cameras off the main camera's stack.
  EXPECT_TRUE(cameraOf("Main")->cameraStack().empty());
  // Callers join one after another, each waited for, so the caller's number is also the place
  // taken. The ninth is one more than there are tiles.
  for (int id = 1; id <= 9; ++id) {
    const Coroutine joining = Start(tiles->ImageAdd(std::to_string(id), ""));
    driver.WaitUntil([&] { return !joining.IsRunning(); }, "a caller to join");
  }
  // There is no ninth tile: the ninth caller is not shown.
  EXPECT_EQ(tiles->Participants(), 8);
  // Rooms count from 1, so 0 means that the caller has none.
  EXPECT_EQ(tiles->GetRoomId("9"), 0);
  // The fourth booth's camera is off while its tile is an icon, yet goes on covering the tile's
  // part, to draw it again as soon as the call is back to four.
  const Ref<TAVRO::RoomDate::VideoScreenLayout> fourth =
      call->GetComponentsInChildren<TAVRO::RoomDate::VideoScreenLayout>(true).at(3);
  EXPECT_FLOAT_EQ(cameraOf("C4")->rect.y, 0.25f);
  EXPECT_FLOAT_EQ(cameraOf("C4")->rect.width, fourth->uvRect().width);
  // The tap counts tiles from 0, as bigImageNo does, so this enlarges the first caller's tile.
  const Coroutine tap = Start(tiles->ImageTap(0));
  driver.WaitUntil([&] { return !tap.IsRunning(); }, "the tap");
  driver.Seconds(1.2f);
  EXPECT_EQ(tiles->bigImageNo, 0);
  // Of the eight callers three keep a tile of their own; those from the fourth on, five in all,
  // are counted on the group's tile.
  EXPECT_TRUE(driver.IsVisible(ByText("5 more")));
  Shot("video_group_tile");
  // The grouped callers wait below the column, those of the bottom row in narrower places.
  const auto layouts = call->GetComponentsInChildren<TAVRO::RoomDate::VideoScreenLayout>(true);
  // Stops the test before the reads at index 4 and 7 below if there are fewer tiles.
  ASSERT_GE(layouts.size(), 8u);
  // The expected numbers are rounded, 1.0333 among them, so they are compared within 0.00001.
  const auto expectRect = [](Rect got, Rect want, const char* tile) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << tile;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << tile;
    EXPECT_NEAR(got.width, want.width, 1e-5f) << tile;
    EXPECT_NEAR(got.height, want.height, 1e-5f) << tile;
  };
  expectRect(layouts[4]->uvRect(), {0.95f, 0.05f, 1.f / 6, 1.f / 6}, "tile 5");
  expectRect(layouts[7]->uvRect(), {1.0333f, -0.2f, 0.11106667f, 1.f / 6}, "tile 8");
  // A grouped tile keeps its place for later but is switched off while the group's tile stands for
  // it.
  EXPECT_FALSE(layouts[4]->gameObject()->activeSelf());
  // A lower resolution gives every booth camera and tile one new, smaller picture.
  const Ref<RenderTexture> before = tiles->SharedPicture();
  tiles->ChangeResolution(0.5f);
  const Ref<RenderTexture> after = tiles->SharedPicture();
  // Half the resolution gives a picture half as wide, and each of the four cameras has to draw
  // into that new one, not the one before.
  EXPECT_EQ(after->width(), before->width() / 2);
  for (const char* booth : {"C1", "C2", "C3", "C4"}) {
    EXPECT_EQ(call->transform()->Find(booth)->GetComponent<Camera>()->targetTexture, after);
  }
}

// The booths' walls come from one material of the layout; each caller's background stays in the
// caller's own booth, at the join and through a fade.
TEST_F(DateEngineTest, EachCallersBackgroundStaysInTheirOwnBooth) {
  // Both walls name the same material, so a background written into that shared material would
  // show in both booths.
  const Ref<GameObject> call = ShowXml(R"(<Panel name="CallStage" anchor="fill">
      <Include src="RoomDate/VideoTile" id="t1"/><Include src="RoomDate/VideoTile" id="t2"/>
      <Panel id="w1"><PrimitiveMesh type="Quad"/><MeshRenderer materials="Materials/Booth"/></Panel>
      <Panel id="w2"><PrimitiveMesh type="Quad"/><MeshRenderer materials="Materials/Booth"/></Panel>
      <Panel id="f1" active="false"><PrimitiveMesh type="Quad"/>
        <MeshRenderer materials="Materials/BoothFront"/></Panel>
      <Panel id="f2" active="false"><PrimitiveMesh type="Quad"/>
        <MeshRenderer materials="Materials/BoothFront"/></Panel>
      <RoomDate.RoomImageController isModel="false" imageList="#t1 #t2" bgList="#w1 #w2"
          bgFrontList="#f1 #f2" imageCanvas="#self"/>
      <Panel id="self" anchor="fill"/>
    </Panel>)");
  const Ref<RoomImageController> tiles = call->GetComponentInChildren<RoomImageController>();
  tiles->Init();
  // Starts a step and waits until it has ended, so the joins and the fade never overlap.
  const auto run = [&](Step step, const char* what) {
    const Coroutine running = Start(std::move(step));
    driver.WaitUntil([&] { return !running.IsRunning(); }, what);
  };
  const auto wall = [&](const char* id) {
    return call->transform()->Find(id)->GetComponent<MeshRenderer>()->material()->mainTexture;
  };
  run(tiles->ImageAdd("1", "booth_night"), "the first caller");
  run(tiles->ImageAdd("2", "booth_study"), "the second caller");
  EXPECT_EQ(wall("w1"), DatePictures::BoothBg("booth_night"));
  EXPECT_EQ(wall("w2"), DatePictures::BoothBg("booth_study"));
  run(tiles->BgChange("1", "booth_rain", 1), "the first booth's fade");
  EXPECT_EQ(wall("w1"), DatePictures::BoothBg("booth_rain"));
  // The fade ran in the first booth only; the second wall still shows the picture its caller
  // joined with.
  EXPECT_EQ(wall("w2"), DatePictures::BoothBg("booth_study"));
  EXPECT_NE(Resources::Load<Material>("Materials/Booth")->mainTexture,
            DatePictures::BoothBg("booth_rain"))
      << "the layout's own material is left as it was";
  Destroy(call);
}

TEST_F(DateEngineTest,
       ALeavingCallerWalksBackOnlyPastLoadedCallersAndOneWithoutABoothLeavesAtOnce) {
  const Ref<GameObject> call = ShowXml(R"(<Panel name="CallStage" anchor="fill">
      <Include src="RoomDate/VideoTile" id="t1"/><Include src="RoomDate/VideoTile" id="t2"/>
      <Include src="RoomDate/VideoTile" id="t3"/>
      <RoomDate.RoomImageController isModel="false" imageList="#t1 #t2 #t3" imageCanvas="#self"
          videoScreenLayoutMultiPrefab="RoomDate/VideoGroupTile"/>
      <Panel id="self" anchor="fill"/>
    </Panel>)");
  const Ref<RoomImageController> tiles = call->GetComponentInChildren<RoomImageController>();
  tiles->Init();
  const Ref<CharacterManager> cast = host->AddComponent<CharacterManager>();
  // Set before the loads below, which then bring no model.
  cast->isModel = false;
  // The cast gets the booths here, because a leaving caller has to swap places there.
  cast->Init(tiles);
  const auto run = [&](Step step, const char* what) {
    const Coroutine running = Start(std::move(step));
    driver.WaitUntil([&] { return !running.IsRunning(); }, what);
  };
  // Callers 1 and 2 have characters; caller 3 has a booth but was never loaded.
  for (const char* id : {"1", "2", "3"}) {
    // Caller 3 gets a booth but no character, and so cannot be swapped.
    if (std::string(id) != "3") {
      auto record = MakeShared<TAVRO::RoomDate::Data::Character::Data>();
      record->id = id;
      run(cast->Load(id, record, nullptr), "a caller to load");
    }
    run(tiles->ImageAdd(id, ""), "a caller to join");
  }
  // One without a booth has no one to pass: it leaves without touching the booths.
  run(cast->Off("9"), "a caller without a booth to leave");
  EXPECT_EQ(tiles->GetRoomId("1"), 1);
  // Caller 1 passes caller 2, then stops before the caller who cannot be swapped.
  run(cast->Off("1"), "a caller to leave");
  // The booths hold 1, 2, 3. Caller 1 changes places with caller 2, giving 2, 1, 3, stops before
  // caller 3 and leaves from the second booth.
  EXPECT_EQ(tiles->GetRoomId("1"), 0);
  EXPECT_EQ(tiles->GetRoomId("2"), 1);
  EXPECT_EQ(tiles->GetRoomId("3"), 3);
  // The third booth is still caller 3's: a caller joining as the third takes no second hold of it.
  run(tiles->ImageAdd("4", ""), "a caller to join");
  // Two callers are left, so the newcomer comes third and meets caller 3's booth. It gets none,
  // although the second is empty.
  EXPECT_EQ(tiles->GetRoomId("4"), 0);
  EXPECT_EQ(tiles->GetRoomId("3"), 3);
  Destroy(call);
}

}  // namespace

namespace {

TEST_F(DateEngineTest, AnIfWithATestCodeOutsideTheSixHoldsNever) {
  // Only a known code compares: 9 is none of them, whatever the parameter holds.
  for (const auto& [code, went] : std::vector<std::pair<std::string, int>>{{"0", 1}, {"9", 0}}) {
    // The same parameter and value are tested with both codes, so the code alone decides. Row 4,
    // the "endif", is where a condition that fails goes on.
    const auto script = Script({"set_parameter Pmood | 2", "if Pmood | " + code + " | 0",
                                "set_parameter Pwent | 1", "endif"});
    script->commands[1].jumpId = 4;
    const Coroutine play = Play("rd_daily_01", script);
    driver.WaitUntil([&] { return !play.IsRunning(); }, "the script");
    // The first play leaves 1 behind and the second must read 0, so this also needs every play to
    // begin with fresh parameters.
    EXPECT_EQ(engine->roomDateData->parameterData.Get("went"), went) << code;
  }
}

TEST_F(DateEngineTest, APinShowsUpToThreeFacesOfARoomAndTheFirstCallerOfACall) {
  struct Case {
    int type;
    std::vector<int> characters;
    // Path of the one picture below the pin that has to be on; the other four have to be off.
    const char* look;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {1, {1}, "Room/Room01", {1}},
      {2, {1, 2}, "Room/Room02", {1, 2}},
      // The fourth stays free for other pins and foot marks.
      {1, {1, 2, 3, 4}, "Room/Room03", {1, 2, 3}},
      {3, {5}, "Video/Video01", {5}},
      {3, {1, 2}, "Video/Video02", {1}},
  };
  for (const Case& c : cases) {
    // Doubled braces are fmt's way to write a single one. The array and the object are left open
    // here and closed with "]}" where the text is read.
    std::string json =
        fmt::format(R"({{"room_date_id": 1, "room_date_type": {}, "character": [)", c.type);
    for (size_t i = 0; i < c.characters.size(); ++i) {
      // Each entry but the first is led by a comma, so characters 1 and 2 give two objects with
      // one comma between them.
      json += fmt::format(R"({}{{"character_id": {}}})", i ? "," : "", c.characters[i]);
    }
    const Ref<GameObject> pin = ShowXml(R"(<Include src="RoomDate/MapPin"/>)");
    const auto shown = pin->GetComponent<TAVRO::RoomDate::Map::RoomDateMapPointPinUI>()->Init(
        *FromJson<TAVRO::RoomDate::Records::MasterRoom>(json + "]}"), true, nullptr);
    // Init returns the characters whose faces it shows. Of four in a room these are the first
    // three; of two in a call, the first alone, though the look is the one for two.
    EXPECT_EQ(shown, c.shown) << c.look;
    for (const char* look :
         {"Room/Room01", "Room/Room02", "Room/Room03", "Video/Video01", "Video/Video02"}) {
      // Looks at the whole chain of parents, so a picture counts as off as well when its Room or
      // Video group is off.
      EXPECT_EQ(pin->transform()->Find(look)->gameObject()->activeInHierarchy(),
                std::string_view(look) == c.look)
          << c.look << " shows " << look;
    }
    Destroy(pin);
    driver.Frames(1);
  }
}

TEST_F(DateEngineTest, TheSecondFootMarkOfAFloorStartsEveryClipAtARandomPoint) {
  // Two clips, the second under a name of its own, so the random start has to reach more than the
  // first one.
  const Ref<GameObject> foot =
      ShowXml(R"(<Panel name="Foot" clips="Map_Foot_Walk fade-in:Walk_Fade">
      <RoomDate.Map.RoomDateMapFootUI/>
      <Animation/>
    </Panel>)");
  foot->GetComponent<TAVRO::RoomDate::Map::RoomDateMapFootUI>()->RandAnim();
  // Read in the same frame, before playback can move the clips on from where they were set.
  const auto& states = foot->GetComponent<Animation>()->states();
  ASSERT_EQ(states.size(), 2u);
  for (const Ref<AnimationState>& state : states) {
    // Zero is shut out and the middle of the clip is the last point allowed.
    EXPECT_GT(state->normalizedTime(), 0) << state->name;
    EXPECT_LE(state->normalizedTime(), 0.5f) << state->name;
  }
}

using TAVRO::RoomDate::MemoryBox::RoomDateMemoryBoxSortFilterModal;

TEST_F(DateEngineTest, TheSortDialogLightsItsOrderAtOnceAndBlursWhatItCovers) {
  const Ref<GameObject> stage = ShowXml(R"(<Panel name="Stage" anchor="fill">
      <Include src="Blur/CameraBlur"/>
      <Include src="RoomDate/SortFilter" id="dialog"/>
    </Panel>)");
  const Ref<RoomDateMemoryBoxSortFilterModal> dialog =
      stage->GetComponentInChildren<RoomDateMemoryBoxSortFilterModal>();
  // No order has this number, so a callback that never ran could not pass for an answer.
  int decided = -1;
  // The two lists are the filters and the 2 is the order in force, which is the ascending one
  // here.
  dialog->init({true, false, false, false, false, false}, {true, false, false}, 2,
               {kNoOwner, [&](std::vector<bool>, std::vector<bool>, int sort) { decided = sort; }});
  EXPECT_TRUE(CameraBlur::Instance()->IsEnable());
  const auto light = [&](const char* entry) {
    return stage->transform()
        ->Find(std::string("SortFilter/Sheet/Order/") + entry + "/On")
        ->GetComponent<Animation>();
  };
  // The order in force is lit without its clip; the others are dark.
  EXPECT_FALSE(light("SortAsc")->isPlaying());
  // Lets the dialog finish coming in before its parts are looked for on the screen and tapped.
  driver.Seconds(0.6f);
  EXPECT_TRUE(driver.IsVisible("SortAsc/On"));
  EXPECT_FALSE(driver.IsVisible("SortNormal/On"));
  driver.Tap("SortDesc");
  // A choice made by hand does play the clips: the new order's light comes on while the old one's
  // goes out.
  EXPECT_TRUE(light("SortDesc")->IsPlaying("Sort_On_In"));
  EXPECT_TRUE(light("SortAsc")->IsPlaying("Sort_On_Out"));
  driver.Tap("Decide");
  // The descending order is number 1, and it is reported only on the decision.
  EXPECT_EQ(decided, 1);
  // The blur takes some frames to fade, so its end is waited for.
  driver.WaitUntil([&] { return !CameraBlur::Instance()->IsEnable(); }, "the blur to go");
}

TEST_F(DateEngineTest, ThePresentDialogsArrowsShowOnTheSideWhereGiveBarsAreCutOff) {
  using TAVRO::RoomDate::Modal::RoomDateItemInfoModal;
  // Makes a dialog from the item's JSON and gives it time to lay out its bars. The caller has to
  // destroy it.
  const auto open = [&](const std::string& json) {
    const Ref<GameObject> made = ShowXml(R"(<Include src="RoomDate/ItemInfo"/>)");
    made->GetComponent<RoomDateItemInfoModal>()->Init(
        FromJson<TAVRO::RoomDate::Records::MasterItem>(json), nullptr);
    driver.Seconds(0.5f);
    return made;
  };
  // One bar fits: no arrow.
  const Ref<GameObject> one = open(R"({"item_id": 9001, "character": [{"character_id": 1}]})");
  EXPECT_FALSE(driver.IsVisible("ArrowLeft"));
  EXPECT_FALSE(driver.IsVisible("ArrowRight"));
  Shot("present_item_one_bar");
  // Has to be gone before the second dialog opens, for the arrows are looked up by name on the
  // whole screen.
  Destroy(one);
  driver.Frames(2);
  std::string many = R"({"item_id": 9001, "character": [)";
  // Seven bars are more than the dialog can show at once, so there is something to scroll to.
  for (int id = 1; id <= 7; ++id)
    many += fmt::format(R"({}{{"character_id": {}}})", id > 1 ? "," : "", id);
  const Ref<GameObject> seven = open(many + "]}");
  // At the start only the right arrow shows; scrolled to the end, only the left one.
  EXPECT_FALSE(driver.IsVisible("ArrowLeft"));
  EXPECT_TRUE(driver.IsVisible("ArrowRight"));
  Shot("present_item_arrows");
  // 1 is the right end of the list. The arrows are read two frames later, when they have followed
  // the scroll.
  seven->GetComponentInChildren<ScrollRect>()->SetHorizontalNormalizedPosition(1);
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible("ArrowLeft"));
  EXPECT_FALSE(driver.IsVisible("ArrowRight"));
  Destroy(seven);
  driver.Frames(2);
}

TEST_F(DateEngineTest, TheCharacterAndPresentDialogsBlurWhatTheyCoverUntilTheyClose) {
  using TAVRO::RoomDate::Modal::RoomDateCharaSelectModal;
  using TAVRO::RoomDate::Modal::RoomDateItemInfoModal;
  // Each entry holds a layout, the name of the button that closes it, and the call that opens it,
  // since the two dialogs take different arguments.
  const std::vector<std::tuple<std::string, std::string, std::function<void(Ref<GameObject>)>>>
      dialogs = {
          {"RoomDate/CharaSelect", "CharaSelectBack",
           [](const Ref<GameObject>& made) {
             made->GetComponent<RoomDateCharaSelectModal>()->Init({1}, nullptr);
           }},
          {"RoomDate/ItemInfo", "ItemInfoBack",
           [](const Ref<GameObject>& made) {
             made->GetComponent<RoomDateItemInfoModal>()->Init(TAVRO::RoomDate::Records::Item(9001),
                                                               nullptr);
           }},
      };
  for (const auto& [layout, back, open] : dialogs) {
    const Ref<GameObject> stage = ShowXml(fmt::format(R"(<Panel name="Stage" anchor="fill">
        <Include src="Blur/CameraBlur"/>
        <Include src="{}" id="dialog"/>
      </Panel>)",
                                                      layout));
    // The blur is the stage's first child and the dialog its second, so the order of the includes
    // above matters.
    open(stage->transform()->GetChild(1)->gameObject());
    EXPECT_TRUE(CameraBlur::Instance()->IsEnable()) << layout;
    driver.Seconds(0.5f);
    driver.Tap(back);
    driver.WaitUntil([&] { return !CameraBlur::Instance()->IsEnable(); }, "the blur to go");
    // The dialog closes itself after the tap. The stage is destroyed only when that is done, and
    // the next dialog starts with a clear screen.
    driver.WaitUntilGone(back);
    Destroy(stage);
    driver.Frames(2);
  }
}
}  // namespace

namespace {

using TAVRO::RoomDate::RoomDateCharacterController;

/// The sample's first date character, its model loaded and its controller ready.
Ref<RoomDateCharacterController> PlaceCharacter(const Ref<Transform>& parent) {
  // Placed under the given parent and destroyed with it, so a test that passes the host needs no
  // clean-up of its own.
  const Ref<GameObject> model =
      Instantiate(Resources::Require<GameObject>("Models/Chara/ch001_0003"), parent);
  // Takes the controller the model already has, if there is one, so there are never two on it.
  const Ref<RoomDateCharacterController> chara =
      model->GetOrAddComponent<RoomDateCharacterController>();
  chara->Init(MakeShared<TAVRO::RoomDate::Data::Character::Data>());
  return chara;
}

TEST_F(DateEngineTest, TheLookAtTheCameraTurnsOffAndOnAndAModelLessCharacterHasNone) {
  const Ref<RoomDateCharacterController> chara = PlaceCharacter(host->transform());
  const Ref<GameObject> model = chara->gameObject();
  // Asks for inactive parts as well, so the look is found whatever state the model starts in.
  const Ref<LookAtHead> look = model->GetComponentInChildren<LookAtHead>(true);
  ASSERT_TRUE(look);
  chara->LookAtCamera(false);
  EXPECT_FALSE(look->isActive());
  chara->LookAtCamera(true);
  EXPECT_TRUE(look->isActive());

  const Ref<RoomDateCharacterController> standIn =
      GameObject::Create("NoModel", host->transform())->AddComponent<RoomDateCharacterController>();
  // Set before Init, which then has no model to look for.
  standIn->isNoModel = true;
  standIn->Init(MakeShared<TAVRO::RoomDate::Data::Character::Data>());
  standIn->LookAtCamera(true);
  // The look was asked for a line above, yet without a model there is no head to turn, and the
  // answer stays false.
  EXPECT_FALSE(standIn->isLookAt());
}

TEST_F(DateEngineTest, AFaceWidensTheEyesByItsOwnMeasureAndEndsOnlyWhenTheyHaveArrived) {
  const Ref<RoomDateCharacterController> chara = PlaceCharacter(host->transform());
  const Ref<GameObject> model = chara->gameObject();
  const Ref<SkinnedMeshRenderer> eyes = FindLastSkinnedMesh(model->transform(), "_eye_ball");
  ASSERT_TRUE(eyes);
  // Each face starts from the eyes the last one left. After the 100 of face 8, face 0 has to bring
  // them back to 0, and face 2 has to leave them there.
  for (const auto& [face, size] :
       std::vector<std::pair<int, float>>{{7, 100}, {4, 50}, {8, 100}, {0, 0}, {2, 0}}) {
    chara->FacialChange(face);
    // Long enough for the eyes to arrive; read earlier, the weight would be somewhere on its way.
    driver.Seconds(0.4f);
    EXPECT_FLOAT_EQ(eyes->GetBlendShapeWeight(0), size) << "face " << face;
  }
}

TEST_F(DateEngineTest, MotionsTakeTheTwoBodyStatesInTurnAndEachPutsItsOwnClipThere) {
  const Ref<RoomDateCharacterController> chara = PlaceCharacter(host->transform());
  const Ref<Animator> body = chara->gameObject()->GetComponentInChildren<Animator>(true);
  ASSERT_TRUE(body);
  // Gives the name of the clip that a state of the first layer holds, or an empty name when there
  // is no such state or it has no clip.
  const auto clipOf = [&](std::string_view state) {
    const auto* found = body->runtimeController()->layers[0].Find(state);
    return found && found->clip ? found->clip->name : std::string();
  };
  // The third goes back to the first state, which must then hold the third clip.
  for (const auto& [motion, state] : std::vector<std::pair<std::string, std::string>>{
           {"date_bow", "clip1"}, {"date_wave", "clip2"}, {"date_wait", "clip1"}}) {
    chara->PlayMotion(motion, 0);
    // Lets the motion take effect before the state's clip is read.
    driver.Frames(1);
    const auto clip = AnimationClip::TryFind("Models/Motion/Common/" + motion);
    ASSERT_TRUE(clip) << motion;
    EXPECT_EQ(clipOf(state), clip->name) << motion;
  }
  // At the end the first state holds the third motion and the second still holds the wave, so the
  // two differ.
  EXPECT_NE(clipOf("clip2"), clipOf("clip1"));
}

}  // namespace

namespace {

// Wraps the manifest's download in a step, so that a test can start it and wait for it like any
// other coroutine.
Step AwaitManifest() { co_await Ref<Waitable>(AssetBundles::Manager::DownloadManifest()); }

TEST_F(DateEngineTest, TwoCharactersSpeakingAtOnceTakeAChannelEachAndAVoiceEndsWithItsChannel) {
  const Ref<CharacterManager> cast = host->AddComponent<CharacterManager>();
  // Without models: a character without one still speaks.
  cast->isModel = false;
  for (const char* id : {"1", "2"}) {
    const Coroutine load =
        Start(cast->Load(id, MakeShared<TAVRO::RoomDate::Data::Character::Data>(), nullptr));
    driver.WaitUntil([&] { return !load.IsRunning(); }, "a character");
  }
  // The voices come with the downloaded bundles.
  const Coroutine manifest = Start(AwaitManifest());
  driver.WaitUntil([&] { return !manifest.IsRunning(); }, "the manifest");
  // The first speaker takes channel 0. That voice is still going when the second begins, so the
  // second gets channel 1.
  cast->PlayVoice("1", "vo001_home001", 0);
  cast->PlayVoice("2", "vo001_home002", 0);
  EXPECT_EQ(cast->Get("1")->GetVoiceSourceNo(), 0);
  EXPECT_EQ(cast->Get("2")->GetVoiceSourceNo(), 1);
  EXPECT_TRUE(cast->IsVoice("1") && cast->IsVoice("2"));
  // The same cue on the first channel is another voice: the first speaker's has ended.
  cast->Get("2")->SetVoiceSourceNo(0);
  // Puts the second speaker on the first one's channel with the very same cue. Neither the channel
  // nor the cue tells the two voices apart, so a speaker has to know its own playback.
  cast->Get("2")->PlayVoice("vo001_home001");
  EXPECT_FALSE(cast->IsVoice("1"));
  EXPECT_TRUE(cast->IsVoice("2"));
  // One who shares a voice follows the speaker's channel and its end.
  cast->PlayVoiceNoSync("2", "1", 0);
  // The shared voice is speaker 2's, now on channel 0, and speaker 1 reports that channel without
  // having started a voice.
  EXPECT_EQ(cast->Get("1")->GetVoiceSourceNo(), 0);
  EXPECT_TRUE(cast->IsVoice("1"));
  driver.WaitUntil([&] { return !cast->IsVoice("2"); }, "the voice to end");
  // Both follow one playback, so the end of speaker 2's voice is the end of speaker 1's too.
  EXPECT_FALSE(cast->IsVoice("1"));
}

/// The sample's first character, its voices come with the bundles, and the animator of its mouth.
class DateMouthTest : public DateEngineTest {
 protected:
  // The host is made in the constructor, so it is already there to carry the character. The
  // manifest is fetched here because the tests' voices come from the bundles it lists.
  void SetUp() override {
    DateEngineTest::SetUp();
    chara = PlaceCharacter(host->transform());
    const Coroutine manifest = Start(AwaitManifest());
    driver.WaitUntil([&] { return !manifest.IsRunning(); }, "the manifest");
    for (const auto& animator : chara->GetComponentsInChildren<Animator>(true)) {
      // The mouth is driven by the animator on the head's object, found by a part of its name
      // among all the animators of the model.
      if (Contains(animator->gameObject()->name, "_head")) mouth = animator;
    }
    ASSERT_TRUE(mouth);
  }
  Ref<RoomDateCharacterController> chara;
  Ref<Animator> mouth;
};

TEST_F(DateMouthTest, AMouthFlapWithoutAnalysisBouncesUntilItsVoiceEndsOrItsCharacterHides) {
  chara->PlayVoice("vo001_home001");
  // Started after the voice, since the flap lasts only as long as a voice is playing.
  Coroutine flap = Start(chara->LipSyncNotSyncVoice());
  driver.Frames(2);
  ASSERT_TRUE(chara->IsVoice());
  // A change of face on the way leaves the flap going: it opens the mouth, then closes it.
  chara->FacialChange(2);
  // Stops the analysed lip sync only; the flap is a coroutine of its own and has to go on.
  chara->LipSyncStop();
  EXPECT_TRUE(flap.IsRunning());
  // The flap runs one mouth clip forward to open and backward to close, so a negative speed means
  // that the mouth is past its widest point.
  driver.WaitUntil([&] { return mouth->speed < 0; }, "the mouth to open fully");
  // The voice may end while the mouth closes, and the flap with it, so either one ends this wait.
  driver.WaitUntil([&] { return mouth->speed > 0 || !flap.IsRunning(); }, "the mouth to close");
  driver.WaitUntil([&] { return !chara->IsVoice(); }, "the voice to end");
  driver.Frames(3);
  EXPECT_FALSE(flap.IsRunning());
  // Back at the normal speed; a negative one left behind would make the next clip play backward.
  EXPECT_EQ(mouth->speed, 1);
  // Hidden, the character stops flapping though its voice goes on.
  chara->PlayVoice("vo001_home001");
  flap = Start(chara->LipSyncNotSyncVoice());
  driver.Frames(2);
  EXPECT_TRUE(flap.IsRunning());
  // Hides the character without touching its voice, so only the flap may end.
  chara->Out();
  driver.Frames(3);
  EXPECT_TRUE(chara->IsVoice());
  EXPECT_FALSE(flap.IsRunning());
}

TEST_F(DateMouthTest, AStoppedLipSyncHoldsTheClosedMouthAFrameThenRestsItUnlessHidden) {
  chara->PlayVoice("vo001_home001");
  chara->LipSyncStart();
  driver.Frames(2);
  ASSERT_TRUE(mouth->enabled());
  chara->LipSyncStop();
  // A speed of 0 holds the mouth where it is, and the animator is switched off only after that.
  // The speed is then back at 1 for the next start.
  EXPECT_EQ(mouth->speed, 0);
  driver.Frames(2);
  EXPECT_FALSE(mouth->enabled());
  EXPECT_EQ(mouth->speed, 1);
  // Hidden, the mouth closes at once and its animator is left running.
  chara->LipSyncStart();
  driver.Frames(2);
  chara->Out();
  chara->LipSyncStop();
  driver.Frames(2);
  // For a hidden character the pause and the switching off are both skipped, so the speed is 1 and
  // the animator still on.
  EXPECT_TRUE(mouth->enabled());
  EXPECT_EQ(mouth->speed, 1);
}

TEST_F(DateEngineTest, TheEndOfAScriptSilencesTheFirstVoiceChannel) {
  const Coroutine manifest = Start(AwaitManifest());
  driver.WaitUntil([&] { return !manifest.IsRunning(); }, "the manifest");
  // Both voices are started outside the script, so only the end of the play can silence one of
  // them.
  const auto first = TAVRO::RoomDate::DateVoices::Play(0, "vo001_home001");
  const auto second = TAVRO::RoomDate::DateVoices::Play(1, "vo001_home002");
  const Coroutine play = Play("rd_daily_01", Script({"set_parameter Pdone | 1"}));
  driver.WaitUntil([&] { return !play.IsRunning(); }, "the script");
  EXPECT_FALSE(TAVRO::RoomDate::DateVoices::IsPlaying(first));
  // The second channel is left alone: the end of the script stops channel 0, not every voice.
  EXPECT_TRUE(TAVRO::RoomDate::DateVoices::IsPlaying(second));
}

}  // namespace

TEST_F(DateEngineTest, ANewRunOfLinesOpensTheWindowOnAnEmptyBody) {
  // No script is played here; the message needs only an engine that has its setting.
  engine->Init(setting);
  const Ref<GameObject> window =
      Instantiate(Resources::Require<GameObject>("RoomDate/SerifWindow"), host->transform());
  const auto serif = window->GetComponent<TAVRO::RoomDate::RoomDateSerifUI>();
  const Ref<TAVRO::RoomDate::Message> message = New<TAVRO::RoomDate::Message>(engine, serif);
  std::vector<std::string> bodies;
  // Reads the label at the moment a line starts, before any of its text is typed. Looking after
  // the line would only show the finished text.
  const Action<int> onStart{kNoOwner, [&](int) { bodies.push_back(serif->MessageLabel()->text); }};
  for (const char* line : {"The first line.", "The second line."}) {
    const Coroutine shown = Start(message->PlayMessage("Ren", line, onStart, true));
    driver.WaitUntil([&] { return !shown.IsRunning(); }, "the line");
  }
  // The last line stays typed out in the label, so the empty start of the second one was no
  // accident of a label that is cleared at the end.
  EXPECT_EQ(serif->MessageLabel()->text, "The second line.");
  // Each line's window comes in empty, though the one before was left typed out.
  EXPECT_EQ(bodies, (std::vector<std::string>{"", ""}));
}
