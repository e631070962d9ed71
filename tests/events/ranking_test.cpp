/*
 * Drives the live ranking in an event's reward dialog against the development server, and checks
 * both what the screen shows and what it asked for. Tests begin with OpenRanking, act through the
 * driver's taps and drags, then read the last request body the server received. Rows are known by
 * their object names, which carry the player's id, so a row can be found again after a scroll or a
 * new reply. The count of list requests tells whether a view came from a fresh reply or from the
 * one already held.
 */
#include "net/api/ranking.h"

#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "devserver/player/friends.h"
#include "devserver/player/profile.h"
#include "events/ranking/ranking_info_list_item.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "net/api/friend.h"
#include "tests/events/event_test.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::Api::RankingGetList;
using TAVRO::Network::Api::UserAddFriend;
using TAVRO::Network::Api::UserRequestFriend;
using TAVRO::SceneQuest::UI::Event::Ranking::RankingInfoListItem;

// Both prefixes end in a slash, so a child's path is appended as it is. Under kChoice the tests
// append another RankingBottom/, and the full path then names it twice.
constexpr std::string_view kRanking = "RewardConfirmModal/Card/Body/Ranking/";
constexpr std::string_view kChoice = "RewardConfirmModal/Card/RankingBottom/";
/// With 130 points the player stands 34th, in the range of ranks 11 to 50 (no 2).
constexpr int kPoints = 130;
// Compared with ranking_no in the request. Its neighbours are 1, which has none before it, and 3,
// which starts at rank 51; the friends' view sends 0.
constexpr int kOwnRange = 2;

