/*
 * Feeds hand-made draw replies to the Gacha/Result prefab and checks what the results screen shows
 * and when its OK button starts to work. The tests reach the home, make the prefab, hand Init a
 * reply, and run Enter as a coroutine where the timing of the entry matters. Most replies start
 * from one ten-card draw with three converted duplicates, which a test then alters before Init
 * reads it. The checks read the screen's own rows, strip and graphics; no draw is sent to the
 * server.
 */
#include "gacha/result/gacha_result.h"

#include <gmock/gmock.h>

#include "content/sound/se_player.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "tests/gacha/gacha_test.h"
#include "tests/support/drawn_over.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Gacha::UI::GachaResult;
using TAVRO::Network::Response::CardResult;
using Response = TAVRO::Network::Response::GachaResult;

// The number of converted cards at the end of the draw. The fragment test also uses this 3 as a
// result_type, the same value the converted lots below carry, so changing the count would change
// the kind of lot made there.
constexpr int kConverted = 3;
constexpr int kStubItem = 4;

/// A draw of ten whose last three cards were duplicates turned into stubs.
Shared<Response> TenWithThreeConverted() {
  auto response = MakeShared<Response>();
  // Lots are numbered 1 to 10 and hold cards 1001 to 1010, so lot[i] has lot_no i + 1 and card
  // 1001 + i.
  for (int i = 0; i < 10; ++i) {
    auto lot = MakeShared<Response::Lot>();
    lot->lot_no = i + 1;
    lot->lot_type = 2;
    lot->card_result = MakeShared<CardResult>();
    lot->card_result->card_id = 1001 + i;
    lot->card_result->card_type = 1;
    lot->card_result->card_lv = 1;
    // With kConverted at 3, indexes 0 to 6 get result_type 1 and indexes 7, 8 and 9 get 3. The
    // same bound decides below which lots carry stubs, so kind and contents stay in step.
    lot->card_result->result_type = i < 10 - kConverted ? 1 : 3;
    if (i >= 10 - kConverted) {
      auto stubs = MakeShared<CardResult::Item>();
      stubs->id = kStubItem;
      stubs->count = 5;
      lot->card_result->item.Add(stubs);
    }
    response->lot.Add(lot);
  }
  return response;
}

/// OK lets touches reach it only once it works.
bool OkTakesTouches(const Ref<GachaResult>& result) {
  // The search includes inactive children, and one graphic that is a raycast target is enough. A
  // button that is drawn but has its targets switched off therefore counts as not yet working.
  for (const auto& graphic :
       result->Button()->gameObject()->GetComponentsInChildren<Graphic>(true)) {
    if (graphic->raycastTarget) return true;
  }
  return false;
}

// Reads the Item child's own active flag, whatever the state of its parents, so it tells the
// moment the row itself switches over. The row must have a child of that name.
bool ShowsItem(const Ref<TAVRO::Gacha::UI::ResultCardInfo>& row) {
  return row->transform()->Find("Item")->gameObject()->activeSelf();
}

// Steps through the entry frame by frame to catch the very frame in which the rows change. Waiting
// for the change with WaitUntil would not show that all rows changed together, nor that OK was
// still off in the frames before.
TEST_F(GachaTest, ConvertedDuplicatesTurnIntoItemsTogetherAfterTheEntryAndOnlyThenOkWorks) {
  ReachHome();
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  const Ref<GachaResult> result = made->GetComponent<GachaResult>();
  result->Init(TenWithThreeConverted(), kStarlightGacha);
  const auto rows = made->GetComponentInChildren<TAVRO::Gacha::UI::GachaResultViewController>(true)
                        ->ConvertedCards();
  // Stops here on a wrong count, since the loop below reads rows[0] and would run past the end of
  // an empty list.
  ASSERT_EQ(rows.size(), static_cast<size_t>(kConverted));
  result->StartCoroutine(result->Enter());
  float elapsed = 0;
  while (!ShowsItem(rows[0])) {
    // The loop goes on while the first row is unchanged, so no other row may have changed either.
    // The check after the loop then wants them all changed, which leaves a single frame for the
    // whole change.
    for (const auto& row : rows) EXPECT_FALSE(ShowsItem(row)) << "all change in the same frame";
    EXPECT_FALSE(OkTakesTouches(result)) << "OK waits for the change";
    driver.Frames(1);
    // Time is counted in frames of 1/60 s from the start of Enter, so 0.3 s is about 18 frames and
    // the limit of 3 s about 180. The limit keeps a change that does not come from looping for
    // ever.
    elapsed += 1.0f / 60;
    ASSERT_LT(elapsed, 3.0f);
  }
  EXPECT_GE(elapsed, 0.3f) << "the change comes 0.3 s after the entry has played";
  for (const auto& row : rows) EXPECT_TRUE(ShowsItem(row));
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::CardDuplicateSand));
  // In the frame of the change OK is still off; it comes on in a later frame, which the wait below
  // looks for.
  EXPECT_FALSE(OkTakesTouches(result));
  driver.WaitUntil([&] { return OkTakesTouches(result); }, "OK to work");
}

