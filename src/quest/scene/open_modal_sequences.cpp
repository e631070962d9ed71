/*
 * Opens a dialog over the quest map in step with QuestApp's opening, then hands over to the map at
 * rest. The two sides meet through flags in the shared Option: a state raises isPrepare, waits for
 * isAfterPrepare_Start, opens its dialog, raises isAfterPrepare, and waits for isCloseSplashScreen
 * before the toasts come back. The flags raised here end waits in QuestApp, so a path that opens
 * no dialog must still raise them.
 */
#include "quest/scene/open_modal_sequences.h"

#include "battle_prep/entry.h"
#include "core/notice/notice_wid_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "events/entry.h"
#include "quest/api_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/quest_ui.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::Sequence {

Step QuestOpenBattlePrepareSequence::Enter() {
  SceneOption& option = Option();
  option.isAfterPrepare = false;
  // The part named by the boot wins; nowPlayPartID counts only when isBootInfo is off.
  const int partId =
      option.questBootInfo.isBootInfo ? option.questBootInfo.bootPartID : option.nowPlayPartID;
  co_await ApiManager::QuestBattleReward(partId, false);
  // Without progress on the part no dialog opens; the app's opening goes on all the same, or it
  // would wait for ever.
  if (!Data::QuestClearDataManager::GetPartClearInfo(partId)) {
    option.isPrepare = true;
    option.isAfterPrepare = true;
    co_return;
  }
  option.isPrepare = true;
  co_await Until([] { return Option().isAfterPrepare_Start; });
  co_await UI::BattlePrepareModalSetting::CreateBattlePrepareModal(partId);
  option.isAfterPrepare = true;
  co_await Until([] { return Option().isCloseSplashScreen; });
  NoticeWidManager::SetEnableNoticeToast(true);
  co_await OfferPendingSales();
}

// The sales the last battle triggered come over the dialog, which then counts its drops again.
Step QuestOpenBattlePrepareSequence::OfferPendingSales() {
  SceneOption& option = Option();
  if (!IsQuestTutorialFinished() || option.guerillaSales.empty()) co_return;
  // A copy, because the held list is reset before the sale runs; the reset also keeps the same
  // sales from being offered at the next opening.
  const SceneOption::GuerillaSales sales = option.guerillaSales;
  option.ResetGuerillaSales();
  co_await Sale::GuerillaSaleController::Execute(sales);
  UI::BattlePrepareModalSetting::UpdateDropItemHaveNum();
  UI::BattlePrepareModalSetting::SetActiveAdModalButtonUI();
}

Step QuestOpenBattlePrepareSequence::Update() {
  mainScene->NextSequence(QuestState::MAIN);
  co_return;
}

Step QuestOpenEventTopSequence::Enter() {
  SceneOption& option = Option();
  option.isAfterPrepare = false;
  option.isPrepare = true;
  co_await Until([] { return Option().isAfterPrepare_Start; });
  const auto event = Data::EventDataManager::GetByEventID(option.eventTopModalBootInfo.eventID);
  // An unknown event, or one without data, opens nothing, but the code below still clears the
  // request and raises isAfterPrepare, so the app's opening goes on.
  if (event && event->Data) {
    const Ref<QuestSystem> system = QuestSystem::Instance();
    co_await UI::Event::EventTopModalSetting::CreateEventTopModal(
        event, nullptr, {system, [] { QuestSystem::SetActiveCanvasGroup(false, false, true); }},
        {system, [event] { Option().OnPromoButtonEvent(event); }}, nullptr,
        {system, [] { QuestSystem::SetActiveCanvasGroup(true, true, true); }},
        {system,
         [] {
           UI::QuestUI::UpdateBadgeInfoOnEventIcon();
           UI::QuestUI::UpdateBadgeInfoOnQuestMap();
         }},
        nullptr, false, false);
  }
  // The request is used up here, with -1 for no event. The promo button's callback holds the event
  // itself, so it does not depend on the ID cleared here.
  option.eventTopModalBootInfo.isOpenEventTopModal = false;
  option.eventTopModalBootInfo.isFromLauncher = false;
  option.eventTopModalBootInfo.eventID = -1;
  option.isAfterPrepare = true;
  co_await Until([] { return Option().isCloseSplashScreen; });
  NoticeWidManager::SetEnableNoticeToast(true);
}

Step QuestOpenEventTopSequence::Update() {
  mainScene->NextSequence(QuestState::MAIN);
  co_return;
}

}  // namespace TAVRO::SceneQuest::Sequence
