#include <cmath>
#include <set>

#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "platform/share/share.h"
#include "room_date/data/room_date_records.h"
#include "room_date/memory_box/memory_box_ui.h"
#include "room_date/room/camera_controller.h"
#include "room_date/room/room_date_main.h"
#include "room_date/room/serif_ui.h"
#include "room_date/video/room_date_video_main.h"
#include "tests/room_date/room_date_test.h"
#include "tests/support/text_contrast.h"

namespace {

namespace Api = TAVRO::Network::Api;

bool BacklogHolds(const std::string& line) {
  const Ref<GameObject> log = GameObject::Find("Backlog");
  if (!log) return false;
  return std::ranges::any_of(log->GetComponentsInChildren<Text>(true),
                             [&](const Ref<Text>& text) { return Contains(text->text, line); });
}

TEST_F(RoomDateTest, TheMapAsksForTheDatesAndPlacesAccidentsCallsAndDailies) {
  OpenMap();
  EXPECT_EQ(server.Count("character/getRoomDate"), 1);
  // The accident takes the living room's pin, so the daily there waits for the room itself.
  driver.WaitFor("Pin101");
  EXPECT_FALSE(driver.IsVisible("Pin102"));
  EXPECT_TRUE(driver.IsVisible("Pin103"));
  EXPECT_TRUE(driver.IsVisible("Pin105"));
  driver.Seconds(1);
  Shot("date_map");
  // One or two foot marks a floor, each walking a place of its own (the landing's one mark, drawn
  // twice, stood two walkers on one spot), none with the name of a character a pin shows (a call
  // shows only its first caller: the second may walk about).
  for (const char* floor : {"Foot1", "Foot2"}) {
    const Ref<Transform> marks = GameObject::Find(floor)->transform();
    int shown = 0;
    std::set<std::string> places;
    for (int i = 0; i < marks->childCount(); ++i) {
      const Ref<Transform> mark = marks->GetChild(i);
      if (!mark->gameObject()->activeSelf()) continue;
      ++shown;
      EXPECT_TRUE(places.insert(mark->gameObject()->name).second)
          << floor << ": two walkers at " << mark->gameObject()->name;
      const Ref<Texture> plate = mark->Find("NameTag/Name")->GetComponent<RawImage>()->texture;
      for (const int pinned : {1, 2, 3}) {
        EXPECT_NE(plate, Resources::Load<Texture>(fmt::format("RoomDate/FootName/chara{}", pinned)))
            << mark->gameObject()->name;
      }
    }
    EXPECT_TRUE(shown == 1 || shown == 2) << floor << ": " << shown;
  }
}

TEST_F(RoomDateTest, ACallWithoutItsScenarioLeavesTheMapInView) {
  OpenMap();
  driver.WaitFor("Pin105");
  driver.Seconds(1);
  const auto call = TAVRO::RoomDate::Records::Room(105);
  const int scenario = call->scenario_id;
  call->scenario_id = 999999;
  driver.Tap("Pin105");
  driver.Seconds(1);
  EXPECT_FALSE(Scenes::Find("SceneRoomDateVideo"));
  EXPECT_TRUE(driver.IsVisible("Pin101")) << "the map has not played itself out";
  call->scenario_id = scenario;
  // The other pins still open their dates.
  driver.Tap("Pin103");
  driver.WaitUntil([] { return !OpenRoom().empty(); }, "a room");
}

TEST_F(RoomDateTest, TheMapPlaysItsOpeningAsItsPinsAppear) {
  OpenMap(false);
  // The pins are placed when the dates are in; the opening starts with them.
  driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Pin101")); }, "the pins");
  const Ref<Animation> opening = GameObject::Find("MapUI")->GetComponent<Animation>();
  ASSERT_TRUE(opening);
  EXPECT_TRUE(opening->IsPlaying("Map_UI_Start"));
  // The screen, black while the dates come, clears over half a second as the pins appear.
  EXPECT_GT(UI::Fade::Color().a, 0.8f);
  driver.Seconds(0.25f);
  EXPECT_GT(UI::Fade::Color().a, 0.1f);
  EXPECT_LT(UI::Fade::Color().a, 0.8f);
  driver.Seconds(0.3f);
  EXPECT_EQ(UI::Fade::Color().a, 0);
}

struct RoomHour {
  int localHour;
  const char* room;
};

/// The mean colour the room camera drew over a rectangle of the room, `lower` to `upper`, on the
/// plane through them.
Color MeanInRoomView(const Camera& camera, const Bitmap& picture, Vec3 lower, Vec3 upper) {
  const Vec3 from = camera.WorldToViewportPoint(lower);
  const Vec3 to = camera.WorldToViewportPoint(upper);
  const auto pixel = [](float at, int size) {
    return std::clamp(static_cast<int>(at * size), 0, size);
  };
  Color sum = Color::Clear();
  int count = 0;
  for (int y = pixel(1 - to.y, picture.height); y < pixel(1 - from.y, picture.height); ++y) {
    for (int x = pixel(from.x, picture.width); x < pixel(to.x, picture.width); ++x, ++count)
      sum = sum + picture.GetPixel(x, y);
  }
  return sum * (1.0f / static_cast<float>(std::max(count, 1)));
}

/// The dark room's window shows the night, deeper than the day's sky and still the brightest
/// thing in the room: brighter than the back wall beside it and the floor before it.
void ExpectTheWindowShowsTheNight() {
  const Ref<GameObject> cameraObject = GameObject::Find("RoomCamera");
  ASSERT_TRUE(cameraObject);
  const Ref<Camera> camera = cameraObject->GetComponent<Camera>();
  ASSERT_TRUE(camera && camera->targetTexture);
  const Ref<Transform> stage = cameraObject->transform()->parent();
  const Ref<GameObject> characters = stage->Find("Characters")->gameObject();
  characters->SetActive(false);  // whoever stands before the window
  Renderer::DrawCamera(*camera);
  const Bitmap picture = Renderer::ReadPixels(*camera->targetTexture);
  characters->SetActive(true);
  const Vec3 glass = stage->Find("Window")->position();
  const Color window = MeanInRoomView(*camera, picture, glass + Vec3(-0.6f, -0.4f, -0.03f),
                                      glass + Vec3(0.6f, 0.4f, -0.03f));
  const Color wall =
      MeanInRoomView(*camera, picture, Vec3(-1.4f, 2.6f, 2.14f), Vec3(-0.6f, 3.2f, 2.14f));
  const Color floor = MeanInRoomView(*camera, picture, Vec3(-0.6f, 0, -1.4f), Vec3(0.6f, 0, -1.0f));
  const Color day = Resources::Require<Material>("Materials/Window")->color;
  EXPECT_LT(Luminance(window), Luminance(day) / 2)
      << "the window shows the day's sky: " << window.ToHex();
  EXPECT_GT(window.b, window.r + 0.2f) << "a night sky is blue: " << window.ToHex();
  EXPECT_GT(Luminance(window), Luminance(wall))
      << window.ToHex() << " against the wall's " << wall.ToHex();
  EXPECT_GT(Luminance(window), Luminance(floor))
      << window.ToHex() << " against the floor's " << floor.ToHex();
}

class RoomLightTest : public RoomDateTest, public testing::WithParamInterface<RoomHour> {};

TEST_P(RoomLightTest, ThePinOpensTheRoomLitByDayAndDarkInTheEvening) {
  // The server's clock goes on to the next time the player's clock shows that hour.
  const DateTime now = TestClockNow().ToLocalTime();
  DateTime then(now.Year(), now.Month(), now.Day(), GetParam().localHour, 0, 0,
                DateTimeKind::Local);
  if (then < now) then = then.AddDays(1);
  server.game().AdvanceClock(then - now);
  OpenMap();
  driver.WaitFor("Pin103");
  driver.Seconds(1);
  driver.Tap("Pin103");
  driver.WaitUntil([] { return !OpenRoom().empty(); }, "a room");
  EXPECT_EQ(OpenRoom(), GetParam().room);
  driver.WaitFor("DateChoice1");
  EXPECT_TRUE(driver.IsVisible(ByText("Corvash's room"))) << "the title bar names whose room it is";
  EXPECT_FALSE(driver.IsVisible("RoomUI/PhoneFrame/Powers/Case")) << "the home's frame is the one";
  EXPECT_FALSE(driver.IsVisible("DisconnectButton")) << "a player has no developers' start";
  if (GetParam().room == std::string_view("room000_01")) ExpectTheWindowShowsTheNight();
  Shot(fmt::format("room_date_{}", GetParam().room));
}

INSTANTIATE_TEST_SUITE_P(Hours, RoomLightTest,
                         testing::Values(RoomHour{14, "room000_00"}, RoomHour{19, "room000_01"}),
                         [](const testing::TestParamInfo<RoomHour>& info) {
                           return fmt::format("At{}", info.param.localHour);
                         });

TEST_F(RoomDateTest, TheRoomPlaysItsAccidentThenDailiesReportingEachScript) {
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  driver.Tap("Pin101");
  driver.WaitUntil([] { return !OpenRoom().empty(); }, "a room");
  WaitForLine("Oh! How long have you been standing there?");
  Shot("room_accident");
  // The accident ends, and the room's daily for Aurend begins: its choice of five shows three.
  driver.WaitFor("DateChoice3");
  EXPECT_FALSE(driver.IsVisible("DateChoice4"));
  EXPECT_EQ(Reported("scenario/start").front(), ScenarioId("rd_accident_01"));
  EXPECT_EQ(Reported("scenario/end").front(), ScenarioId("rd_accident_01"));
  driver.Seconds(1);
  Shot("room_choice");
  EXPECT_TRUE(driver.IsVisible(ByText("Room Date"))) << "the back button names the map";
  const Rect menu = engine::ScreenRect(*GameObject::Find("DateMenu")->transform());
  for (const char* choice : {"DateChoice1", "DateChoice2", "DateChoice3"})
    EXPECT_FALSE(engine::ScreenRect(*GameObject::Find(choice)->transform()).Overlaps(menu))
        << choice << " stands clear of the date menu";
  driver.Tap("DateChoice1");
  // The line before the choice kept the window up: the answer's line comes in without its entrance.
  const Ref<Animation> window = GameObject::Find("SerifWindow")->GetComponent<Animation>();
  bool entered = false;
  driver.WaitUntil(
      [&] {
        entered = entered || window->IsPlaying("Serif_Win_In");
        const auto serif = window->GetComponent<TAVRO::RoomDate::RoomDateSerifUI>();
        return Contains(serif->MessageLabel()->text, "villain");
      },
      "the answer's line");
  EXPECT_FALSE(entered);
  EXPECT_EQ(server.Count("scenario/select"), 1);
  // The bond is claimed once, then the lights go out and the same date goes on in the dark.
  driver.WaitUntil([&] { return server.Count("scenario/lpPoint") == 1; }, "the bond grant");
  WaitForLine("the stars can have the room");
  EXPECT_EQ(OpenRoom(), "room000_01");
  // The backlog came along to the dark room with the lines said before.
  driver.Tap("AdvMenu/MenuToggle");
  driver.Tap("LogButton");
  driver.WaitFor("Backlog/Sheet/Close");
  EXPECT_TRUE(BacklogHolds("What shall we do with the evening?"));
  EXPECT_TRUE(BacklogHolds("the stars can have the room"));
  driver.Tap("Backlog/Sheet/Close");
  driver.WaitUntil([&] { return server.Count("scenario/end") >= 2; }, "the daily's end");
  const auto end = server.LastBody<Api::ScenarioEnd>();
  EXPECT_EQ(end.scenario_id, ScenarioId("rd_daily_01"));
  EXPECT_EQ(end.is_skip, 0);
  ASSERT_EQ(end.select.size(), 1u);
  EXPECT_EQ(end.select[0].select_id, server.LastBody<Api::ScenarioSelect>().select_id);
  const auto ends = Reported("scenario/end");
  EXPECT_EQ(std::ranges::count(ends, ScenarioId("rd_daily_01")), 1);
}

}  // namespace

