// The enhance tree: its nodes, releasing them, and raising a card's level cap at its top rank.
#include <algorithm>
#include <set>

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"
#include "devserver/player/collections.h"
#include "devserver/player/wallet.h"
#include "net/api/card.h"
#include "net/enums/card.h"

namespace devserver {
namespace {

using TreeNode = Response::CardTree::Tree;
using Kind = NodeType;

constexpr int kRankUpLevels = 10;
// A raise of the cap by exceed adds the same ten levels as a rank-up, but it comes from its own
// count of raises and has its own price.
constexpr int kExceedLevels = 10;
constexpr int kExceedPrice = 20'000;
constexpr int kExceedItemId = 44;
constexpr int kExceedItemCount = 5;
// Leaves two decimal digits for the raise's number in an exceed id. NextExceed multiplies by it
// and UnlockExceed divides by it, so a card's raises must stay below 100 or the id would lead to
// the next card.
constexpr int kExceedIdsPerCard = 100;
// The scale of unlock_progress: a tree with every node released stands at 100.
constexpr int kMostTreeProgress = 100;
// The kinds that the records' enumeration leaves out.
constexpr int kItemNode = 7;

// A sin's value on a card, by its number (pride 1 ... sloth 7).
int* SinOf(Response::OwnedCard& card, int sin) {
  switch (sin) {
    case 1:
      return &card.param_pride;
    case 2:
      return &card.param_greed;
    case 3:
      return &card.param_envy;
    case 4:
      return &card.param_wrath;
    case 5:
      return &card.param_lust;
    case 6:
      return &card.param_glutony;
    case 7:
      return &card.param_sloth;
    default:
      // ApplyNode tests for this null and skips a bonus whose sin number is outside 1 to 7.
      return nullptr;
  }
}

/// A row of sample/cards/server/card_tree.tsv: one node, with the links its layout file draws.
struct TreeRow {
  std::string tree_code;
  // Names the node across all trees: requests, the released list and the pin use this id.
  int node_id = 0;
  // Names the node within its own tree only; `pre` refers to nodes by it.
  int node_no = 0;
  int node_type = 0;
  int need_level = 0;
  int need_skill_level = 0;
  int money = 0;
  std::vector<Response::ItemCost> cost;
  std::vector<Response::ItemGain> reward;
  int collection_id = 0;
  std::vector<TreeNode::SinBonus> sin_bonus;
  // The nodes before this one, as node_no values, not node_id values.
  std::vector<int> pre;
  // When it is not 0, the nodes directly behind this one stay hidden until it is released.
  int lock_mass = 0;
  FIELDS(TreeRow, tree_code, node_id, node_no, node_type, need_level, need_skill_level, money, cost,
         reward, collection_id, sin_bonus, pre, lock_mass)
};

/// How far the player has come on each card's tree, and its cap raises.
struct CardTrees {
  static constexpr std::string_view kDocument = "card_trees";
  struct Progress {
    int card_id = 0;
    // Node ids in the order of their release. Start nodes never enter it, since they count as
    // released from the beginning.
    std::vector<int> released;
    // The node released last; 0 until the first release, when FillTree shows the start node
    // instead.
    int pin_position = 0;
    // Raises already bought. It numbers the next one, so it must go up by one with each purchase.
    int exceeds_done = 0;
    FIELDS(Progress, card_id, released, pin_position, exceeds_done)
  };
  Array<Shared<Progress>> cards;
  FIELDS(CardTrees, cards)

