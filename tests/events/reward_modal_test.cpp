/*
 * Opens the reward dialog from an event's hub and checks its hunt, ranking and box gacha tabs:
 * what the rows show, what a claim sends and marks, and what happens when a term runs out. Tests
 * call OpenHub, then OpenRewards or a tap on the festival's prizes button, and work on the dialog
 * through the driver. Results are read from three sides: the widgets, the event data the game
 * holds, and the server's counts and last request. Some tests edit the held data between opening
 * the hub and opening the dialog, so that the rows are built from the edited values.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/time/game_timer.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/store_support.h"
#include "events/reward/hant_reward_info_ui.h"
#include "events/reward/ranking_reward_info_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "gacha/entry.h"
#include "net/api/present.h"
#include "net/enums/card.h"
#include "tests/events/event_test.h"

namespace {

using TAVRO::Data::EventDataManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::Api::InfoReceiveHuntEventReward;
using TAVRO::SceneQuest::UI::Event::RewardConfirmModalUI;

// The item granted by the hunt's first reward, 500 of it.
constexpr int kCoins = 3;
// The festival's place in the map's folder, while kFestival is the id its box gacha data is looked
// up by.
constexpr int kFestivalButton = 2;
constexpr int kFestival = 161;
/// What the veteran has drawn from the festival's first box.
constexpr int kFirstBoxDrawn = 0;
constexpr std::string_view kCard = "RewardConfirmModal/Card/";

/// The reward dialog of the sample's events, opened from their hubs.
class RewardModalTest : public EventTest {
 protected:
  // Asked of the hub anew on every call and null while there is no hub or no dialog, so a wait can
  // poll it for the dialog's coming as well as its going.
  static Ref<RewardConfirmModalUI> Modal() {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    return hub ? hub->RewardConfirmModal() : nullptr;
  }
  // In("Close") gives RewardConfirmModal/Card/Close. The full path keeps a lookup inside this
  // dialog where a short name could also match elsewhere.
  static std::string In(std::string_view path) { return std::string(kCard) + std::string(path); }
  /// From the hub's button of that name, until the dialog takes taps.
  void OpenRewards(std::string_view button) {
    driver.Tap(std::string("EventTopModal/Body/Side/Buttons/") + std::string(button));
    // The dialog may not exist yet on the first polls, so both it and its group are checked before
    // alpha is read. Alpha 1 means that the fade has ended.
    driver.WaitUntil(
        [] {
          const auto modal = Modal();
          const auto group = modal ? modal->GetComponent<CanvasGroup>() : nullptr;
          return group && group->alpha == 1;
        },
        "the reward dialog");
    driver.Seconds(1);
  }
  // Reads the mark in the game's own event data, not on the widgets, so it also answers for a page
  // that is not on screen. The reward must be on that page, as the result of the search is used
  // unchecked.
  static int IsGet(int page, int rewardId) {
    const auto rewards = EventDataManager::GetByEventID(kHuntEvent)->GetHantRewards(page);
    const auto found = rewards->page_reward.Find(
        [&](const auto& reward) { return reward->hunt_event_reward_id == rewardId; });
    return found->is_get;
  }
  // Keeps the order of the request, so comparing with a list of {page, reward} pairs checks the
  // sequence as well as the content.
  static std::vector<std::pair<int, int>> Claimed(
      const InfoReceiveHuntEventReward::PostData& body) {
    std::vector<std::pair<int, int>> pairs;
    for (const auto& entry : body.hunt_event_reward)
      pairs.emplace_back(entry.page_no, entry.reward_id);
    return pairs;
  }
};

TEST_F(RewardModalTest, AClaimIsMarkedOnceTheServerGrantsItAndLowersTheHubsBadge) {
  OpenHub(1, 120);
  OpenRewards("HuntRewards");
  Shot("reward_hunt_tab");
  EXPECT_EQ(Modal()->NowActiveTabType(), RewardConfirmModalUI::TabType::HantReward);
  // 100 points reached with 120, 150 not.
  EXPECT_TRUE(driver.IsTappable(In("Body/Hunt/Rewards/Viewport/Content/HantReward101/Claim")));
  EXPECT_TRUE(driver.IsVisible("HantReward102/NotYet"));
  EXPECT_EQ(EventDataManager::GetByEventID(kHuntEvent)->AllCanGetHantRewardNum(), 1);
  // Taken before the claim, so that the grant is checked as a difference and the sample's starting
  // amount doesn't matter.
  const int coins = ServerCount(kCoins);

  driver.Tap("HantReward101/Claim");
  driver.WaitFor("HantReward101/Received");
  driver.Frames(10);
  Shot("reward_hunt_claimed");
  EXPECT_EQ(Claimed(server.LastBody<InfoReceiveHuntEventReward>()),
            (std::vector<std::pair<int, int>>{{1, 101}}));
  driver.WaitFor(
      ByText(FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_ONE_TEXT"),
                        {TAVRO::Data::ItemDataManager::Get(kCoins)->MasterData()->title})));
  // The claim is checked in both places: the game's data is marked, and the server's coins have
  // risen by 500.
  EXPECT_EQ(IsGet(1, 101), 1);
  EXPECT_EQ(ServerCount(kCoins), coins + 500);
  EXPECT_EQ(EventDataManager::GetByEventID(kHuntEvent)->AllCanGetHantRewardNum(), 0);
  // With 120 points only the reward at 100 was reached. It is now taken, and the next needs 150.
  EXPECT_FALSE(driver.IsTappable(In("HuntBottom/ClaimAll"))) << "nothing else is reached";

  // The dialog closes by its button and gives the hub back its taps, its badge gone.
  driver.Tap(In("Close"));
  driver.WaitUntil([] { return !Modal(); }, "the dialog to close");
  EXPECT_FALSE(driver.IsVisible("HuntRewards/EventBadge"));
  EXPECT_TRUE(driver.IsTappable("EventTopModal/Body/Side/Buttons/HuntRewards"));
}

TEST_F(RewardModalTest, ACardRewardTheMasterDataLacksShowsNoIconYetItsRowAndTheNextStillWork) {
  OpenHub(1, 120);
  // The second reward turns into a card that no master row describes.
  const auto page = EventDataManager::GetByEventID(kHuntEvent)->GetHantRewards(1);
  // The edit is made after the hub has loaded the data and before the dialog opens, because the
  // rows are built from these shared objects.
  const auto unknown = page->page_reward.Find(
      [](const auto& reward) { return reward->hunt_event_reward_id == 102; });
  // The item is emptied so that the card is what the row has to show.
  unknown->reward_item = {};
  unknown->card_type = ToInt(TAVRO::Network::CardType::Character);
  unknown->card_id = 987654;
  OpenRewards("HuntRewards");
  // Looks the row's parts up in the dialog's hierarchy, which lets the test inspect a part with
  // nothing to see, such as an empty icon holder. An unknown path gives null, hence the assertion
  // on Icon before its children are counted.
  const auto row = [](std::string_view path) {
    return Modal()->transform()->Find(
        std::string("Card/Body/Hunt/Rewards/Viewport/Content/HantReward102/") + std::string(path));
  };
  ASSERT_TRUE(row("Icon"));
  EXPECT_EQ(row("Icon")->childCount(), 0);
  EXPECT_EQ(row("Name")->GetComponent<Text>()->text, "");
  // The goal of 150 belongs to the reward itself, so it is shown even though the card has neither
  // name nor icon.
  EXPECT_EQ(row("Need/Points")->GetComponent<Text>()->text,
            FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_REQUIRE_POINT"), {150}));
  EXPECT_TRUE(driver.IsVisible("HantReward102/NotYet"));
  EXPECT_TRUE(driver.IsVisible("HantReward103/NotYet")) << "the rows after it are built too";
  EXPECT_TRUE(driver.IsTappable("HantReward101/Claim"));
}

TEST_F(RewardModalTest, TheListOpensWithTheRowBeforeTheNextGoalAtItsTop) {
  // 200 points reach the first two rewards of six; the third is the next goal.
  OpenHub(1, 200);
  OpenRewards("HuntRewards");
  // Corner 1 is the upper left one, so its y is the top edge. A missing path is reported as a
  // failure and yields 0, which lets the remaining checks run.
  const auto top = [](std::string_view path) {
    const auto found =
        Modal()->transform()->Find(std::string("Card/Body/Hunt/Rewards/") + std::string(path));
    EXPECT_TRUE(found) << path;
    return found ? found->GetWorldCorners()[1].y : 0.0f;
  };
  const float view = top("Viewport");
  // The goals at 100 and 150 are reached, so the row of reward 102 comes just before the next goal
  // and its top meets the view's top, within 2 units.
  EXPECT_NEAR(top("Viewport/Content/HantReward102"), view, 2.0f);
  // World y grows upwards, so a larger value means that the row lies above the view's edge.
  EXPECT_GT(top("Viewport/Content/HantReward101"), view)
      << "the reached first row is scrolled past";
  Shot("reward_hunt_next_goal");
}

TEST_F(RewardModalTest, ClaimingAllSendsEveryReachedRewardInPageThenRewardOrder) {
  OpenHub(1, 900);
  OpenRewards("HuntRewards");
  driver.Tap(In("HuntBottom/ClaimAll"));
  // Waiting for the mark ensures that the request has been answered before its body and the marks
  // are read.
  driver.WaitFor("HantReward103/Received");
  // 900 points reach three rewards on page 1 and two on page 2. One request carries all five,
  // though only the first page is on screen.
  EXPECT_EQ(Claimed(server.LastBody<InfoReceiveHuntEventReward>()),
            (std::vector<std::pair<int, int>>{{1, 101}, {1, 102}, {1, 103}, {2, 201}, {2, 202}}));
  // The list has scrolled on to the next goal; the rows above it are marked all the same.
  for (const char* row : {"HantReward101", "HantReward102", "HantReward103"}) {
    // Found by path and asked whether it is active in the hierarchy, since a row scrolled out of
    // view can be marked without being visible.
    const auto mark = Modal()->transform()->Find(
        std::string("Card/Body/Hunt/Rewards/Viewport/Content/") + row + "/Received");
    EXPECT_TRUE(mark && mark->gameObject()->activeInHierarchy()) << row;
  }
  EXPECT_EQ(IsGet(2, 202), 1) << "the page not shown is marked too";
  driver.WaitFor(ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_ALL_TEXT")));
  EXPECT_FALSE(driver.IsTappable(In("HuntBottom/ClaimAll")));
}

TEST_F(RewardModalTest, AClaimTheServerAnswersAsTooLateOrRefusesMarksNothingAndKeepsItsButton) {
  OpenHub(1, 120);
  OpenRewards("HuntRewards");
  // Refused without a dialog of the request layer's.
  server.Fail("info/receiveHuntEventReward", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("HantReward101/Claim");
  WaitForNetwork();
  driver.Seconds(0.5f);
  // The mark follows the server's answer and not the tap, so a refused claim leaves the data as it
  // was.
  EXPECT_EQ(IsGet(1, 101), 0);
  EXPECT_TRUE(driver.IsTappable("HantReward101/Claim")) << "the button stays for another try";

  // Past the claim term the server says so; the dialog tells it and nothing is marked.
  server.game().AdvanceClock(TimeSpan::FromDays(365 * 4));
  // The same button is tapped again. This time the server answers by its own clock, which now
  // stands four years on.
  driver.Tap("HantReward101/Claim");
  driver.WaitFor(ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_EXCESS_PERIOD_REWARD_TEXT")));
  Shot("reward_hunt_too_late");
  EXPECT_EQ(IsGet(1, 101), 0);
  driver.Tap(
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_EXCESS_PERIOD_REWARD_OKBUTTON_TEXT")));
  driver.WaitUntilGone(
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_EXCESS_PERIOD_REWARD_TEXT")));
  // Closing the message leaves the row unclaimed, with its button still in place.
  EXPECT_TRUE(driver.IsVisible("HantReward101/Claim"));
}

TEST_F(RewardModalTest, WhenTheClaimTermEndsWhileItIsOpenOneDialogSaysSoAndLeadsHome) {
  OpenHub(1, 120);
  OpenRewards("HuntRewards");
  WaitForNetwork();
  const auto hunt = EventDataManager::GetByEventID(kHuntEvent)->Hunt();
  // Only the game's own timer is moved, to the very moment the term ends; the server's clock is
  // not advanced. The open dialog must notice this by itself, with no claim sent.
  TAVRO::App::GameTimer::SettingServerBaseTime(hunt->RewardEnd().ToString());
  const auto text =
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"));
  driver.WaitFor(text);
  driver.Seconds(1);
  driver.Tap(
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT")));
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
                   "the home");
  // Checked after the home has come up, so a second message that followed the player there would
  // be caught.
  EXPECT_FALSE(driver.IsVisible(text));
}

TEST_F(RewardModalTest, PastTheBrowseEndOfAnEndedHuntItsRankingSaysSoOnceAndLeadsHome) {
  OpenHub(1, 130);
  OpenRewards("RankingRewards");
  // The button opens the rank rewards, so the live ranking has to be chosen before its behaviour
  // at the end of the term can be seen.
  driver.Tap(In("Tabs/RankingTab"));
  WaitForNetwork();
  driver.Seconds(0.5f);
  // The hunt has ended, and now its term for looking back ends too.
  const auto hunt = EventDataManager::GetByEventID(kHuntEvent)->Hunt();
  TAVRO::App::GameTimer::SettingServerBaseTime(hunt->RewardEnd().ToString());
  const std::string text = LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT");
  driver.WaitFor(ByText(text));
  WaitForNetwork();
  driver.Seconds(1);
  Shot("reward_ranking_browse_end");
  // The hub's own watch waits under the dialog: one says it.
  const std::string dump = driver.Dump();
  // The first and the last occurrence are the same only when the text stands once in the dump: at
  // 40 and 900 they would differ. An absent text would also compare equal, so the wait above is
  // what shows that the message is there.
  EXPECT_EQ(dump.find(text), dump.rfind(text));
  driver.Tap(
      ByText(LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT")));
  driver.WaitUntil([] { return SceneManager::CurrentSceneId() == SceneId::SceneHomeNew; },
                   "the home");
  EXPECT_FALSE(driver.IsVisible(ByText(text)));
}

TEST_F(RewardModalTest, TheRankRewardsShowTheirRangesAndMarkThePlayersOwn) {
  OpenHub(1, 130);
  OpenRewards("RankingRewards");
  EXPECT_EQ(Modal()->NowActiveTabType(), RewardConfirmModalUI::TabType::RankingReward);
  Shot("reward_rank_tab");
  const auto rows =
      Modal()->GetComponentsInChildren<TAVRO::SceneQuest::UI::Event::RankingRewardInfoUI>();
  ASSERT_EQ(rows.size(), 5u);
  // A hidden text is given as "-", which tells it apart from one that is shown but empty.
  const auto shown = [](const auto& row, std::string_view name) {
    const auto text = row->transform()->Find("Range/" + std::string(name))->gameObject();
    return text->activeSelf() ? text->template GetComponent<Text>()->text : std::string("-");
  };
  const auto rank = [](int n) {
    return FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_2_TEXT"), {n});
  };
  const auto from = [](int n) {
    return FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_REQUIRE_RANK_RANGE_1_TEXT"), {n});
  };
  // A range of a single rank fills only Once. The range 11 to 50 uses Top and Bottom instead, and
  // the last, open range returns to Once with the wording for "from 101".
  EXPECT_EQ(shown(rows[0], "Once"), rank(1));
  EXPECT_EQ(shown(rows[0], "Top"), "-");
  EXPECT_EQ(shown(rows[2], "Top"), from(11));
  EXPECT_EQ(shown(rows[2], "Bottom"), rank(50));
  EXPECT_EQ(shown(rows[2], "Once"), "-");
  EXPECT_EQ(shown(rows[4], "Once"), from(101));
  // The first range has five prizes and takes the wide row; the others the narrow one.
  EXPECT_EQ(rows[0]->gameObject()->name, "RankingRewardRowWide");
  EXPECT_EQ(rows[1]->gameObject()->name, "RankingRewardRow");
  // 33 of the sample's players hold more than 130 points: rank 34 lies in 11..50.
  EXPECT_EQ(EventDataManager::GetByEventID(kHuntEvent)->NowRank(), 34);
  // Only the third row, index 2, may carry the mark; the index is printed when a row is wrong.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]->transform()->Find("InRange")->gameObject()->activeSelf(), i == 2) << i;
}

// Needs no fixture, because the sorting works on a reward built by hand.
TEST(RankingRewardPrizes, ComeInSortOrderWhateverTheirKind) {
  using Reward = TAVRO::SceneQuest::UI::Event::RankingRewardInfoUI::Reward;
  Reward reward;
  // The three prizes are added with falling sort numbers. Taken kind by kind, or by id, they would
  // come out as 3, 7, 9; by sort_no they come out as 9, 7, 3.
  reward.reward_item.Add(MakeShared<Reward::RewardItem>({.item_id = 3, .count = 10, .sort_no = 3}));
  reward.reward_card.Add(
      MakeShared<Reward::RewardCard>({.card_id = 7, .card_type = 1, .sort_no = 2}));
  reward.reward_collection.Add(
      MakeShared<Reward::RewardCollection>({.collection_id = 9, .sort_no = 1}));
  std::vector<int> ids;
  for (const auto& prize : TAVRO::SceneQuest::UI::Event::RankingRewardInfoUI::SortedRewards(reward))
    ids.push_back(prize.id);
  EXPECT_EQ(ids, (std::vector<int>{9, 7, 3}));
}

TEST_F(RewardModalTest, APrizeTheMasterDataLacksStillHasItsRowWithItsDrawsOutOfNone) {
  OpenHub(kFestivalButton);
  // The festival's first prize turns into one that no master row describes.
  const auto box = TAVRO::Data::BoxGachaDataManager::Get(kFestival);
  ASSERT_TRUE(box && box->Data);
  // The gacha marked as current and, in it, the current box: the one whose prizes the dialog lists
  // first.
  const auto shown = box->Data->GetData(box->Data->box_gacha_id);
  const auto prize = shown->GetBox(shown->box_id)->reward[0];
  prize->reward_id = 987654;
  // Two draws are recorded for a prize whose total can't be looked up, so the row has to show 2
  // out of 0.
  prize->get_count = 2;
  // Tapped only after the edit, since the rows take their values from the held data.
  driver.Tap("EventTopModal/Body/Side/BoxGacha/Prizes");
  driver.WaitUntil(
      [] {
        return Modal() && Modal()->NowActiveTabType() == RewardConfirmModalUI::TabType::BoxGacha;
      },
      "the box tab");
  driver.Seconds(1);
  const auto content = Modal()->transform()->Find("Card/Body/BoxGacha/Prizes/Viewport/Content");
  // The lazy list makes the rows in view, top first, beside the hidden template.
  std::vector<Ref<Transform>> rows;
  // The template is a child of the same content but inactive, so only active children count as
  // rows.
  for (int i = 0; i < content->childCount(); ++i)
    if (content->GetChild(i)->gameObject()->activeSelf()) rows.push_back(content->GetChild(i));
  ASSERT_GE(rows.size(), 2u);
  Shot("reward_box_unknown_prize");
  // Child order need not be the order on screen. Positions fall going down, for example 0, -120,
  // -240, so sorting from the greatest puts the top row first.
  std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row->anchoredPosition.y; });
  const auto text = [](const Ref<Transform>& row, std::string_view name) {
    return row->Find(std::string(name))->GetComponent<Text>()->text;
  };
  EXPECT_EQ(text(rows[0], "Name"), "");
  EXPECT_EQ(text(rows[0], "Count"),
            FormatList(LocalizeManager::Get("BOXGACHA_DETAIL_INFO_COUNT_NUM"), {2, 0}));
  EXPECT_EQ(rows[0]->Find("Icon")->childCount(), 0);
  // Two draws out of none must not count as a prize that is fully drawn.
  EXPECT_FALSE(rows[0]->Find("Got")->gameObject()->activeSelf());
  EXPECT_NE(text(rows[1], "Name"), "") << "the prizes after it show as before";
  // The known prize has one icon, which shows that the bad row before it didn't stop the building
  // of the list.
  EXPECT_EQ(rows[1]->Find("Icon")->childCount(), 1);

  // Rows that scroll out and back in come from the pool, each showing one prize's icon only.
  ASSERT_GT(shown->GetBox(shown->box_id)->reward.size(), rows.size())
      << "a list longer than its view";
  // The first drag sends the top rows out of view and the second brings them back, so that they
  // are reused for prizes.
  driver.Drag(In("Body/BoxGacha/Prizes"), {0, -600});
  driver.Drag(In("Body/BoxGacha/Prizes"), {0, 600});
  driver.Seconds(0.5f);
  // Runs over the inactive children too. A reused row that kept its former icon beside the new one
  // would have two.
  for (int i = 0; i < content->childCount(); ++i)
    EXPECT_LE(content->GetChild(i)->Find("Icon")->childCount(), 1) << i;
}

TEST_F(RewardModalTest, TheFestivalsPrizesOpenOnItsBoxTabWhoseButtonOpensTheBoxGacha) {
  OpenHub(kFestivalButton);
  Shot("event_hub_box_gacha");
  // The hub shows the festival's held and gathered tokens and the draws they pay for.
  const auto box = TAVRO::Data::BoxGachaDataManager::Get(kFestival);
  ASSERT_TRUE(box && box->Data);
  // Reads a text of the hub's box gacha panel by its path. The hub must be open and the name must
  // exist, as nothing is checked on the way.
  const auto shown = [](std::string_view name) {
    return EventTopModalSetting::CurrentModalInstance()
        ->transform()
        ->Find("Body/Side/BoxGacha/" + std::string(name))
        ->GetComponent<Text>()
        ->text;
  };
  // The expected texts are built from the held data and the master data, so the test follows the
  // sample's numbers instead of repeating them.
  EXPECT_EQ(shown("Points/Held"),
            FormatList(LocalizeManager::Get("EVENT_TOP_GETPOINT_TEXT"), {box->Data->point}));
  EXPECT_EQ(shown("Points/Info"), FormatList(LocalizeManager::Get("EVENT_TOP_BOXGACHA_INFO"),
                                             {TAVRO::Data::CurrentMaster()
                                                  .GetBoxGacha(box->Data->box_gacha_id)
                                                  ->cost[0]
                                                  ->need_count}));
  const int draws = box->GetExecutableCount();
  // The badge is there exactly when at least one draw can be paid for. The count is printed on a
  // failure.
  EXPECT_EQ(driver.IsVisible("BoxGacha/Go/EventBadge"), draws > 0) << draws;
  driver.Tap("EventTopModal/Body/Side/BoxGacha/Prizes");
  driver.WaitUntil(
      [] {
        return Modal() && Modal()->NowActiveTabType() == RewardConfirmModalUI::TabType::BoxGacha;
      },
      "the box tab");
  driver.Seconds(1);
  Shot("reward_box_tab");
  EXPECT_FALSE(driver.IsVisible(In("Tabs/HuntTab"))) << "a box gacha has no hunt tab";
  EXPECT_TRUE(driver.IsVisible(In("BoxTabs/Box0")));
  EXPECT_TRUE(driver.IsVisible(In("BoxTabs/Box1")));
  // The festival has two box gachas, so tabs 0 and 1 exist and there is no third.
  EXPECT_FALSE(driver.IsVisible(In("BoxTabs/Box2")));
  EXPECT_THAT(driver.Dump(), testing::HasSubstr("PrizeRow"));
  // The footer counts the prizes drawn from the box shown against all it holds: each box of the
  // first gacha holds 20, of the second 50.
  const auto drawn = [] {
    return GameObject::Find("RewardConfirmModal")
        ->transform()
        ->Find("Card/BoxBottom/Drawn")
        ->GetComponent<Text>()
        ->text;
  };
  const auto counted = [](int of, int total) {
    return FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_EXECUTION_NUM"),
                      {of, total});
  };
  EXPECT_EQ(drawn(), counted(kFirstBoxDrawn, 20));
  driver.Tap(In("BoxTabs/Box1"));
  driver.Seconds(0.5f);
  // Nothing has been drawn from the second gacha's box, so the footer turns from 0 of 20 to 0 of
  // 50.
  EXPECT_EQ(drawn(), counted(0, 50));
  // Returns to the first box before leaving, so that the button is used with that box shown.
  driver.Tap(In("BoxTabs/Box0"));
  driver.Seconds(0.5f);
  driver.Tap(In("BoxBottom/Go/GoBoxGacha"));
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBoxGacha); }, "the box gacha");
  // The hub hides under the box gacha and takes the dialog with it.
  driver.WaitUntil([] { return !Modal(); }, "the dialog to go");
}

}  // namespace