/// The Moonflower Hunt's live ranking, in its reward dialog.
class RankingTest : public EventTest {
 protected:
  // The points go in through OpenHub because they must be set before the map opens. The button
  // leads to the rank rewards first, so the ranking's own tab still has to be tapped, and the list
  // is asked for only then.
  void OpenRanking() {
    OpenHub(1, kPoints);
    driver.Tap("EventTopModal/Body/Side/Buttons/RankingRewards");
    driver.WaitFor("RewardConfirmModal/Card/Tabs/RankingTab");
    driver.Seconds(1);
    driver.Tap("RewardConfirmModal/Card/Tabs/RankingTab");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  // Corners 0 and 2 lie diagonally opposite, so the mean of their heights is the middle: 10 and 30
  // give 20.
  static float MiddleY(const Ref<Transform>& rect) {
    const auto corners = rect->GetWorldCorners();
    return (corners[0].y + corners[2].y) / 2;
  }
  // The dialog must be open, since it is used without a check.
  static std::vector<Ref<RankingInfoListItem>> Rows() {
    std::vector<Ref<RankingInfoListItem>> shown;
    const Ref<GameObject> modal = GameObject::Find("RewardConfirmModal");
    for (const auto& row : modal->GetComponentsInChildren<RankingInfoListItem>())
      shown.push_back(row);
    return shown;
  }
  // A user with id 7 has the row RankingPlayer7.
  static std::string PlayerRow() {
    return Format("RankingPlayer{0}", TAVRO::Data::UserManager::GetCurrentUser()->id);
  }
  /// The row of another player than the viewer nearest the middle of the list's view.
  static std::string OtherRow() {
    const auto view = GameObject::Find("RewardConfirmModal")
                          ->transform()
                          ->Find("Card/Body/Ranking/Players/Viewport");
    // Stays empty when no other player's row is there, which callers can test for. On the first
    // opening the player's own row is centred, so the result is a neighbour of his that is in view
    // and can be tapped. Of two rows equally far off, the first one met is kept.
    std::string nearest;
    float best = 1e9f;
    for (const auto& row : Rows()) {
      const float off = std::abs(MiddleY(row->transform()) - MiddleY(view));
      if (row->gameObject()->name != PlayerRow() && off < best) {
        best = off;
        nearest = row->gameObject()->name;
      }
    }
    return nearest;
  }
  // The label must be the text exactly as the opened choice shows it. The first pause lets the
  // choice open; the wait for the network and the second pause let the new rows arrive and settle.
  void Choose(const std::string& label) {
    driver.Tap(std::string(kChoice) + "RankingBottom/Choice");
    driver.Seconds(0.5f);
    driver.Tap(ByText(label));
    WaitForNetwork();
    driver.Seconds(0.5f);
  }
  // The range comes first, then the filter: {2, 0} is the player's own range, {0, 1} his friends.
  static std::pair<int, int> Asked(const RankingGetList::PostData& body) {
    return {body.ranking_no, body.ranking_filter_type};
  }
};

TEST_F(RankingTest, TheFirstOpeningFetchesThePlayersOwnRangeAndCentresHisMarkedRow) {
  OpenRanking();
  Shot("ranking_own_range");
  EXPECT_EQ(server.Count("ranking/getList"), 1);
  const auto body = server.LastBody<RankingGetList>();
  EXPECT_EQ(body.event_id, kHuntEvent);
  EXPECT_EQ(Asked(body), std::make_pair(kOwnRange, 0));
  const std::string mine = PlayerRow();
  ASSERT_TRUE(driver.IsVisible(mine + "/Mine"));
  // Centred: the row stands in the middle of the list's view.
  const Ref<GameObject> view = GameObject::Find("RewardConfirmModal")
                                   ->transform()
                                   ->Find("Card/Body/Ranking/Players/Viewport")
                                   ->gameObject();
  const Ref<GameObject> row = GameObject::Find(mine);
  // Both heights are middles in world units, so a row up to 70 above or below the view's middle
  // still passes.
  EXPECT_NEAR(MiddleY(row->transform()), MiddleY(view->transform()), 70.0f);
  EXPECT_TRUE(driver.IsVisible(ByText("34")));

  // Back on the tab later, nothing more is asked.
  driver.Tap("RewardConfirmModal/Card/Tabs/RankRewardTab");
  driver.Tap("RewardConfirmModal/Card/Tabs/RankingTab");
  driver.Seconds(0.5f);
  // Still the one request from the first opening: coming back to the tab shows the reply already
  // held.
  EXPECT_EQ(server.Count("ranking/getList"), 1);
}

TEST_F(RankingTest, ARangeIsShownFromItsTopAndTheFriendsViewAsksForThePlayersFriends) {
  OpenRanking();
  // The choice is found by its localized label with 51 filled in, the first rank of range 3.
  Choose(FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {51}));
  EXPECT_EQ(Asked(server.LastBody<RankingGetList>()), std::make_pair(3, 0));
  EXPECT_TRUE(driver.IsVisible(ByText("51"))) << "the range starts at its top";
  EXPECT_TRUE(driver.IsVisible(
      ByText(FormatList(LocalizeManager::Get("RANKING_MODAL_RANK_RANGE_TEXT"), {51}))));

  Choose(LocalizeManager::Get("RANKING_MODAL_FRIEND_RANK_TAB_TEXT"));
  EXPECT_EQ(Asked(server.LastBody<RankingGetList>()), std::make_pair(0, 1));
  Shot("ranking_friends");
  EXPECT_TRUE(driver.IsVisible(PlayerRow() + "/Mine")) << "alone among his friends";
  // The friends' view is a single list outside the numbered ranges, so neither page button takes
  // taps.
  EXPECT_FALSE(driver.IsTappable(std::string(kChoice) + "RankingBottom/Pages/Left"));
  EXPECT_FALSE(driver.IsTappable(std::string(kChoice) + "RankingBottom/Pages/Right"));
}

