/*
 * Shows a charge mission as a list of rows rebuilt from scratch on each CreateView, which also
 * runs after a reload. The header is drawn apart from the rows, and again only when the mission id
 * changes. A close check runs while the screen is enabled and locks the rows when the mission
 * ends; rows built after that are locked during the build. Init and OnEnable both start the check,
 * and OnDisable stops it.
 */
#include "missions/screens/mission_screen_to_charge_list_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/items/mission_list_item_ui_base.h"
#include "missions/mission_types.h"
#include "missions/screens/mission_screen_header.h"

namespace TAVRO::SceneMission {

COMPONENT(MissionScreenToChargeListUI)

int RewardCount(const MissionDataController::MasterOrder& order) {
  // A card counts once, and only with an id of at least 1 and one of these two types. Two items
  // plus a reward_rp of 50, with no card or collection, give 3.
  const bool card =
      order.card_id >= 1 && (order.card_type == kCharacterCard || order.card_type == kMemoryCard);
  return static_cast<int>(order.reward_item.size()) + (card ? 1 : 0) +
         (order.reward_rp > 0 ? 1 : 0) + static_cast<int>(order.reward_collection.size());
}

void MissionScreenToChargeListUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                       Action<> badgeAct, Action<> homeAct) {
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  SetText(eventEndText, Localize::LocalizeManager::Get("MISSION_EVENT_END"));
  if (const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr)
    LogMissionOpened(*master);
  StartTimeCheck();
}

void MissionScreenToChargeListUI::OnEnable() {
  MissionScreenUIBase::OnEnable();
  StartTimeCheck();
}

void MissionScreenToChargeListUI::OnDisable() {
  timeCheck.Stop();
  MissionScreenUIBase::OnDisable();
}

void MissionScreenToChargeListUI::StartTimeCheck() {
  // Init and OnEnable both come here, and stopping the earlier check keeps a second one from
  // running beside it.
  timeCheck.Stop();
  timeCheck = StartCloseCheck(
      this, {this, [this] {
               if (!RootObj) return;
               // The rows are looked up when the mission closes, so rows rebuilt since the check
               // started are locked too; children without the row component are passed over.
               for (int i = 0; i < RootObj->childCount(); ++i) {
                 const auto item =
                     RootObj->GetChild(i)->gameObject()->GetComponent<MissionListItemUIBase>();
                 if (item) item->LockMove();
               }
             }});
}

void MissionScreenToChargeListUI::DrawHeader() {
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  // missionId holds the mission whose header was last drawn, -1 at first, so redraws after a claim
  // don't load the logo again.
  if (!list || list->mission_id == missionId) return;
  const auto master = missionDataList()->master_mission();
  // The list's banner place shows the mission's logo, put in when its load has ended.
  SetActive(banner, false);
  if (banner) {
    GeneralImageManager::Load(LanguagePicture(imageLogoPath, master->mission_code),
                              {banner,
                               [image = banner](Ref<Texture> texture) {
                                 SetTexture(image, texture);
                                 SetActive(image, true);
                               }},
                              GeneralImageManager::LoadType::LoadOrDownload, "", true);
  }
  DrawMissionPeriods(*list, periodText, getPeriodText);
  missionId = list->mission_id;
}

void MissionScreenToChargeListUI::CreateView() {
  MissionScreenUIBase::CreateView();
  DrawHeader();
  DestroyItems();
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  if (!datas) return;
  const auto master = missionDataList()->master_mission();
  const bool closed = IsMissionClosed(missionDataList().get());
  for (const auto& data : *datas) {
    const int rewards = RewardCount(*data->master_mission());
    // One or two rewards have their own template; none, or three and more, use panelPrefab.
    const Ref<MissionListItemUIBase> source = rewards == 2   ? panelPrefab_twoItem
                                              : rewards == 1 ? panelPrefab_oneItem
                                                             : panelPrefab;
    const auto item = Instantiate(source, RootObj);
    item->transform()->localScale = Vec3(1);
    item->gameObject()->name = fmt::format("Order{}", data->mission()->order_id);
    item->Init(data, GetAfterReloadAction(), returnHomeAct, AddLoading(), StopFunction(), true,
               master->event_mission_type, nullptr, false);
    item->SetAct(ReCreateAction());
    // The close check calls its lock once, so a row made after that has to be locked here.
    if (closed) item->LockMove();
    SetActive(item, true);
  }
  SetActive(endMark, missionDataList()->missionList->status == kMissionEnded);
  SetEffect(master->effect_type, master->texture);
  tabBadgeAct();
}

void MissionScreenToChargeListUI::GetAfterReload() {
  MissionScreenUIBase::GetAfterReload();
  CreateView();
}

}  // namespace TAVRO::SceneMission