namespace {

constexpr int kNocta = 1;
constexpr int kRarePrice = 30;

class PricedDateTest : public RoomDateTest {
 protected:
  /// Corvash's room, up to his priced choice.
  void ToTheChoice() {
    OpenMap();
    driver.WaitFor("Pin103");
    driver.Seconds(1);
    driver.Tap("Pin103");
    driver.WaitFor("DateChoice2");
    driver.Seconds(1);
  }
};

// The client does not weigh the price: the server refuses a choice the player cannot pay, and the
// block stays open with nothing spent and no branch given.
TEST_F(PricedDateTest, TooLittleCurrencyIsRefusedAndLeavesTheChoiceOpen) {
  SetServerCount(kNocta, 10);
  ToTheChoice();
  Shot("room_priced_choice");
  driver.Tap("DateChoice1");
  driver.WaitUntil([&] { return server.Count("scenario/select") == 1; }, "the choice's report");
  // Refused, the button takes back its unchosen look.
  const Ref<Image> chosenLook =
      GameObject::Find("DateChoice1")->transform()->Find("Bar/BarOn")->GetComponent<Image>();
  driver.WaitUntil([&] { return chosenLook->color.a == 0; }, "the choice's own look again");
  EXPECT_TRUE(driver.IsTappable("DateChoice1"));
  Shot("room_priced_refused");
  EXPECT_EQ(ServerCount(kNocta), 10);
  EXPECT_FALSE(driver.IsVisible(ByText("Brass, with a lamp stamped on it.")));
}

TEST_F(PricedDateTest, EnoughCurrencyPaysOnceAndTheReplayShowsItChosen) {
  SetServerCount(kNocta, 100);
  ToTheChoice();
  driver.Tap("DateChoice1");
  WaitForLine("Brass, with a lamp stamped on it.");
  EXPECT_EQ(server.Count("scenario/select"), 1);
  EXPECT_EQ(ServerCount(kNocta), 100 - kRarePrice);
  // Skipped, the date reports its end without its choices, and the next daily begins.
  driver.Tap("AdvMenu/MenuToggle");
  driver.Tap("SkipButton");
  driver.WaitUntil([&] { return server.Count("scenario/end") == 1; }, "the skipped end");
  EXPECT_EQ(server.LastBody<Api::ScenarioEnd>().is_skip, 1);
  EXPECT_TRUE(server.LastBody<Api::ScenarioEnd>().select.empty());
  driver.WaitFor("DateChoice2");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("DateChoice1/Bar/Chosen"));
  driver.Tap("DateChoice1");
  WaitForLine("Brass, with a lamp stamped on it.");
  EXPECT_EQ(ServerCount(kNocta), 100 - kRarePrice);
}

}  // namespace

