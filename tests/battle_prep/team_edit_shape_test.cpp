// The preparation's stage page, then the team editor over the quest map, at each window shape: the
// quick-launch button stays over the editor, so the card list must leave every card clear of the
// button, down to the last one.
#include "battle_prep/team_edit/card_list_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "engine/ui/graphics/screen_space.h"
#include "tests/quest/quest_test.h"
#include "tests/support/shape_look.h"

namespace TeamEditShapeTest {
namespace {

using TAVRO::SceneQuest::UI::TeamEdit::CardListUI;

constexpr int kWonBattle = 1104;
constexpr float kSettle = 0.5f;  // for the list to stop moving
/// Pixels dragged up per stroke: more than the whole list, so it ends at its last row.
constexpr Vec2 kToTheEnd{0, 3000};

class TeamEditShapeTest : public ShapedTest<QuestMapTest> {
 protected:
  TeamEditShapeTest() : ShapedTest("team_edit_shape") {}

  static Ref<CardListUI> List() {
    return GameObject::Find("Cards")->GetComponentInChildren<CardListUI>();
  }
  /// The names of the cells on show that the quick-launch button covers.
  std::vector<std::string> CellsUnderTheButton() {
    const Rect button = engine::ScreenRect(*GameObject::Find("LauncherButton")->transform());
    std::vector<std::string> covered;
    for (const auto& cell : List()->ActiveCards())
      if (cell->gameObject()->activeInHierarchy() &&
          engine::ScreenRect(*cell->transform()).Overlaps(button))
        covered.push_back(fmt::format("card {}", cell->CardID()));
    return covered;
  }
};

TEST_P(TeamEditShapeTest, TheQuickLaunchButtonCoversNoCardAtTheTopOrTheEndOfTheList) {
  OpenMap();
  TapToPrepare(kWonBattle);
  Look("stage_page", kSettle);
  driver.Tap("Page1/Next");
  driver.Seconds(kSettle);
  driver.Tap("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  driver.WaitFor("Launcher/LauncherButton");
  driver.Seconds(kSettle);
  EXPECT_THAT(CellsUnderTheButton(), ::testing::IsEmpty()) << "at the top";
  const Ref<ScrollRect> scroll =
      GameObject::Find("Cards")->transform()->Find("ListS")->GetComponent<ScrollRect>();
  driver.Drag("TeamEditModal/Cards/ListS", kToTheEnd);
  driver.WaitUntil([&] { return scroll->verticalNormalizedPosition() <= 0; }, "the list's end");
  Look("end", kSettle);
  EXPECT_THAT(CellsUnderTheButton(), ::testing::IsEmpty()) << "at the end";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TeamEditShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace TeamEditShapeTest
