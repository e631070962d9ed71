/*
 * Sorts cards by power as they are offered one at a time to the first place, each place passing on
 * the card it does not keep. Init must run first, because it builds the chain.
 */
#include "data/teams/select_data.h"

namespace TAVRO::Data {

void selectData::Init(int maxNum, int setNum) {
  num = setNum;
  no = 0;
  // Lies below zero so that even a card of power 0 wins an unfilled place.
  param = -1;
  id = 0;
  // Init(3, 1) makes places 1, 2 and 3. The last has no successor, so a card pushed out of it is
  // dropped.
  select = setNum < maxNum ? std::make_unique<selectData>() : nullptr;
  if (select) select->Init(maxNum, setNum + 1);
}

void selectData::Set(int setNo, int setParam, int Id, int centerCharaId) {
  if (param < setParam && (centerCharaId == 0 || Id == centerCharaId)) {
    // A held card of the same character is dropped instead of moved down, or that character would
    // hold two places.
    if (select && (Id == 0 || Id != id)) {
      // Suppose the places hold 50 (character 1) and 30 (character 2), and a 60 of character 2
      // arrives. The 30 is cleared first, then the 50 moves into its place and the 60 goes on top.
      if (selectData* same = select->GetSameData(Id); same && Id != 0) same->Reset();
      select->Set(no, param, id, 0);
    }
    no = setNo;
    param = setParam;
    id = Id;
    return;
  }
  if (!select || (Id != 0 && Id == id) || (centerCharaId != 0 && Id == centerCharaId)) return;
  select->Set(setNo, setParam, Id, 0);
}

std::vector<int> selectData::GetNoList(bool isCenterCanNull) const {
  std::vector<int> cardIds = select ? select->GetNoList(false) : std::vector<int>{};
  if (no != 0 || isCenterCanNull) cardIds.push_back(no);
  return cardIds;
}

selectData* selectData::GetSameData(int Id) {
  if (id == Id) return this;
  return select ? select->GetSameData(Id) : nullptr;
}

void selectData::Reset() {
  no = 0;
  param = 0;
  id = 0;
}

}  // namespace TAVRO::Data