namespace {

using TAVRO::RoomDate::MemoryBox::MemoryBoxSettings;

class RoomFeaturesTest : public RoomDateTest {
 protected:
  /// Aurend's room, past its accident, at the daily's choice.
  void InAurendsRoom() {
    OpenMap();
    driver.WaitFor("Pin101");
    driver.Seconds(1);
    driver.Tap("Pin101");
    driver.WaitFor("DateChoice3");
    driver.Seconds(1);
  }
};

TEST_F(RoomFeaturesTest, APresentDraggedOutOfThePanelPlaysItsDateAndFillsTheMemoryBox) {
  InAurendsRoom();
  const int held = ServerCount(9001);
  driver.Tap("PresentButton");
  driver.WaitFor("PresentBar9001");
  driver.Seconds(1);
  Shot("room_presents");
  const Vec2 bar = driver.Locate("PresentBar9001");
  driver.Press(bar);
  driver.Seconds(0.3f);
  Shot("room_present_held");
  driver.MoveTo(bar + Vec2(-900, 0), 0.4f);
  Shot("room_present_dragged");
  driver.Release();
  driver.WaitUntil([&] { return server.Count("character/presentRoomDate") == 1; }, "the present");
  const auto body = server.LastBody<Api::CharacterPresentRoomDate>();
  EXPECT_EQ(body.item_id, 9001);
  EXPECT_EQ(body.character_id, 1);
  WaitForLine("Orange peel? You remembered.");
  EXPECT_EQ(ServerCount(9001), held - 1);
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar104");
  driver.Seconds(1);
  Shot("room_memory_box");
  EXPECT_FALSE(driver.IsVisible("MemoryBar104/Lock"));
  EXPECT_TRUE(driver.IsVisible("MemoryBar106/Lock"));
}

TEST_F(RoomFeaturesTest, APresentBarWritesTheHeldCountAsItIs) {
  SetServerCount(9001, 12345);
  InAurendsRoom();
  driver.Tap("PresentButton");
  driver.WaitFor("PresentBar9001");
  driver.Seconds(1);
  Shot("room_presents_many");
  const Ref<Transform> bar = GameObject::Find("PresentBar9001")->transform();
  EXPECT_EQ(bar->Find("Count")->GetComponent<Text>()->text, "×12345");
}

TEST_F(RoomFeaturesTest, AnUpwardDragOnAPresentScrollsItsListAndLeavesTheRoomViewStill) {
  InAurendsRoom();
  driver.Tap("PresentButton");
  driver.WaitFor("PresentBar9001");
  driver.Seconds(1);
  const Ref<ScrollRect> list =
      GameObject::Find("PresentPanel")->GetComponentInChildren<ScrollRect>();
  const Vec2 bar = driver.Locate("PresentBar9001");
  driver.Press(bar);
  driver.MoveTo(bar + Vec2(0, 120), 0.1f);
  EXPECT_TRUE(list->isDragging());
  EXPECT_FALSE(TAVRO::RoomDate::RoomCameraController::isActive);
  driver.Release();
  driver.Frames(2);
  EXPECT_FALSE(list->isDragging());
  EXPECT_TRUE(TAVRO::RoomDate::RoomCameraController::isActive);
  // The list's drag lifted nothing: no present was given.
  driver.Seconds(0.5f);
  EXPECT_EQ(server.Count("character/presentRoomDate"), 0);
}

TEST_F(RoomFeaturesTest, TheFingerLeftAfterAPinchTurnsTheViewOnFromWhereItIs) {
  InAurendsRoom();
  // As on a phone whose screen takes a second finger.
  Input::SetMultiTouchEnabled(true);
  const Ref<Transform> view = GameObject::Find("RoomCamera")->transform();
  const Vec2 left{700, 900};
  const Vec2 right{1100, 900};
  driver.Press(left, 0);
  driver.Press(right, 1);
  driver.MoveAll({{0, left - Vec2(300, 0)}, {1, right + Vec2(300, 0)}}, 0.3f);
  const float yaw = view->localEulerAngles.y;
  driver.Release(0);
  driver.Frames(2);
  // Twenty pixels to the left turn the view by a fifth of a degree, not by the way back to where
  // the lifted finger first landed.
  driver.MoveTo(right + Vec2(280, 0), 0.1f, 1);
  const float turned = std::remainder(view->localEulerAngles.y - yaw, 360.f);
  EXPECT_NEAR(turned, 0.2f, 0.02f);
  driver.Release(1);
}

TEST_F(RoomFeaturesTest, APinchAfterATurnLeftZoomsOnFromTheLeft) {
  InAurendsRoom();
  Input::SetMultiTouchEnabled(true);
  const Ref<Transform> view = GameObject::Find("RoomCamera")->transform();
  const auto signedYaw = [&] { return std::remainder(view->localEulerAngles.y, 360.f); };
  const Vec2 middle{960, 900};
  // Zoom in, so that the view may turn, then turn it left of where it started.
  driver.Press(middle - Vec2(100, 0), 0);
  driver.Press(middle + Vec2(100, 0), 1);
  driver.MoveAll({{0, middle - Vec2(400, 0)}, {1, middle + Vec2(400, 0)}}, 0.3f);
  driver.Release(0);
  driver.Release(1);
  driver.Frames(2);
  driver.Press(middle, 0);
  driver.MoveTo(middle + Vec2(300, 0), 0.2f, 0);
  driver.Release(0);
  driver.Frames(2);
  const float turnedLeft = signedYaw();
  ASSERT_LT(turnedLeft, -0.5f);
  // A pinch on the left half goes on from there, towards its point on the left.
  const Vec2 aside{600, 900};
  driver.Press(aside - Vec2(50, 0), 0);
  driver.Press(aside + Vec2(50, 0), 1);
  driver.MoveAll({{0, aside - Vec2(120, 0)}, {1, aside + Vec2(120, 0)}}, 0.2f);
  EXPECT_LE(signedYaw(), turnedLeft + 0.01f);
  driver.Release(0);
  driver.Release(1);
}

TEST_F(RoomFeaturesTest, TheSortAndFilterHoldOnlyWhenDecidedAndLastAcrossOpenings) {
  InAurendsRoom();
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar101");
  driver.Seconds(1);
  driver.Tap("Sort");
  driver.WaitFor("HaveYes");
  driver.Seconds(0.5f);
  driver.Tap("HaveYes");
  driver.Tap("SortDesc");
  Shot("memory_sort_filter");
  driver.Tap("Decide");
  driver.Seconds(1);
  EXPECT_TRUE(MemoryBoxSettings::Current().haveFilterData[1]);
  EXPECT_EQ(MemoryBoxSettings::Current().sort, 1);
  EXPECT_TRUE(driver.IsVisible(ByText("Newest first")));
  // Only the accident is obtained yet; closed and opened again, the box keeps the choice.
  EXPECT_TRUE(driver.IsVisible("MemoryBar101"));
  EXPECT_FALSE(driver.IsVisible("MemoryBar103"));
  driver.Tap("MemoryBack");
  driver.WaitUntil([&] { return !driver.IsVisible("MemoryBar101"); }, "the box to close");
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar101");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("Newest first")));
  EXPECT_FALSE(driver.IsVisible("MemoryBar103"));
  // Back with changes undone, then reset and decided: all, all, recommended.
  driver.Tap("Sort");
  driver.WaitFor("TypeAccident");
  driver.Seconds(0.5f);
  driver.Tap("TypeAccident");
  driver.Tap("SortBack");
  driver.Seconds(1);
  EXPECT_TRUE(MemoryBoxSettings::Current().typeFilterData[0]);
  driver.Tap("Sort");
  driver.WaitFor("Reset");
  driver.Seconds(0.5f);
  driver.Tap("Reset");
  driver.Tap("Decide");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText("Recommended")));
  EXPECT_TRUE(driver.IsVisible("MemoryBar103"));
  EXPECT_EQ(MemoryBoxSettings::Current().sort, 0);
}

}  // namespace

