// The server's numbers that every part of the missions reads.
#pragma once

namespace TAVRO::SceneMission {

/// `mission_status` of an order.
inline constexpr int kInProgress = 0;
inline constexpr int kAchieved = 1;
inline constexpr int kReceived = 2;

/// `card_type` of a card reward.
inline constexpr int kCharacterCard = 1;
inline constexpr int kMemoryCard = 2;

/// `item_type` of card fragments.
inline constexpr int kCardFragmentItem = 12;

/// `mission_type` of a master mission.
enum MissionType {
  kPanelMission = 1,
  kDailyMission,
  kChainMission,
  kCharaMission,
  kTotalCardRewardMission,
  kTotalListMission,
  kCooperationMission
};

}  // namespace TAVRO::SceneMission
