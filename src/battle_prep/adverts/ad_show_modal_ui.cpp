/*
 * Carries one rewarded advert from the offer to the server's answer. Initialize fills in the
 * texts, plays the opening animation and connects the buttons. The play button hides the dialog,
 * after which PlayAd shows the advert, spends it in the local count and has SendReward ask for the
 * reward; the resulting status decides on giving the count back and on the message. Closing
 * without an advert goes through CloseModal and its animation. Both ways end in DestroyModal,
 * which turns input on and restores the phone frame's render type.
 */
#include "battle_prep/adverts/ad_show_modal_ui.h"

#include "battle_prep/entry.h"
#include "content/localize/localize_manager.h"
#include "core/animation/animation_in_out.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/canvas_extension.h"
#include "data/items/item_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/service/ad_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/network_manager.h"
#include "phone_frame/entry.h"
#include "platform/analytics/event_manager.h"
#include "quest/api_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::AdShowModalUI)

using Localize::LocalizeManager;
using Network::ServerSettingType;
using Reporter = Util::Ad::Event::Manager;

namespace {

constexpr int kPhoneRenderTypeUI = 1;
// Groups thousands and keeps a lone zero: 12500 becomes "12,500" and 0 stays "0".
constexpr std::string_view kNumber = "{0:#,0}";

std::string Number(int value) { return Format(kNumber, value); }

int HeldAp() {
  const auto ap = Data::ItemDataManager::GetAp();
  return ap && ap->Data ? ap->Data->TotalCount() : 0;
}

void SetSimpleLoading(bool visible) {
  Common::Loading::LoadingManager::SetSimpleLoading(visible, false, true, false);
}

}  // namespace

void AdShowModalUI::Awake() {
  UIBase::Awake();
  OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  CanvasExtension::SetCanvasCamera(canvas);
}

void AdShowModalUI::OnDisable() {
  // Also covers the way out after an advert, where CloseModal, which removes the action itself,
  // does not run.
  BackButtonManager::DelBackAction({this, &AdShowModalUI::closeAction});
}

Step AdShowModalUI::Initialize(AdRequireType type, Util::Ad::Placement::Kind placement, int have,
                               int max, Action<> onShowed, int maxChallengeNum, int part) {
  BackButtonManager::SetBackAction({this, &AdShowModalUI::closeAction});
  // With a negative render type nothing is saved, prevRenderTypeByOpenModal keeps its -1, and
  // DestroyModal leaves the frame alone.
  if (const int renderType = PhoneFrame::CurrentRenderType(); renderType >= 0) {
    prevRenderTypeByOpenModal = renderType;
    PhoneFrame::SetRenderType(kPhoneRenderTypeUI);
  }
  isNowShowAd = false;
  adRequireType = type;
  kind = placement;
  haveShowAdCount = have;
  maxShowAdCount = max;
  showedAd = std::move(onShowed);
  partID = part;
  SetAllText(maxChallengeNum);
  iconItemImage->SetActive(adRequireType == AdRequireType::AP);
  if (anim) co_await anim->In();
  // The listeners are set after the opening animation, so a tap during it cannot reach these
  // handlers.
  SetButtonListener(closeButton, {this, &AdShowModalUI::OnCloseButton});
  SetButtonListener(backGroundButton, {this, &AdShowModalUI::OnCloseButton});
  SetButtonListener(playButton, {this, &AdShowModalUI::OnPlayAdButton});
  // Reaches the battle preparation dialog if one is open and does nothing otherwise.
  BattlePrepareModalSetting::SetActiveBlockTap(false);
}

void AdShowModalUI::SetAllText(int maxChallengeNum) {
  if (adRequireType == AdRequireType::AP) {
    const auto granted = Data::ServerSettingManager::Get(ServerSettingType::ApCountByAd);
    SetText(sentenceText, LocalizeManager::Get("QUEST_AD_MODAL_MAIN_TEXT_AP"));
    SetText(changeTitleText, LocalizeManager::Get("QUEST_AD_MODAL_CHANGE_TEXT_AP_TITLE"));
    SetText(changeBeforeText, Number(HeldAp()));
    // Holding 12 with a grant of 10 shows 12 and 22; without the setting both numbers are the
    // same.
    SetText(changeAfterText, Number(HeldAp() + (granted ? granted->value : 0)));
  } else if (adRequireType == AdRequireType::BattleCount) {
    const auto plays = Data::ServerSettingManager::Get(ServerSettingType::PlayCountByAd);
    SetText(sentenceText, LocalizeManager::Get("QUEST_AD_MODAL_MAIN_TEXT_BATTLE_COUNT"));
    SetText(changeTitleText, LocalizeManager::Get("QUEST_AD_MODAL_CHANGE_TEXT_BATTLE_COUNT_TITLE"));
    // A fixed 0, because the button that leads here offers plays only for a part that has none
    // left.
    SetText(changeBeforeText, Number(0));
    // 0 in the setting means that an advert brings back the mode's limit.
    const int after = !plays ? 0 : plays->value != 0 ? plays->value : maxChallengeNum;
    // With a limit of 5, a setting of 0 shows 5 and a setting of 3 shows 3; a missing setting
    // shows 0.
    SetText(changeAfterText, Number(after));
  }
  SetText(closeButtonText, LocalizeManager::Get("QUEST_MODAL_CLOSE"));
  SetText(playButtonText, LocalizeManager::Get("QUEST_AD_MODAL_PLAY_BUTTON"));
  SetText(haveShowNumText, Format(LocalizeManager::Get("QUEST_AD_MODAL_HAVE_SHOW_COUNT"),
                                  haveShowAdCount, maxShowAdCount));
}

