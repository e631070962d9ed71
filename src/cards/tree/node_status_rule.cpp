/*
 * Works out which tree nodes are hidden, blocked or ready to release. The constructor indexes
 * layout rows and nodes by number, StatusOf looks up predecessors through those maps, and Pass
 * stores its results in the shared nodes, where the next lookup finds them. Rows are kept as plain
 * pointers, so the layout must outlive the rule.
 */
#include "cards/tree/node_status_rule.h"

#include "cards/entry.h"

namespace TAVRO::SceneContacts {
namespace {

using Status = EnhanceTreeOption::UnlockStatus;
using Kind = EnhanceTreeOption::NodeType;

bool InStatus(int value, Status status) { return value == ToInt(status); }

}  // namespace

NodeStatusRule::NodeStatusRule(const Network::Response::CardTree& tree,
                               const EnhanceTreeCsvManager::Rows& layout) {
  for (const Row& row : layout) rows_.try_emplace(row.Id, &row);
  for (const Node& node : tree.tree)
    if (node) nodes_.try_emplace(node->node_no, node);
}

const NodeStatusRule::Row* NodeStatusRule::RowOf(int nodeNo) const {
  const auto found = rows_.find(nodeNo);
  return found == rows_.end() ? nullptr : found->second;
}

NodeStatusRule::Node NodeStatusRule::NodeOf(int nodeNo) const {
  const auto found = nodes_.find(nodeNo);
  return found == nodes_.end() ? nullptr : found->second;
}

// An unreleased blooming node or lock node keeps what follows hidden, as does a hidden node.
bool NodeStatusRule::Hides(const Node& before, const Row* beforeRow) const {
  // A predecessor without a layout row hides nothing, whatever its status.
  if (!beforeRow) return false;
  if (InStatus(before->unlock_status, Status::notShow)) return true;
  return !InStatus(before->unlock_status, Status::released) &&
         (beforeRow->lockMass || before->node_type == ToInt(Kind::blooming));
}

int NodeStatusRule::StatusOf(const Node& node, const Conditions& conditions) const {
  const Row* row = RowOf(node->node_no);
  // Released is final, and a node without a row or predecessors keeps its current status even when
  // level or items fall short.
  if (InStatus(node->unlock_status, Status::released) || !row || row->pres.empty())
    return node->unlock_status;
  bool ok = conditions.level >= node->need_level && conditions.skillLevel >= node->need_skill_level;
  for (const auto& cost : node->cost)
    if (cost && conditions.held(cost->item_id) < cost->need_count) ok = false;
  Status status = Status::releaseable;
  // The order of predecessors counts: after a hiding one, a released one leaves notShow while ok
  // holds, but gives unreleseable when ok is false.
  for (const auto& pre : row->pres) {
    const Node before = NodeOf(pre.Id);
    const Row* beforeRow = before ? RowOf(before->node_no) : nullptr;
    if (before && Hides(before, beforeRow)) {
      status = Status::notShow;
    } else if (ok && (status == Status::notShow || !beforeRow ||
                      InStatus(before->unlock_status, Status::released))) {
      // Stays as it is.
    } else {
      status = Status::unreleseable;
    }
  }
  return ToInt(status);
}

std::vector<size_t> NodeStatusRule::Pass(const std::vector<Node>& nodes,
                                         const Conditions& conditions) const {
  std::vector<size_t> changed;
  for (size_t index = 0; index < nodes.size(); ++index) {
    const Node& node = nodes[index];
    if (!node) continue;
    const int status = StatusOf(node, conditions);
    if (status == node->unlock_status) continue;
    // Hiding travels down a chain through this write: if A hides B and B alone precedes C, the
    // order B, C hides both in one pass, while C, B needs two.
    node->unlock_status = status;
    changed.push_back(index);
  }
  return changed;
}

bool NodeStatusRule::IsBeforeNodeNoOpen(const Node& node) const {
  const Row* row = node ? RowOf(node->node_no) : nullptr;
  if (!row) return false;
  for (const auto& pre : row->pres) {
    const Node before = NodeOf(pre.Id);
    // A predecessor missing from the tree counts as not open here, though StatusOf lets it pass
    // when the conditions are met.
    if (!before || !InStatus(before->unlock_status, Status::released)) return true;
  }
  return false;
}

}  // namespace TAVRO::SceneContacts
