/*
 * Fills a panel with a hunt event's points, next-reward need, claimable badge and timed boost.
 * Initialize stores the event and writes the texts once; UpdateHantItemNum and UpdateBadgeInfo
 * later refresh them from that stored event and do nothing while it is unset. Opened from the
 * quest map, the panel also gets a working reward button and the boost display, whose countdown is
 * a coroutine polling endTime each frame. The reward dialog receives callbacks that refresh the
 * badge here and restore the phone's render type when it closes.
 */
#include "quest/ui/event/hant_point_info_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "dance_battle/ui/event_boost_info_ui.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "events/entry.h"
#include "home/icons/badge_num_icon.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/ui/base_icon_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::UI::Event {

COMPONENT(HantPointInfoUI)

namespace {

using Localize::LocalizeManager;
using Network::EventStatus;
using SceneHome::UI::PhoneUIManager;

/// What the texts show while a figure is not known yet.
constexpr std::string_view kNoFigure = "-";
/// A rate gives a bonus only above this.
constexpr float kNoBonusRate = 1.0f;

std::string Localized(std::string_view key, const FormatArgument& value) {
  return FormatList(LocalizeManager::Get(key), {value});
}

std::string PointsKey(const Data::EventData& event) {
  return event.IsBoxGacha() ? "EVENT_TOP_GETPOINT_TOTAL_TEXT" : "EVENT_TOP_GETPOINT_TEXT";
}

constexpr std::string_view kNextRewardKey = "EVENT_TOP_NEXT_REWARD_GET_REQUIRE_POINT_TEXT";
constexpr std::string_view kNowPointKey = "EVENT_TOP_GETPOINT_NOW_TEXT";

}  // namespace

void HantPointInfoUI::Initialize(Shared<Data::EventData> event, bool isFromQuestMap,
                                 Action<> toHomeEvent, Action<> badgeEvent) {
  SetText(textComplete.get(), LocalizeManager::Get("QUEST_HANT_COMPLETE"));
  // Without a hunt the panel is left as it stands, apart from the completion text's wording.
  if (!event || !event->IsHunt() || !event->Hunt()) return;
  // Until this tutorial is cleared the panel hides itself and returns before storing the event, so
  // on a first call the later refresh methods find no event and stop early.
  if (!Data::QuestClearDataManager::IsClearTutorial23_20()) {
    SetActive(gameObject(), false);
    SetActiveHantLimitBoostEffectUI(false);
    return;
  }
  eventData = event;
  LoadImage();
  const bool isBox = event->IsBoxGacha();
  if (isBox) SetActive(textComplete.get(), false);
  const bool prerelease = event->EventStatus() == EventStatus::Prerelease;
  // Before release the points show as a dash rather than as a zero that would look like a real
  // score.
  if (prerelease)
    SetText(nowHantPointText.get(), Localized(PointsKey(*event), kNoFigure));
  else
    ShowPoints(event->NowHantPoint());
  if (isBox) {
    // A box gacha has no next-reward target, so this text shows the points held now, while the
    // line above it shows the running total from ShowPoints. The text's child decorations belong
    // to the target wording and are switched off.
    SetText(nextRewardGetText.get(), Localized(kNowPointKey, event->NowHantPoint()));
    SetActive(nextRewardGetText.get(), true);
    SetActiveNextRewardDecorations(false);
  } else if (const auto next = event->NowNextHantRewardData(); !next || prerelease) {
    // Reached when there is no next reward, and also before release even if one exists, so no
    // requirement is shown early.
    SetText(nextRewardGetText.get(), Localized(kNextRewardKey, kNoFigure));
  } else if (event->IsComplete()) {
    SetComplete();
  } else {
    SetActive(nextRewardGetText.get(), true);
    // Undoes what an earlier fill may have left, since a box gacha hides the decorations and a
    // completed hunt hides the text and shows the completion mark.
    SetActiveNextRewardDecorations(true);
    SetActive(textComplete.get(), false);
    ShowNextRewardNeed(next->getRewardRequirePoint);
  }
  if (isFromQuestMap) {
    if (rewardConfirmModalCreateButton) {
      rewardConfirmModalCreateButton->SetEnabled(true);
      SetButtonListener(rewardConfirmModalCreateButton.get(),
                        {this, [this, toHomeEvent, badgeEvent] {
                           OnRewardConfirmModalCreateButton(toHomeEvent, badgeEvent);
                         }});
    }
    InitBoostInfo(event);
  } else if (rewardConfirmModalCreateButton) {
    // Off the quest map the button is disabled, and the boost display is not set up at all.
    rewardConfirmModalCreateButton->SetEnabled(false);
  }
  UpdateBadgeInfo();
}