namespace {

using TAVRO::RoomDate::RoomDateVideoMain;

TEST_F(RoomDateTest, AVideoCallTilesItsCallersTakesAStampAndEndsBackOnTheMap) {
  OpenCall();
  WaitForLine("Is this on?");
  // One caller fills the call; the second joins with a notice, and the two share it.
  EXPECT_TRUE(driver.IsVisible("Tile1"));
  EXPECT_FALSE(driver.IsVisible("Tile2"));
  driver.WaitFor(ByText("Ebbrin joined the meeting."));
  driver.Seconds(0.5f);
  // The notice leaves each caller's name and buttons in view.
  const Rect notice = engine::ScreenRect(*GameObject::Find("VideoUI")->transform()->Find("Notice"));
  for (const char* tile : {"Tile1", "Tile2"})
    for (const char* part : {"NameTag", "Scale"})
      EXPECT_FALSE(
          notice.Overlaps(engine::ScreenRect(*GameObject::Find(tile)->transform()->Find(part))))
          << tile << "'s " << part;
  driver.Seconds(0.7f);
  EXPECT_TRUE(driver.IsVisible("Tile2"));
  Shot("video_two_callers");
  driver.WaitFor("ChoiceStamp11");
  driver.Seconds(0.5f);
  Shot("video_stamp_choice");
  // The player's widget comes in for the choice, clear of the line, which is another's.
  ASSERT_TRUE(driver.IsVisible("UserWidget/UserIcon"));
  EXPECT_FALSE(engine::ScreenRect(*GameObject::Find("UserWidget")->transform())
                   .Overlaps(engine::ScreenRect(*GameObject::Find("SerifWindow")->transform())))
      << "the player's face sits on a caller's line";
  driver.Tap("ChoiceStamp11");
  WaitForLine("Was that for my song?");
  EXPECT_EQ(server.Count("scenario/select"), 1);
  driver.WaitUntil([] { return !Scenes::Find("SceneRoomDateVideo"); }, "the call to end");
  WaitForNetwork();
  const auto ends = Reported("scenario/end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends.front(), ScenarioId("rd_video_01"));
  EXPECT_TRUE(Scenes::Find("SceneHomeDate"));
}

TEST_F(RoomDateTest, AStampChoiceTheServerRefusesIsOfferedAgain) {
  OpenCall();
  driver.WaitFor("ChoiceStamp11");
  driver.Seconds(0.5f);
  server.Fail("scenario/select", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("ChoiceStamp11");
  driver.WaitUntil([&] { return server.Count("scenario/select") == 1; }, "the refused report");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("ChoiceStamp11"));
  server.Recover();
  driver.Tap("ChoiceStamp11");
  WaitForLine("Was that for my song?");
  EXPECT_EQ(server.Count("scenario/select"), 2);
}

TEST_F(RoomDateTest, AMemoryTabLightsAloneAndTheTabArrowsShowWhereTabsAreCutOff) {
  OpenMap();
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryTab0");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("MemoryTab0/On"));
  EXPECT_FALSE(driver.IsVisible("MemoryTab2/On"));
  EXPECT_TRUE(driver.IsVisible("MemoryBar104"));
  // The whole cast does not fit down the side: the column starts at its top.
  EXPECT_FALSE(driver.IsVisible("TabsUp"));
  EXPECT_TRUE(driver.IsVisible("TabsDown"));
  // Corvash's tab: his dates alone, and only his tab lit.
  driver.Tap("MemoryTab2");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("MemoryTab2/On"));
  EXPECT_FALSE(driver.IsVisible("MemoryTab0/On"));
  EXPECT_FALSE(driver.IsVisible("MemoryBar104"));
  EXPECT_TRUE(driver.IsVisible("MemoryBar106"));
  Shot("memory_tab_chosen");
  driver.Drag("MemoryTab3", {0, 2000});
  driver.Seconds(1.5f);
  EXPECT_TRUE(driver.IsVisible("TabsUp"));
  EXPECT_FALSE(driver.IsVisible("TabsDown"));
}

TEST_F(RoomDateTest, TheStampButtonOpensAndClosesTheFreeStampsWhichATapOnThemKeepsOpen) {
  OpenCall();
  WaitForLine("Is this on?");
  driver.Tap("Tiles");
  driver.Seconds(0.5f);
  driver.Tap("StampButton");
  driver.WaitFor("FreeStamp35");
  driver.Seconds(0.3f);
  // The panel's own margin, between its edge and its stamps.
  const Rect panel = engine::ScreenRect(*GameObject::Find("StampPanel")->transform());
  driver.TapAt({panel.x + 8, panel.y + 8});
  driver.Seconds(0.3f);
  EXPECT_TRUE(driver.IsVisible("FreeStamp35"));
  // Its border is the panel's too, on every side.
  const Vec2 middle = panel.center();
  for (const Vec2 edge : {Vec2(panel.x, middle.y), Vec2(panel.x + panel.width, middle.y),
                          Vec2(middle.x, panel.y), Vec2(middle.x, panel.y + panel.height)}) {
    driver.TapAt(edge);
    driver.Seconds(0.3f);
    EXPECT_TRUE(driver.IsVisible("FreeStamp35")) << edge.x << "," << edge.y;
  }
  // The button that opened the panel closes it, and does not open it again as the finger lifts.
  driver.Hold("StampButton", 0.5f);
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("FreeStamp35"));
}