// A count reward of card fragments shows the small fragment icon, without a count.
TEST_F(GachaTest, AFragmentCountRewardShowsItsFragmentIconWithoutACount) {
  constexpr int kFragment = 11020;
  ReachHome();
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  auto response = TenWithThreeConverted();
  auto reward = MakeShared<Response::CountReward>();
  reward->item_id = kFragment;
  reward->get_count = 5;
  response->count_reward.Add(reward);
  made->GetComponent<GachaResult>()->Init(response, kStarlightGacha);
  const auto bonus = made->GetComponentInChildren<TAVRO::Gacha::UI::ResultBonusInfo>(true);
  // A count reward can be drawn as an item icon or as a fragment icon. The search covers inactive
  // children too, so not even a hidden item icon may be there.
  EXPECT_FALSE(bonus->GetComponentInChildren<TAVRO::Common::Item::ItemSUI>(true));
  const auto icon = bonus->GetComponentInChildren<TAVRO::Common::Card::CardPartsSUI>(true);
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->transform()->Find("Count")->gameObject()->activeSelf()) << "no count";
}

// The results stay in the scene from draw to draw: each draw's strip holds its own reward alone,
// and a draw without a count reward shows no strip.
TEST_F(GachaTest, EachDrawsCountRewardReplacesTheLastAndADrawWithoutOneShowsNoStrip) {
  constexpr int kFragment = 11020;
  constexpr int kItem = 1;
  ReachHome();
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  const Ref<GachaResult> result = made->GetComponent<GachaResult>();
  // Taken once and kept for the whole test: the same strip has to serve three calls of Init.
  // Inactive children are included, as the strip may be hidden before the first draw.
  const auto bonus = made->GetComponentInChildren<TAVRO::Gacha::UI::ResultBonusInfo>(true);
  // The fragment comes first and the item second, so the checks after the loop can tell the kinds
  // apart: a fragment icon still there could only be left from the first draw.
  for (const int itemId : {kFragment, kItem}) {
    auto response = TenWithThreeConverted();
    auto reward = MakeShared<Response::CountReward>();
    reward->item_id = itemId;
    reward->get_count = 1;
    response->count_reward.Add(reward);
    result->Init(response, kStarlightGacha);
    driver.Frames(1);
    EXPECT_TRUE(bonus->gameObject()->activeSelf());
  }
  EXPECT_FALSE(bonus->GetComponentInChildren<TAVRO::Common::Card::CardPartsSUI>(true))
      << "the first draw's fragment is gone";
  // Exactly one, hidden ones included, so an icon that was merely switched off and left behind
  // would be counted as well.
  EXPECT_EQ(bonus->GetComponentsInChildren<TAVRO::Common::Item::ItemSUI>(true).size(), 1u);
  result->Init(TenWithThreeConverted(), kStarlightGacha);
  EXPECT_FALSE(bonus->gameObject()->activeSelf());
}

// A fragment prize and a duplicate converted into fragments give fragment rows, which stay out
// of the item change and open the details of their own fragment.
TEST_F(GachaTest, FragmentPrizesGiveFragmentRowsThatOpenTheirDetails) {
  constexpr int kFragment = 11020;
  ReachHome();
  auto response = MakeShared<Response>();
  // A prize without a card_result: the fragment stands in the lot's own item_id and get_count. The
  // second lot reaches the same fragment by the other way, through the items of a converted card.
  auto plain = MakeShared<Response::Lot>();
  plain->item_id = kFragment;
  plain->get_count = 3;
  response->lot.Add(plain);
  auto duplicate = MakeShared<Response::Lot>();
  duplicate->card_result = MakeShared<CardResult>();
  duplicate->card_result->card_id = 1001;
  duplicate->card_result->card_type = 1;
  duplicate->card_result->result_type = kConverted;
  auto parts = MakeShared<CardResult::Item>();
  parts->id = kFragment;
  parts->count = 2;
  duplicate->card_result->item.Add(parts);
  response->lot.Add(duplicate);
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  made->GetComponent<GachaResult>()->Init(response, kStarlightGacha);
  const auto list = made->GetComponentInChildren<TAVRO::Gacha::UI::GachaResultViewController>(true);
  EXPECT_TRUE(list->ConvertedCards().empty());
  std::vector<Ref<TAVRO::Gacha::UI::ResultCardPartsInfo>> rows;
  for (const auto& row :
       made->GetComponentsInChildren<TAVRO::Gacha::UI::ResultCardPartsInfo>(true)) {
    // The search finds inactive rows too; only rows that are switched on stand for a prize, so the
    // two lots must give two of them.
    if (!row->gameObject()->activeSelf()) continue;
    EXPECT_TRUE(row->GetComponentInChildren<TAVRO::Common::Card::CardPartsSUI>(true));
    rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 2u);
  rows[1]->On_ClickIcon();
  driver.WaitUntil(
      [] { return TAVRO::Modal::ModalManager::IsOpen<TAVRO::Modal::ModalCardParts>(); },
      "the fragment's details");
}

