/*
 * Holds the data side shared by the screens: which tab and mission are shown, and the list read
 * for them. Init stores the callbacks, reads the list and calls the virtual CreateView, which
 * reads it again by the current mission id. After a claim, GetAfterReload or ReCreateView first
 * merges the claim's reply into the controller and then fetches the list anew. Pictures report
 * through AddLoading into loadedList, which isLoadedItem sums up. Claim-all, the reward dialogs
 * and the particle effect work from the same list or tab.
 */
#include "missions/screens/mission_screen_ui_base.h"

#include "content/images/general_image_manager.h"
#include "engine/anim/particle_system.h"
#include "missions/mission_types.h"
#include "missions/reward/mission_card_list_modal.h"
#include "net/api/mission.h"
#include "net/response_cache.h"

namespace TAVRO::SceneMission {
namespace {

// Takes the missions from the cached reply of the claim request, or gives null when no reply is
// cached.
Shared<Network::Response::Mission> LastClaimedMissions() {
  const auto reply = Network::ResponseCache::Get<Network::Api::InfoReceiveMission>();
  return reply ? reply->mission : nullptr;
}

}  // namespace

COMPONENT(MissionScreenUIBase)

bool MissionScreenUIBase::isLoadedItem() const {
  // An empty list gives true, so a screen that registered no pictures counts as loaded.
  return std::ranges::all_of(loadedList, [](bool loaded) { return loaded; });
}

int MissionScreenUIBase::getMissionId() const {
  if (!missionDataList_) return 0;
  const auto master = missionDataList_->master_mission();
  return master ? master->mission_id : 0;
}

bool MissionScreenUIBase::isDataHave() const {
  if (!missionDataList_) return false;
  const auto* datas = missionDataList_->missionDatas();
  return datas && !datas->empty();
}

void MissionScreenUIBase::Init(Shared<MissionDataController> data, int tabId, int missionId,
                               Action<> badgeAct, Action<> homeAct) {
  missionData = std::move(data);
  tabId_ = tabId;
  mission_id = missionId;
  tabBadgeAct = std::move(badgeAct);
  returnHomeAct = std::move(homeAct);
  if (missionId == 0) {
    if (const auto saved = saveMissionId.find(tabId); saved != saveMissionId.end())
      mission_id = saved->second;
  }
  // This read uses the id as passed, where 0 leaves the choice to the controller. CreateView reads
  // again with mission_id, which may be the remembered mission, but only if this read found
  // something.
  missionDataList_ = missionData->GetMissionList(tabId, missionId);
  loadedList.clear();
  // Raised together with the clearing and before CreateView, so the entries of this build carry
  // the new number.
  ++loadGeneration;
  CreateView();
}

void MissionScreenUIBase::CreateView() {
  // A null list stays null here; only Init, the two reload methods or SetMissionDataList can fill
  // it again.
  if (missionDataList_) missionDataList_ = missionData->GetMissionList(tabId_, mission_id);
}

void MissionScreenUIBase::GetAfterReload() {
  missionData->Set(LastClaimedMissions(), false);
  // Fetched after the merge, so that the list held here reflects the claim. Nothing is redrawn at
  // this level.
  missionDataList_ = missionData->GetMissionList(tabId_, mission_id);
}

void MissionScreenUIBase::ReCreateView() {
  missionData->Set(LastClaimedMissions(), true);
  missionDataList_ = missionData->GetMissionList(tabId_, mission_id);
  // Without data the tab is given up, and the return keeps CreateView from running on a screen
  // just handed over for removal. If no such action is set, CreateView runs with the null list.
  if (!missionDataList_ && destroyTabAct) {
    destroyTabAct();
    return;
  }
  CreateView();
}

void MissionScreenUIBase::SetAct(Action<bool> blockTapAct, Action<> destroytab) {
  blockTap = std::move(blockTapAct);
  destroyTabAct = std::move(destroytab);
}

void MissionScreenUIBase::SaveMissionId() {
  // A screen without data leaves the id remembered earlier for the tab untouched.
  if (isDataHave()) saveMissionId[tabId_] = getMissionId();
}

bool MissionScreenUIBase::StopBtn(bool isStop) {
  blockTap(isStop);
  return true;
}

Action<> MissionScreenUIBase::AddLoading() {
  // The size before the push is the index of the new entry: with two entries present, the third
  // gets index 2.
  const size_t index = loadedList.size();
  loadedList.push_back(false);
  return {this, [this, index, generation = loadGeneration] {
            if (generation == loadGeneration && index < loadedList.size()) loadedList[index] = true;
          }};
}

void MissionScreenUIBase::AllRewardGet() { StartCoroutine(AllRewardGetProc()); }

// Gives an empty list both without data and when nothing is achieved; claim-all treats the two
// alike and sends no claim.
std::vector<int> MissionScreenUIBase::AchievedOrders() const {
  std::vector<int> achieved;
  if (const auto* datas = missionDataList_ ? missionDataList_->missionDatas() : nullptr) {
    for (const auto& data : *datas) {
      if (data->mission()->mission_status == kAchieved)
        achieved.push_back(data->mission()->order_id);
    }
  }
  return achieved;
}

Step MissionScreenUIBase::AllRewardGetProc() {
  StopBtn(true);
  // The redraw merges the claim's own missions: the held data may be an earlier claim's records,
  // which the claim does not mark received, and would offer the same orders again.
  if (std::vector<int> achieved = AchievedOrders(); !achieved.empty()) {
    co_await SceneMission::GetMissionReward(std::move(achieved), StopFunction(),
                                            GetAfterReloadAction(), nullptr, nullptr, false,
                                            nullptr);
  }
  // With nothing to claim the claim never starts, and one of the same first order still running
  // declines to; the board is freed here all the same.
  StopBtn(false);
}

void MissionScreenUIBase::ViewRewardInfo() {
  const auto tab = missionData->GetTab(tabId_);
  // A tab of which the player holds no mission any more gives no master tab: reading its
  // missions would throw.
  if (!tab) return;
  std::vector<Shared<MissionDataController::MasterMissionRow>> missions;
  for (const auto& master : tab->mission) {
    const auto held = master ? missionData->GetMissionListByMissionID(master->mission_id) : nullptr;
    // Missions of the tab that the player holds no data for are left out of the dialog.
    if (held && held->master_mission()) missions.push_back(master);
  }
  if (const auto dialog = MissionCardListModal::Create(rewardModalPrefab)) dialog->Init(missions);
}

void MissionScreenUIBase::ViewPanelRewardInfo() {
  const auto master = missionDataList_ ? missionDataList_->master_mission() : nullptr;
  if (!master) return;
  if (const auto dialog = MissionCardListModal::Create(rewardModalPrefab)) {
    // The dialog takes a vector, so the order pointers are copied into one; the orders themselves
    // stay shared with the master row.
    dialog->Init(std::vector<Shared<MissionCardListModal::MasterOrderRow>>(master->order.begin(),
                                                                           master->order.end()),
                 master->mission_code, master->mission_title);
  }
}

void MissionScreenUIBase::SetEffect(int effectType, std::string texName) {
  // The old effect goes before the checks below, so a kind that shows nothing still clears the
  // screen.
  if (particle) Destroy(particle);
  particle = nullptr;
  if (effectPrefab.empty() || !effectRootObj || effectType == 0 ||
      effectType > static_cast<int>(effectPrefab.size()))
    return;
  // Kinds count from 1: with three templates, kind 3 takes effectPrefab[2], while kind 4 has
  // already returned above.
  particle = Instantiate(effectPrefab[effectType - 1], effectRootObj);
  if (!particle) return;
  // A particle system always draws through a material: its own copy, made plain where the
  // template names none, so the template's other copies keep their pictures.
  const Ref<ParticleSystem> system = particle->GetComponent<ParticleSystem>();
  if (!system) return;
  // The picture may arrive after the effect was replaced, so the callback tests the particle
  // system again before touching its material. A name of "snow" loads "Effect/snow".
  OrbisUtil::GeneralImageManager::Load(Format(imageEffectPath, texName),
                                       {this, [system](Ref<Texture> texture) {
                                          if (texture && system)
                                            SetTexture(system->OwnMaterial(), texture);
                                        }});
}

void MissionScreenUIBase::DestroyItems() {
  if (!RootObj) return;
  // Goes from the last child down, so removing one does not shift the indices still to be visited.
  for (int i = RootObj->childCount() - 1; i >= 0; --i) {
    const Ref<GameObject> child = RootObj->GetChild(i)->gameObject();
    if (child->activeSelf()) Destroy(child);
  }
}

}  // namespace TAVRO::SceneMission