void AdShowModalUI::OnPlayAdButton() {
  if (isNowShowAd) return;
  isNowShowAd = true;
  canvasGroup->alpha = 0;
  canvasGroup->blocksRaycasts = canvasGroup->interactable = false;
  if (modalBlur) modalBlur->Close();
  StartCoroutine(PlayAd());
}

Step AdShowModalUI::PlayAd() {
  // After a successful advert input stays off through the reward request, until DestroyModal turns
  // it on.
  EventSystemInstance::SetEnabled(false);
  co_await Util::Ad::Placement::Manager::Show(kind);
  // A failed advert leaves before the countdown, so it costs none of today's adverts and asks for
  // no reward.
  if (!Util::Ad::Placement::Manager::IsLastContentSucceed()) {
    Reporter::CrashlyticsLogException(std::runtime_error("[AdShowModalUI.PlayAd] Ad Show Failed"));
    EventSystemInstance::SetEnabled(true);
    isNowShowAd = false;
    co_return;
  }
  Reporter::CrashlyticsLog("[AdShowModalUI.PlayAd] Ad Show Success");
  // A chapter reply on its way would bring the counts of before the advert.
  if (Network::NetworkManager::ExistQueue<Network::Api::QuestGetChapter>()) {
    SetSimpleLoading(true);
    co_await While(
        [] { return Network::NetworkManager::ExistQueue<Network::Api::QuestGetChapter>(); });
    SetSimpleLoading(false);
  }
  // Taken before CountDownAdvert overwrites adViewStartTime with the current time: the reward
  // request carries the earlier one.
  std::string startText = Option().adViewStartTime.ToString();
  // The advert is spent before the server is asked; SendReward puts it back if the server refuses.
  CountDownAdvert();
  co_await SendReward(std::move(startText));
  // No advert network preloads a next video here, so there is none to wait for.
}

void AdShowModalUI::CountDownAdvert() {
  const auto ad = Data::AdDataManager::Get();
  if (!ad) return;
  int& left = adRequireType == AdRequireType::BattleCount ? ad->battle_count : ad->count;
  // A count already at 0 stays at 0 instead of going negative.
  left = std::max(0, left - 1);
  // The button control compares this time with the current day to decide when to refill the
  // counts.
  Option().adViewStartTime = App::GameTimer::Now();
  Data::AdDataManager::Set(*ad);
}

Step AdShowModalUI::SendReward(std::string startText) {
  const bool forPlays = adRequireType == AdRequireType::BattleCount;
  // Both requests send the count from when the dialog opened, not the stored one: with 3 adverts
  // left then, 3 is sent although AdDataManager already holds 2.
  if (forPlays)
    co_await ApiManager::QuestResetBattleCount(partID, ToInt(Network::ResetCostType::Ad), startText,
                                               haveShowAdCount, maxShowAdCount, 1);
  else
    co_await ApiManager::QuestRecoveryApByAd(startText, haveShowAdCount, maxShowAdCount);
  const Network::Status status = ApiManager::LastAdRewardStatus();
  // The server refused the reward and so counted no advert: the one counted here is given back
  // before the offer is refreshed.
  if (status == Network::Status::ApiError) GiveBackAdvert();
  // Runs whatever the status, and after any give-back, because the owner's refresh reads the
  // stored count.
  if (showedAd) showedAd();
  if (status == Network::Status::Success) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get(
        forPlays ? "QUEST_AD_SHOW_BATTLE_COUNT_RECOVER" : "QUEST_AD_SHOW_AP_RECOVER"));
  } else if (status == Network::Status::ApiError) {
    // A refusal comes with no dialog of the network's own (a lost connection has shown one). The
    // advert was watched and this dialog goes: without a word, the lost reward would pass for
    // given.
    Modal::ModalManager::Open1ButtonM(
        "",
        LocalizeManager::Get(forPlays ? "QUEST_AD_REFUSED_BATTLE_COUNT" : "QUEST_AD_REFUSED_AP"),
        LocalizeManager::Get("ATTENTION_MODAL_OK_BUTTON"), {kNoOwner, [] {}});
  }
  // No closing animation is needed here: OnPlayAdButton has already made the dialog invisible.
  DestroyModal();
}

// Restores only the count; the adViewStartTime set by CountDownAdvert stays.
void AdShowModalUI::GiveBackAdvert() {
  const auto ad = Data::AdDataManager::Get();
  if (!ad) return;
  ++(adRequireType == AdRequireType::BattleCount ? ad->battle_count : ad->count);
  Data::AdDataManager::Set(*ad);
}

void AdShowModalUI::OnCloseButton() {
  EventSystemInstance::SetEnabled(false);
  StartCoroutine(CloseModal());
}

// Unlike OnCloseButton this leaves input on, so it relies on CloseModal taking the close handlers
// away before the animation.
void AdShowModalUI::closeAction() { StartCoroutine(CloseModal()); }

// The dialog takes no second close while it plays out: the back key or a tap in that time would
// start another out-animation and destroy it twice.
Step AdShowModalUI::CloseModal() {
  BackButtonManager::DelBackAction({this, &AdShowModalUI::closeAction});
  SetButtonListener(closeButton, nullptr);
  SetButtonListener(backGroundButton, nullptr);
  if (anim) co_await anim->Out();
  DestroyModal();
}

void AdShowModalUI::DestroyModal() {
  Destroy(gameObject());
  EventSystemInstance::SetEnabled(true);
  if (prevRenderTypeByOpenModal >= 0) PhoneFrame::SetRenderType(prevRenderTypeByOpenModal);
}

}  // namespace TAVRO::SceneQuest::UI
