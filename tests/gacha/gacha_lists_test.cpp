/*
 * Checks what a player reads around a gacha: rates, card list, history, bonus rewards and a card's
 * event. Two plain tests call functions on hand-made values; the others use the GachaTest fixture,
 * where some press the real buttons by name and some build a list from XML or take a dialog
 * straight from the modal manager. Expected values come largely from the cached master record and
 * the dev server's own state, so a test reaches the home before it reads the master. The one test
 * that changes the player's draws does so on the title, before GameStart.
 */
#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "data/home/app_icon_paths.h"
#include "devserver/player/gacha_draws.h"
#include "engine/anim/animation.h"
#include "gacha/bonus/bonus_root.h"
#include "gacha/bonus/modal_bonus.h"
#include "gacha/card_list/modal_card_list.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/history/modal_history.h"
#include "gacha/lot/modal_lot.h"
#include "gacha/reward_codes.h"
#include "net/records/server_date.h"
#include "net/response_cache.h"
#include "tests/gacha/gacha_test.h"
#include "tests/support/languages.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_s_ui.h"

namespace {

using TAVRO::Gacha::CardListViewController;
using TAVRO::Gacha::LotViewController;
using TAVRO::Gacha::Modal::ModalCardList;
using TAVRO::Gacha::Modal::ModalLot;
using TAVRO::Gacha::UI::LotInfo;

TEST(GachaRates, AreCutToTwoDecimalsAfterTheFloatIsReadAsTheServerMeantIt) {
  // 0.999 giving 0.99 proves a cut, not a rounding. 0.29 proves the float is first read back as
  // its short decimal: the nearest float lies just below 0.29, so cutting its exact value would
  // give 0.28.
  const std::pair<float, const char*> cases[] = {{0.125f, "0.12"}, {0.999f, "0.99"},
                                                 {3.0f, "3.00"},   {0.29f, "0.29"},
                                                 {12.5f, "12.50"}, {0.0f, "0.00"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(LotInfo::RateText(rate), text) << rate;
}

// Hands out the cached record itself, so a change made through it is seen by the game's own code.
// The callers here dereference the result unchecked, each after the home has been reached.
Shared<TAVRO::Network::Response::MasterGacha::List> Master(int gachaId) {
  return TAVRO::Network::ResponseCache::GetMasterGacha(gachaId);
}

TEST_F(GachaTest, TheCardListPutsRareCardsFirstUrPlusAheadAndItemsLast) {
  ReachHome();
  auto groups = ModalCardList::GroupsOf(*Master(kStarlightGacha));
  CardListViewController::SortCharaCards(groups.pickupChara);
  // An empty list would let the loop below pass without checking a row.
  ASSERT_FALSE(groups.pickupChara.empty());
  // Starts above the rarities in use, so the first row passes; from then on rarity may stay equal
  // or fall, never rise.
  int previous = 99;
  for (const auto& row : groups.pickupChara) {
    EXPECT_GE(row.Data->master().rarity, TAVRO::Gacha::Codes::kSsrRarity);
    EXPECT_LE(row.Data->master().rarity, previous);
    previous = row.Data->master().rarity;
  }
  // Rows run from high to low rarity, so the first row of rarity 4 is the head of that group, the
  // place where a UR+ card has to stand.
  const auto firstSsr = std::ranges::find_if(
      groups.pickupChara, [](const auto& row) { return row.Data->master().rarity == 4; });
  ASSERT_NE(firstSsr, groups.pickupChara.end());
  EXPECT_TRUE(firstSsr->Data->master_charaCard()->IsURPlus()) << "UR+ leads its rarity";
  // The other side of the split: a card of rarity 4 or more must not turn up among the normal
  // ones.
  for (const auto& row : groups.normalChara) EXPECT_LT(row.Data->master().rarity, 4);
  CardListViewController::SortItems(groups.items);
  // With a single item, being last would prove nothing about the order.
  ASSERT_GE(groups.items.size(), 2u);
  EXPECT_EQ(groups.items.back().Lot->item_id, 3) << "plain items after the fragments";
}

// A card list laid out without a row template places its rows by the templates it has; without
// any, every row is at the top.
TEST_F(GachaTest, ACardListWithoutARowTemplatePlacesRowsByTheTemplatesItHas) {
  // Leaves out the pickup template on purpose; the layout group and the normal row are the two
  // things GetItemPos can measure here.
  const auto list = ShowXml(R"(<Panel name="CardList" size="1440 800">
      <Gacha.CardListViewController verticalLayoutGroup="#rows" normalInfoClone="#normal"
                                    itemSPrefab="Items/ItemS" cardPartsSPrefab="Card/CardPartsS"/>
      <Panel name="Content" anchor="fill">
        <VerticalLayoutGroup id="rows" padding="0 8" spacing="16"/>
        <Include src="Gacha/CardListNormal" id="normal" anchor="top"/>
      </Panel>
    </Panel>)")
                        ->GetComponent<CardListViewController>();
  const float top =
      static_cast<float>(list->GetComponentInChildren<VerticalLayoutGroup>(true)->padding.top);
  const float normal = list->transform()->Find("Content/CardListNormal")->rect().size().y;
  // With false the top padding alone counts; with true half the normal template's height is added.
  // A row 160 high under a padding of 8 would sit at -80 - 8 = -88. Values are negative because y
  // grows upwards from the top edge.
  EXPECT_FLOAT_EQ(list->GetItemPos(false).y, -top);
  EXPECT_FLOAT_EQ(list->GetItemPos(true).y, -normal / 2 - top);
  EXPECT_FLOAT_EQ(list->GetItemPos(true).x, 0) << "no pickup template to align with";
  // Neither a layout group nor a template is given, so padding and height both count as zero and
  // the position must still be computed.
  const auto bare =
      ShowXml(R"(<Panel name="Bare"><Gacha.CardListViewController itemSPrefab="Items/ItemS"
                          cardPartsSPrefab="Card/CardPartsS"/></Panel>)")
          ->GetComponent<CardListViewController>();
  EXPECT_FLOAT_EQ(bare->GetItemPos(true).x, 0);
  EXPECT_FLOAT_EQ(bare->GetItemPos(true).y, 0);
}

// A small row given back to the list is the one the next prize takes, set up for that prize
// alone: a fragment's card-parts icon gives way to a plain item's icon. Without a large row's
// template no large row is made.
TEST_F(GachaTest, ARowGivenBackIsTakenByTheNextPrizeWithOnlyThatPrizesIcon) {
  using TAVRO::Common::Card::CardPartsSUI;
  using TAVRO::Common::Item::ItemSUI;
  ReachHome();
  const auto groups = ModalCardList::GroupsOf(*Master(kStarlightGacha));
  const auto isFragment = [](const auto& row) {
    return row.Data->MasterData()->item_type == TAVRO::Gacha::Codes::kCardFragment;
  };
  const auto fragment = std::ranges::find_if(groups.items, isFragment);
  const auto plain = std::ranges::find_if_not(groups.items, isFragment);
  // Both kinds of prize are needed, and the iterators are dereferenced below, so a master without
  // one of them stops the test here.
  ASSERT_NE(fragment, groups.items.end());
  ASSERT_NE(plain, groups.items.end());
  ASSERT_FALSE(groups.pickupChara.empty());
  // No pickup template is named, which the last check of this test relies on.
  const auto list = ShowXml(R"(<Panel name="CardList" size="1440 800">
      <Gacha.CardListViewController normalInfoClone="#normal" itemSPrefab="Items/ItemS"
                                    cardPartsSPrefab="Card/CardPartsS"/>
      <Panel name="Content" anchor="fill">
        <Include src="Gacha/CardListNormal" id="normal" anchor="top"/>
      </Panel>
    </Panel>)")
                        ->GetComponent<CardListViewController>();

  const auto first = list->AddNormalItem(*fragment, {12, -80});
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->anchoredPosition, Vec2(12, -80));
  // Kept for after the row is pooled: since the same row comes back, this same icon object shows
  // whether the fragment's look was cleared.
  const auto parts = first->GetComponentInChildren<CardPartsSUI>(true);
  ASSERT_TRUE(parts);
  EXPECT_TRUE(parts->gameObject()->activeSelf());
  // Returning a row hides it and keeps it for reuse, so whatever the next prize does not set again
  // would still be showing from this one.
  list->ReturnNormalCard(first);
  EXPECT_FALSE(first->gameObject()->activeSelf());

  const auto second = list->AddNormalItem(*plain, {12, -240});
  // The same object, not just an equal row; the checks below on parts depend on it.
  EXPECT_EQ(second, first) << "the pooled row was taken again";
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->transform()->anchoredPosition, Vec2(12, -240));
  EXPECT_FALSE(parts->gameObject()->activeSelf()) << "the fragment's icon stayed";
  const auto icon = second->GetComponentInChildren<ItemSUI>(true);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->gameObject()->activeSelf());
  // The missing template must yield null rather than a row, even for a valid pickup card.
  EXPECT_FALSE(list->AddPickupCharaCard(groups.pickupChara.front(), list, {0, 0},
                                        TAVRO::Network::Response::ServerNow(), false));
}

