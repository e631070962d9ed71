// The tree's layout file, the rule that works out each node's status and the board's geometry.
#include <gtest/gtest.h>

#include "cards/entry.h"
#include "cards/modal/tree_presentations.h"
#include "cards/tree/enhance_node.h"
#include "cards/tree/enhance_tree_csv_manager.h"
#include "cards/tree/enhance_tree_ui.h"
#include "cards/tree/node_status_rule.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"

namespace {

using TAVRO::SceneContacts::EnhanceNode;
using TAVRO::SceneContacts::EnhanceTreeCsvManager;
using TAVRO::SceneContacts::EnhanceTreeOption;
using TAVRO::SceneContacts::EnhanceTreeUI;
using TAVRO::SceneContacts::NodeStatusRule;
using NodeStatus = EnhanceTreeOption::UnlockStatus;
using NodeKind = EnhanceTreeOption::NodeType;
using Tree = TAVRO::Network::Response::CardTree;

// Twelve tab-separated columns: id, name, position, three pairs of predecessor id and name, icon
// and lock. The line end belongs to it, so rows can be appended directly.
constexpr std::string_view kHeader = "Id\tname\tx\ty\tpre1\tn1\tpre2\tn2\tpre3\tn3\ticon\tlock\n";

TEST(EnhanceTreeLayout, ReadsEveryLineEndAndDropsAbsentOrEmptyPredecessors) {
  // The rows end in CRLF, a lone CR and LF in turn. Row 1 stops after its position, so the missing
  // cells count as absent. Row 12 has -1 in its first pair and 7 in its second: the -1 is dropped
  // and 7 moves up to index 0.
  const auto rows = EnhanceTreeCsvManager::Parse(
      "Id\tname\r\n1\tStart\t0\t0\r\n12\tTwelve\t100.5\t40\t-"
      "1\t\t7\tSeven\r3\tThree\t5\t6\t1\tA\t2\tB\t"
      "-1\t\ticon\tTrue\n4\tFour\t0\t0\t1\tA\t-1\t\t-1\t\t\ttrue\n");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_TRUE((*rows)[0].pres.empty());
  const auto& twelve = (*rows)[1];
  EXPECT_EQ(twelve.Id, 12);
  EXPECT_FLOAT_EQ(twelve.x, 100.5f);
  ASSERT_EQ(twelve.pres.size(), 1u);
  EXPECT_EQ(twelve.pres[0].Id, 7);
  EXPECT_FALSE(twelve.lockMass);
  EXPECT_EQ((*rows)[2].pres.size(), 2u);
  EXPECT_EQ((*rows)[2].iconName, "icon");
  EXPECT_TRUE((*rows)[2].lockMass);
  EXPECT_FALSE((*rows)[3].lockMass);  // Only "True" as written locks.
}

TEST(EnhanceTreeLayout, AHeaderAloneIsEmptyAndAMalformedLineFailsTheWholeLoad) {
  const auto empty = EnhanceTreeCsvManager::Parse(kHeader);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // In turn: a row without its y, a position that is not a number, a blank line between rows, and
  // a predecessor id that is not a number. Three of the inputs also hold a good row, or a good
  // start, which must not come back as a partial layout.
  for (const char* bad : {"1\tA\t0\n2\tB\t1\t1\n", "1\tA\tx\t0\n", "1\tA\t0\t0\n\n2\tB\t0\t0\n",
                          "1\tA\t0\t0\tnone\tB\n"})
    EXPECT_FALSE(EnhanceTreeCsvManager::Parse(std::string(kHeader) + bad)) << bad;
}

// A small tree, with the layout rows that link its nodes.
struct Board {
  // Nodes and layout rows are kept in step by `Add`: the rule reads statuses and conditions from
  // the one and links from the other, matched by node number.
  Tree tree;
  EnhanceTreeCsvManager::Rows layout;
  // Count held by item id. Reading it with `[]` gives 0 for an item never set, which is what the
  // rule should see.
  std::map<int, int> held;

