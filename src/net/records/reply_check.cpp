// What a reply must hold to be taken in: a reply that does not make sense is refused whole, before
// any store sees it, so that the player never sees what was spent go for nothing.
#include "net/records/box_gacha.h"
#include "net/records/card.h"
#include "net/records/character.h"
#include "net/records/event.h"
#include "net/records/gacha.h"
#include "net/records/quest.h"
#include "net/records/row_search.h"
#include "net/records/shop.h"

namespace TAVRO::Network::Response {
namespace {

/// What is held is never below none.
bool IsHeldCount(int count) { return count >= 0; }

template <class Row, class Check>
bool AllRows(const Array<Shared<Row>>& rows, Check check) {
  return !HasRow(rows, [&](const Row& row) { return !check(row); });
}

template <class Part>
bool ArePlayCountsHeld(const Part& part) {
  return IsHeldCount(part.play_count) && IsHeldCount(part.add_play_count);
}

}  // namespace

bool Shop::IsSound() const { return IsHeldCount(pay_sum); }

bool Gacha::IsSound() const {
  return AllRows(list, [](const List& group) {
    return AllRows(group.type_gacha, [](const List::TypeGacha& gacha) {
      return AllRows(gacha.mode,
                     [](const List::TypeGacha::Mode& mode) { return IsHeldCount(mode.count); });
    });
  });
}

bool BoxGacha::IsSound() const {
  return IsHeldCount(point) && AllRows(list, [](const List& gacha) {
           return IsHeldCount(gacha.point) && AllRows(gacha.box, [](const List::Box& box) {
                    return AllRows(box.reward, [](const List::Box::Reward& reward) {
                      return IsHeldCount(reward.get_count);
                    });
                  });
         });
}

bool Quest::IsSound() const {
  return AllRows(list, [](const List& quest) {
    return AllRows(quest.chapter, [](const List::Chapter& chapter) {
      return AllRows(chapter.mode, [](const List::Chapter::Mode& mode) {
        return AllRows(mode.part, ArePlayCountsHeld<List::Chapter::Mode::Part>);
      });
    });
  });
}

bool PartResult::IsSound() const { return !part || ArePlayCountsHeld(*part); }

bool Fragment::IsSound() const {
  return AllRows(list, [](const List& row) { return IsHeldCount(row.have_num); });
}

bool ReleaseEvent::IsSound() const {
  return AllRows(list, [](const List& event) {
    return (!event.hunt || IsHeldCount(event.hunt->point)) &&
           (!event.box_gacha || event.box_gacha->IsSound());
  });
}

bool EventBirthDay::IsSound() const { return IsHeldCount(gacha_count) && IsHeldCount(gacha_max); }

bool Character::IsSound() const {
  return AllRows(list,
                 [](const List& bond) { return IsHeldCount(bond.lp) && IsHeldCount(bond.ll); });
}

}  // namespace TAVRO::Network::Response
