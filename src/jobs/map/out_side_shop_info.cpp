/*
 * Keeps a row of faces at either side of the map for working characters whose job bubble has gone
 * off screen. The manager records which edge holds a character and passes changes on to that edge,
 * which makes, marks and destroys the faces. Registering comes first: a status change or removal
 * for a character with no recorded edge does nothing. Tapping a face asks the map to scroll to the
 * job that face carries.
 */
#include "jobs/map/out_side_shop_info.h"

#include "data/jobs/job_data_manager.h"
#include "jobs/live_instance.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/member/member_list_ui.h"

namespace TAVRO::SceneJOBS::UI::OutSideShop {

using MemberList::MemberIcon;

COMPONENT(OutSideShopInfo)
COMPONENT(OutSideShopInfoManager)

void OutSideShopInfo::Start() {
  UIBase::Start();
  UpdateInfo();
}

Ref<MemberIcon> OutSideShopInfo::CreateIcon(int chara_id) {
  if (!iconTemplate || !rootCharacter) return nullptr;
  const Ref<MemberIcon> icon = Instantiate(iconTemplate, rootCharacter->transform());
  if (!icon) return nullptr;
  icon->gameObject()->name = fmt::format("Edge{}", chara_id);
  charas.push_back(icon);
  UpdateInfo();
  return icon;
}

bool OutSideShopInfo::Add(int chara_id) {
  const Ref<MemberIcon> icon = CreateIcon(chara_id);
  if (!icon) return false;
  const auto slot = Data::JobDataManager::GetColumnByWorkingCharaID(chara_id);
  if (!slot) {
    // Taken out of the list before UpdateInfo counts it, so a row that held just this face is
    // hidden again at once.
    std::erase(charas, icon);
    Destroy(icon->gameObject());
    UpdateInfo();
    // True although no face remains: RegistInfo then records the edge and does not try again until
    // the character is unregistered.
    return true;
  }
  // Skipping the open check matters for the finished mark too: MemberIcon shows it on an open slot
  // alone.
  icon->Initialize(slot->ColumnNo(), true);
  // The face is held weakly and the map looked up at the tap, since either may be gone by then.
  icon->buttonActionChara = {icon, [face = Weak<MemberIcon>(icon)] {
                               const auto map = MapViewManager::Instance();
                               const Ref<MemberIcon> self = face.Lock();
                               if (!map || !self) return;
                               if (const auto mark = map->GetShopByJobID(self->JobID()))
                                 map->MoveScrollByShop(mark, true);
                             }};
  return true;
}

void OutSideShopInfo::SetWorking(int chara_id, bool is_working) {
  for (const auto& icon : charas) {
    if (icon && icon->CharaID() == chara_id) {
      icon->SetIsFinished(!is_working);
      return;
    }
  }
}

void OutSideShopInfo::Remove(int chara_id) {
  const auto found = std::ranges::find_if(
      charas, [&](const auto& icon) { return icon && icon->CharaID() == chara_id; });
  if (found != charas.end()) {
    Destroy((*found)->gameObject());
    charas.erase(found);
  }
  UpdateInfo();
}

// Null references are dropped before the count, so a row left with nothing else is hidden.
void OutSideShopInfo::UpdateInfo() {
  std::erase_if(charas, [](const auto& icon) { return !icon; });
  SetActive(rootCharacter, !charas.empty());
}

Ref<OutSideShopInfoManager> OutSideShopInfoManager::Instance() {
  return LiveInstance<OutSideShopInfoManager>::Get();
}

void OutSideShopInfoManager::Awake() {
  UIBase::Awake();
  LiveInstance<OutSideShopInfoManager>::Claim(this);
}

void OutSideShopInfoManager::OnDestroy() {
  LiveInstance<OutSideShopInfoManager>::Release(this);
  UIBase::OnDestroy();
}

Ref<OutSideShopInfo> OutSideShopInfoManager::EdgeOf(CreatePoint point) const {
  if (point == CreatePoint::Right) return rootRight;
  if (point == CreatePoint::Left) return rootLeft;
  return nullptr;
}

OutSideShopInfoManager::CreatePoint OutSideShopInfoManager::PointOf(int chara_id) const {
  const auto found = charaInfos.find(chara_id);
  return found == charaInfos.end() ? CreatePoint::Invalid : found->second;
}

void OutSideShopInfoManager::RegistInfo(int chara_id, CreatePoint point) {
  // The first edge wins: a character registered at Left stays there when Right is asked for, until
  // UnRegistInfo frees him.
  if (charaInfos.contains(chara_id)) return;
  const Ref<OutSideShopInfo> edge = EdgeOf(point);
  if (edge && edge->Add(chara_id)) charaInfos[chara_id] = point;
}

void OutSideShopInfoManager::ChangeWorkingStatus(int chara_id, bool is_working) {
  if (const Ref<OutSideShopInfo> edge = EdgeOf(PointOf(chara_id)))
    edge->SetWorking(chara_id, is_working);
}

void OutSideShopInfoManager::UnRegistInfo(int chara_id) {
  const auto found = charaInfos.find(chara_id);
  if (found == charaInfos.end()) return;
  if (const Ref<OutSideShopInfo> edge = EdgeOf(found->second)) edge->Remove(chara_id);
  charaInfos.erase(found);
}

}  // namespace TAVRO::SceneJOBS::UI::OutSideShop