// Each of the gacha's lists opens with the pop-up's sound, the card list once it is filled.
TEST_F(GachaTest, TheListsOpenWithThePopUpsSound) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  struct Opener {
    const char* button;
    const char* dialog;
  };
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  // The three dialogs are opened in one visit to the page, so each has to be closed and gone
  // before the next button can be pressed.
  for (const Opener& opener :
       {Opener{"Page/Book/Buttons/CardList", "Modal_CardList"},
        Opener{"GachaHeader/History", "Modal_History"}, Opener{"Page/Book/Bonus", "Modal_Bonus"}}) {
    // Heard from the tap on, once the last dialog's closing sound has ended: the sound runs by
    // the device's clock, and a loaded machine may end it while the dialog comes in.
    const auto popUpSounds = [] { return SePlayer::IsPlaying(SeId::ShowPopup); };
    driver.WaitUntil([&] { return !popUpSounds(); }, "the last closing sound to end");
    driver.Tap(opener.button);
    driver.WaitUntil(popUpSounds, fmt::format("the sound of {}", opener.dialog));
    driver.WaitFor(opener.dialog);
    driver.Seconds(0.5f);
    driver.Back();
    driver.WaitUntilGone(opener.dialog);
    driver.Seconds(1.5f);
  }
}

// A dialog whose template asks it to close by itself stays until its finish flag is raised, and
// then closes and goes.
TEST_F(GachaTest, ADialogThatClosesByItselfWaitsForItsFinishFlag) {
  OpenGacha();
  // The reference turns false once the dialog is destroyed, which is how the end of this test sees
  // it go. It is taken from the manager without a button press.
  const Ref<TAVRO::Gacha::Modal::ModalHistory> dialog =
      TAVRO::Gacha::Modal::Manager::GetHistoryModal();
  ASSERT_TRUE(dialog);
  // This flag alone must not close the dialog; the second that follows gives a wrong early close
  // time to happen.
  dialog->isAutoFinish = true;
  driver.Seconds(1);
  EXPECT_TRUE(dialog) << "no finish flag yet";
  dialog->isFinish = true;
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close by itself");
}

