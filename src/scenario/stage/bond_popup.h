#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Adv {

/// The note that a story line raised the bond with a character.
class BondPopup : public UIBase {
 public:
  /// Shows the gain over the story and waits until it has faded away.
  static Step Show(int charaId, int gained, int relativeLpBefore, int levelBefore);

 private:
  Ref<Text> nameLabel;
  Ref<Text> pointsLabel;
  float holdTime = 1.6f;
  FIELDS(BondPopup, nameLabel, pointsLabel, holdTime)
};

}  // namespace TAVRO::Adv