  // `pres` are node numbers, not node ids, and may name a node that is not on the board. The node
  // returned is the one in the tree, so a test can still set its cost or level after adding it and
  // read its status after `Settle`.
  Shared<Tree::Tree> Add(int no, NodeKind kind, NodeStatus status, std::vector<int> pres = {},
                         bool lock = false) {
    auto node = MakeShared<Tree::Tree>();
    // Kept apart from the number, so that mixing up id and number would show: node 2 has id 102.
    node->node_id = 100 + no;
    node->node_no = no;
    node->node_type = ToInt(kind);
    node->unlock_status = ToInt(status);
    tree.tree.Add(node);
    EnhanceTreeCsvManager::EnhanceTreePosData row;
    row.Id = no;
    for (const int pre : pres) row.pres.push_back({pre, ""});
    row.lockMass = lock;
    layout.push_back(row);
    return node;
  }
  /// Passes until nothing changes, as the screen runs them.
  void Settle(int level = 10, int skill = 1) {
    // Built anew on each call, after the test has finished adding nodes and changing their
    // conditions.
    const NodeStatusRule rule(tree, layout);
    NodeStatusRule::Conditions conditions{level, skill, [this](int id) { return held[id]; }};
    // The vector is a copy but its elements are shared with the tree, so a pass writes to the
    // nodes the tests hold.
    std::vector<NodeStatusRule::Node> nodes = tree.tree.ToVector();
    // A pass returns the nodes it changed, and an empty result means the statuses have settled.
    // The bound, taken from the number of nodes, ends the loop when they never do.
    for (size_t pass = 0; pass < NodeStatusRule::MostPasses(nodes.size()); ++pass)
      if (rule.Pass(nodes, conditions).empty()) return;
  }
};

int StatusOf(const Shared<Tree::Tree>& node) { return node->unlock_status; }

TEST(EnhanceTreeStatus, ANodeAfterAClosedOneIsClosedWhateverTheServerSaid) {
  Board board;
  board.Add(1, NodeKind::start, NodeStatus::released);
  const auto b = board.Add(2, NodeKind::enhance, NodeStatus::unreleseable, {1});
  const auto c = board.Add(3, NodeKind::enhance, NodeStatus::releaseable, {2});
  // `Settle` uses level 10, so a need of 20 keeps this node closed although its predecessor is
  // released. The node after it must then lose the open status it came with.
  b->need_level = 20;
  board.Settle();
  EXPECT_EQ(StatusOf(b), ToInt(NodeStatus::unreleseable));
  EXPECT_EQ(StatusOf(c), ToInt(NodeStatus::unreleseable));
}

TEST(EnhanceTreeStatus, ItemsHeldExactlyOpenANodeAndOneShortClosesIt) {
  Board board;
  board.Add(1, NodeKind::start, NodeStatus::released);
  board.Add(2, NodeKind::enhance, NodeStatus::released, {1});
  // Both predecessors are released, so the cost alone decides: three of item 41.
  const auto node = board.Add(3, NodeKind::enhance, NodeStatus::unreleseable, {1, 2});
  node->cost.Add(
      MakeShared<TAVRO::Network::Response::ItemCost>(TAVRO::Network::Response::ItemCost{41, 3}));
  board.held[41] = 3;
  board.Settle();
  EXPECT_EQ(StatusOf(node), ToInt(NodeStatus::releaseable));
  // Runs on from the open status just reached, which shows that a node can be closed again as well
  // as opened.
  board.held[41] = 2;
  board.Settle();
  EXPECT_EQ(StatusOf(node), ToInt(NodeStatus::unreleseable));
}

// What stands before a node hides it, closes it or lets it open.
TEST(EnhanceTreeStatus, BloomingAndLockNodesHideWhatFollowsUntilReleased) {
  struct Case {
    const char* what;
    NodeKind beforeKind;
    bool lock;
    NodeStatus before;
    NodeStatus expected;
  };
  // The status given to the first node and what the second must become. The lock row uses an
  // ordinary kind, so the hiding there comes from the layout's lock and not from the node's kind.
  const Case cases[] = {
      {"unreleased blooming", NodeKind::blooming, false, NodeStatus::unreleseable,
       NodeStatus::notShow},
      {"released blooming", NodeKind::blooming, false, NodeStatus::released,
       NodeStatus::releaseable},
      {"unreleased lock", NodeKind::enhance, true, NodeStatus::releaseable, NodeStatus::notShow},
      {"unreleased ordinary", NodeKind::enhance, false, NodeStatus::releaseable,
       NodeStatus::unreleseable},
      {"hidden", NodeKind::enhance, false, NodeStatus::notShow, NodeStatus::notShow},
  };
  for (const Case& c : cases) {
    Board board;
    const auto before = board.Add(1, c.beforeKind, c.before, {}, c.lock);
    // Starts open, so a closed or hidden result has to come from the rule.
    const auto node = board.Add(2, NodeKind::enhance, NodeStatus::releaseable, {1});
    board.Settle();
    EXPECT_EQ(StatusOf(node), ToInt(c.expected)) << c.what;
    EXPECT_EQ(StatusOf(before), ToInt(c.before)) << c.what;  // Without predecessors: kept.
  }
}

TEST(EnhanceTreeStatus, AHidingFirstPredecessorWinsOverAReleasedSecondUnlessConditionsFail) {
  Board board;
  board.Add(1, NodeKind::blooming, NodeStatus::unreleseable);
  board.Add(2, NodeKind::start, NodeStatus::released);
  const auto node = board.Add(3, NodeKind::enhance, NodeStatus::releaseable, {1, 2});
  board.Settle();
  EXPECT_EQ(StatusOf(node), ToInt(NodeStatus::notShow));
  // The need of 99 fails at level 10, and the node turns from hidden to closed: its own failed
  // conditions are weighed before the hiding predecessor.
  node->need_level = 99;
  board.Settle();
  EXPECT_EQ(StatusOf(node), ToInt(NodeStatus::unreleseable));
}

TEST(EnhanceTreeStatus, APredecessorNotInTheTreeNeitherHidesNorBlocks) {
  Board board;
  // Number 9 was never added. The node has no other link and no cost, so it opens from a closed
  // start.
  const auto node = board.Add(2, NodeKind::enhance, NodeStatus::unreleseable, {9});
  board.Settle();
  EXPECT_EQ(StatusOf(node), ToInt(NodeStatus::releaseable));
}

// Links that loop would change statuses for ever; the passes stop all the same.
TEST(EnhanceTreeStatus, LinksThatLoopStillEnd) {
  Board board;
  // Each node waits for the other and neither is released, so both end closed, whichever status
  // they began with.
  const auto a = board.Add(1, NodeKind::enhance, NodeStatus::releaseable, {2});
  const auto b = board.Add(2, NodeKind::enhance, NodeStatus::unreleseable, {1});
  board.Settle();
  EXPECT_EQ(StatusOf(a), ToInt(NodeStatus::unreleseable));
  EXPECT_EQ(StatusOf(b), ToInt(NodeStatus::unreleseable));
}

TEST(EnhanceTreeBoard, WidthSpansTheLayoutAndScrollingCentresTheTarget) {
  const auto rows = [](std::vector<float> xs) {
    EnhanceTreeCsvManager::Rows layout;
    for (const float x : xs) layout.push_back({.x = x});
    return layout;
  };
  EXPECT_FLOAT_EQ(EnhanceTreeUI::BoardWidth(rows({0, 600, 1200})), 1200);
  EXPECT_FLOAT_EQ(EnhanceTreeUI::BoardWidth(rows({-300, 900})), 1200);
  // The span from -500 to -100 is 400, but the width is 500: the origin counts as an edge when all
  // nodes lie to the left of it.
  EXPECT_FLOAT_EQ(EnhanceTreeUI::BoardWidth(rows({-500, -100})), 500);
  // A window 1000 wide over a board 3000 wide, targets 100 wide.
  EXPECT_FLOAT_EQ(EnhanceTreeUI::ScrollPosition(0, 1000, 0, 3000, 300, 400), 0);
  // The target's centre, 2650, has 350 of board to its right, less than half the window, so it
  // cannot be centred and the position stops at 1. The target near the left end stops at 0 in the
  // same way.
  EXPECT_FLOAT_EQ(EnhanceTreeUI::ScrollPosition(0, 1000, 0, 3000, 2600, 2700), 1);
  // The numbers fit the centre, 1500, less half the window, 500, over the 2000 the board can
  // scroll plus the target's own width of 100. The middle of the board thus gives about 0.476, not
  // 0.5.
  EXPECT_FLOAT_EQ(EnhanceTreeUI::ScrollPosition(0, 1000, 0, 3000, 1450, 1550), 1000.0f / 2100);
}

TEST(EnhanceTreeNode, RewardLabelsSkipTheItemNodesNumber) {
  // Up to 7 the number is used as it is; from there the label moves up by one, so 8 asks for the
  // text numbered 9.
  EXPECT_EQ(EnhanceNode::RewardMassKey(7), "CONTACTS_TREE_REWARD_MASS7");
  EXPECT_EQ(EnhanceNode::RewardMassKey(8), "CONTACTS_TREE_REWARD_MASS9");
}

}  // namespace