TEST_F(GachaTest, TheRatesOpenAboveTheCardListOnceAndShowTheTicketDrawsRarestFirst) {
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  driver.Tap("Page/Book/Buttons/CardList");
  driver.WaitFor("Modal_CardList");
  driver.Seconds(1);
  Shot("gacha_card_list");
  // Far longer than the view, so the list ends up at its bottom whatever the number of rows.
  driver.Drag("Modal_CardList/Scroll", {0, 4000}, 0.3f);
  driver.Seconds(1);
  Shot("gacha_card_list_end");

  // Located once, before the first tap, so that the second tap lands on the same point even if the
  // rates dialog is already coming in above the button.
  const Vec2 lotButton = driver.Locate("Modal_CardList/Lot");
  driver.TapAt(lotButton);
  driver.TapAt(lotButton);
  driver.WaitFor("Modal_Lot");
  driver.Seconds(1);
  Shot("gacha_rates");
  // Searches inactive objects too, so a second dialog that was made but not yet shown would be
  // counted.
  const auto lists =
      TAVRO::Gacha::Modal::Manager::Instance()->gameObject()->GetComponentsInChildren<ModalLot>(
          true);
  EXPECT_EQ(lists.size(), 1u) << "the second press opened nothing";
  const auto cardList = GameObject::Find("Modal_CardList")->GetComponent<ModalCardList>();
  // The canvas with the higher sorting order is drawn on top.
  EXPECT_GT(lists.front()->Canvas()->sortingOrder, cardList->Canvas()->sortingOrder);

  driver.Tap("Modal_Lot/PageToggle");
  driver.Seconds(1);
  Shot("gacha_rates_tickets");
  using TAVRO::Localize::LocalizeManager;
  // Both headings are measured on the same page, after the toggle. A larger y is higher on the
  // screen.
  const Vec2 ur = driver.Locate(ByText(LocalizeManager::Get("GACHA_MODAL_LOT_SUBTITLE_UR")));
  const Vec2 ssr = driver.Locate(ByText(LocalizeManager::Get("GACHA_MODAL_LOT_SUBTITLE_SSR")));
  EXPECT_GT(ur.y, ssr.y) << "the UR section above the SSR one";
  driver.Tap("Modal_Lot/Close");
  driver.WaitUntilGone("Modal_Lot");
  // The guard against a double press must not outlast the dialog: once the rates are closed, the
  // same button opens them again.
  driver.Tap("Modal_CardList/Lot");
  driver.WaitFor("Modal_Lot");
}

}  // namespace

