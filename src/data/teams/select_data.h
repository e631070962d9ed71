#pragma once

#include <vector>

namespace TAVRO::Data {

/// Picks the strongest few of the cards offered to it, at most one of each character. Among equal
/// powers the card offered first stays.
class SelectData {
 public:
  /// With a centre character, the first place is kept for that character's best card.
  SelectData(int places, int centerCharaId) : places_(places), centerCharaId_(centerCharaId) {}

  /// `charaId` is 0 for cards that belong to no character.
  void Set(int cardId, int power, int charaId);
  /// One card id for each place, strongest first; 0 where there is none.
  std::vector<int> GetNoList() const;

 private:
  struct Pick {
    int cardId = 0;
    int power = -1;
    int charaId = 0;
  };

  int places_;
  int centerCharaId_;
  Pick center_;
  std::vector<Pick> ranking_;
};

}  // namespace TAVRO::Data
