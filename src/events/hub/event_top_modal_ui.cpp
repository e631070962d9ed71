#include "events/hub/event_top_modal_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_in_out.h"
#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/text/text_button.h"
#include "dance_battle/ui/event_boost_info_ui.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/store_support.h"
#include "events/entry.h"
#include "events/hub/event_rule_modal_ui.h"
#include "events/hub/event_top_header_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "home/icons/badge_num_icon.h"
#include "home/pickup/modal_pickup.h"
#include "missions/entry.h"
#include "net/api/notice.h"
#include "net/api/quest.h"
#include "net/master/master_quest_data_manager.h"
#include "net/records/language_suffix.h"
#include "phone_frame/phone_ui_manager.h"
#include "platform/analytics/event_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/base_icon_ui.h"
#include "quest/ui/event/hant_point_info_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/ui_effect_captured_image.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(EventTopModalUI)

namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::EventStatus;
using OrbisUtil::Scene::SceneManager;
using SceneHome::UI::PhoneUIManager;

/// What a figure reads while it is not known.
constexpr std::string_view kNoFigure = "-";
constexpr float kNoBonusRate = 1.0f;
/// The tint of the icons of an event that has ended.
constexpr Color kEndedGrey{156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 1};
/// From this many days before the start, the countdown counts whole days.
constexpr double kWholeDaysFrom = 2.0;
constexpr int kBoxGachaWidgets = 1;

std::string Localized(std::string_view key, const FormatArgument& value) {
  return FormatList(LocalizeManager::Get(key), {value});
}

/// The event's end (or any date) as the player's clock shows it.
std::string DateText(std::string_view key, DateTime when) {
  const DateTime local = when.ToLocalTime();
  return FormatList(LocalizeManager::Get(key),
                    {local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute()});
}

bool IsRerun(const Network::Response::ReleaseEvent::List& row) {
  return row.status == ToInt(EventStatus::RevivalRelease) ||
         row.status == ToInt(EventStatus::RevivalClose);
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) UIBase::SetActive(object, active);
}

}  // namespace

void EventTopModalUI::Initialize(Shared<Data::EventData> event, Action<> closeEvent,
                                 Action<> toHome, Action<> badge, bool isFromQuestMap,
                                 bool isFromAnniversary) {
  eventData = std::move(event);
  toHomeEvent = std::move(toHome);
  badgeEvent = std::move(badge);
  tagName = SceneManager::CurrentSceneId() == SceneId::SceneHomeNew ? "home" : "";
  const bool isBox = eventData && eventData->IsBoxGacha();
  const size_t widget = isBox ? kBoxGachaWidgets : 0;
  hantLimitBoostUI = widget < hantLimitBoostUIs.size() ? hantLimitBoostUIs[widget] : nullptr;
  hantCardBoostUI = widget < hantCardBoostUIs.size() ? hantCardBoostUIs[widget] : nullptr;
  // A box gacha counts its own points: the hunt panel is not used.
  if (isBox) {
    UIBase::SetActive(hantPointInfoUI.get(), false);
    hantPointInfoUI = nullptr;
  }
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (master) Home::SetEventIconTexture(toMapButtonEventImage.get(), eventData->EventId());
  LoadBanners();
  LoadPointIcon();
  if (anmInOut && eventData && eventData->Data) {
    const int type = master && master->animation_type >= 2 ? master->animation_type : 1;
    anmInOut->SetAnimationName(Format("EventTop_In_Type{0:00}", type), "EventTop_Out");
  }
  SetFixedTexts();
  SetDateText();
  SetAllButtonListener();
  SetNextRewardInfo();
  SetRankingInfo();
  SetNowBoxGachaPoint();
  if (hantPointInfoUI) hantPointInfoUI->Initialize(eventData, false, nullptr, nullptr);
  if (eventTopHeaderUI)
    eventTopHeaderUI->Initialize(std::move(closeEvent), toHomeEvent, isFromQuestMap,
                                 isFromAnniversary);
  InitBoostInfo();
  SetActiveObjByEventStatus();
  if (!eventData || !eventData->Data) return;
  coUpdateEventEndDateTime.Stop();
  coUpdateEventEndDateTime = StartCoroutine(CheckEventEndDate());
  if (eventData->Data->quest_id > 0 && eventData->Hunt() && eventData->IsHunt()) {
    coUpdateEventRewardEndDateTime.Stop();
    coUpdateEventRewardEndDateTime = StartCoroutine(CheckEventRewardEndDate());
  }
  isStartUpdateDateTime = true;
  UIBase::SetActive(ReproduceMark.get(), IsRerun(*eventData->Data));
  const auto& appeal = eventData->Data->appeal_card;
  if (buttonPickup)
    UIBase::SetActive(buttonPickup->gameObject(), appeal && appeal->CardCount() > 0);
  OpenPageEventTracking();
}