  Progress& Of(int cardId) { return RowFor(cards, &Progress::card_id, cardId); }
};

// The result points at the table's own rows and keeps their order, so it is not to be held longer
// than the table.
std::vector<const TreeRow*> RowsOfTree(Call& call, const std::string& code) {
  std::vector<const TreeRow*> rows;
  if (code.empty()) return rows;
  for (const TreeRow& row : call.Table<TreeRow>("card_tree"))
    if (row.tree_code == code) rows.push_back(&row);
  return rows;
}

// A false Require does not return here, so callers use the card without testing it again.
Shared<Response::OwnedCard> TreeCardOrRefuse(Call& call, int cardId) {
  const auto card = call.Get<Cards>().Find(cardId);
  Require(static_cast<bool>(card), "the player has no such card");
  return card;
}

/// The rows of a card's tree; none when its master card names no tree.
std::vector<const TreeRow*> TreeOf(Call& call, int cardId) {
  const auto* master = MasterCardOf(call, cardId);
  return master ? RowsOfTree(call, master->tree_code) : std::vector<const TreeRow*>();
}

// The start node is open without being bought, which lets the nodes behind it be reached on a
// fresh card.
bool IsReleased(const CardTrees::Progress& progress, const TreeRow& row) {
  return row.node_type == ToInt(Kind::start) ||
         std::ranges::find(progress.released, row.node_id) != progress.released.end();
}

const TreeRow* RowNumbered(const std::vector<const TreeRow*>& tree, int nodeNo) {
  const auto found = std::ranges::find_if(tree, [&](auto* row) { return row->node_no == nodeNo; });
  return found == tree.end() ? nullptr : *found;
}

// As the client works it out: hidden behind an unreleased blooming or lock node, closed behind
// any other unreleased node or while a condition is unmet.
int StatusOf(Call& call, const std::vector<const TreeRow*>& tree, CardTrees::Progress& progress,
             const Response::OwnedCard& card, const TreeRow& row) {
  // This must come before the conditions: releasing a node spends its items, so a released node
  // could otherwise fall back to unreleseable.
  if (IsReleased(progress, row)) return ToInt(UnlockStatus::released);
  // Levels and items are weighed here, while the node's coin price is not; OpenNode charges that
  // separately.
  bool open = card.level >= row.need_level && card.skill_level >= row.need_skill_level &&
              std::ranges::all_of(row.cost, [&](auto& cost) {
                return CountOf(call, cost.item_id) >= cost.need_count;
              });
  // The loop goes on after an ordinary unreleased node, because a later one may still hide the
  // row. With `pre` {3, 5}, where 3 is an unreleased enhance node and 5 an unreleased blooming
  // node, 3 only closes the row and 5 then makes it notShow.
  for (const int no : row.pre) {
    const TreeRow* before = RowNumbered(tree, no);
    // A number that matches no node of the tree does not hold the row back.
    if (!before || IsReleased(progress, *before)) continue;
    if (before->lock_mass || before->node_type == ToInt(Kind::blooming))
      return ToInt(UnlockStatus::notShow);
    open = false;
  }
  return ToInt(open ? UnlockStatus::releaseable : UnlockStatus::unreleseable);
}

// Builds the record anew from the card, the progress and the wallet as they are now. OpenNode
// therefore calls it after its changes, and GetCardTree needs nothing else.
void FillTree(Call& call, int cardId, Response::CardTree& record) {
  const auto card = TreeCardOrRefuse(call, cardId);
  const auto tree = TreeOf(call, cardId);
  auto& progress = call.Get<CardTrees>().Of(cardId);
  record.card_id = cardId;
  record.is_open = tree.empty() ? 0 : 1;
  record.pin_position = progress.pin_position;
  record.tree = {};
  for (const TreeRow* row : tree) {
    if (record.pin_position == 0 && row->node_type == ToInt(Kind::start))
      record.pin_position = row->node_id;
    auto node = MakeShared<TreeNode>();
    node->node_id = row->node_id;
    node->node_no = row->node_no;
    node->node_type = row->node_type;
    node->need_level = row->need_level;
    node->need_skill_level = row->need_skill_level;
    node->money = row->money;
    for (const auto& cost : row->cost) node->cost.Add(MakeShared<Response::ItemCost>(cost));
    for (const auto& reward : row->reward) node->reward.Add(MakeShared<Response::ItemGain>(reward));
    node->collection_id = row->collection_id;
    for (const auto& bonus : row->sin_bonus)
      node->sin_bonus.Add(MakeShared<TreeNode::SinBonus>(bonus));
    // Worked out against the whole tree, since a node's status depends on the release of those
    // before it.
    node->unlock_status = StatusOf(call, tree, progress, *card, *row);
    record.tree.Add(std::move(node));
  }
}

void GetCardTree(CallOf<Api::CardGetTree>& call) {
  FillTree(call, call.body.card_id, *call.reply.card_tree);
  call.KeepAsIs(call.reply.card_tree);
}
REGISTER(Operation, Serve<GetCardTree>())

// What a release does to the card, the wallet and the collections.
void ApplyNode(Call& call, Response::OwnedCard& card, const TreeRow& row) {
  // Settled before the switch because this kind has no name in the enumeration.
  if (row.node_type == kItemNode) {
    for (const auto& reward : row.reward) Grant(call, reward.item_id, reward.get_count);
    return;
  }
  switch (static_cast<Kind>(row.node_type)) {
    case Kind::enhance:
      // Bonuses add to the present value, so a second run would count them twice. OpenNode's check
      // for released nodes keeps it to one.
      for (const auto& bonus : row.sin_bonus)
        if (int* value = SinOf(card, bonus.sin)) *value += bonus.bonus_count;
      break;
    case Kind::reward:
      GrantCollection(call, row.collection_id);
      break;
    case Kind::rankup:
      // Rank and cap rise together: rank 2 with cap 40 becomes rank 3 with cap 50. Reaching the
      // master card's rarity this way is what opens the exceed raises.
      card.rank += 1;
      card.max_level += kRankUpLevels;
      for (const auto& reward : row.reward) Grant(call, reward.item_id, reward.get_count);
      break;
    case Kind::blooming:
      card.max_image_no = 1;
      break;
    // Other kinds change nothing on the card; their release is only recorded.
    default:
      break;
  }
}

// The owned card whose master names that tree; 0 for none.
int OwnerOfTree(Call& call, const std::string& code) {
  // Character cards are searched before memory cards, and the first match decides.
  const auto owns = [&](const auto& owned) {
    const auto* master = MasterCardOf(call, owned->card_id);
    return master && master->tree_code == code;
  };
  if (const auto card = call.Get<Cards>().chara.Find(owns)) return card->card_id;
  if (const auto card = call.Get<Cards>().memory.Find(owns)) return card->card_id;
  return 0;
}

// The request names a node but no card, so the path runs from the node to its tree code and from
// there to the owned card. The checks stand before the first Spend, so a request they refuse has
// cost nothing.
void OpenNode(CallOf<Api::CardOpenNode>& call) {
  const int nodeId = call.body.node_id;
  const TreeRow* row = nullptr;
  // The search covers the trees of all cards, so node ids must be unique in the whole table; of
  // two equal ids the later row would win.
  for (const TreeRow& candidate : call.Table<TreeRow>("card_tree"))
    if (candidate.node_id == nodeId) row = &candidate;
  Require(row != nullptr, "no such node");
  const int cardId = OwnerOfTree(call, row->tree_code);
  Require(cardId != 0, "the player has no card of that tree");
  const auto card = TreeCardOrRefuse(call, cardId);
  const auto tree = TreeOf(call, cardId);
  auto& progress = call.Get<CardTrees>().Of(cardId);
  // Also turns away start nodes, which keeps them out of the released list and out of the progress
  // count.
  Require(!IsReleased(progress, *row), "already released");
  Require(StatusOf(call, tree, progress, *card, *row) == ToInt(UnlockStatus::releaseable),
          "the node cannot be released yet");
  Spend(call, kCoinItemId, row->money);
  for (const auto& cost : row->cost) Spend(call, cost.item_id, cost.need_count);
  progress.released.push_back(row->node_id);
  progress.pin_position = row->node_id;
  ApplyNode(call, *card, *row);
  // Start nodes are left out on both sides of the division. With 9 nodes, one of them the start, 3
  // releases give 3 * 100 / 8 = 37, and 8 give 100.
  const int releasable = static_cast<int>(std::ranges::count_if(
      tree, [](auto* node) { return node->node_type != ToInt(Kind::start); }));
  card->unlock_progress =
      releasable > 0 ? static_cast<int>(progress.released.size()) * kMostTreeProgress / releasable
                     : 0;
  // Comes last so that the statuses show the items just spent and the nodes this release has
  // opened.
  FillTree(call, cardId, *call.reply.card_tree);
  call.KeepAsIs(call.reply.card_tree);
}
REGISTER(Operation, Serve<OpenNode>())

// A card at its top rank raises its cap ten levels at a time, as often as it has raises left.
Shared<Response::CardExceed::Exceed> NextExceed(const Response::OwnedCard& card, int done) {
  auto exceed = MakeShared<Response::CardExceed::Exceed>();
  // Card 1203 with two raises done gets 1203 * 100 + 2 + 1 = 120303.
  exceed->exceed_id = card.card_id * kExceedIdsPerCard + done + 1;
  // The card must stand at its present cap: a cap of 80 asks for level 80 and leads to 90.
  exceed->need_level = card.max_level;
  exceed->max_level = card.max_level + kExceedLevels;
  exceed->money = kExceedPrice;
  exceed->cost.Add(MakeShared<Response::CardExceed::Exceed::Cost>(
      Response::CardExceed::Exceed::Cost{1, kExceedItemId, kExceedItemCount}));
  exceed->unlock_status =
      ToInt(card.level >= card.max_level ? UnlockStatus::releaseable : UnlockStatus::unreleseable);
  return exceed;
}

// The master card's rarity is the highest rank. A card without a master row never counts as being
// there.
bool IsAtTopRank(Call& call, const Response::OwnedCard& card) {
  const auto* master = MasterCardOf(call, card.card_id);
  return master && card.rank >= master->rarity;
}

void FillExceed(Call& call, const Response::OwnedCard& card, Response::CardExceed& record) {
  const int done = call.Get<CardTrees>().Of(card.card_id).exceeds_done;
  record.card_id = card.card_id;
  record.is_open = IsAtTopRank(call, card) && card.exceed_rest_num > 0 ? 1 : 0;
  record.exceed = {};
  // A closed record goes out with an empty list of raises and no pin of its own.
  if (record.is_open == 0) return;
  const auto exceed = NextExceed(card, done);
  record.pin_position = exceed->exceed_id;
  record.exceed.Add(exceed);
}

void GetExceed(CallOf<Api::CardGetExceed>& call) {
  const auto card = TreeCardOrRefuse(call, call.body.card_id);
  FillExceed(call, *card, *call.reply.card_exceed);
  call.KeepAsIs(call.reply.card_exceed);
}
REGISTER(Operation, Serve<GetExceed>())

void UnlockExceed(CallOf<Api::CardUnlockExceed>& call) {
  // Undoes the numbering of NextExceed: 120303 / 100 is card 1203, the remainder being the raise.
  const int cardId = call.body.exceed_id / kExceedIdsPerCard;
  const auto card = TreeCardOrRefuse(call, cardId);
  auto& progress = call.Get<CardTrees>().Of(cardId);
  Require(IsAtTopRank(call, *card) && card->exceed_rest_num > 0, "the cap cannot be raised");
  const auto exceed = NextExceed(*card, progress.exceeds_done);
  // The expected id moves on with exceeds_done, so sending the same request twice cannot buy two
  // raises: after 120301 only 120302 is accepted.
  Require(exceed->exceed_id == call.body.exceed_id, "not the next raise");
  Require(card->level >= card->max_level, "the card is below its cap");
  Spend(call, kCoinItemId, exceed->money);
  for (const auto& cost : exceed->cost) Spend(call, cost->item_id, cost->need_count);
  // The level now lies below the new cap, so the following raise shows as unreleseable until the
  // card has gained the added levels.
  card->max_level = exceed->max_level;
  card->exceed_rest_num -= 1;
  card->next_need_exp = 0;
  progress.exceeds_done += 1;
  // Needs the lowered rest and the higher count above: it then offers the following raise, or a
  // closed record when none is left.
  FillExceed(call, *card, *call.reply.card_exceed);
  call.KeepAsIs(call.reply.card_exceed);
}
REGISTER(Operation, Serve<UnlockExceed>())

}  // namespace
}  // namespace devserver
