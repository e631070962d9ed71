/*
 * Shows the bonds list with three characters and checks its order, its progress text, its layout
 * and how it closes. The fixture loads master data first and the player's characters second, with
 * ids deliberately out of step with their numbers. The coroutine from Open runs for as long as the
 * list is on screen, so its end is the sign that the back key worked.
 */
#include "ui_common/relation/bonds_list.h"

#include <gmock/gmock.h>

#include "core/input/back_button_manager.h"
#include "data/characters/character_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Common::Bonds::BondsList;
using TAVRO::Common::Bonds::BondsListItem;
namespace Api = TAVRO::Network::Api;

class BondsListTest : public EngineTest {
 protected:
  BondsListTest() {
    Stage();
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
      "master_character":{"list":[{"character_id":11,"title":"Kai","no":3},
                                  {"character_id":12,"title":"Ren","no":1},
                                  {"character_id":13,"title":"Sora","no":2}]},
      "master_ll":{"list":[{"ll":1,"need_exp":1000},{"ll":2,"need_exp":6000},
                           {"ll":3,"need_exp":6000}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    TAVRO::Data::CharacterManager::ResetMaster();
    // Progress is counted within a level: character 11 has 2234 points at level 2, level 1 took
    // 1000 and level 2 ends at 6000, so its row reads 1,234/5,000.
    const auto characters = FromJson<TAVRO::Network::Response::Character>(
        R"({"list":[{"id":11,"lp":2234,"ll":2},{"id":12,"lp":500,"ll":1},
                    {"id":13,"lp":6000,"ll":3}]})");
    TAVRO::Data::CharacterManager::Set(*characters);
  }
  // Rows hold other texts too, so only those named textName are taken, in the order the list's
  // children are returned.
  static std::vector<std::string> Names(const Ref<BondsList>& list) {
    std::vector<std::string> names;
    for (const auto& text : list->GetComponentsInChildren<Text>()) {
      if (text->name() == "textName") names.push_back(text->text);
    }
    return names;
  }
};

TEST_F(BondsListTest, ListsTheCastByNumberAndClosesByTheBackKey) {
  const Ref<BondsList> list = Show<BondsList>("Relation/BondsList");
  list->Init();
  // The second Init must not add rows again: the check below expects exactly three names.
  list->Init();
  const Coroutine open = Start(list->Open());
  driver.Frames(30);
  EXPECT_THAT(Names(list), testing::ElementsAre("Ren", "Sora", "Kai"));
  std::vector<int> stored;
  for (const auto& chara : TAVRO::Data::CharacterManager::All()) stored.push_back(chara->CharaNo());
  EXPECT_THAT(stored, testing::ElementsAre(1, 2, 3)) << "the store keeps the list's order";
  EXPECT_TRUE(driver.IsVisible(ByText("1,234/5,000")));
  for (const auto& row : list->GetComponentsInChildren<BondsListItem>()) {
    const Rect name = ScreenRect(*row->transform()->Find("textName"));
    EXPECT_FALSE(name.Overlaps(ScreenRect(*row->transform()->Find("Bonds"))))
        << "a name runs under its bond";
  }
  Shot("bonds_list");

  Start(list->Open());  // A second opener does nothing.
  // One press has to be enough even after the second Open, and the empty list of back actions
  // shows that neither opener left a handler behind.
  driver.Back();
  driver.WaitUntil([&] { return !open.IsRunning(); });
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_TRUE(TAVRO::BackButtonManager::backActions().empty());
}

}  // namespace