void EventTopModalUI::OpenPageEventTracking() const {
  using Tracking = Util::Ad::Event::Manager;
  const auto hunt = eventData->Hunt();
  if (eventData->IsHunt() && hunt && !hunt->reward.IsNull() && !hunt->reward.empty())
    Tracking::Event_OpenHunt(eventData->EventId());
  const auto master = eventData->MasterData();
  if (master && master->type == ToInt(Network::EventType::CharacterBirthDay))
    Tracking::Event_OpenCharacterBirthday(eventData->EventId());
}

void EventTopModalUI::LoadBanners() {
  const auto master = eventData ? eventData->MasterData() : nullptr;
  if (!master) return;
  const std::string& code = master->code;
  const std::string language = Network::Response::LanguageSuffix();
  const bool rerun = eventData->Data && IsRerun(*eventData->Data);
  const auto named = [&](std::string_view head, bool withRerun) {
    return std::string(head) + code + (withRerun ? "_Reproduce" : "") + language;
  };
  LoadBanner(eventBanner_BG_Image.get(), named("Banner_EventTop_BG_", rerun),
             rerun ? named("Banner_EventTop_BG_", false) : "");
  LoadBanner(eventBanner_Main_Image.get(), named("Banner_EventTop_", rerun),
             rerun ? named("Banner_EventTop_", false) : "");
  LoadBanner(eventBanner_Logo_Image.get(), named("Banner_EventTop_Logo_", false), "");
}

