/*
 * Maps a sin number to the matching field of a card row through one table of member pointers, so
 * callers can loop over sins without naming fields. The accessors check the number with IsSin
 * before indexing the table with sin - 1, and Strongest compares the sins through BaseParam.
 */
#include "data/cards/sins.h"

#include <algorithm>

namespace TAVRO::Data {

namespace {

using Response::MasterCard;
using Response::OwnedCard;

struct SinFields {
  int OwnedCard::* param;
  int MasterCard::* base;
  int MasterCard::* max;
  int MasterCard::* rank;
};

// Position is the only link to the sin number: sin 3 reads row 2, envy. Swapped rows would still
// compile but return another sin's values.
constexpr SinFields kSinFields[] = {
    {&OwnedCard::param_pride, &MasterCard::param_pride, &MasterCard::max_param_pride,
     &MasterCard::type_pride},
    {&OwnedCard::param_greed, &MasterCard::param_greed, &MasterCard::max_param_greed,
     &MasterCard::type_greed},
    {&OwnedCard::param_envy, &MasterCard::param_envy, &MasterCard::max_param_envy,
     &MasterCard::type_envy},
    {&OwnedCard::param_wrath, &MasterCard::param_wrath, &MasterCard::max_param_wrath,
     &MasterCard::type_wrath},
    {&OwnedCard::param_lust, &MasterCard::param_lust, &MasterCard::max_param_lust,
     &MasterCard::type_lust},
    {&OwnedCard::param_glutony, &MasterCard::param_glutony, &MasterCard::max_param_glutony,
     &MasterCard::type_glutony},
    {&OwnedCard::param_sloth, &MasterCard::param_sloth, &MasterCard::max_param_sloth,
     &MasterCard::type_sloth},
};

// Tests only the two ends, so kAllSins must rise without gaps and have a table row for each
// number.
bool IsSin(int sin) { return sin >= kAllSins.front() && sin <= kAllSins.back(); }

}  // namespace

int Sins::Param(const OwnedCard& card, int sin) {
  return IsSin(sin) ? card.*kSinFields[sin - 1].param : 0;
}

void Sins::SetParam(OwnedCard& card, int sin, int value) {
  // Any other number writes nothing.
  if (IsSin(sin)) card.*kSinFields[sin - 1].param = value;
}

int Sins::BaseParam(const MasterCard& master, int sin) {
  return IsSin(sin) ? master.*kSinFields[sin - 1].base : 0;
}

int Sins::MaxParam(const MasterCard& master, int sin) {
  return IsSin(sin) ? master.*kSinFields[sin - 1].max : 0;
}

int Sins::Rank(const MasterCard& master, int sin) {
  return IsSin(sin) ? master.*kSinFields[sin - 1].rank : 0;
}

// The order of the list settles ties, not the sin numbers: lust and pride both highest at 900 give
// lust.
int Sins::Strongest(const MasterCard& master) {
  using enum Network::SinsType;
  // The earlier sin wins a tie.
  return engine::ToInt(
      std::ranges::max({glutony, lust, greed, wrath, sloth, pride, envy}, {},
                       [&](auto sin) { return BaseParam(master, engine::ToInt(sin)); }));
}

}  // namespace TAVRO::Data