// A duplicate converted into items whose card the masters lack gives no row; the rest stay.
TEST_F(GachaTest, AConvertedDuplicateOfACardTheMastersLackGivesNoRow) {
  ReachHome();
  auto response = TenWithThreeConverted();
  // lot[9] is the last of the three converted lots at indexes 7 to 9, so two converted rows should
  // remain.
  response->lot[9]->card_result->card_id = 999999;
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  made->GetComponent<GachaResult>()->Init(response, kStarlightGacha);
  const auto list = made->GetComponentInChildren<TAVRO::Gacha::UI::GachaResultViewController>(true);
  EXPECT_EQ(list->ConvertedCards().size(), static_cast<size_t>(kConverted - 1));
}

// A ten-draw whose every card raised its skill, with a draw bonus: the bonus line stands clear of
// the second row's skill-up labels, and every text fits its box, in English and Japanese.
TEST_F(GachaTest, TheDrawBonusStandsClearOfTheSecondRowsSkillUpLabels) {
  constexpr int kOverlaid = 2;
  constexpr int kFragment = 11020;
  ReachHome();
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    PlayIn(language);
    auto response = TenWithThreeConverted();
    for (const auto& lot : response->lot) {
      // Gives all ten cards the skill-up kind and takes away the stubs the last three came with,
      // so that no row is a converted one.
      lot->card_result->result_type = kOverlaid;
      lot->card_result->item.Clear();
    }
    auto reward = MakeShared<Response::CountReward>();
    reward->item_id = kFragment;
    reward->get_count = 1;
    response->count_reward.Add(reward);
    const Ref<GameObject> made = Show("Gacha/Result");
    const Ref<GachaResult> result = made->GetComponent<GachaResult>();
    result->Init(response, kStarlightGacha);
    result->StartCoroutine(result->Enter());
    driver.WaitUntil([&] { return OkTakesTouches(result); }, "the results to come in");
    const Ref<Transform> bonus = made->transform()->Find("Root/Card/Bonus");
    ASSERT_TRUE(bonus->gameObject()->activeInHierarchy());
    int labels = 0;
    // Without the `true` argument only active rows are searched, and rows whose skill-up label is
    // hidden are passed over.
    for (const auto& row : made->GetComponentsInChildren<TAVRO::Gacha::UI::ResultCardInfo>()) {
      const Ref<Transform> skillUp = row->transform()->Find("SkillUp");
      if (!skillUp->gameObject()->activeInHierarchy()) continue;
      ++labels;
      EXPECT_THAT(DrawnOver(skillUp, bonus), testing::IsEmpty()) << row->gameObject()->name;
    }
    // Makes sure the overlap check really ran for ten labels; with none shown the loop would pass
    // without having compared anything.
    EXPECT_EQ(labels, 10);
    EXPECT_THAT(TextsOutOfTheirBoxes(*made), testing::IsEmpty());
    // The next language builds its own results. The old ones go first and a frame runs, so that
    // the two do not stand in the scene together.
    Destroy(made);
    driver.Frames(1);
  }
}

// OK starts the closing and the results are destroyed straight after it, while the closing is
// still under way. Two more seconds then run, long enough for work left over from the closing to
// touch the destroyed screen and log an error.
TEST_F(GachaTest, AResultLeftWithItsSceneWhileClosingGoesQuietly) {
  ReachHome();
  const Ref<GameObject> made = Instantiate(Resources::Load<GameObject>("Gacha/Result"));
  const Ref<GachaResult> result = made->GetComponent<GachaResult>();
  result->Init(TenWithThreeConverted(), kStarlightGacha);
  result->StartCoroutine(result->Enter());
  driver.WaitUntil([&] { return OkTakesTouches(result); }, "OK to work");
  result->OnClick_Ok();
  // The player backs out of the gacha as the results slide away.
  Destroy(made);
  driver.Seconds(2);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