void EventTopModalUI::LoadBanner(const Ref<RawImage>& image, std::string fileName,
                                 std::string fallback) {
  if (!image) return;
  const std::string folder = "EventBanner/" + eventData->MasterData()->code + "/";
  OrbisUtil::GeneralImageManager::Load(folder + fileName,
                                       {this,
                                        [this, image, fallback](Ref<Texture> picture) {
                                          if (picture) {
                                            SetTexture(image, picture);
                                          } else if (!fallback.empty()) {
                                            LoadBanner(image, fallback, "");
                                          }
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       tagName, true);
}

void EventTopModalUI::LoadPointIcon() {
  if (!eventData || !eventData->Data || itemHantIcons.empty()) return;
  const auto item = Data::ItemDataManager::Get(eventData->HantItemId());
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  for (const Ref<RawImage>& icon : itemHantIcons) UIBase::SetActive(icon, false);
  OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(),
                                       {this,
                                        [this](Ref<Texture> picture) {
                                          if (!picture) return;
                                          for (const Ref<RawImage>& icon : itemHantIcons) {
                                            SetTexture(icon, picture);
                                            UIBase::SetActive(icon, true);
                                          }
                                          hantIconTex = picture;
                                        }},
                                       OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload,
                                       tagName);
}

void EventTopModalUI::SetFixedTexts() {
  const std::pair<OptionalRef<Text>*, std::string_view> texts[] = {
      {&nowRankTitleText, "EVENT_TOP_NOW_RANK_TITLE"},
      {&hantItemTitleText, "EVENT_TOP_NOW_HANT_ITEM_TITLE"},
      {&nextRewardTitleText, "EVENT_TOP_NEXT_REWARD_TITLE"},
      {&totalHantPointText, "EVENT_TOP_NOW_HANT_ITEM_TOTAL_TITLE"},
      {&prereleaseText, "EVENT_TOP_EVENT_PRERELEASE_TEXT"},
      {&textCountdown, "EVENT_RELEASE_TIME_TEXT"},
      {&hantRewardCheckButtonText, "EVENT_TOP_POINT_REWARD_BUTTON_TEXT"},
      {&rankingRewardCheckButtonText, "EVENT_TOP_RANKING_REWARD_BUTTON_TEXT"},
      {&toMapButtonText, "EVENT_TOP_MAP_BUTTON_TEXT"},
      {&buttonBoxGachaText, "EVENT_TOP_BOXGACHA_GO_BUTTON"},
      {&buttonBoxGachaListText, "EVENT_TOP_BOXGACHA_LIST_BUTTON"},
      {&textBoxGachaTitle, "EVENT_TOP_BOXGACHA_TITLE"},
      {&textTotalTitle, "EVENT_TOP_BOXGACHA_TOTAL_TITLE"},
      {&textHaveTitle, "EVENT_TOP_BOXGACHA_HAVE_TITLE"},
      {&eventRuleButtonText, "EVENT_TOP_EVENT_RULE_BUTTON_TEXT"},
      {&hantRewardInfoButtonText, "EVENT_TOP_HANT_REWARD_INFO_BUTTON_TEXT"},
      {&eventGachaButtonText, "EVENT_TOP_GACHA_BUTTON_TEXT"},
      {&eventEndText, "EVENT_TOP_EVENT_END_TEXT"},
      {&textComplete, "EVENT_TOP_HANT_COMPLETE"}};
  for (const auto& [text, key] : texts) SetText(text->get(), LocalizeManager::Get(key));
  if (buttonPickup) buttonPickup->SetText(LocalizeManager::Get("EVENT_TOP_PICKUP"));
}

void EventTopModalUI::SetDateText() {
  if (!eventDatesText) return;
  const auto master = eventData ? eventData->MasterData() : nullptr;
  Color colour = eventDatesText->color;
  if (TryParseHtmlColor(master ? master->text_period_color : "#FFFFFF", colour))
    eventDatesText->color = colour;
  if (!eventData) return;
  if (eventData->EventStatus() == EventStatus::Close) {
    if (eventData->IsHunt() && eventData->Hunt())
      SetText(eventDatesText.get(), DateText("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_TEXT",
                                             eventData->Hunt()->RewardEnd()));
  } else if (master && eventData->Data) {
    SetText(eventDatesText.get(), DateText("EVENT_TOP_EVENT_DATE", eventData->Data->End()));
  }
}

void EventTopModalUI::SetAllButtonListener() {
  SetButtonListener(hantRewardCheckButton.get(), {this, &EventTopModalUI::OnHantRewardCheckButton});
  SetButtonListener(rankingRewardCheckButton.get(),
                    {this, &EventTopModalUI::OnRankingRewardCheckButton});
  SetButtonListener(eventRuleButton.get(), {this, &EventTopModalUI::OnEventRuleButton});
  SetButtonListener(buttonBoxGacha.get(), {this, &EventTopModalUI::OnToBoxGacha});
  SetButtonListener(buttonBoxGachaList.get(), {this, &EventTopModalUI::OnBoxGachaList});
  SetButtonListener(hantRewardInfoButton.get(), {this, &EventTopModalUI::OnHantRewardInfo});
  SetButtonListener(eventGachaButton.get(), {this, &EventTopModalUI::OnEventGachaButton});
  if (buttonPickup) buttonPickup->SetButtonListener({this, &EventTopModalUI::OnPickup});
  const bool open = eventData && eventData->Data && eventData->Data->is_open == 1;
  SetButtonListener(toMapButton.get(), open ? Action<>{this, &EventTopModalUI::OnToMapButton}
                                            : Action<>{this, &EventTopModalUI::MapNotOpen});
}

void EventTopModalUI::SetNextRewardInfo() {
  if (!eventData || !eventData->Data) return;
  if (eventData->IsComplete()) {
    UIBase::SetActive(goRewardRoot.get(), false);
    UIBase::SetActive(goCompleteRoot.get(), true);
    return;
  }
  UIBase::SetActive(goRewardRoot.get(), true);
  UIBase::SetActive(goCompleteRoot.get(), false);
  const auto next = eventData->NowNextHantRewardData();
  if (!next) {
    if (eventData->EventStatus() == EventStatus::Prerelease) {
      SetText(rewardNameText.get(), "");
      SetText(rewardNumText.get(), "");
    }
    return;
  }
  UIBase::SetActive(rewardNumText.get(), next->rewardType == Data::EventData::RewardType::Item);
  SetText(rewardNameText.get(), next->rewardName);
  SetText(rewardNumText.get(), Localized("EVENT_TOP_NEXT_REWARD_NUM_TEXT", next->getCount));
  UpdateBadgeInfo();
}

void EventTopModalUI::UpdateBadgeInfo() {
  if (!eventData) return;
  if (eventData->IsComplete()) {
    UIBase::SetActive(goRewardRoot.get(), false);
    UIBase::SetActive(goCompleteRoot.get(), true);
    if (hantPointInfoUI) hantPointInfoUI->SetComplete();
  }
  if (!hantRewardCheckButtonBadge) return;
  const int count = eventData->AllCanGetHantRewardNum();
  hantRewardCheckButtonBadge->SetBadgeNum(count);
  UIBase::SetActive(hantRewardCheckButtonBadge.get(), count > 0);
}

bool EventTopModalUI::HasPoints() const {
  const auto hunt = eventData->Hunt();
  return eventData->IsBoxGacha() ? hunt && hunt->point > 0 : eventData->NowHantPoint() > 0;
}

void EventTopModalUI::SetRankingInfo() {
  if (!eventData || !eventData->Data) return;
  if (eventData->IsExistRanking()) {
    UpdateMyRank(eventData->NowRank());
  } else if (eventData->EventStatus() == EventStatus::Prerelease) {
    SetText(nowRankText.get(), std::string(kNoFigure));
  }
}

void EventTopModalUI::UpdateMyRank(int rank) {
  if (!eventData) return;
  SetText(nowRankText.get(), rank < 1 || !HasPoints() ? std::string(kNoFigure)
                                                      : Localized("EVENT_TOP_NOW_RANK_TEXT", rank));
}

void EventTopModalUI::InitBoostInfo() {
  UIBase::SetActive(hantLimitBoostUI, false);
  UIBase::SetActive(hantCardBoostUI, false);
  if (!eventData || !eventData->Data || eventData->Data->status == ToInt(EventStatus::Close))
    return;
  UIBase::SetActive(hantCardBoostUI, eventData->HantSpecialRate() > kNoBonusRate);
  const auto hunt = eventData->Hunt();
  const auto boost = hunt ? hunt->boost : nullptr;
  const DateTime now = App::GameTimer::Now();
  const bool running = boost && eventData->HantLimitedTimeRate() > kNoBonusRate &&
                       boost->Start() <= now && now < boost->End();
  UIBase::SetActive(hantLimitBoostUI, running);
  if (hantLimitBoostUI)
    hantLimitBoostUI->SetInfo(LocalizeManager::Get("EVENT_HANT_BOOST_TEXT"),
                              fmt::format("{}", eventData->HantLimitedTimeRate()));
  if (!running) return;
  endLimitHantBoostTime = boost->End();
  coUpdateLimitHantBoostEndDateTime.Stop();
  coUpdateLimitHantBoostEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
  isStartUpdateLimitHantBoostDateTime = true;
}

void EventTopModalUI::SetActiveObjByEventStatus() {
  if (!eventData || !eventData->Data) return;
  const auto hunt = eventData->Hunt();
  const bool hasPages = hunt && !hunt->reward.IsNull() && hunt->reward.size() > 0;
  UIBase::SetActive(hantObj.get(), hasPages && !eventData->IsBoxGacha());
  // A box-gacha event has no map of its own: its box gachas take the map's place.
  UIBase::SetActive(goBoxGachaRoot.get(), eventData->IsBoxGacha());
  if (toMapButton && eventData->IsBoxGacha()) UIBase::SetActive(toMapButton->gameObject(), false);
  const auto ranking = eventData->Data->ranking;
  UIBase::SetActive(rankingObj.get(),
                    ranking && !ranking->reward.IsNull() && ranking->reward.size() > 0);
  const EventStatus status = eventData->EventStatus();
  UIBase::SetActive(prereleaseObj.get(), status == EventStatus::Prerelease);
  if (status == EventStatus::Prerelease) {
    SetActiveButtonDisabled(true);
    UIBase::SetActive(hantCardBoostUI, false);
    return;
  }
  SetActiveButtonDisabled(false);
  if (status == EventStatus::Close) SetEventEndAction();
}

void EventTopModalUI::SetActiveButtonDisabled(bool active) {
  SetAllActive(hantRewardCheckButtonDisabledObjs, active);
  SetAllActive(rankingRewardCheckButtonDisabledObjs, active);
  SetAllActive(toMapButtonDisabledObjs, active);
  SetButtonInteractable(hantRewardCheckButton.get(), !active);
  SetButtonInteractable(rankingRewardCheckButton.get(), !active);
  SetButtonInteractable(toMapButton.get(), !active);
  UIBase::SetActive(eventGachaButtonDisabled.get(), active);
  SetButtonInteractable(eventGachaButton.get(), !active);
  const bool hasCards = HasRewardCards();
  SetButtonInteractable(hantRewardInfoButton.get(), !active);
  if (hantRewardInfoButton)
    UIBase::SetActive(hantRewardInfoButton->gameObject(), !active && hasCards);
  UIBase::SetActive(hantRewardInfoButtonDisabled.get(), active && hasCards);
}

bool EventTopModalUI::HasRewardCards() const {
  return eventData && (!eventData->AllRankingRewards_CardDatas().empty() ||
                       !eventData->AllHantRewards_CardDatas().empty());
}

void EventTopModalUI::SetEventEndAction() {
  SetAllActive(toMapButtonDisabledObjs, true);
  SetButtonInteractable(toMapButton.get(), false);
  UIBase::SetActive(eventGachaButtonDisabled.get(), true);
  SetButtonInteractable(eventGachaButton.get(), false);
  UIBase::SetActive(hantCardBoostUI, false);
  UIBase::SetActive(eventEndMarkObj.get(), true);
  SetColor(toMapButtonEventImage.get(), kEndedGrey);
  for (const Ref<RawImage>& icon : itemHantIcons) SetColor(icon, kEndedGrey);
  SetDateText();
}

void EventTopModalUI::SetActive(bool flag) {
  UIBase::SetActive(gameObject(), flag);
  if (rewardConfirmModalUI) {
    UIBase::SetActive(rewardConfirmModalUI->gameObject(), flag);
    rewardConfirmModalUI->SetModalActive(flag);
  }
  if (!flag) return;
  SetNowBoxGachaPoint();
  UpdateBadgeInfo();
}

void EventTopModalUI::SetNowBoxGachaPoint() {
  if (!eventData) return;
  const bool before = eventData->EventStatus() == EventStatus::Prerelease;
  const auto box = Data::BoxGachaDataManager::Get(eventData->EventId());
  const auto state = box ? box->Data : nullptr;
  const auto hunt = eventData->Hunt();
  const auto points = [&](bool known, int value) {
    return known ? Localized("EVENT_TOP_GETPOINT_TEXT", value)
                 : Localized("EVENT_TOP_GETPOINT_TEXT", std::string(kNoFigure));
  };
  SetText(textHavePoint.get(), points(state && !before, state ? state->point : 0));
  SetText(textTotalPoint.get(), points(hunt && !before, hunt ? hunt->point : 0));
  const int draws = box ? box->GetExecutableCount() : 0;
  if (boxGachaBadgeNum) {
    boxGachaBadgeNum->SetBadgeNum(draws);
    UIBase::SetActive(boxGachaBadgeNum.get(), draws > 0);
  }
  const auto master = state ? Data::CurrentMaster().GetBoxGacha(state->box_gacha_id) : nullptr;
  if (master && !master->cost.IsNull() && !master->cost.empty() && master->cost[0])
    SetText(textBoxGachaInfo.get(),
            Localized("EVENT_TOP_BOXGACHA_INFO", master->cost[0]->need_count));
}

void EventTopModalUI::SetCanvasGroupAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

void EventTopModalUI::SetTouchBlockRaycast(bool flag) {
  if (canvasGroup) {
    canvasGroup->blocksRaycasts = flag;
    canvasGroup->alpha = flag ? 1 : 0;
  }
  if (eventTopHeaderUI) eventTopHeaderUI->SetTouchBlockRaycast(flag);
}

void EventTopModalUI::Capture() {
  if (uIEffectCapturedImage) uIEffectCapturedImage->Capture();
}

void EventTopModalUI::ReleaseCaptureTex() {
  if (uIEffectCapturedImage) uIEffectCapturedImage->ReleaseCaptureTex();
}

void EventTopModalUI::SetActionDidCaptureTex(Action<> action) {
  if (uIEffectCapturedImage) {
    uIEffectCapturedImage->SetActionDidCaptureTex(std::move(action));
  } else if (action) {
    // Without a backdrop there is nothing to wait for.
    action();
  }
}

void EventTopModalUI::Close() {
  if (eventTopHeaderUI) eventTopHeaderUI->OnCloseButton();
}

void EventTopModalUI::OnHantRewardCheckButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::HantReward)));
}

