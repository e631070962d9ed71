// What the hub's buttons do: the reward dialog, the rule pages, the reward cards, the gachas, the
// featured cards and the way to the event's quest map.
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/text/text_button.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/scene_option.h"
#include "events/entry.h"
#include "events/hub/event_rule_modal_ui.h"
#include "events/hub/event_top_modal_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "missions/entry.h"
#include "net/api/notice.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/language_suffix.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/map/coma_data_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::EventStatus;
using OrbisUtil::Scene::SceneManager;
using SceneHome::UI::PhoneUIManager;

/// What the overlay counts on the way to the event's map.
constexpr int kMapLoadSteps = 3;

}  // namespace

void EventTopModalUI::PlayButtonSE() { Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select); }

void EventTopModalUI::OnHantRewardCheckButton() {
  PlayButtonSE();
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::HantReward)));
}

void EventTopModalUI::OnRankingRewardCheckButton() {
  PlayButtonSE();
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::RankingReward)));
}

// Opens the reward dialog on the given tab, which arrives as an int and is cast back to TabType
// for Initialize. The coroutine ends without waiting for the player: the tap block and the phone
// frame's render type it changed are put back by the close action handed to the dialog.
Step EventTopModalUI::CreateRewardConfirmModal(int tabType) {
  // Tested before anything is blocked, so a hub without the prefab stays as it was.
  if (!rewardConfirmModalPrefab) co_return;
  OnOpenOrCloseModalEvent(true);
  const Ref<RewardConfirmModalUI> modal =
      Instantiate<RewardConfirmModalUI>(rewardConfirmModalPrefab.get());
  if (!modal) {
    // Without it the hub would stay blocked under a dialog that never came.
    OnOpenOrCloseModalEvent(false);
    co_return;
  }
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    // The type in use is remembered as an int for the close action. The reward cards and the rule
    // pages write the same member, so the right type comes back only while one of these dialogs is
    // open at a time.
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  // Brings the counts up to date on the dialog's call: first the hub's own, then those of the
  // hub's opener, if it gave a handler.
  const Action<> badge{this, [this] {
                         UpdateBadgeInfo();
                         if (badgeEvent) badgeEvent();
                       }};
  const Action<> close{this, [this, phone] {
                         OnOpenOrCloseModalEvent(false);
                         // A negative value stands for no type remembered, and then the frame is
                         // left alone.
                         if (phone && prevRenderTypeByOpenModal >= 0)
                           phone->SetCurrentRenderType(
                               static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
                         LoadingManager::SetTouchBlock(false);
                       }};
  // Stored before the dialog starts, because SetActive hides and shows the dialog along with the
  // hub through this member.
  rewardConfirmModalUI = modal;
  // LoadPointIcon fills hantIconTex when its picture arrives, so it can still be null for a player
  // who opens the dialog early.
  StartCoroutine(modal->Initialize(eventData, static_cast<RewardConfirmModalUI::TabType>(tabType),
                                   toHomeEvent, badge, close, hantIconTex, false, false, false));
  // A rank the dialog reports goes to UpdateMyRank, so the hub's own figure follows it.
  modal->myRankUpdateEvent = {this, &EventTopModalUI::UpdateMyRank};
}

// The box gacha's list is the HantReward tab of the same dialog; unlike the reward button, this
// handler plays no sound.
void EventTopModalUI::OnBoxGachaList() {
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::HantReward)));
}

void EventTopModalUI::OnToMapButton() {
  PlayButtonSE();
  StartCoroutine(ToMap());
}

void EventTopModalUI::OnToBoxGacha() {
  PlayButtonSE();
  if (!eventData) return;
  const auto box = Data::BoxGachaDataManager::Get(eventData->EventId());
  // With no box gacha state held for the event the id falls back to 0, and the scene is still
  // opened with the event's id.
  const int boxGachaId = box && box->Data ? box->Data->box_gacha_id : 0;
  SceneBoxGacha::SceneBoxGacha::PlayBoxGachaScene(eventData->EventId(), boxGachaId);
}

void EventTopModalUI::OnEventGachaButton() {
  PlayButtonSE();
  // A gacha row without a gacha in it (id 0) names nothing to open: the gacha app would land on
  // its first banner, which is not the event's.
  if (!HasEventGacha()) return;
  // HasEventGacha has already tested the event, its row and the gacha, so the chain needs no
  // checks of its own.
  SceneGacha::SceneGacha::PlayGachaScene(eventData->Data->gacha->gacha_id);
}

