#pragma once

#include "engine/object/action.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::SceneMission {

/// The go-buttons' way to where a mission is done. The list item, the charge window and the
/// cooperation screen each follow the one table with a few rules of their own.
struct MissionJumpRules {
  /// The board reopens on the mission when the player comes back.
  bool writesBackMission = true;
  /// A target that is not open yet (`lock_status` 1) toasts instead.
  bool testsLock = true;
  /// A card target opens that card's page, or its "how to get" when the player lacks it; else the
  /// card app opens on its list.
  bool opensCard = true;
  /// The friend list and search targets open the phone; else they do nothing.
  bool opensFriends = true;
  /// A part, or the part of a released event, is booted only when the order says it can be
  /// entered (`is_access_able` 1).
  bool partNeedsAccess = true;
  /// The released event's part is booted only when it can be entered.
  bool eventNeedsAccess = true;

  static const MissionJumpRules kListItem;
  static const MissionJumpRules kChargeWindow;
  static const MissionJumpRules kCooperation;
};

/// Where and how a go-button jumps: the mission's target, the order's state and the board's way
/// home.
struct MissionJump {
  /// The target's kind (`MissionTargetType`) and id.
  int accessType = 0;
  int accessId = 0;
  int missionId = 0;
  int lockStatus = 0;
  int isAccessAble = 0;
  engine::Action<> returnHome;
};

void JumpToMissionTarget(const MissionJump& jump, const MissionJumpRules& rules);
/// An order's button: `claim` for an achieved order; for one in progress with a target, `jump`
/// once no claim request runs; nothing for a received one.
void OnOrderButton(MissionDataController::MissionData& data, engine::Action<> claim,
                   engine::Action<> jump);
/// The jump of an order's go-button: its first target; nothing without one.
void JumpToOrderTarget(MissionDataController::MissionData& data, engine::Action<> returnHome,
                       const MissionJumpRules& rules);

}  // namespace TAVRO::SceneMission