void EventTopModalUI::OnRankingRewardCheckButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::RankingReward)));
}

Step EventTopModalUI::CreateRewardConfirmModal(int tabType) {
  const Ref<RewardConfirmModalUI> modal = RewardConfirmModalUI::Create();
  if (!modal) co_return;
  OnOpenOrCloseModalEvent(true);
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  const Action<> badge{this, [this] {
                         UpdateBadgeInfo();
                         if (badgeEvent) badgeEvent();
                       }};
  const Action<> close{this, [this, phone] {
                         OnOpenOrCloseModalEvent(false);
                         if (phone && prevRenderTypeByOpenModal >= 0)
                           phone->SetCurrentRenderType(
                               static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
                         LoadingManager::SetTouchBlock(false);
                       }};
  rewardConfirmModalUI = modal;
  StartCoroutine(modal->Initialize(eventData, static_cast<RewardConfirmModalUI::TabType>(tabType),
                                   toHomeEvent, badge, close, hantIconTex, false, false, false));
  modal->myRankUpdateEvent = {this, &EventTopModalUI::UpdateMyRank};
}

void EventTopModalUI::OnBoxGachaList() {
  StartCoroutine(CreateRewardConfirmModal(ToInt(RewardConfirmModalUI::TabType::HantReward)));
}

void EventTopModalUI::OnToMapButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  StartCoroutine(ToMap());
}