namespace {

using TAVRO::SceneContacts::ConfirmationAccessUI;

// A ranking gives way to the hunt of the same event; a weekly quest with no release date and a
// mission the master data lack are never listed.
TEST(EnhanceTreeRoutes, TheListLeavesOutRoutesThatLeadNowhere) {
  using Type = TAVRO::Network::TaAccessType;
  const auto way = [](Type type, int id) {
    auto row = MakeShared<ConfirmationAccessUI::Access>();
    row->access_type = ToInt(type);
    row->id = id;
    // Marked as available, so a route left out below is left out by the listing rule and not by
    // this flag.
    row->is_able = 1;
    return row;
  };
  Array<Shared<ConfirmationAccessUI::Access>> all;
  for (const auto& row : {way(Type::Ranking, 7), way(Type::Hunt, 7), way(Type::Ranking, 8),
                          way(Type::Gacha, 1), way(Type::WeekQuest, 3), way(Type::Mission, 99999)})
    all.Add(row);
  std::vector<bool> listed;
  // The whole list goes in with the row, because whether a ranking is shown depends on the other
  // routes beside it.
  for (const auto& row : all) listed.push_back(ConfirmationAccessUI::IsListed(all, *row));
  // In the order added: ranking 7 gives way to hunt 7, while ranking 8 has no hunt with its id and
  // stays.
  EXPECT_EQ(listed, (std::vector<bool>{false, true, true, true, false, false}));
}

}  // namespace

namespace {

// A rank past the card's rarity would point before the first star place: it takes the first.
TEST(EnhanceTreeRankUp, TheNewStarsPlaceStaysWithinThePlaces) {
  using TAVRO::SceneContacts::ContactsRankUpCardModal;
  // The place is the first number less the second, kept within 0 and the last place: 5 - 4 = 1,
  // and 1 - 2 = -1 becomes 0.
  EXPECT_EQ(ContactsRankUpCardModal::StarPlace(5, 4, 5), 1);
  EXPECT_EQ(ContactsRankUpCardModal::StarPlace(5, 5, 5), 0);
  EXPECT_EQ(ContactsRankUpCardModal::StarPlace(1, 2, 5), 0);
  // 9 - 1 = 8 is past the five places, so it takes the last, index 4.
  EXPECT_EQ(ContactsRankUpCardModal::StarPlace(9, 1, 5), 4);
}

}  // namespace