namespace {

using TAVRO::Gacha::ByNeedCount;
using TAVRO::Gacha::CountReward;
using TAVRO::Gacha::NextReward;

TEST(GachaBonus, TheNextRewardIsTheFirstNotReachedAndAnEqualCountHasReachedIt) {
  Array<Shared<CountReward>> rewards;
  // Deliberately unsorted, so that taking the first entry of the raw list would give 50 instead of
  // 10 for a player without draws.
  for (const int need : {50, 10, 30}) {
    auto reward = MakeShared<CountReward>();
    reward->need_count = need;
    rewards.Add(reward);
  }
  // ByNeedCount gives back a sorted list of its own here and leaves the order of its argument
  // alone.
  const auto sorted = ByNeedCount(rewards);
  EXPECT_EQ(rewards[0]->need_count, 50) << "the master's list keeps its order";
  // Pairs of draws made and the need count expected next. At 9 draws the reward at 10 is still
  // ahead; at exactly 10 it is reached and 30 comes next. At 50 nothing is left, NextReward
  // returns null, and 0 stands for that.
  const std::pair<int, int> cases[] = {{0, 10}, {9, 10}, {10, 30}, {30, 50}, {49, 50}, {50, 0}};
  for (const auto& [draws, next] : cases) {
    const auto reward = NextReward(sorted, draws);
    EXPECT_EQ(reward ? reward->need_count : 0, next) << draws << " draws";
  }
}

TEST_F(GachaTest, TheBonusStripNamesTheNextRewardAndItsListMarksTheRewardsGot) {
  ReachTitle();
  // With the twenty cards of the veteran's two ten-draws, thirty in all.
  OnServer([](devserver::Call& call) { call.Get<devserver::GachaDraws>().Of(3011).count = 10; });
  // The draw count is set before this tap so that the player's data is loaded with it.
  driver.Tap("GameStart");
  WaitForHome();
  // The master's list in another order: the strip orders it, in place, fewest draws first.
  auto rewards = Master(kStarlightGacha)->count_reward;
  // Turns the shared list round before the gacha page is built; the later is_sorted check can then
  // hold only if the strip has sorted this very list.
  std::ranges::reverse(rewards.items());
  driver.Tap("Icon_Gacha");
  WaitForTop();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  using TAVRO::Localize::LocalizeManager;
  // Thirty draws made and twenty to go put the next reward at 50.
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::FormatPlural("GACHA_BONUS_NEXT", 20))));
  EXPECT_TRUE(std::ranges::is_sorted(rewards.items(), {}, [](const auto& reward) {
    return reward->need_count;
  })) << "the master's own list";
  Shot("gacha_bonus_strip");
  driver.Tap("Page/Book/Bonus");
  // Polled straight after the tap, because the clip runs only while the window comes in and a
  // fixed wait could miss it.
  driver.WaitUntil(
      [] {
        const auto dialog = GameObject::Find("Modal_Bonus");
        return dialog && dialog->GetComponent<engine::Animation>()->IsPlaying("Wid_In");
      },
      "the small window's way in");
  driver.Seconds(1);
  Shot("gacha_bonus");
  const auto list = GameObject::Find("Modal_Bonus")
                        ->GetComponentInChildren<TAVRO::Gacha::UI::BonusViewController>(true);
  const auto& entries = list->BonusList();
  // Stops the test before the entries are indexed. At thirty draws the first two rewards are
  // reached and carry the mark; the third, at 50, shows the draws still missing.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0]->getMarkObj->activeSelf());
  EXPECT_TRUE(entries[1]->getMarkObj->activeSelf());
  EXPECT_FALSE(entries[2]->getMarkObj->activeSelf());
  EXPECT_TRUE(entries[2]->nextTimesObj->activeSelf());
  EXPECT_TRUE(entries[2]->specialBaseObj->activeSelf()) << "the last reward's frame";
  EXPECT_TRUE(
      driver.IsVisible(ByText(LocalizeManager::FormatPlural("GACHA_MODAL_BONUS_NEXT_TIMES", 20))));
  // Closed with the back key, the dialog must be able to open a second time from the same strip.
  driver.Back();
  driver.WaitUntilGone("Modal_Bonus");
  driver.Tap("Page/Book/Bonus");
  driver.WaitFor("Modal_Bonus");
}

