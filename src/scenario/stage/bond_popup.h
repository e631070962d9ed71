#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"

namespace TAVRO::Adv {

/// The note that a date's line raised the bond with a character.
class BondPopup : public UIBase {
 public:
  /// Shows the gain over the date and waits until it has faded away.
  static Step Show(int charaId, int gained);
  /// Claims the bond points of the scenario's check point for the character, once, and shows
  /// the gain. A refused claim is neither shown nor marked, so a later play may claim it again.
  /// A story covers the screen while it claims and shows the gain on the bond gauge, from the
  /// level and points before it; a date shows this note.
  static Step Grant(std::string scenarioCode, std::string checkPoint,
                    Shared<TAVRO::Data::CharaData> chara, bool bInStory);

 private:
  Ref<Text> nameLabel;
  Ref<Text> pointsLabel;
  float holdTime = 1.6f;
  FIELDS(BondPopup, nameLabel, pointsLabel, holdTime)
};

}  // namespace TAVRO::Adv
