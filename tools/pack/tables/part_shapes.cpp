/*
 * Checks that the parts of each quest have the stages and stories that their type calls for. It
 * works on the node tree, before any typed record is involved, and walks from quests through
 * chapters and modes down to parts. The small lookup helpers turn a missing field into null, an
 * empty list or 0, so the walk needs no checks of its own at each level. Faults are reported at
 * the part's location and do not stop the walk.
 */
#include "tools/pack/tables/part_shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/strings.h"
#include "net/master/master_quest.h"

namespace pack {
namespace {

using PartType = TAVRO::Network::Response::MasterQuest::PartType;

// A story-then-battle part has its opening story before the battle and its closing one after.
constexpr size_t kStoriesAroundABattle = 2;

// The position in `keys` is also the position in `children`. The result points into `record` and
// lasts as long as its children stay in place.
const Node* Field(const Node& record, std::string_view key) {
  const auto found = std::ranges::find(record.keys, key);
  return found == record.keys.end() ? nullptr : &record.children[found - record.keys.begin()];
}

// The rows of a list field, or none.
const std::vector<Node>& Rows(const Node* list) {
  // The empty list is static, because the function returns a reference that must outlive the call.
  static const std::vector<Node> kNone;
  return list && list->shape == Node::Shape::List ? list->children : kNone;
}

// A missing field and a text that is not an integer both give 0.
int Number(const Node* scalar) {
  const auto number = scalar ? engine::ParseInt(scalar->Text(0)) : std::nullopt;
  return number.value_or(0);
}

// Collected once, so each part costs only a lookup. Without the stage table the set is empty, and
// each battle part is reported.
std::set<int> StageIds(const Node& master) {
  std::set<int> ids;
  if (const Node* stages = Field(master, "master_battle_stage"))
    for (const Node& row : Rows(Field(*stages, "list"))) ids.insert(Number(Field(row, "id")));
  return ids;
}

// What is wrong with the part, or nothing.
std::string ShapeFault(const Node& part, const std::set<int>& stages) {
  const int type = Number(Field(part, "part_type"));
  const size_t stories = Rows(Field(part, "scenario")).size();
  const bool battle = type == engine::ToInt(PartType::BATTLE_NORMAL) ||
                      type == engine::ToInt(PartType::BATTLE_BOSS);
  if (battle && !stages.contains(Number(Field(part, "id"))))
    return "is a battle part without a stage in master_battle_stage";
  // A battle may have no stories or exactly two: one story, or three, is a fault.
  if (battle && stories != 0 && stories != kStoriesAroundABattle)
    return fmt::format(
        "is a battle with {}: a battle has none (a rhythm song) or an opening and a closing one "
        "(a dance battle)",
        stories == 1 ? std::string("one story") : fmt::format("{} stories", stories));
  if (type == engine::ToInt(PartType::SCENARIO) && stories == 0)
    return "is a story part without a story";
  return "";
}

}  // namespace

void CheckPartShapes(Pack& pack, const Node& master) {
  const Node* quests = Field(master, "master_quest");
  if (!quests) return;
  const std::set<int> stages = StageIds(master);
  for (const Node& quest : Rows(Field(*quests, "list")))
    for (const Node& chapter : Rows(Field(quest, "chapter")))
      for (const Node& mode : Rows(Field(chapter, "mode")))
        for (const Node& part : Rows(Field(mode, "part")))
          if (const std::string fault = ShapeFault(part, stages); !fault.empty())
            pack.diagnostics().Error(part.where,
                                     fmt::format("part {} {}", Number(Field(part, "id")), fault));
}

}  // namespace pack
