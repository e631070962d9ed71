/*
 * Collects the recovering free modes of a gacha list and flags each one when its time is up.
 */
#include "data/notices/free_gacha_notice_manager.h"

namespace TAVRO::Gacha {

COMPONENT(FreeGachaNoticeManager)

void FreeGachaNoticeManager::Set(const Network::Response::Gacha& gacha) {
  const Ref<FreeGachaNoticeManager> manager = Instance();
  manager->Clear();
  for (const auto& group : Data::NonNullRows(gacha.list)) {
    for (const auto& row : Data::NonNullRows(group->type_gacha)) {
      // Modes of a gacha that has ended are not tracked.
      if (row->IsEnd()) continue;
      for (const auto& mode : Data::NonNullRows(row->mode)) {
        if (mode->IsFreeRecoverying()) manager->freeModes.push_back({row->id, mode, false});
      }
    }
  }
}

const std::vector<FreeGachaNoticeManager::FreeModeData>& FreeGachaNoticeManager::FreeModes() {
  return Instance()->freeModes;
}

void FreeGachaNoticeManager::Update() {
  if (freeModes.empty()) return;
  // Erasing comes before flagging, so an entry flagged in this frame can be read as recovered
  // until the next Update. It also removes entries without a mode, which EndTime would
  // dereference.
  std::erase_if(freeModes,
                [](const FreeModeData& entry) { return !entry.mode || entry.IsRecoveried(); });
  const DateTime now = App::GameTimer::Now();
  for (FreeModeData& entry : freeModes) {
    if (entry.EndTime() <= now) entry.isRecoveried = true;
  }
}

}  // namespace TAVRO::Gacha