// The strip's picture gives way to its second path whenever the first brings no picture: a path
// the picture service will not look up fails without an error, as a missing file does.
TEST_F(GachaTest, TheBonusStripsPictureFallsBackToItsSecondPathWhenTheFirstBringsNone) {
  using TAVRO::Home::AppIconPaths;
  OpenGacha();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  const Ref<GameObject> strip = GameObject::Find("Bonus");
  ASSERT_TRUE(strip);
  const auto bonus = strip->GetComponent<TAVRO::Gacha::UI::BonusRoot>();
  ASSERT_TRUE(bonus);
  Ref<RawImage> picture;
  // The strip may hold several pictures; the wanted one is told by its parent's name. Inactive
  // ones are included, since the picture may be hidden until it has loaded.
  for (const Ref<RawImage>& image : strip->GetComponentsInChildren<RawImage>(true)) {
    if (image->transform()->parent()->gameObject()->name == "Icon") picture = image;
  }
  ASSERT_TRUE(picture);
  const std::string second = AppIconPaths::GetTexPath(AppIconPaths::TexType::TEX_EVENT, "");
  bonus->LoadImage("../outside", second);
  // Both conditions are needed: an active object may still lack its texture, and a texture may sit
  // on a hidden object.
  driver.WaitUntil([&] { return picture->gameObject()->activeSelf() && picture->texture; },
                   "the second picture");
  // A texture alone does not tell which path brought it, so the image manager is asked for the
  // second one.
  EXPECT_TRUE(OrbisUtil::GeneralImageManager::IsInMemory(second));
}

