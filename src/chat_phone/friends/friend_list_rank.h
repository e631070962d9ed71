#pragma once

#include <vector>

#include "core/ui/ui_base.h"

namespace TAVRO::Phone::FriendList {

/// A player's place in the friend ranking: a medal for the first three, the number for the rest.
class FriendListRank : public UIBase {
 public:
  void SetRank(int rank);
  /// Neither medal nor number, as on a card not filled yet.
  void Reset();

 private:
  Ref<Text> text;
  /// The medals of ranks 1, 2 and 3.
  std::vector<Ref<GameObject>> rankImages;
  FIELDS(FriendListRank, text, rankImages)
};

}  // namespace TAVRO::Phone::FriendList
