#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "net/master/master_mission.h"
#include "net/records/mission.h"

namespace TAVRO::SceneMission {

/// Joins the player's missions with the master's and keeps them in the order the board shows.
class MissionDataController {
 public:
  using MasterOrder = Network::Response::MasterMission::Tab::Mission::Order;
  using MasterMissionRow = Network::Response::MasterMission::Tab::Mission;

  /// One shown order. It keeps the status it was first sorted under, so that claiming it does
  /// not move it while this object lives: a claim's reply is merged into it, and only a fresh
  /// fetch, which starts the join over, sorts it under its new status.
  class MissionData {
   public:
    explicit MissionData(int missionId) : mission_id(missionId) {}
    const Shared<Network::Response::Mission::List::Order>& mission() const { return order; }
    Shared<MasterOrder> master_mission();
    int firstStatus();
    void SetFirstStatus(int status) { first = status; }
    void Set(Shared<Network::Response::Mission::List::Order> order);
    int Status() const { return order ? order->mission_status : 0; }

    const int mission_id;

   private:
    Shared<Network::Response::Mission::List::Order> order;
    Shared<MasterOrder> master;
    int first = -1;
  };

  /// One player mission with its shown orders.
  class MissionDataList {
   public:
    explicit MissionDataList(Shared<Network::Response::Mission::List> list)
        : missionList(std::move(list)) {}
    Shared<MasterMissionRow> master_mission();
    /// Built on first use; none without a player mission or orders.
    std::vector<Shared<MissionData>>* missionDatas();
    void SetData();
    /// Takes in a newer record of the same mission.
    void AddSetData(const MissionDataList& other);
    /// Negative puts `a` first: achieved, then in progress, then received; then `sort_no`; then
    /// the larger order id. An order of type 3 skips the status step, against any other order.
    static int sort(MissionData& a, MissionData& b);

    Shared<Network::Response::Mission::List> missionList;

   private:
    void Place(Shared<MissionData> data);
    void Order();

    Shared<MasterMissionRow> master;
    std::optional<std::vector<Shared<MissionData>>> datas;
  };

  void Set(const Shared<Network::Response::Mission>& record, bool isReset);
  void SetTab(const Shared<Network::Response::MissionTab>& tab);
  void Reset();

  const std::optional<std::vector<Shared<MissionDataList>>>& mission() const { return missions; }
  /// The mission list reply's record, and the tab list reply's.
  const Shared<Network::Response::Mission>& BaseMission() const { return baseMission; }
  const Shared<Network::Response::MissionTab>& BaseTab() const { return baseTab; }
  const std::vector<Shared<Network::Response::MissionTab::List>>& missionTab() const {
    return tabs;
  }
  /// While there are no missions, an empty entry, so that a caller keeps the id it asked for.
  Shared<MissionDataList> GetMissionListByMissionID(int missionId) const;
  /// The master tab, when at least one of its missions has an entry.
  Shared<Network::Response::MasterMission::Tab> GetTab(int tabId) const;
  /// The tab's first mission (that one when `missionId` is not 0) with a shown order.
  Shared<MissionDataList> GetMissionList(int tabId, int missionId) const;
  /// The shown orders of a master tab's missions, or of one of them; with `bBadge` cooperation
  /// missions the player has not joined are left out.
  std::vector<Shared<MissionData>> GetOrder(const Network::Response::MasterMission::Tab& tabData,
                                            int missionId, bool bBadge) const;

 private:
  Shared<Network::Response::Mission> baseMission;
  std::optional<std::vector<Shared<MissionDataList>>> missions;
  Shared<Network::Response::MissionTab> baseTab;
  std::vector<Shared<Network::Response::MissionTab::List>> tabs;
};

}  // namespace TAVRO::SceneMission