void HantPointInfoUI::SetComplete() {
  SetActive(nextRewardGetText.get(), false);
  SetActive(textComplete.get(), true);
}

void HantPointInfoUI::ShowPoints(int held) {
  const auto hunt = eventData->Hunt();
  // A box gacha ignores the held count passed in and shows the hunt's own point figure, or 0
  // without hunt data; other hunts show the held count.
  const int shown = eventData->IsBoxGacha() ? (hunt ? hunt->point : 0) : held;
  SetText(nowHantPointText.get(), Localized(PointsKey(*eventData), shown));
}

void HantPointInfoUI::ShowNextRewardNeed(int needed) {
  // Clamped so that a surplus never shows as negative: needing 500 with 320 held gives 180, with
  // 600 held it gives 0.
  SetText(nextRewardGetText.get(),
          Localized(kNextRewardKey, std::max(0, needed - eventData->NowHantPoint())));
}

void HantPointInfoUI::SetActiveNextRewardDecorations(bool active) {
  if (!nextRewardGetText) return;
  for (const Ref<Transform>& child : nextRewardGetText->transform()->children())
    SetActive(child->gameObject(), active);
}

void HantPointInfoUI::UpdateBadgeInfo() {
  if (!eventData) return;
  // The completion mark is set before the visibility check below, so it is right even if the panel
  // is inactive or has no badge.
  if (eventData->IsComplete()) SetComplete();
  if (!hantRewardCheckButtonBadge || !gameObject()->activeSelf()) return;
  int count = 0;
  // The badge counts different things: for a box gacha the executable count from its box data, 0
  // if there is none, otherwise the hunt rewards that can be claimed. A count of 0 hides it.
  if (eventData->IsBoxGacha()) {
    const auto box = Data::BoxGachaDataManager::Get(eventData->EventId());
    count = box ? box->GetExecutableCount() : 0;
  } else {
    count = eventData->AllCanGetHantRewardNum();
  }
  hantRewardCheckButtonBadge->SetBadgeNum(count);
  SetActive(hantRewardCheckButtonBadge.get(), count > 0);
}

void HantPointInfoUI::UpdateHantItemNum() {
  // An item id of 0 is treated as no hunt item, so there is nothing to count.
  if (!gameObject()->activeSelf() || !eventData || eventData->HantItemId() == 0) return;
  const auto item = Data::ItemDataManager::Get(eventData->HantItemId());
  if (!item || !item->Data) return;
  const int total = Data::ItemDataManager::TotalCountByItemId(eventData->HantItemId());
  ShowPoints(total);
  if (eventData->IsComplete()) {
    SetComplete();
    return;
  }
  if (eventData->IsBoxGacha()) {
    // Mirrors the box gacha branch of Initialize with the fresh total, so both paths must keep the
    // same wording and decoration state.
    SetText(nextRewardGetText.get(), Localized(kNowPointKey, total));
    SetActive(nextRewardGetText.get(), true);
    SetActiveNextRewardDecorations(false);
    UpdateBadgeInfo();
    return;
  }
  const auto next = eventData->NowNextHantRewardData();
  if (!next) return;
  ShowNextRewardNeed(next->getRewardRequirePoint);
  UpdateBadgeInfo();
}

void HantPointInfoUI::LoadImage() {
  if (!eventData) return;
  const auto item = Data::ItemDataManager::Get(eventData->HantItemId());
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return;
  // The icon stays hidden until its picture arrives, and remains so if none does, so a previous
  // event's picture is not shown for this one. The loaded texture is also kept for the reward
  // dialog.
  SetActive(itemIcon.get(), false);
  OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(), {this, [this](Ref<Texture> picture) {
                                                                  if (!picture) return;
                                                                  SetTexture(itemIcon.get(),
                                                                             picture);
                                                                  SetActive(itemIcon.get(), true);
                                                                  hantIconTex = picture;
                                                                }});
}

void HantPointInfoUI::SetBoostRunning(bool running) {
  SetActive(eventBoostLight.get(), running);
  SetActive(eventBoostMark.get(), running);
  SetActiveHantLimitBoostEffectUI(running);
  if (eventBoostAnim) eventBoostAnim->SetEnabled(running);
}

