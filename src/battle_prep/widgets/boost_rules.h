#pragma once

#include "net/enums/quest.h"

namespace TAVRO::Data {
class EventData;
}

namespace TAVRO::SceneQuest::UI {

/// When the drops and rewards of a battle count as boosted.
struct BoostRules {
  /// Boosts are shown once the quest lesson's part is cleared; none before.
  static bool AreShown();
  /// A campaign of that type runs now on the map on screen.
  static bool IsCampaignRunning(Network::CampaignType type);
  /// The event's hunt item drops boosted: the event is open and its timed boost runs or its
  /// special rate raises the hunt.
  static bool IsHuntBoosted(const Data::EventData& eventData);
  /// The timed hunt boost runs now.
  static bool IsTimedHuntBoost(const Data::EventData& eventData);
  /// The special rate raises the hunt.
  static bool IsSpecialHuntBoost(const Data::EventData& eventData);
};

}  // namespace TAVRO::SceneQuest::UI