// Watching a peeping call, the player sends no stamps of their own, a stamp choice answered or not.
TEST_F(RoomDateTest, APeepingCallsStampButtonStaysUnusableAfterAStampChoice) {
  OpenMap();
  driver.WaitFor("Pin105");
  TAVRO::RoomDate::Records::Room(105)->is_peeping = 1;
  driver.Seconds(1);
  driver.Tap("Pin105");
  driver.WaitFor("ChoiceStamp11");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("MarkPeep"));
  driver.Tap("ChoiceStamp11");
  WaitForLine("Was that for my song?");
  driver.Tap("Tiles");
  driver.Seconds(0.5f);
  driver.Tap("StampButton");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("FreeStamp35"));
}

TEST_F(RoomDateTest, WithModelsOffEveryCallerIsAnIconAndNoBoothCameraDraws) {
  RoomDateVideoMain::Statics().ModelOff = true;
  OpenCall();
  WaitForLine("Is this on?");
  EXPECT_TRUE(driver.IsVisible("Tile1/IconMode"));
  const Ref<Transform> booths = GameObject::Find("Booths")->transform();
  for (int booth = 1; booth <= 4; ++booth) {
    const std::string camera = fmt::format("Booth{0}/BoothCamera{0}", booth);
    EXPECT_FALSE(booths->Find(camera)->gameObject()->activeInHierarchy()) << camera;
  }
  Shot("video_icons");
}

}  // namespace

