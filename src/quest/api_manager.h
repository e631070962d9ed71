#pragma once

#include <string>
#include <vector>

#include "net/api/quest.h"
#include "net/records/team.h"

namespace TAVRO::SceneQuest {

/// One step per quest server operation. Those that the caller waits on end once the request has
/// finished, its records stored, so the caller can read its Status at once.
class ApiManager {
 public:
  using Teams = std::vector<Shared<Network::Response::Team::List>>;

  /// The outcome of the latest quest/startPart; None from its start until its reply is handled.
  static Network::Status LastQuestStartStatus();
  /// The outcome of the latest quest/quickBattle; None while it runs.
  static Network::Status LastQuickClearStatus();
  /// The outcome of the latest reward for an advert (quest/resetBattleCount paid with an advert,
  /// or quest/recoveryApByAd); None while it runs.
  static Network::Status LastAdRewardStatus();
  /// A quest/startPart or quest/startBattle is under way.
  static bool isNowConnecting();
  /// Forgets the last start, as a restart of the game does.
  static void ResetStartState();

  /// Waits for every queued quest/endPart first, so that the chapters read include the end of the
  /// part just played. Without `bWaitSend` it returns before the request is even queued.
  static Step QuestGetChapter(bool bWaitSend, Network::QueueType queueType);
  /// Gives the request's outcome: the stage it brought is only good on Success.
  static StepOf<Network::Status> QuestBattleReward(int part_id, bool isDrawLoading);
  /// A battle start shows no network dialog: a failure stops the battle instead. Any failure
  /// drops what waits on the background queue.
  static Step QuestStartPart(int part_id, int tutorial_type, int tutorial_step, bool bAsync,
                             bool isDrawLoading, bool isBattle);
  /// Queued and not waited for.
  static void QuestEndPart(int part_id, int tutorialType, int tutorialStep);
  static Step QuestStartBattle(int part_id, int team_no,
                               std::vector<Network::Api::QuestStartBattle::Item> item,
                               bool isTeamModify, int total_parameter, Teams team,
                               int tutorial_type, int tutorial_step, bool bAsync, bool bBattleCut);
  static Step QuestRetireBattle(int part_id);
  static Step QuestQuickClear(int part_id, int clearCount, int maxChallengeCount,
                              int playCountBeforeLocalUpdate, int playCountAfterLocalUpdate,
                              int addPlayCountBeforeLocalUpdate, int addPlayCountAfterLocalUpdate);
  static Step QuestResetBattleCount(int part_id, int reset_cost_type, std::string adViewStartTime,
                                    int haveShowAdCount, int maxShowAdCount, int count);
  static Step QuestRecoveryApByAd(std::string adViewStartTime, int haveShowAdCount,
                                  int maxShowAdCount);
  /// Sends nothing for no teams.
  static Step QuestSetTeam(Teams team);

  /// Waits while any queue holds a quest/endPart, then runs the callback.
  static Step WaitQuestEndPart(Action<> callback);

  /// Slots are numbered from 1 in list order. Empty for no teams.
  static std::vector<Network::Api::QuestStartBattle::Team> CalcTeamInfo_QuestStartBattle(
      const Teams& team);
  static std::vector<Network::Api::QuestSetTeam::Team> CalcTeamInfo_QuestSetTeam(const Teams& team);
};

}  // namespace TAVRO::SceneQuest
