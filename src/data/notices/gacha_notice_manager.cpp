/*
 * Checks the watched gachas in each frame and announces free draws of two kinds: plain free ones,
 * decided by the watch, and counted ones, decided by the `is_view` marks on the modes. Set adds a
 * watch for each gacha entry not yet held, and Update leads to PublishNotice, which limits the
 * notices per frame and reports counted draws to the server.
 */
#include "data/notices/gacha_notice_manager.h"

#include "core/notice/notice_wid_manager.h"
#include "data/notices/watch.h"
#include "data/notices/watch_conditions.h"
#include "data/store_support.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/api/gacha.h"

namespace TAVRO::Notice {

namespace {

using GachaNoticeData = Watch<Data::GachaData>;
using GachaMode = Data::GachaData::Row::Mode;

Data::Rows<GachaNoticeData>& GachaWatches() { return Global<Data::Rows<GachaNoticeData>>(); }

bool MayAnnounce(const Data::GachaData& gacha, bool isPastTutorial) {
  // Event gachas stay silent until the quest tutorial is finished, tutorial gachas at all times.
  return gacha.Data && gacha.MasterData() && gacha.Data->is_display != 0 &&
         !gacha.IsOfType(Network::GachaType::Tutorial) &&
         (isPastTutorial || !gacha.IsOfType(Network::GachaType::Event));
}

/// Marks the counted free modes not yet seen. Returns their number of draws, or 0 if there were
/// none.
int ViewCountFreeModes(const Data::GachaData& gacha) {
  const auto validModes = Data::FilterRows(gacha.Data->mode, &GachaMode::IsValid);
  int maxCount = 0;
  for (const auto& mode : validModes) {
    if (const auto master = gacha.MasterData()->GetMode(mode->id))
      maxCount = std::max(maxCount, master->max_count);
  }
  // Leaves before anything is marked, so modes whose master rows give no count stay unseen and can
  // still be announced later.
  if (maxCount == 0) return 0;
  const auto unseen = Data::FilterRows(validModes, [](const GachaMode& mode) {
    return mode.IsCountFree() && mode.is_view == 0 && mode.IsCountFreeRelease(true);
  });
  for (const auto& mode : unseen) mode->is_view = 1;
  return unseen.empty() ? 0 : maxCount;
}

}  // namespace

COMPONENT(GachaNoticeManager)
RESET_ON_RESTART(GachaNotice, GachaNoticeManager::Reset)

void GachaNoticeManager::Set(const Data::Rows<Data::GachaData>& gachas) {
  CreateInstance();
  for (const auto& gacha : gachas) {
    if (!Data::FindFirst(GachaWatches(), &GachaNoticeData::Data, gacha))
      GachaWatches().emplace_back(MakeShared<GachaNoticeData>())->Data = gacha;
  }
}

void GachaNoticeManager::Reset() { GachaWatches().clear(); }

void GachaNoticeManager::Update() {
  if (GachaWatches().empty() || IsDanceBattleRunning()) return;
  // The two flags hold for one pass over the watches.
  isPublishedNoticeInFrame = false;
  isPublishedNoticeInFrameForCountGacha = false;
  const bool isPastTutorial = Tutorial::TutorialManager::IsFinishedQuestTutorial();
  for (const auto& watch : GachaWatches()) {
    const Data::GachaData& gacha = *watch->Data;
    if (!MayAnnounce(gacha, isPastTutorial)) continue;
    const bool isFree = gacha.Data->IsFreeContains();
    // Before the tutorial is finished the counted modes are not even looked at, since looking
    // marks them as seen and would use up their notice.
    const int newDraws = isFree && isPastTutorial ? ViewCountFreeModes(gacha) : 0;
    if (newDraws > 0 || watch->Triggers(isFree)) PublishNotice(gacha.GachaId(), newDraws);
  }
}

void GachaNoticeManager::PublishNotice(int gacha_id, int max_count) {
  if (max_count == 0) {
    // exchange returns the old flag while setting it, so only the first gacha of the frame gets
    // past.
    if (!std::exchange(isPublishedNoticeInFrame, true))
      NoticeWidManager::AddNotice(Network::ToastType::FreeGacha, gacha_id, 0);
    return;
  }
  if (!std::exchange(isPublishedNoticeInFrameForCountGacha, true))
    NoticeWidManager::AddNotice(Network::ToastType::CountGacha, gacha_id, max_count);
  // Sent for each gacha, even when the flag has held back its notice, because its modes are
  // already marked as seen locally.
  auto request = New<Network::Api::GachaView>();
  request->post_data.gacha_id = gacha_id;
  request->Send(Network::QueueType::Less);
}

}  // namespace TAVRO::Notice