namespace {

TEST_F(RoomFeaturesTest, ARefusedPresentPlaysNoDateAndTheRoomGoesOn) {
  InAurendsRoom();
  server.Fail("character/presentRoomDate", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("PresentButton");
  driver.WaitFor("PresentBar9001");
  driver.Seconds(1);
  const Vec2 bar = driver.Locate("PresentBar9001");
  driver.Press(bar);
  driver.Seconds(0.3f);
  driver.MoveTo(bar + Vec2(-900, 0), 0.4f);
  driver.Release();
  driver.WaitUntil([&] { return server.Count("character/presentRoomDate") == 1; }, "the present");
  driver.Seconds(2);
  // Nothing was given: no present date starts, the box has nothing new, and the daily goes on.
  EXPECT_FALSE(std::ranges::count(Reported("scenario/start"), ScenarioId("rd_present_01")));
  EXPECT_FALSE(TAVRO::RoomDate::Records::MemoryOf(104));
  EXPECT_TRUE(TAVRO::RoomDate::RoomDateMain::Statics().presentScript.empty());
  driver.WaitUntil([&] { return driver.IsTappable("DateChoice1"); }, "the daily's choice");
}

// The back key does what the header's back does: it closes the panel or ends the replay before
// it leaves the room, and a replay begun on the map leaves to the map.
TEST_F(RoomFeaturesTest, TheBackKeyClosesThePresentPanelAndEndsAReplayBeforeLeaving) {
  InAurendsRoom();
  driver.Tap("PresentButton");
  driver.WaitFor("PresentBar9001");
  driver.Seconds(1);
  driver.Back();
  driver.WaitUntil(
      [&] { return driver.IsVisible("DateMenu") && !driver.IsVisible("PresentBar9001"); },
      "the panel to close");
  EXPECT_FALSE(OpenRoom().empty());

  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar101");
  driver.Seconds(1);
  driver.Tap("MemoryBar101");
  WaitForLine("Oh! How long have you been standing there?");
  EXPECT_TRUE(driver.IsVisible("MarkMemory"));
  driver.Back();
  driver.WaitFor("MemoryBar101");
  EXPECT_FALSE(OpenRoom().empty());
  EXPECT_FALSE(driver.IsVisible("MarkMemory"));

  driver.Tap("MemoryBack");
  driver.Seconds(1);
  driver.Back();
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the map again");
  SettleApps();
  driver.Seconds(1);
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar101");
  driver.Seconds(1);
  driver.Tap("MemoryBar101");
  WaitForLine("Oh! How long have you been standing there?");
  driver.Back();
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the map again");
  SettleApps();
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsTappable("MemoryBoxButton"));
  EXPECT_FALSE(driver.IsVisible("MemoryBar101"));
}

// The memory box and its sort dialog take the back key while open, each closing itself alone: in
// the room and on the map, the screen below stays.
TEST_F(RoomFeaturesTest, TheBackKeyClosesTheSortDialogThenTheMemoryBoxAndNothingMore) {
  InAurendsRoom();
  const std::string room = OpenRoom();
  for (const bool onMap : {false, true}) {
    SCOPED_TRACE(onMap ? "on the map" : "in the room");
    driver.Tap("MemoryBoxButton");
    driver.WaitFor("MemoryBar101");
    driver.Seconds(1);
    driver.Tap("Sort");
    driver.WaitFor("HaveYes");
    driver.Seconds(0.5f);
    driver.Back();
    driver.WaitUntilGone("HaveYes");
    driver.Seconds(0.5f);
    EXPECT_TRUE(driver.IsTappable("MemoryBar101")) << "the box under the dialog";
    driver.Back();
    driver.WaitUntil([&] { return driver.IsTappable("MemoryBoxButton"); }, "the box to close");
    driver.Seconds(1);
    EXPECT_FALSE(driver.IsVisible("MemoryBar101"));
    EXPECT_EQ(OpenRoom(), onMap ? "" : room);
    EXPECT_TRUE(Scenes::Find("SceneHomeDate"));
    if (!onMap) {
      driver.Back();
      driver.WaitUntil([] { return OpenRoom().empty(); }, "the map again");
      SettleApps();
      driver.Seconds(1);
    }
  }
}

TEST_F(RoomFeaturesTest, SharingTakesAPictureWithTheServersMessageAndTheDateGoesOn) {
  InAurendsRoom();
  driver.Tap("AdvMenu/MenuToggle");
  driver.Tap("ShareButton");
  driver.WaitUntil([] { return OrbisUtil::Share::Share::IsFinished(); }, "the share");
  EXPECT_FALSE(OrbisUtil::Share::Share::LastShared().empty());
  driver.Tap("DateChoice2");
  WaitForLine("I count every card.");
}

}  // namespace