// Shows the cards among the ranking and hunt rewards. As with the reward dialog, the hub is
// blocked first and the callback given to Open undoes it when the list is done.
void EventTopModalUI::OnHantRewardInfo() {
  PlayButtonSE();
  if (!eventData || !eventData->Data || !missionCardListModalPrefab) return;
  OnOpenOrCloseModalEvent(true);
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  Mission::MissionCardListModal::Open(
      eventData->AllRankingRewards_CardDatas(), eventData->AllHantRewards_CardDatas(),
      {this, [this, phone] {
         if (phone && prevRenderTypeByOpenModal >= 0)
           phone->SetCurrentRenderType(
               static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
         // The launcher bar is switched back on before the tap block is lifted, so the hub is
         // complete again when it takes taps.
         EventTopModalSetting::SetActiveLauncher(true);
         OnOpenOrCloseModalEvent(false);
       }});
}

void EventTopModalUI::OnPickup() {
  if (!HasPickup() || !modalPickupPrefab) return;
  const auto appeal = eventData->Data->appeal_card;
  // Narrower than IsRerun: a re-run that has closed is not passed on as a revival here.
  const bool revival = eventData->Data->status == ToInt(EventStatus::RevivalRelease);
  StartCoroutine(Home::OpenEventPickup(appeal, revival, transform()->parent()));
}

void EventTopModalUI::OnEventRuleButton() {
  PlayButtonSE();
  StartCoroutine(CreateEventRule());
}

// Blocks the hub's taps and pauses its reward end-time updates while a dialog is over it. Each
// opening call needs a closing one on every way out, failures included, or the hub stays blocked
// with its time standing still.
void EventTopModalUI::OnOpenOrCloseModalEvent(bool isOpen) {
  SetActiveBlockTap(isOpen);
  if (isOpen)
    PauseUpdateEventRewardEndDateTime();
  else
    ResumeUpdateEventRewardEndDateTime();
}

// Shows the rule pages and waits until they are closed. It runs from the rule button, and from the
// hub's creation when the pages were never seen.
Step EventTopModalUI::CreateEventRule() {
  if (!eventData || !eventData->Data) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  auto& row = *eventData->Data;
  // The server writes an event without rule pages with an empty page list, as it writes every
  // missing list: empty is none here. Opened as a list, it would pop up a rules dialog with
  // nothing in it over the hub by itself on the first visit, and report rules seen that were not.
  if (row.text.IsNull() || row.text.empty()) co_return;
  if (!eventRuleModalPrefab) {
    OnOpenOrCloseModalEvent(false);
    co_return;
  }
  OnOpenOrCloseModalEvent(true);
  // Reports the first view once. The flag is set both in the row the hub holds and through the
  // data manager, so the next opening neither reports again nor pops the pages up by itself.
  if (row.is_url_view == 0) {
    const auto viewed = New<Network::Api::InfoViewEventUrl>();
    viewed->post_data.event_id = eventData->EventId();
    viewed->Send(false);
    row.is_url_view = 1;
    Data::EventDataManager::SetEventRuleView(eventData->EventId(), 1);
  }
  const Ref<EventRuleModalUI> dialog = Instantiate<EventRuleModalUI>(eventRuleModalPrefab.get());
  if (!dialog) {
    OnOpenOrCloseModalEvent(false);
    co_return;
  }
  const auto master = eventData->MasterData();
  const std::string code = master ? master->code : "";
  const std::string language = Network::Response::LanguageSuffix();
  std::vector<EventRuleModalUI::Data> pages;
  for (const auto& page : row.text) {
    // Drops missing entries, pages outside their period and pages marked with revival_hide; the
    // others keep the order of the list.
    if (!page || !page->IsInPeriod() || page->revival_hide != 0) continue;
    // The page number is padded to two digits: code "abc" and page 3 give "abc_03", then the
    // language suffix and ".png".
    pages.push_back({Format("{0}_{1:00}{2}.png", code, page->page, language), page->message});
  }
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  // Suspends until the dialog is done, so what follows is the clean-up. The dialog may have gone
  // during the wait, hence the test before Destroy.
  co_await dialog->Open(pages, "");
  if (phone && prevRenderTypeByOpenModal >= 0)
    phone->SetCurrentRenderType(static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
  EventTopModalSetting::SetActiveLauncher(true);
  if (dialog) Destroy(dialog->gameObject());
  OnOpenOrCloseModalEvent(false);
}

// The map button gets this handler instead of OnToMapButton while the row's is_open is not 1. The
// chapter number is filled into the sentence chosen by the map type.
void EventTopModalUI::MapNotOpen() {
  const int chapter = eventData && eventData->Data ? eventData->Data->chapter_no : 0;
  const int type = eventData && eventData->Data ? eventData->Data->difficult_type_id : 0;
  std::string text;
  if (type == ToInt(MapType::SECRET))
    text = FormatList(LocalizeManager::Get("EVENT_TOP_NOT_OPEN_MAP_SECRET_TEXT"), {chapter});
  else if (type == ToInt(MapType::NORMAL))
    text = FormatList(LocalizeManager::Get("EVENT_TOP_NOT_OPEN_MAP_NORMAL_TEXT"), {chapter});
  Common::ToastCommonManager::SetToastCommon(text);
}

// Tells ToMap which scene the way back leads to. The app on top is looked at only while the home
// is the current scene; no app, or one other than SceneWanderling, still counts as the home.
SceneId EventTopModalUI::FromScene() {
  const SceneId current = SceneManager::CurrentSceneId();
  if (current != SceneId::SceneHomeNew) return current;
  // The re-run app lies over the home: the map leads back to it rather than to the home.
  const auto app = SceneHome::App::AppSceneManager::LatestScene();
  return app && app->SceneID() == SceneId::SceneWanderling ? SceneId::SceneWanderling : current;
}

void EventTopModalUI::LeaveReRunAppForMap() const {
  using SceneWanderling::SceneWanderling;
  // Coming back from the map, the re-run app opens this event's top again.
  auto back = MakeShared<SceneWanderling::Option>();
  back->selectEventId = eventData && eventData->Data ? eventData->EventId() : -1;
  back->openEventTop = true;
  // The year the app shows now is kept too, so that it comes back on the same one.
  back->selectYear = SceneWanderling::year();
  SceneWanderling::eventTopGoQuestOption() = back;
}

Step EventTopModalUI::ToMap() {
  if (!eventData || !eventData->Data || !eventData->IsHunt() || !eventData->Hunt()) co_return;
  // From here the hub is being left: input goes off and the reward time stops updating before the
  // first wait.
  EventSystemInstance::SetEnabled(false);
  coUpdateEventRewardEndDateTime.Stop();
  SceneOption& option = Option();
  const int id = eventData->EventId();
  bool initialising = false;
  switch (FromScene()) {
    case SceneId::SceneQuest:
      // Coming from a map, its quest code, chapter and map type are saved as the place to return
      // to. The home and the re-run app have no such place, so fixed fillers go in instead.
      option.SaveIsFromEventTopInfo(id, SceneId::SceneQuest, Coma::ComaDataManager::QuestCode(),
                                    Coma::ComaDataManager::ChapterNum(),
                                    ToInt(Coma::ComaDataManager::MapTypeInfo()), true);
      initialising = true;
      break;
    case SceneId::SceneHomeNew:
      option.SaveIsFromEventTopInfo(id, SceneId::SceneHomeNew, "000", -1, -1, false);
      break;
    case SceneId::SceneWanderling:
      option.SaveIsFromEventTopInfo(id, SceneId::SceneWanderling, "000", -1, -1, false);
      LeaveReRunAppForMap();
      break;
    default:
      break;
  }
  const auto& row = *eventData->Data;
  // Chapter and difficulty are raised to at least 1: a row with chapter 0 boots chapter 1, while
  // chapter 3 stays 3.
  option.SetBootInfo(Data::MasterQuestDataManager::GetQuestCode(row.quest_id),
                     std::max(1, row.chapter_no), std::max(1, row.difficult_type_id), -1,
                     initialising);
  LoadingManager::SetProgressMax(kMapLoadSteps);
  // The bar starts at 0 of 3 before the capture brings up the overlay, so no earlier progress
  // shows on it.
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_EVENTTOP_LOADQUEST"));
  co_await LoadingManager::SetScreenCaptureLoading(true);
  // The overlay may only now exist, made by the capture: its caption is written again.
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_EVENTTOP_LOADQUEST"));
  SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

// The opener's handler runs first, then the capture has to finish before the home scene is started
// behind it.
Step EventTopModalUI::ToHome() {
  if (toHomeEvent) toHomeEvent();
  co_await LoadingManager::SetScreenCaptureLoading(false);
  Home::PlayHomeScene(false, false, false, 0);
}

}  // namespace TAVRO::SceneQuest::UI::Event