void EventTopModalUI::OnToBoxGacha() {
  if (!eventData) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  const auto box = Data::BoxGachaDataManager::Get(eventData->EventId());
  const int boxGachaId = box && box->Data ? box->Data->box_gacha_id : 0;
  SceneBoxGacha::SceneBoxGacha::PlayBoxGachaScene(eventData->EventId(), boxGachaId);
}

void EventTopModalUI::OnEventGachaButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  if (!eventData || !eventData->Data || !eventData->Data->gacha) return;
  SceneGacha::SceneGacha::PlayGachaScene(eventData->Data->gacha->gacha_id);
}

void EventTopModalUI::OnHantRewardInfo() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  if (!eventData || !eventData->Data) return;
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
         EventTopModalSetting::SetActiveLauncher(true);
         OnOpenOrCloseModalEvent(false);
       }});
}

void EventTopModalUI::OnPickup() {
  if (!eventData || !eventData->Data) return;
  const auto appeal = eventData->Data->appeal_card;
  if (!appeal || appeal->CardCount() <= 0) return;
  using Modal::Pickup::ModalPickup;
  const auto pickup = Modal::ModalManager::OpenFeature<ModalPickup>(ModalPickup::kTemplatePath,
                                                                    transform()->parent());
  if (!pickup) return;
  // The hub lies over the other dialogs; the showcase goes over the hub.
  pickup->ChangeSortingLayer();
  const bool revival = eventData->Data->status == ToInt(EventStatus::RevivalRelease);
  StartCoroutine(pickup->Open(appeal, ModalPickup::From::Event, revival));
}