namespace {

TEST_F(RoomFeaturesTest, AMemoryChosenOnTheMapReplaysInItsRoomAndBackLandsOnTheMap) {
  InAurendsRoom();
  driver.Tap("TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the map again");
  SettleApps();
  driver.Seconds(1);
  driver.Tap("MemoryBoxButton");
  driver.Seconds(1);
  Shot("map_memory_box");
  EXPECT_FALSE(driver.IsVisible("MemoryBar101/Lock"));
  driver.Tap("MemoryBar101");
  WaitForLine("Oh! How long have you been standing there?");
  EXPECT_TRUE(driver.IsVisible("MarkMemory"));
  // The memory plays again from its start, until the player leaves.
  const int starts = server.Count("scenario/start");
  WaitForLine("Nobody up this late.");
  EXPECT_GT(server.Count("scenario/start"), starts);
  driver.Tap("TitleBar/BackApp/buttonBackApp");
  driver.WaitUntil([] { return OpenRoom().empty(); }, "the map again");
  SettleApps();
  driver.Seconds(1);
  // The map comes back as it was, with its box closed and the flag for a rebuilt map spent.
  EXPECT_FALSE(TAVRO::RoomDate::Map::RoomDateMapMain::Statics().isOpenMemory);
  EXPECT_FALSE(driver.IsVisible("MemoryBar101"));
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryBar101");
}

}  // namespace

