#pragma once

#include <array>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "dance_battle/result/card_status_data.h"
#include "data/teams/team_data.h"
#include "net/api/quest.h"

namespace TAVRO::SceneBattle::UI {
class ResultUI;
class BattleTouchOccurredUI;
}  // namespace TAVRO::SceneBattle::UI

namespace TAVRO::SceneBattle::Result {

/// Runs the result screen after the report: fills it from the reply, plays it in order, lets a
/// first touch or the back key skip to its end, opens the level-up dialog and waits for OK.
class ResultSystem : public BehaviourSingleton<ResultSystem> {
 public:
  using User = Shared<Network::Response::User::List>;

  static void Init(const Shared<Network::Api::QuestEndBattle::ResponseData>& response,
                   User prevUserData, Shared<Data::TeamData> prevTeamData,
                   std::vector<CardStatusData> prevCharaStatus,
                   std::vector<CardStatusData> prevMemoryStatus);
  static void DoProcess();
  static void ResultSkip();
  static Ref<UI::BattleTouchOccurredUI> MeetingOccured();
  static void SetUIActive(bool active);
  /// The presentation and a level-up dialog are over.
  static bool IsDirectionFinished();
  /// OK was pressed and the screen has slid out.
  static bool IsFinished();

 protected:
  void Awake() override;

 private:
  Step Run();
  Step Presentation();
  Step TapWait();
  void EndPresentation();

  Ref<UI::ResultUI> resultUI;
  FIELDS(ResultSystem, resultUI)

  std::array<User, 2> userInfo;
  bool isFilled = false;
  bool isStartNewRecord = false;
  bool isOk = false;
  bool isDirectionFinished = false;
  bool isFinished = false;
  Coroutine coResultTapWait;
  Coroutine coResultProc;
};

}  // namespace TAVRO::SceneBattle::Result
