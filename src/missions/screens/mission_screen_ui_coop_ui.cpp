/*
 * Draws one cooperation mission and keeps its state current while the screen is enabled. Init
 * writes the period texts and connects the shared list's two callbacks; CreateView then draws the
 * pictures, the list and the reward cards that the detail button opens. A coroutine tests the
 * closing time frame by frame and hands over to the ended state. The mission data is looked up
 * anew in each step and may be missing, so the steps test it before use.
 */
#include "missions/screens/mission_screen_ui_coop_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/items/mission_coop_list.h"
#include "missions/items/mission_jump.h"
#include "missions/mission_types.h"
#include "missions/screens/mission_screen_header.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;
using Row = MissionCardListModal::MissionCardListModalData;

constexpr std::string_view kCoopBannerIn = "Mission_PanelBanner_In";
// Serves both the play and the claim period. It has a 24-hour clock and no seconds, so a close at
// 17:59:59 local time is shown as 17:59.
constexpr std::string_view kCoopPeriodFormat = "yyyy/MM/dd HH:mm";

/// A reward card's row at level 1; none for a card the master lacks, or of another kind.
std::optional<Row> CoopCardRow(int cardId, int cardType) {
  Row row{.card_type = cardType,
          .missionName = std::string(),
          .missionHead = LocalizeManager::Get("MISSION_MODAL_CARDLIST_GET_HEAD")};
  if (cardType == kCharacterCard) {
    row.chara = Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1);
    if (row.chara) return row;
  } else if (cardType == kMemoryCard) {
    row.memory = Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1);
    if (row.memory) return row;
  }
  return std::nullopt;
}

}  // namespace

COMPONENT(MissionScreenUICoopUI)

void MissionScreenUICoopUI::Awake() {
  MissionScreenUIBase::Awake();
  // The claim period stays hidden until SetEventClose decides whether to show it.
  SetActive(textReceive, false);
}

void MissionScreenUICoopUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                 Action<> badgeAct, Action<> homeAct) {
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  SetText(textEventEnd, LocalizeManager::Get("MISSION_EVENT_END"));
  // One arm is nullptr, so the conditional yields a temporary; binding it to the reference keeps
  // it alive to the end of the method.
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  SetActive(textTime, list && !list->close.empty());
  if (list && !list->close.empty())
    SetText(textTime, Format(LocalizeManager::Get("MISSION_COOP_PERIOD_PLAY"),
                             list->Close().ToLocalTime().ToString(kCoopPeriodFormat)));
  // Shown only once the mission has ended with a claim period set.
  if (list)
    SetText(textReceive, Format(LocalizeManager::Get("MISSION_COOP_PERIOD_RECEIVE"),
                                list->RewardClose().ToLocalTime().ToString(kCoopPeriodFormat)));
  // Both buttons of the list report back here: a challenge leads to Jump, a claim to OnGet with
  // its order id.
  if (coopList) {
    coopList->Init(missionDataList());
    coopList->OnChallenge = {this, &MissionScreenUICoopUI::OnChallenge};
    coopList->OnGet = {this, &MissionScreenUICoopUI::OnGet};
  }
}

void MissionScreenUICoopUI::CreateView() {
  MissionScreenUIBase::CreateView();
  // Stands outside the master test on purpose: it hides both background images first, so a mission
  // without master data does not keep an earlier background.
  SetBg();
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  if (master) {
    SetEffect(master->effect_type, master->texture);
    SetBannerAndLogo(master->mission_code);
    SetDetail();
    if (coopList) coopList->CreateView(missionDataList());
  }
  if (tabBadgeAct) tabBadgeAct();
}

void MissionScreenUICoopUI::GetAfterReload() {
  MissionScreenUIBase::GetAfterReload();
  // Of what CreateView draws, this override repeats the list and the tab badge; the detail entries
  // come from the master and are not collected again here.
  if (coopList) coopList->CreateView(missionDataList());
  if (tabBadgeAct) tabBadgeAct();
}

void MissionScreenUICoopUI::SetBg() {
  SetActive(imagePattern, false);
  SetActive(imageBg, false);
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  if (master) DrawMissionBackground(*master, imagePattern, imageBg);
}

void MissionScreenUICoopUI::SetBannerAndLogo(const std::string& missionCode) {
  // The banner image is the condition for the whole step: without it the logo and the entry
  // animation are left out too.
  if (!imageBanner) return;
  // Cleared before the new picture is requested, so that the banner of an earlier mission does not
  // stand in for this one.
  SetTexture(imageBanner, nullptr);
  LoadMissionPicture(imageBanner, LanguagePicture("Mission/Banner/{0}_{1}", missionCode));
  if (imageLogo) {
    SetActive(imageLogo, false);
    LoadMissionPicture(imageLogo, LanguagePicture("Mission/Logo/{0}_{1}", missionCode));
  }
  if (animBanner) animBanner->Play(kCoopBannerIn);
}

