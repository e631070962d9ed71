#pragma once

#include <memory>
#include <vector>

namespace TAVRO::Data {

/// One place of the chain that picks the recommended team, strongest first. A card offered to a
/// place takes it when it is stronger than the card there, which then moves down the chain; a card
/// of a character who already holds a place with at least this power goes nowhere. Among equal
/// powers the card that holds its place keeps it.
class selectData {
 public:
  /// Makes this place number `setNum` and adds the places after it up to `maxNum`, all empty.
  void Init(int maxNum, int setNum);
  /// Offers a card of character `Id` (0 for cards of no character). With a centre character, this
  /// place takes only that character's cards, and they go to no other place.
  void Set(int setNo, int setParam, int Id, int centerCharaId);
  /// The cards from the last place to this one, leaving out empty places; this place's even when
  /// empty if `isCenterCanNull`.
  std::vector<int> GetNoList(bool isCenterCanNull) const;
  /// The first place from this one that holds a card of character `Id`, or null.
  selectData* GetSameData(int Id);
  void Reset();

  /// The card chosen, 0 for none.
  int no = 0;
  /// Its power; -1 for a place never filled.
  int param = -1;
  /// The place's number, from 1.
  int num = 0;
  /// The character of the card chosen.
  int id = 0;
  std::unique_ptr<selectData> select;
};

}  // namespace TAVRO::Data
