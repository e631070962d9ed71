/*
 * Walks the nested quest rows to answer lookups and to fill derived values: star totals, part
 * indexes and the parts that lead out of a map. Cache() runs the fill steps on each quest, then
 * hands the whole table to MasterQuestDataManager. Lookups go down one level at a time and give
 * null as soon as a level has no match.
 */
#include "net/master/master_quest.h"

#include "net/master/master_quest_data_manager.h"

namespace TAVRO::Network::Response {

namespace {

using QuestMode = MasterQuest::List::Chapter::Mode;
using QuestPart = QuestMode::Part;

template <class Visit>
void ForEachMode(const MasterQuest::List& quest, Visit visit) {
  for (const MasterQuest::List::Chapter& chapter : EachRow(quest.chapter)) {
    // Modes are handed out as mutable although the list is const, which is how the const fill
    // methods below can write to them.
    for (QuestMode& mode : EachRow(chapter.mode)) visit(mode);
  }
}

template <class Visit>
void ForEachPart(const MasterQuest::List& quest, Visit visit) {
  ForEachMode(quest, [&](const QuestMode& mode) {
    for (const QuestPart& part : EachRow(mode.part)) visit(part);
  });
}

bool IsBattlePart(const QuestPart& part) {
  return Holds(part.part_type, MasterQuest::PartType::BATTLE_NORMAL) ||
         Holds(part.part_type, MasterQuest::PartType::BATTLE_BOSS);
}

}  // namespace

int MasterQuest::List::Chapter::Mode::getUnlockItemID() const {
  constexpr int kMoneyItemId = 3;
  // Only the first part with unlock items is examined. If it needs items 3 and 12 the result is
  // 12; if it needs item 3 alone the result is -1, whatever later parts need.
  const auto locked = FindRow(part, [](const Part& row) { return row.IsUnlockItem(); });
  if (!locked) return -1;
  const auto key = FindRow(locked->unlock_item, [](const Part::UnlockItem& item) {
    return item.item_id != kMoneyItemId;
  });
  return key ? key->item_id : -1;
}

Shared<QuestPart> MasterQuest::List::Chapter::GetBossPart(int mode_type) const {
  const auto map = Get(mode_type);
  return map ? FindRow(map->part, &QuestPart::part_type, PartType::BATTLE_BOSS) : nullptr;
}

bool MasterQuest::List::Chapter::IsExistPartData(int mode_type, int partID) const {
  const auto map = Get(mode_type);
  return map && map->Get(partID);
}

Array<int> MasterQuest::List::Chapter::GetComaImagesNos(PartType partType) const {
  auto images = Array<int>::Empty();
  for (const Mode& map : EachRow(mode)) {
    for (const QuestPart& part : EachRow(map.part)) {
      // Pictures keep the order in which they are first met: 2, 5, 2 gives {2, 5}.
      if (Holds(part.part_type, partType) && !images.Contains(part.image_no))
        images.Add(part.image_no);
    }
  }
  return images;
}

Shared<QuestPart> MasterQuest::List::GetBossPart(int chapterNo, int mode_type) const {
  const auto found = Get(chapterNo);
  return found ? found->GetBossPart(mode_type) : nullptr;
}

void MasterQuest::List::SetAllChapterCanGetStar() const {
  // Normal and boss battles count, other parts do not: four normal battles, one boss and two
  // scenarios give 3 * 5 = 15.
  constexpr int kStarsPerBattle = 3;
  ForEachMode(*this, [](QuestMode& mode) {
    if (!mode.IsNullOrEmpty())
      mode.canGetStar = kStarsPerBattle * CountRows(mode.part, IsBattlePart);
  });
}

void MasterQuest::List::CachePartCode(PartCodes& codes) const {
  // All quests write to the same map, so a part id that occurs twice keeps the code visited last.
  ForEachPart(*this, [&](const QuestPart& part) { codes[part.id] = part.part_code; });
}

void MasterQuest::List::CachePartScenario() {
  ForEachPart(*this, [this](const QuestPart& part) { partScenarios[part.id] = part.scenario; });
}

void MasterQuest::List::CacheLastPartID() const {
  ForEachMode(*this, [](QuestMode& mode) {
    // Unused slots are copied too, so an exit reached from part 41 alone gives {41, -1, -1}. A
    // mode without an exit is left as it was.
    if (const auto exit = FindRow(mode.part, &QuestPart::part_type, PartType::CHAPTER_NEXT)) {
      mode.lastPartIDs = {exit->prev_id_1, exit->prev_id_2, exit->prev_id_3};
    }
  });
}

// The indexes are built before the table goes to its holder, which keeps a copy: built after, they
// would be missing from the copy that every lookup reads.
void MasterQuest::Cache() {
  for (List& quest : EachRow(list)) {
    quest.SetAllChapterCanGetStar();
    quest.CachePartCode(partCodes);
    quest.CachePartScenario();
    quest.CacheLastPartID();
  }
  Data::MasterQuestDataManager::Set(*this);
}

}  // namespace TAVRO::Network::Response
