#pragma once

#include <map>
#include <vector>

#include "core/ui/ui_base.h"
#include "missions/entry.h"
#include "missions/mission_data_controller.h"

namespace TAVRO::SceneMission {

/// The base of every screen of the board: one tab, and in it one mission at a time, read from the
/// board's data. It builds its list items, knows when their pictures have arrived, re-reads its
/// data after a claim, and offers claim-all, the reward lists and the screen effect.
class MissionScreenUIBase : public UIBase {
 public:
  using MissionDataList = MissionDataController::MissionDataList;
  using MissionData = MissionDataController::MissionData;

  /// The server's pictures of a mission by its code; banners and logos are drawn per language
  /// (`LanguagePicture`).
  static constexpr std::string_view imageBgPath = "Mission/BG/{0}";
  static constexpr std::string_view imageBgPatternPath = "Mission/BG/{0}_Pattern";
  static constexpr std::string_view imageBannerPath = "Mission/Banner/{0}_{1}";
  static constexpr std::string_view imageEffectPath = "Effect/{0}";
  static constexpr std::string_view imageLogoPath = "Mission/Logo/{0}_{1}";

  /// No item is still loading its pictures.
  virtual bool isLoadedItem() const;
  /// Prepares the screen for one tab and builds it; a `missionId` of 0 shows the mission last
  /// shown on that tab (nothing when that mission has no data left), or the tab's first mission
  /// with data when none was shown there yet.
  virtual void Init(Shared<MissionDataController> missionData, int tabId, int missionId,
                    Action<> tabBadgeAct, Action<> returnHomeAct);
  /// Re-reads the shown mission; derived screens build on it.
  virtual void CreateView();
  /// After a claim of one order: merges the claim's missions into the data and re-reads.
  virtual void GetAfterReload();
  /// After a "time over" answer: merges, drops what closed, and rebuilds or gives the tab up.
  virtual void ReCreateView();

  void SetAct(Action<bool> blockTap, Action<> destroytab);
  void SaveMissionId();
  /// Blocks (true) or frees the board; always agrees to the claim.
  bool StopBtn(bool isStop);
  void AllRewardGet();
  /// The reward list of every mission of the tab that the player has.
  void ViewRewardInfo();
  /// The reward list of the shown mission's orders.
  void ViewPanelRewardInfo();
  /// Kind 0, or one without a template, removes the effect and shows none.
  void SetEffect(int effectType, std::string texName);

  const Shared<MissionDataList>& missionDataList() const { return missionDataList_; }
  void SetMissionDataList(Shared<MissionDataList> list) { missionDataList_ = std::move(list); }
  int tab_id() const { return tabId_; }
  void SetTabId(int tabId) { tabId_ = tabId; }
  int getMissionId() const;
  bool isDataHave() const;
  const Ref<GameObject>& Particle() const { return particle; }

 protected:
  /// A new entry of the loaded list, and the action that marks it. An action of an earlier build
  /// marks nothing: a panel cell is drawn again in place, and a picture of its last drawing that
  /// arrived late would mark the new build's entry of the same index, ending the board's loading
  /// wait before the new pictures are in.
  Action<> AddLoading();
  Step AllRewardGetProc();
  /// The orders of the shown mission achieved and not yet received, in list order.
  std::vector<int> AchievedOrders() const;
  StopButtonFunction StopFunction() { return {this, &MissionScreenUIBase::StopBtn}; }
  Action<> GetAfterReloadAction() { return {this, &MissionScreenUIBase::GetAfterReload}; }
  Action<> ReCreateAction() { return {this, &MissionScreenUIBase::ReCreateView}; }
  /// The mission last shown on a tab, or 0.
  int SavedMissionId(int tabId) const {
    const auto saved = saveMissionId.find(tabId);
    return saved != saveMissionId.end() ? saved->second : 0;
  }
  /// Destroys every child of `RootObj` but the inactive templates kept there.
  void DestroyItems();

  OptionalRef<Transform> RootObj;
  OptionalRef<Transform> effectRootObj;
  OptionalRef<GameObject> rewardModalPrefab;
  std::vector<Ref<GameObject>> effectPrefab;
  FIELDS(MissionScreenUIBase, RootObj, effectRootObj, rewardModalPrefab, effectPrefab)

  Shared<MissionDataController> missionData;
  Action<> tabBadgeAct;
  Action<bool> blockTap;
  Action<> returnHomeAct;
  Action<> destroyTabAct;
  int mission_id = 0;
  std::vector<bool> loadedList;

 private:
  Shared<MissionDataList> missionDataList_;
  int tabId_ = 0;
  Ref<GameObject> particle;
  std::map<int, int> saveMissionId;
  int loadGeneration = 0;
};

}  // namespace TAVRO::SceneMission