void EventTopModalUI::OnEventRuleButton() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  StartCoroutine(CreateEventRule());
}

void EventTopModalUI::OnOpenOrCloseModalEvent(bool isOpen) {
  UIBase::SetActive(blockTap.get(), isOpen);
  if (isOpen)
    PauseUpdateEventRewardEndDateTime();
  else
    ResumeUpdateEventRewardEndDateTime();
}

Step EventTopModalUI::CreateEventRule() {
  if (!eventData || !eventData->Data) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  auto& row = *eventData->Data;
  // An event without pages has nothing to show, nor to report as seen.
  if (row.text.IsNull() || row.text.empty()) co_return;
  if (!eventRuleModalPrefab) {
    OnOpenOrCloseModalEvent(false);
    co_return;
  }
  OnOpenOrCloseModalEvent(true);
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
    if (!page || !page->IsInPeriod() || page->revival_hide != 0) continue;
    pages.push_back({Format("{0}_{1:00}{2}.png", code, page->page, language), page->message});
  }
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone) {
    prevRenderTypeByOpenModal = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  co_await dialog->Open(pages, "");
  if (phone && prevRenderTypeByOpenModal >= 0)
    phone->SetCurrentRenderType(static_cast<PhoneUIManager::RenderType>(prevRenderTypeByOpenModal));
  EventTopModalSetting::SetActiveLauncher(true);
  if (dialog) Destroy(dialog->gameObject());
  OnOpenOrCloseModalEvent(false);
}

void EventTopModalUI::MapNotOpen() {
  const int chapter = eventData && eventData->Data ? eventData->Data->chapter_no : 0;
  const int type = eventData && eventData->Data ? eventData->Data->difficult_type_id : 0;
  std::string text;
  if (type == ToInt(MapType::SECRET))
    text = Localized("EVENT_TOP_NOT_OPEN_MAP_SECRET_TEXT", chapter);
  else if (type == ToInt(MapType::NORMAL))
    text = Localized("EVENT_TOP_NOT_OPEN_MAP_NORMAL_TEXT", chapter);
  Common::ToastCommonManager::SetToastCommon(text);
}

