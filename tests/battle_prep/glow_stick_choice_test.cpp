// The glow-stick choice of one character position: which sticks fill its cells, in what order.
#include "battle_prep/support/cyalume_ui.h"
#include "battle_prep/support/support_item_select_modal_setting.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

using TAVRO::SceneQuest::UI::CyalumeUI;
using TAVRO::SceneQuest::UI::SupportItemSelectModalSetting;

constexpr int kChara = 5;
constexpr int kOtherChara = 3;
constexpr int kForEveryone = -1;
// Glow sticks of the sample that every player's item store knows, and one it does not.
constexpr int kStickA = 34;
constexpr int kStickB = 32;
constexpr int kStickC = 37;
constexpr int kStickD = 30;
constexpr int kStickE = 31;
constexpr int kUnknownItem = 999;
/// A cell the rows did not reach: it stays as laid out, with no item.
constexpr int kAsLaidOut = 0;

struct StickChoiceCase {
  const char* what;
  std::vector<std::pair<int, int>> rows;  // item id, character id, in master order
  std::vector<int> cells;                 // the item of each of the two cells
};

class GlowStickChoiceTest : public BattlePrepTest,
                            public ::testing::WithParamInterface<StickChoiceCase> {
 protected:
  /// The master's rows become `rows`, in order; the rows past them go to another character.
  static void SetMasterRows(const std::vector<std::pair<int, int>>& rows) {
    const auto& list = TAVRO::Network::ResponseCache::Tables().master_support_item.list;
    ASSERT_GE(static_cast<size_t>(list.size()), rows.size());
    for (size_t i = 0; i < static_cast<size_t>(list.size()); ++i) {
      list[i]->item_id = i < rows.size() ? rows[i].first : kStickB;
      list[i]->character_id = i < rows.size() ? rows[i].second : kOtherChara;
    }
  }
  static std::vector<int> CellItems() {
    std::vector<int> items;
    const Ref<Transform> cells =
        GameObject::Find("SupportItemSelectModal")->transform()->Find("Card/Cells");
    for (const char* name : {"Cell1", "Cell2"}) {
      const Ref<GameObject> cell = cells->Find(name)->gameObject();
      EXPECT_TRUE(cell->activeSelf()) << name;
      items.push_back(cell->GetComponent<CyalumeUI>()->SupportItemID());
    }
    return items;
  }
};

TEST_P(GlowStickChoiceTest, TheCharactersOwnSticksComeFirstThenThoseForEveryone) {
  const StickChoiceCase& given = GetParam();
  Open(kStoryBattle);
  ToPage2();
  SetMasterRows(given.rows);
  SupportItemSelectModalSetting::OpenForSlot(1, kChara, nullptr);
  driver.WaitFor("SupportItemSelectModal/Shop");
  EXPECT_EQ(CellItems(), given.cells) << given.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GlowStickChoiceTest,
    ::testing::Values(
        StickChoiceCase{"another character's stick is left out",
                        {{kStickB, kOtherChara}, {kStickC, kForEveryone}, {kStickA, kChara}},
                        {kStickA, kStickC}},
        StickChoiceCase{"rows past the cells are not shown",
                        {{kStickC, kForEveryone}, {kStickA, kChara}, {kStickD, kChara}},
                        {kStickA, kStickD}},
        StickChoiceCase{"an item the store does not know takes no cell",
                        {{kUnknownItem, kChara}, {kStickA, kChara}, {kStickC, kForEveryone}},
                        {kStickA, kStickC}},
        StickChoiceCase{"a cell past the rows stays as laid out",
                        {{kStickE, kOtherChara}, {kStickA, kChara}},
                        {kStickA, kAsLaidOut}}));

}  // namespace