namespace {

TEST_F(RoomDateTest, APresentWithTwoInTheRoomAsksThenCallsTheChosenOneAlone) {
  OpenMap();
  auto& room = TAVRO::RoomDate::RoomDateMain::Statics();
  room.charaId = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
  room.locationId = 2;
  TAVRO::SceneHome::App::AppSceneManager::LoadAppScene(SceneId::room000_00);
  SettleApps();
  driver.Seconds(1);
  driver.Tap("PresentButton");
  driver.WaitFor(ByText("Presents can only be given when the two of you are alone."));
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend & Corvash's room")));
  Shot("room_present_ask");
  driver.Tap("Modal_Common_L/Card/Buttons/Positive");
  driver.WaitFor("Chara2");
  driver.Seconds(0.5f);
  Shot("room_chara_select");
  const Ref<RawImage> name =
      GameObject::Find("Chara2")->transform()->Find("Name")->GetComponent<RawImage>();
  EXPECT_EQ(name->texture, Resources::Load<Texture>("RoomDate/CharaName/chara002"))
      << "each bar names its character with his name's picture";
  driver.Tap("Chara2");
  // Corvash alone now: his daily here begins.
  WaitForLine("I've a jar of buttons nobody has counted.");
  EXPECT_EQ(*room.charaId, std::vector<int>{2});
  EXPECT_TRUE(driver.IsVisible(ByText("Corvash's room"))) << "the title follows who is in the room";
}

}  // namespace
