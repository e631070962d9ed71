#pragma once

#include "scenario/select/text/view.h"

namespace TAVRO::Phone {

/// The call screen's choices, with the paid-currency counter shown while a price is unpaid.
class SelectView : public Adv::Select::Text::View {
 public:
  OptionalRef<GameObject> billingCurrency;
  FIELDS(SelectView, billingCurrency)
};

}  // namespace TAVRO::Phone
