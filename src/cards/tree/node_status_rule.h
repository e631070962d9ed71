#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "cards/tree/enhance_tree_csv_manager.h"
#include "net/records/card_growth.h"

namespace TAVRO::SceneContacts {

/// Works out each drawn node's status from its predecessors and the card's conditions: the
/// server's status is only where it starts. Statuses written earlier in a pass are seen later in
/// the same pass.
class NodeStatusRule {
 public:
  using Node = Shared<Network::Response::CardTree::Tree>;
  using Row = EnhanceTreeCsvManager::EnhanceTreePosData;

  struct Conditions {
    int level = 0;
    int skillLevel = 0;
    /// How many of an item the player holds; 0 for an item nobody knows.
    std::function<int(int itemId)> held;
  };

  NodeStatusRule(const Network::Response::CardTree& tree,
                 const EnhanceTreeCsvManager::Rows& layout);

  /// The layout row of a node number; null without one.
  const Row* RowOf(int nodeNo) const;
  /// The tree's node of that number; empty without one.
  Node NodeOf(int nodeNo) const;

  /// One pass over `nodes`, in order. Returns the positions of the nodes whose status changed.
  std::vector<size_t> Pass(const std::vector<Node>& nodes, const Conditions& conditions) const;
  /// The status of one node by the rule, from the statuses as they stand.
  int StatusOf(const Node& node, const Conditions& conditions) const;
  /// True when a predecessor of the node, by its layout row, is not released.
  bool IsBeforeNodeNoOpen(const Node& node) const;

  /// As many passes as can change anything: one per node and one more, so that a layout whose
  /// links loop still ends.
  static size_t MostPasses(size_t nodeCount) { return nodeCount + 1; }

 private:
  bool Hides(const Node& before, const Row* beforeRow) const;

  // By node number: the first of each, as a search in order would find it.
  std::unordered_map<int, const Row*> rows_;
  std::unordered_map<int, Node> nodes_;
};

}  // namespace TAVRO::SceneContacts