// A gacha that rewards no number of draws has nothing to count and nothing to complete.
TEST_F(GachaTest, TheBonusDialogOfAGachaWithoutCountRewardsShowsNeitherTheCountNorTheCompletion) {
  ReachHome();
  driver.Tap("Icon_Gacha");
  WaitForTop();
  // The precondition of the whole test: if the master gained count rewards for this gacha, the
  // checks below would no longer mean anything.
  ASSERT_TRUE(Master(kCoinGacha)->count_reward.empty());
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    PlayIn(language);
    const auto dialog = TAVRO::Gacha::Modal::Manager::GetBonusModal();
    ASSERT_TRUE(dialog);
    dialog->Init(kCoinGacha, nullptr);
    // Enter is a coroutine, so calling it is not enough; the manager has to run it for the dialog
    // to come in.
    TAVRO::Gacha::GachaCoroutineManager::StartCoroutineByInstance(dialog->Enter());
    driver.WaitFor("Modal_Bonus");
    driver.Seconds(1);
    EXPECT_FALSE(driver.IsVisible("Modal_Bonus/Card/Complete"));
    EXPECT_FALSE(driver.IsVisible("Modal_Bonus/Card/Times"));
    Shot("gacha_bonus_no_rewards_" + EnumName(language.id));
    // The dialog is removed directly instead of being closed, and a frame passes so that the next
    // language's lookups by name meet its own dialog.
    Destroy(dialog->gameObject());
    driver.Frames(1);
  }
}

// The veteran's draws from before he came to this server are counted as his history lists them.
TEST_F(GachaTest, TheBonusDialogCountsTheDrawsTheHistoryLists) {
  ReachHome();
  int listed = 0;
  // Filled in by reference and read right below, which works because OnServer has run the function
  // by the time it returns.
  OnServer([&listed](devserver::Call& call) {
    for (const auto& drawn : call.Get<devserver::GachaDraws>().history)
      if (drawn->gacha_id == kStarlightGacha) ++listed;
  });
  // Guards against a trivial match: with no listed draws, a dialog that counts nothing would pass
  // too.
  ASSERT_GT(listed, 1);
  driver.Tap("Icon_Gacha");
  WaitForTop();
  driver.Tap(std::to_string(kStarlightGacha));
  driver.Seconds(1);
  driver.Tap("Page/Book/Bonus");
  driver.WaitFor("Modal_Bonus");
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible(ByText(
      TAVRO::Localize::LocalizeManager::FormatPlural("GACHA_MODAL_BONUS_NOWTIMES_CNT", listed))));
  Shot("gacha_bonus_veteran");
}

}  // namespace

namespace {

TEST_F(GachaTest, ACardsEventShowsWhileItIsYetToComeAndNeverForAReRun) {
  ReachHome();
  using TAVRO::Gacha::IsEventNow;
  // In the master data, but not released to the player as an event (its home icon is a link).
  constexpr int kStarlitFestival = 101;
  // Taken from the master's own record, so the test depends on neither today's date nor a fixed
  // day in the data.
  const DateTime start =
      TAVRO::Network::ResponseCache::Tables().GetMasterEvent(kStarlitFestival)->Start();
  // The same event is asked about one day either side of its start. Before it, the master's record
  // is enough; after it, the player must have the event too, which he does not here.
  EXPECT_TRUE(IsEventNow(kStarlitFestival, start.AddDays(-1))) << "yet to start";
  EXPECT_FALSE(IsEventNow(kStarlitFestival, start.AddDays(1)))
      << "started, known only to the master";
  // An id of 0 is no event, whatever the time.
  EXPECT_FALSE(IsEventNow(0, start));
  EXPECT_EQ(TAVRO::Gacha::EventTitle(kStarlitFestival), "")
      << "the name comes from the player's event";
}

}  // namespace
