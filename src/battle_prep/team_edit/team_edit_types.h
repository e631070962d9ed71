#pragma once

#include "battle_prep/entry.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// What the card widgets of the editor show.
enum class ChangeDisplayType { TOTAL_POWER = 0, CARD_LEVEL = 1, ATTRIBUTE = 2, CARD_NAME = 3 };
inline constexpr int kChangeDisplayTypeCount = 4;

/// The selected slot of the team being edited.
struct SettingsData {
  /// 0..2 in the team's lists.
  int setNum = 0;
  /// 0 for an empty slot.
  int cardID = 0;
  TeamEditCardType cardType = TeamEditCardType::CHARA;
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
