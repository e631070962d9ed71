// The server's numbers that every part of the missions reads.
#pragma once

namespace TAVRO::SceneMission {

/// `mission_status` of an order.
inline constexpr int kInProgress = 0;
inline constexpr int kAchieved = 1;
inline constexpr int kReceived = 2;

/// `status` of a player mission: its event has ended.
inline constexpr int kMissionEnded = 2;

/// `event_mission_type` of a master mission: it counts paid currency bought, or spent.
inline constexpr int kPaidBought = 1;
inline constexpr int kPaidSpent = 2;

/// `access_type` of an order's first target that is reached by claiming its reward.
inline constexpr int kClaimTarget = 0;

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
