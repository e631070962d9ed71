#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/characters/character_manager.h"

namespace TAVRO::Adv {

/// The note that a story line raised the bond with a character.
class BondPopup : public UIBase {
 public:
  /// Shows the gain over the story and waits until it has faded away.
  static Step Show(int charaId, int gained, int relativeLpBefore, int levelBefore);
  /// How a claimed gain is shown: this popup, awaited; or the shared bond display, queued with
  /// any level-up while the caller goes on.
  enum class Display { Popup, RelationInfo };
  /// Claims the bond points of the scenario's check point for the character, once, and shows
  /// the gain. A refused claim is neither shown nor marked, so a later play may claim it again.
  static Step Grant(std::string scenarioCode, std::string checkPoint,
                    Shared<TAVRO::Data::CharaData> chara, bool bShowLoading,
                    Display display = Display::Popup);

 private:
  Ref<Text> nameLabel;
  Ref<Text> pointsLabel;
  float holdTime = 1.6f;
  FIELDS(BondPopup, nameLabel, pointsLabel, holdTime)
};

}  // namespace TAVRO::Adv
