// The room date at each window shape and in each language it is looked at in: the date map, a room
// with its line and its choices, a priced choice and the backlog. Every text stays inside its box,
// and the English game shows no Japanese.
#include <set>

#include "content/localize/localize_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/room_date/room_date_test.h"
#include "tests/support/shape_look.h"

namespace RoomDateShapeTest {
namespace {

using TAVRO::Localize::LocalizeManager;

/// The characters the cards name, by id.
constexpr int kCastSize = 15;

class RoomDateShapeTest : public ShapedTest<RoomDateTest> {
 protected:
  RoomDateShapeTest() : ShapedTest("room_date_shape") {}

  /// The floors stand together, and every foot mark walks within its floor's corridor.
  static void ExpectTheFloorsHoldTheirFootMarks() {
    const Rect first = engine::ScreenRect(*GameObject::Find("Floor1")->transform());
    const Rect second = engine::ScreenRect(*GameObject::Find("Floor2")->transform());
    EXPECT_LT(second.x - first.max().x, first.width / 10) << "the floors stand apart";
    for (const auto& [floor, marks, corridor] : {std::tuple{"Floor1", "Foot1", "Rooms/Hall"},
                                                 std::tuple{"Floor2", "Foot2", "Rooms/Landing"}}) {
      const Rect room = engine::ScreenRect(*GameObject::Find(floor)->transform()->Find(corridor));
      for (const Ref<Text>& step : GameObject::Find(marks)->GetComponentsInChildren<Text>()) {
        if (step->transform()->parent()->gameObject()->name != "Steps") continue;
        const Rect drawn = engine::ScreenRect(*step->transform());
        EXPECT_TRUE(room.Contains(drawn.min()) && room.Contains(drawn.max()))
            << step->transform()->parent()->parent()->gameObject()->name << " walks out of "
            << floor;
      }
    }
  }
  /// Each walker's tag shows the name plate of one of the cast, in the script of the player's
  /// language alone.
  void ExpectTheWalkersWearTheirNamePlates() const {
    const bool japanese = GetParam().language == TAVRO::Network::LanguageId::Japanese;
    std::set<Ref<Texture>> plates;
    for (int id = 1; id <= kCastSize; ++id) {
      plates.insert(Resources::Load<Texture>(
          fmt::format("RoomDate/FootName/{}chara{}", japanese ? "ja/" : "", id)));
    }
    int named = 0;
    for (const char* floor : {"Foot1", "Foot2"}) {
      for (const Ref<RawImage>& plate :
           GameObject::Find(floor)->GetComponentsInChildren<RawImage>()) {
        if (plate->gameObject()->name != "Name" || !plate->gameObject()->activeInHierarchy())
          continue;
        ++named;
        EXPECT_TRUE(plates.contains(plate->texture)) << "a walker's plate names no one";
      }
    }
    EXPECT_GT(named, 0) << "no walker is named";
  }
  void OpenPin(const char* pin) {
    driver.WaitFor(pin);
    driver.Seconds(1);
    driver.Tap(pin);
    driver.WaitUntil([] { return !OpenRoom().empty(); }, "a room");
  }
};

TEST_P(RoomDateShapeTest, TheMapARoomItsChoicesAndItsBacklogFitInEachLanguage) {
  OpenMap();
  driver.WaitFor("Pin101");
  driver.Seconds(1);
  Look("map");
  ExpectTheFloorsHoldTheirFootMarks();
  ExpectTheWalkersWearTheirNamePlates();
  driver.Tap("MemoryBoxButton");
  driver.WaitFor("MemoryTab0");
  Look("memory_box", 1);
  driver.Tap("MemoryBack");
  driver.WaitUntilGone("MemoryTab0");
  OpenPin("Pin101");
  // The accident's first line, typed out, then the daily's three choices.
  driver.WaitFor("SerifWindow");
  driver.Seconds(3);
  Look("line");
  driver.WaitFor("DateChoice3");
  driver.Seconds(1);
  Look("choices");
  driver.Tap("AdvMenu/MenuToggle");
  driver.Tap("LogButton");
  driver.WaitFor("Backlog/Sheet/Close");
  driver.Seconds(0.5f);
  Look("backlog");
  driver.Tap("Backlog/Sheet/Close");
  driver.WaitUntilGone("Backlog/Sheet/Close");
}

TEST_P(RoomDateShapeTest, APricedChoiceFitsInEachLanguage) {
  OpenMap();
  OpenPin("Pin103");
  driver.WaitFor("DateChoice2");
  driver.Seconds(1);
  Look("priced_choice");
}

TEST_P(RoomDateShapeTest, AVideoCallsStampChoiceFitsAndKeepsThePlayerOffTheLines) {
  OpenCall();
  driver.WaitFor("ChoiceStamp11");
  driver.Seconds(0.5f);
  Look("video_stamp_choice");
  EXPECT_FALSE(engine::ScreenRect(*GameObject::Find("UserWidget")->transform())
                   .Overlaps(engine::ScreenRect(*GameObject::Find("SerifWindow")->transform())))
      << "the player's face sits on a caller's line";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomDateShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace RoomDateShapeTest