void MissionScreenUICoopUI::SetDetail() {
  // CreateView can run more than once; without this each run would append the same cards again.
  entries.clear();
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  if (rewardModalPrefab && datas) {
    for (const auto& data : *datas) {
      const auto order = data->master_mission();
      if (!order) continue;
      const bool isCardKind = order->card_type == kCharacterCard || order->card_type == kMemoryCard;
      // An id below 1 means the order gives no card directly, but its items are still searched for
      // fragments. An order with card_id 0 and a fragment item tied to card 12 therefore adds one
      // row, for card 12.
      if (order->card_id >= 1 && isCardKind) {
        const auto row = CoopCardRow(order->card_id, order->card_type);
        // A card the master lacks leaves out the whole order, its fragments too.
        if (!row) continue;
        entries.push_back(*row);
      }
      // An order can add its own card and one more row per fragment item. Nothing removes
      // duplicates, so a card given both ways is listed twice.
      for (const auto& reward : order->reward_item) {
        const auto item = reward ? Data::ItemDataManager::Get(reward->item_id) : nullptr;
        if (!item || item->ItemType() != kCardFragmentItem) continue;
        // A fragment item does not name its card itself; the row of this table with the same item
        // id gives the card's id and kind.
        const auto& fragments = Network::ResponseCache::Tables().master_fragment.list;
        const auto fragment =
            fragments.Find([&](const auto& row) { return row && row->item_id == item->ItemId(); });
        if (!fragment) continue;
        if (const auto row = CoopCardRow(fragment->card_id, fragment->card_type))
          entries.push_back(*row);
      }
    }
  }
  // With no entries the button is hidden, so it cannot open an empty list.
  SetActive(buttonDetail, !entries.empty());
  SetButtonListener(buttonDetail, {this, &MissionScreenUICoopUI::OpenDetail});
}

void MissionScreenUICoopUI::OpenDetail() {
  if (const auto dialog = MissionCardListModal::Create(rewardModalPrefab)) dialog->Init(entries);
}

void MissionScreenUICoopUI::OnChallenge() {
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  // The jump needs a non-zero access flag and at least one access entry in the master. If either
  // is lacking, the player gets the toast instead.
  if (list && list->is_access_able != 0 && master && !master->access.empty()) {
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBig);
    Modal::ModalManager::StartCoroutineByInstance(
        SceneMission::WaitApi({this, &MissionScreenUICoopUI::Jump}));
    return;
  }
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("MISSION_COOP_ACCESS_DENIED"));
}

// Runs as WaitApi's callback, not directly from the tap, so it looks the data up again and repeats
// the tests on it.
void MissionScreenUICoopUI::Jump() {
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  const auto master = missionDataList() ? missionDataList()->master_mission() : nullptr;
  if (!list || !master || master->access.empty() || !master->access[0]) return;
  // Just the first access entry counts: with entries of ids 7 and 9 the jump goes to 7.
  JumpToMissionTarget({.accessType = master->access[0]->access_type,
                       .accessId = master->access[0]->id,
                       .missionId = master->mission_id,
                       .isAccessAble = list->is_access_able,
                       .returnHome = returnHomeAct},
                      MissionJumpRules::kCooperation);
}

// The claim lives on this screen and ends with it.
void MissionScreenUICoopUI::OnGet(int orderId) {
  StartCoroutine(SceneMission::GetMissionReward(
      {orderId}, nullptr, GetAfterReloadAction(), ReCreateAction(),
      rewardGetModalPrefab ? Ref<GameObject>(rewardGetModalPrefab) : nullptr, true, nullptr));
}

void MissionScreenUICoopUI::OnEnable() {
  MissionScreenUIBase::OnEnable();
  // The guard keeps a second loop from starting beside one that still runs.
  if (!coTimeLoop.IsRunning()) coTimeLoop = StartCoroutine(TimeLoop());
}

void MissionScreenUICoopUI::OnDisable() {
  coTimeLoop.Stop();
  // OnEnable starts a fresh loop afterwards. It tests before it waits, so a mission that closed
  // while the screen was disabled is caught on its first pass.
  coTimeLoop = {};
  MissionScreenUIBase::OnDisable();
}

Step MissionScreenUICoopUI::TimeLoop() {
  for (;;) {
    // Read again on each pass because a reload can replace the data; while there is none, the loop
    // just waits. The close time itself counts as ended, since the test is `>=`.
    const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
    // A mission without a close time runs on: an empty date reads as the current time, which
    // would end it on the first frame.
    if (list && (list->status == kMissionEnded ||
                 (!list->close.empty() && App::GameTimer::Now() >= list->Close()))) {
      SetEventClose();
      // The ended state is set once and the loop finishes. Enabling the screen again starts
      // another loop, which sets the same state again without harm.
      co_return;
    }
    co_await NextFrame();
  }
}

void MissionScreenUICoopUI::SetEventClose() {
  if (coopList) coopList->SetEventClose();
  SetActive(goEndMark, true);
  const auto& list = missionDataList() ? missionDataList()->missionList : nullptr;
  // Init writes this text even when no claim period is set, so the date must be tested here before
  // the text is shown.
  SetActive(textReceive, list && !list->reward_close.empty());
  SetActive(textTime, false);
}

}  // namespace TAVRO::SceneMission