void EventTopModalUI::LeaveReRunAppForMap() const {
  using SceneWanderling::SceneWanderling;
  const auto app = SceneHome::App::AppSceneManager::LatestScene();
  if (!app || app->SceneID() != SceneId::SceneWanderling) return;
  // Coming back from the map, the re-run app opens this event's top again.
  auto back = MakeShared<SceneWanderling::Option>();
  back->selectEventId = eventData && eventData->Data ? eventData->EventId() : -1;
  back->openEventTop = true;
  back->selectYear = SceneWanderling::year();
  SceneWanderling::eventTopGoQuestOption() = back;
}

Step EventTopModalUI::ToMap() {
  if (!eventData || !eventData->Data || !eventData->IsHunt() || !eventData->Hunt()) co_return;
  EventSystemInstance::SetEnabled(false);
  coUpdateEventRewardEndDateTime.Stop();
  SceneOption& option = Option();
  const int id = eventData->EventId();
  bool initialising = false;
  switch (SceneManager::CurrentSceneId()) {
    case SceneId::SceneQuest:
      option.SaveIsFromEventTopInfo(id, SceneId::SceneQuest, Coma::ComaDataManager::QuestCode(),
                                    Coma::ComaDataManager::ChapterNum(),
                                    ToInt(Coma::ComaDataManager::MapTypeInfo()), true);
      initialising = true;
      break;
    case SceneId::SceneHomeNew:
      option.SaveIsFromEventTopInfo(id, SceneId::SceneHomeNew, "000", -1, -1, false);
      LeaveReRunAppForMap();
      break;
    default:
      break;
  }
  const auto& row = *eventData->Data;
  option.SetBootInfo(Data::MasterQuestDataManager::GetQuestCode(row.quest_id),
                     std::max(1, row.chapter_no), std::max(1, row.difficult_type_id), -1,
                     initialising);
  co_await LoadingManager::SetScreenCaptureLoading(true);
  SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

Step EventTopModalUI::ToHome() {
  if (toHomeEvent) toHomeEvent();
  co_await LoadingManager::SetScreenCaptureLoading(false);
  Home::PlayHomeScene(false, false, false, 0);
}

void EventTopModalUI::ReapplyDisplay() {
  SetAllButtonListener();
  SetDateText();
  SetNextRewardInfo();
  SetRankingInfo();
  if (hantPointInfoUI) hantPointInfoUI->Initialize(eventData, false, nullptr, nullptr);
  InitBoostInfo();
  SetActiveObjByEventStatus();
}

Step EventTopModalUI::UpdateReleaseTime() {
  bool countedDown = false;
  co_await NextFrame();
  while (true) {
    if (!eventData || !eventData->Data) {
      co_await NextFrame();
      continue;
    }
    if (eventData->Data->start.empty()) co_return;
    const TimeSpan left = eventData->Data->Start() - App::GameTimer::Now();
    if (left.TotalSeconds() > 0) {
      countedDown = true;
      const auto seconds = static_cast<long long>(left.TotalSeconds());
      SetText(textCountdownNum.get(),
              left.TotalDays() >= kWholeDaysFrom
                  ? LocalizeManager::FormatPlural("EVENT_RELEASE_DATE",
                                                  static_cast<int>(left.TotalDays()))
                  : FormatList(LocalizeManager::Get("EVENT_RELEASE_TIME"),
                               {seconds / 3600, seconds / 60 % 60, seconds % 60}));
      co_await NextFrame();
      continue;
    }
    if (eventData->Data->is_open == 0)
      countedDown = true;
    else if (!countedDown)
      co_return;
    break;
  }
  // The start has passed while the hub is shown: the server says what is open now.
  LoadingManager::SetSimpleLoading(true, false, true);
  const auto request = New<Network::Api::QuestGetChapter>();
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false);
  TakeRecordAnew();
  ReapplyDisplay();
  if (!eventData || !eventData->Data) co_return;
  coUpdateEventEndDateTime.Stop();
  coUpdateEventEndDateTime = StartCoroutine(CheckEventEndDate());
  if (eventData->Data->quest_id > 0 && eventData->Hunt() && eventData->IsHunt()) {
    coUpdateEventRewardEndDateTime.Stop();
    coUpdateEventRewardEndDateTime = StartCoroutine(CheckEventRewardEndDate());
  }
  isStartUpdateDateTime = true;
}

