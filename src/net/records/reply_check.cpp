// What a reply must hold to be taken in: a reply that does not make sense is refused whole, before
// any store sees it, so that the player never sees what was spent go for nothing.
#include "net/records/character.h"
#include "net/records/event.h"
#include "net/records/row_search.h"

namespace TAVRO::Network::Response {
namespace {

/// What is held is never below none.
bool IsHeldCount(int count) { return count >= 0; }

}  // namespace

bool EventBirthDay::IsSound() const { return IsHeldCount(gacha_count) && IsHeldCount(gacha_max); }

bool Character::IsSound() const {
  return !HasRow(list,
                 [](const List& bond) { return !IsHeldCount(bond.lp) || !IsHeldCount(bond.ll); });
}

}  // namespace TAVRO::Network::Response
