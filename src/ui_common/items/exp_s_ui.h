#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Exp {

/// The experience reward icon, with the amount got.
class ExpSUI : public UIBase {
 public:
  /// The amount shows only when above 0.
  void Init(int exp);

 private:
  OptionalRef<Text> numGetText;
  FIELDS(ExpSUI, numGetText)
};

}  // namespace TAVRO::Common::Exp