Step EventTopModalUI::CheckEventEndDate() {
  if (!eventData || !eventData->Data) co_return;
  const bool wasRunning = (eventData->Data->End() - App::GameTimer::Now()).TotalSeconds() > 0 ||
                          eventData->Data->status == ToInt(EventStatus::Release);
  while (true) {
    if (!eventData || !eventData->Data) co_return;
    if ((eventData->Data->End() - App::GameTimer::Now()).TotalSeconds() <= 0) break;
    co_await NextFrame();
  }
  if (!wasRunning) {
    SetEventEndAction();
    co_return;
  }
  LoadingManager::SetSimpleLoading(true, false, true);
  const auto request = New<Network::Api::QuestGetChapter>();
  co_await request->Send(true);
  LoadingManager::SetSimpleLoading(false);
  if (TakeRecordAnew()) SetRankingInfo();
  SetEventEndAction();
}

bool EventTopModalUI::TakeRecordAnew() {
  // The reply replaced the event's row in the store: take the event anew by its id, so that what
  // the hub shows and the rows it hands on read the server's latest word (its `is_open` above all).
  if (!eventData) return false;
  const int id = eventData->Data ? eventData->EventId() : -1;
  const auto fresh = Data::EventDataManager::GetByEventID(id);
  if (!fresh) return false;
  eventData = fresh;
  return true;
}

Step EventTopModalUI::CheckEventRewardEndDate() {
  while (true) {
    if (!eventData || !eventData->Data || !eventData->IsHunt() || !eventData->Hunt()) co_return;
    if ((eventData->Hunt()->RewardEnd() - App::GameTimer::Now()).TotalSeconds() <= 0) break;
    co_await NextFrame();
  }
  if (bOpenExpire) co_return;
  bOpenExpire = true;
  // Its button leads home once the dialog has closed.
  Ref<Modal::ModalCommon> dialog;
  dialog = Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"),
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT"),
      {this, [this] { StartCoroutine(CloseAttentionModal()); }});
  attentionModal = dialog;
  if (dialog) dialog->IsAutoFinish = false;
}

Step EventTopModalUI::CloseAttentionModal() {
  const Ref<Modal::ModalCommon> dialog = std::exchange(attentionModal, nullptr);
  if (!dialog) co_return;
  co_await dialog->Finish();
  if (dialog) Destroy(dialog->gameObject());
  StartCoroutine(ToHome());
}

Step EventTopModalUI::UpdateHantLimitBoostTime() {
  while (true) {
    const TimeSpan left = endLimitHantBoostTime - App::GameTimer::Now();
    if (left.TotalSeconds() <= 0) {
      UIBase::SetActive(hantLimitBoostUI, false);
    } else {
      for (const Ref<Text>& text : eventLimitDateText)
        SetText(text, BaseIconUI::LeftTimeText(left));
    }
    co_await NextFrame();
  }
}

void EventTopModalUI::PauseUpdateEventRewardEndDateTime() { coUpdateEventRewardEndDateTime.Stop(); }

void EventTopModalUI::ResumeUpdateEventRewardEndDateTime() {
  if (!isStartUpdateDateTime) return;
  coUpdateEventRewardEndDateTime.Stop();
  coUpdateEventRewardEndDateTime = StartCoroutine(CheckEventRewardEndDate());
}

void EventTopModalUI::RestartWatches() {
  coUpdateReleaseTime.Stop();
  coUpdateReleaseTime = StartCoroutine(UpdateReleaseTime());
  if (!eventData || !eventData->Data || !isStartUpdateDateTime) return;
  if (coUpdateEventEndDateTime) {
    coUpdateEventEndDateTime.Stop();
    coUpdateEventEndDateTime = StartCoroutine(CheckEventEndDate());
  }
  if (coUpdateEventRewardEndDateTime) ResumeUpdateEventRewardEndDateTime();
  if (isStartUpdateLimitHantBoostDateTime) {
    coUpdateLimitHantBoostEndDateTime.Stop();
    coUpdateLimitHantBoostEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
  }
}

void EventTopModalUI::OnEnable() {
  UIBase::OnEnable();
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    prevRenderTypeByEventTop = ToInt(phone->CurrentRenderType());
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeModal);
  }
  RestartWatches();
}

void EventTopModalUI::OnDisable() {
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
      phone && prevRenderTypeByEventTop >= 0)
    phone->SetCurrentRenderType(static_cast<PhoneUIManager::RenderType>(prevRenderTypeByEventTop));
  UIBase::OnDisable();
}

void EventTopModalUI::OnDestroy() {
  coUpdateEventEndDateTime.Stop();
  coUpdateEventRewardEndDateTime.Stop();
  coUpdateLimitHantBoostEndDateTime.Stop();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI::Event