TEST_F(RankingTest, AFriendRequestFromARowStaysSentWhenTheRowScrollsAwayAndBack) {
  OpenRanking();
  // To the top of the range, where the rows come back after a scroll to its end.
  const std::string list = std::string(kRanking) + "Players";
  driver.Drag(list, {0, 2400});
  driver.Seconds(1);
  const std::string other = OtherRow();
  ASSERT_FALSE(other.empty());
  // The id is what follows the 13 letters of the prefix: RankingPlayer42 gives 42. On an empty
  // name substr would throw, hence the assertion before it.
  const int otherId = std::stoi(other.substr(std::string("RankingPlayer").size()));
  driver.Tap(other + "/Friend/Request");
  driver.WaitFor(other + "/Friend/Asked");
  EXPECT_EQ(server.LastBody<UserRequestFriend>().friend_id, otherId);

  // Far down and back up: the row is made again from the reply, which keeps what was sent.
  driver.Drag(list, {0, -2400});
  driver.Drag(list, {0, -2400});
  driver.Seconds(1);
  // Proves that the row really left the view; without this the check after the scroll back could
  // pass on a row that never went away.
  EXPECT_FALSE(driver.IsVisible(other));
  driver.Drag(list, {0, 2400});
  driver.Drag(list, {0, 2400});
  driver.Seconds(1);
  driver.WaitFor(other + "/Friend/Asked");
  EXPECT_FALSE(driver.IsVisible(other + "/Friend/Request"));
  // No second list was fetched, so the sent mark comes from the reply held by the game and not
  // from a newer one.
  EXPECT_EQ(server.Count("ranking/getList"), 1);
}

TEST_F(RankingTest, AFullFriendListOnEitherSideIsToldApartAndKeepsTheButton) {
  OpenRanking();
  // Range 1 holds Quill, whose list has no room.
  driver.Tap(std::string(kChoice) + "RankingBottom/Pages/Left");
  WaitForNetwork();
  driver.Seconds(0.5f);
  EXPECT_EQ(Asked(server.LastBody<RankingGetList>()), std::make_pair(1, 0));
  EXPECT_FALSE(driver.IsTappable(std::string(kChoice) + "RankingBottom/Pages/Left"))
      << "the first range has none before it";
  std::string quill;
  for (const auto& row : Rows()) {
    // Rows are named by id, so Quill is looked up by the name shown and the row's object name is
    // kept for the taps.
    if (row->transform()->Find("Name")->GetComponent<Text>()->text == "Quill")
      quill = row->gameObject()->name;
  }
  ASSERT_FALSE(quill.empty());
  driver.Tap(quill + "/Friend/Request");
  driver.WaitFor(ByText(LocalizeManager::Get("EVENT_RANKING_FRIEND_FULL")));
  EXPECT_TRUE(driver.IsVisible(quill + "/Friend/Request"));

  // With no room in his own list the player is told that instead, and nothing is sent.
  OnServer([](devserver::Call& call) { call.Get<devserver::Profile>().user.max_friend = 0; });
  const std::string other = OtherRow();
  // The second request must go to someone other than Quill, or his full list would be in play
  // beside the player's own.
  ASSERT_NE(other, quill);
  driver.Tap(other + "/Friend/Request");
  driver.WaitFor(ByText(LocalizeManager::Get("EVENT_RANKING_FRIEND_MYFULL")));
  EXPECT_TRUE(driver.IsVisible(other + "/Friend/Request"));
  EXPECT_FALSE(driver.IsVisible(other + "/Friend/Asked"));
}

TEST_F(RankingTest, APlayerWhoAskedFirstIsAcceptedFromHisRow) {
  OpenRanking();
  const std::string other = OtherRow();
  const int otherId = std::stoi(other.substr(std::string("RankingPlayer").size()));
  OnServer([otherId](devserver::Call& call) {
    // Placed straight into the player's incoming requests on the server. The rows on screen know
    // nothing of it until the ranking is asked for again.
    call.Get<devserver::Friends>().requestsIn.push_back(otherId);
  });
  // Asked again, the ranking tells that he asked; the same button accepts.
  Choose(LocalizeManager::Get("RANKING_MODAL_MY_RANK_TAB_TEXT"));
  driver.Tap(other + "/Friend/Request");
  driver.WaitFor(other + "/Friend/IsFriend");
  // The same button sent an acceptance instead of a request: no requestFriend call was made, and
  // the add carries this row's id.
  EXPECT_EQ(server.Count("user/requestFriend"), 0);
  EXPECT_EQ(server.LastBody<UserAddFriend>().friend_id, otherId);
}

}  // namespace