void HantPointInfoUI::InitBoostInfo(const Shared<Data::EventData>& event) {
  // The boost parts are cleared first because each early return below relies on them already being
  // off.
  SetBoostRunning(false);
  SetActive(hantCardBoostUI.get(), false);
  SetActive(eventBoostObj.get(), false);
  if (!event || !event->Data || event->EventStatus() == EventStatus::Close) return;
  // This bonus depends only on its rate, not on the timed window: a rate of 1.0 keeps the mark
  // hidden, 1.5 shows it.
  SetActive(hantCardBoostUI.get(), event->HantSpecialRate() > kNoBonusRate);
  const auto hunt = event->Hunt();
  if (!hunt || !hunt->boost) return;
  const DateTime now = App::GameTimer::Now();
  // The boost's window opens at its start and is closed from its end on.
  const bool running = event->HantLimitedTimeRate() > kNoBonusRate && hunt->boost->Start() <= now &&
                       now < hunt->boost->End();
  // With a window from 10:00 to 12:00 and a rate above 1, the boost runs at 10:00 exactly and no
  // longer at 12:00 exactly.
  SetBoostRunning(running);
  SetActive(eventBoostObj.get(), running);
  if (eventBoostObj)
    eventBoostObj->SetInfo(LocalizeManager::Get("EVENT_HANT_BOOST_TEXT"),
                           fmt::format("{}", event->HantLimitedTimeRate()));
  if (!running) return;
  endTime = hunt->boost->End();
  // The panel is filled again for each quest shown; a countdown left running beside the new one
  // would never be stopped until the panel goes.
  coUpdateEndDateTime.Stop();
  coUpdateEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
  // Tells OnEnable that endTime is valid and a countdown may be restarted.
  isStartUpdateDateTime = true;
}

Step HantPointInfoUI::UpdateHantLimitBoostTime() {
  // The loop has no exit of its own and ends when coUpdateEndDateTime is stopped. Past the end it
  // keeps switching the boost effects off, which is harmless to repeat.
  while (true) {
    const TimeSpan left = endTime - App::GameTimer::Now();
    if (left.TotalSeconds() <= 0)
      SetBoostRunning(false);
    else
      SetText(eventLimitText.get(), BaseIconUI::LeftTimeText(left));
    co_await NextFrame();
  }
}

void HantPointInfoUI::OnEnable() {
  UIBase::OnEnable();
  if (!isStartUpdateDateTime) return;
  // Stopping before starting keeps a single countdown, however often the panel is enabled.
  coUpdateEndDateTime.Stop();
  coUpdateEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
}

void HantPointInfoUI::OnDestroy() {
  coUpdateEndDateTime.Stop();
  UIBase::OnDestroy();
}

void HantPointInfoUI::OnRewardConfirmModalCreateButton(Action<> toHomeEvent, Action<> badgeEvent) {
  Util::Sound::SePlayer::PlaySE(SeId::Select);
  if (!rewardConfirmModalPrefab) return;
  const Weak<RewardConfirmModalUI> modal =
      RewardConfirmModal::CreateRewardConfirmModal(rewardConfirmModalPrefab.get());
  if (!modal) return;
  // Invalid marks that no phone manager was there on opening, in which case closing restores no
  // render type.
  auto prevRenderType = PhoneUIManager::RenderType::Invalid;
  if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance()) {
    prevRenderType = phone->CurrentRenderType();
    phone->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  }
  // Refreshes this panel's badge first, then lets the caller refresh its own if it passed a
  // callback.
  const Action<> badge{this, [this, badgeEvent] {
                         UpdateBadgeInfo();
                         if (badgeEvent) badgeEvent();
                       }};
  // Kept past the panel, which the dialog outlives: the touch block must always come off.
  const Action<> close{kNoOwner, [prevRenderType] {
                         if (const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
                             phone && prevRenderType != PhoneUIManager::RenderType::Invalid)
                           phone->SetCurrentRenderType(prevRenderType);
                         Common::Loading::LoadingManager::SetTouchBlock(false);
                       }};
  // The icon texture is handed over as it is now, so it may still be empty if its load has not
  // finished.
  RewardConfirmModal::StartRewardConfirmModal(RewardConfirmModal::Host::Persistent, modal,
                                              eventData, RewardConfirmModal::TabType::HantReward,
                                              toHomeEvent, badge, close, hantIconTex, true, false,
                                              false);
}

}  // namespace TAVRO::SceneQuest::UI::Event
