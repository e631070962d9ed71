// The one claim of mission orders that every screen uses: the request, then what it brought, shown
// only while the board is on top.
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/items/item_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/user_manager.h"
#include "engine/base/format.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "missions/mission_types.h"
#include "missions/reward/mission_card_get_modal.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_player_lv_up.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using Network::Api::InfoReceiveMission;
using Network::Response::MissionResult;
using Analytics = Util::Ad::Event::Manager;

/// `is_ok` of a claim.
constexpr int kClaimTaken = 1;
// The claim came after the mission's time ran out; the player is told so and the board is then
// built anew.
constexpr int kTimeOver = 2;
constexpr int kBeginnerTab = 1;
// Seconds: the gap after each toast, and the extra pause between the last toast and the first
// dialog.
constexpr float kToastInterval = 0.5f;
constexpr float kDialogAfterToasts = 1.0f;

struct ClaimStatics {
  // True while one claim is showing its toasts and dialogs. It is shared by all claims, so results
  // that arrive close together are shown one after another.
  bool isResultWait = false;
};
ClaimStatics& ClaimState() { return Global<ClaimStatics>(); }

std::string ReceivedText(const std::string& name) {
  return Format(LocalizeManager::Get("MISSION_RECEIVE_ITEM"), name);
}

// Any type other than kCharacterCard is looked up as a memory card. An unknown card gives an empty
// name, which the caller turns into no toast.
std::string CardName(const Network::Response::CardResult& card) {
  const auto& tables = ResponseCache::Tables();
  if (card.card_type == kCharacterCard) {
    const auto master = tables.GetCharaCard(card.card_id);
    return master ? master->card_name : "";
  }
  const auto master = tables.GetMemoryCard(card.card_id);
  return master ? master->card_name : "";
}

// Builds the line from the item's title, pluralised for the player's language when more than one
// was given, and the amount grouped by thousands, such as 1,500. An item without master data gives
// an empty text and so no toast.
std::string ItemText(const MissionResult::List& row) {
  const auto item = Data::ItemDataManager::Get(row.item_id);
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) return "";
  std::string name = master->title;
  if (row.get_count > 1)
    name = LocalizeManager::ReplacePlural(name, Data::SaveData::Instance().userData.LanguageId());
  return ReceivedText(
      name + Format(LocalizeManager::Get("ITEM_GET_TEXT"), Format("{0:#,0}", row.get_count)));
}

/// The toasts of a claim's result, and the rows that get a dialog of their own instead.
struct Presentation {
  std::vector<std::string> toasts;
  std::vector<Shared<MissionResult::List>> dialogs;
};

// Sorts the result into toasts and dialogs, keeping the reply's order within each. A card gets a
// dialog whenever a dialog template exists. An item or collection also needs isViewGetModal and
// is_last equal to 1, so with isViewGetModal off a card still opens a dialog while an item becomes
// a toast. Rows that name nothing are skipped.
Presentation PresentationOf(const MissionResult& result, bool withDialog, bool isViewGetModal) {
  Presentation shown;
  if (result.reward_rp > 0)
    shown.toasts.push_back(Format(LocalizeManager::Get("MISSION_RECEIVE_EXP"), result.reward_rp));
  for (const auto& row : result.list) {
    if (!row) continue;
    std::string text;
    if (row->item_id < 1 && row->card_result && row->card_result->card_id > 0) {
      // Reported before the choice between dialog and toast, so a card counts whichever way it is
      // shown, or if its name is unknown.
      Analytics::GetCard(row->card_result->card_id);
      if (withDialog) {
        shown.dialogs.push_back(row);
        continue;
      }
      const std::string name = CardName(*row->card_result);
      if (!name.empty()) text = ReceivedText(name);
    } else if (row->item_id < 1) {
      if (row->collection_id <= 0) continue;
      if (isViewGetModal && withDialog && row->is_last == 1) {
        shown.dialogs.push_back(row);
        continue;
      }
      if (const auto collection = ResponseCache::Tables().GetCollection(row->collection_id))
        text = ReceivedText(collection->title);
    } else {
      if (isViewGetModal && withDialog && row->is_last == 1) {
        shown.dialogs.push_back(row);
        continue;
      }
      text = ItemText(*row);
    }
    // An empty text means the master data was not found; pushing it would show a blank toast.
    if (!text.empty()) shown.toasts.push_back(std::move(text));
  }
  return shown;
}

// Finds each order in the cached master missions and reports it by its mission's type. An order
// the cache does not hold is passed over silently.
void LogReceived(const std::vector<int>& orderIds) {
  for (const int orderId : orderIds) {
    for (const auto& tab : ResponseCache::Tables().master_mission.tab) {
      for (const auto& mission : tab->mission) {
        if (!mission->order.Find([&](const auto& order) { return order->order_id == orderId; }))
          continue;
        // Reported in addition to the type below: a daily order under the beginner tab sends both
        // events.
        if (tab->tab_type == kBeginnerTab) Analytics::ReceiveMission_Beginenr(orderId);
        switch (mission->mission_type) {
          case 1:
            Analytics::ReceiveMission_Panel(orderId);
            break;
          case 2:
            Analytics::ReceiveMission_Daily(orderId);
            break;
          case 3:
            Analytics::ReceiveMission_Continuation(orderId);
            break;
          case 4:
            Analytics::ReceiveMission_Chara(orderId);
            break;
          case 5:
          case 6:
            Analytics::ReceiveMission_Event(orderId);
            break;
          default:
            break;
        }
      }
    }
  }
}

// Opens the level-up dialog and finishes when it is gone. The loop also ends if the dialog is
// destroyed without running its close action; otherwise the claim would wait forever.
Step ShowLevelUp(Shared<Network::Response::User::List> before,
                 Shared<Network::Response::User::List> after) {
  const auto dialog = Modal::ModalPlayerLvUp::CreatePlayerLvUp(before);
  if (!dialog) co_return;
  // Shared with the close action, so the flag stays valid even if that action runs after this step
  // has ended.
  auto closed = MakeShared<bool>(false);
  dialog->Init(before, after, {kNoOwner, [closed] { *closed = true; }});
  while (!*closed && dialog) co_await NextFrame();
}

Step ShowTimeOver() {
  auto closed = MakeShared<bool>(false);
  const auto dialog = Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get("MISSION_TIMEOVER_MODAL_MESSAGE"),
      LocalizeManager::Get("MISSION_TIMEOVER_MODAL_OK_BUTTON"),
      {kNoOwner, [closed] { *closed = true; }}, true);
  while (!*closed && dialog) co_await NextFrame();
}

}  // namespace

Step SceneMission::GetMissionReward(std::vector<int> orderIds, StopButtonFunction stopBtnFun,
                                    Action<> reloadAct, Action<> reCreateAct,
                                    Ref<GameObject> rewardGetModalPrefab, bool isViewGetModal,
                                    Action<> afterRewardAct) {
  // A claim of no order has no first id to look up and would send a request that claims
  // nothing.
  if (orderIds.empty()) co_return;
  // A second press while the same orders are still being claimed is dropped here. The first id
  // stands for the whole batch.
  if (std::ranges::find(MissionApiManager::loadingOrderId(), orderIds.front()) !=
      MissionApiManager::loadingOrderId().end())
    co_return;
  // Blocks the board's buttons; a false answer refuses the claim. Every exit below this point has
  // to free them again.
  if (stopBtnFun && !stopBtnFun(true)) co_return;

  // Read before the request, so the level in the reply has something to be compared with.
  const auto before = Data::UserManager::GetCurrentUser();
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  const Ref<InfoReceiveMission> request = co_await MissionApiManager::GetReward(orderIds);
  // A refused claim took nothing: nothing is shown and the orders stay to be claimed. What an
  // earlier claim brought is never shown again.
  if (!request || request->Status != Network::Status::Success ||
      !request->response_data->mission_result) {
    stopBtnFun(false);
    co_return;
  }
  const auto reply = request->response_data;
  const MissionResult& result = *reply->mission_result;
  // Worked out before any waiting. Passing whether the template exists turns every row into a
  // toast when there is nothing to make a dialog from.
  const Presentation shown =
      PresentationOf(result, static_cast<bool>(rewardGetModalPrefab), isViewGetModal);

  const auto users = reply->user ? reply->user->list : nullptr;
  const auto after = users.empty() ? nullptr : users[0];
  // Going from level 10 to 11 opens the dialog; an unchanged level, or a reply without user data,
  // skips it. The rest of the claim waits until it is closed.
  if (before && after && after->level > before->level) co_await ShowLevelUp(before, after);
  if (reloadAct && IsActive()) reloadAct();
  if (result.is_ok == kClaimTaken) LogReceived(orderIds);

  auto& statics = ClaimState();
  while (statics.isResultWait) co_await NextFrame();
  // Set straight after the loop with no wait in between, so of several waiting claims one goes
  // ahead and the others keep waiting until the flag is cleared.
  statics.isResultWait = true;
  // Remembered because the dialogs pause first only if toasts really appeared, not merely if there
  // were some to show.
  const bool toastsShown = !shown.toasts.empty() && IsActive();
  if (toastsShown) {
    co_await NextFrame();
    for (const auto& text : shown.toasts) {
      Common::ToastCommonManager::SetToastCommon(text);
      co_await Seconds(kToastInterval);
    }
  }
  // Asked again, since the player may have left the board while the toasts ran: three of them take
  // 1.5 seconds.
  if (!shown.dialogs.empty() && IsActive()) {
    if (toastsShown) co_await Seconds(kDialogAfterToasts);
    for (const auto& row : shown.dialogs) {
      // One dialog at a time: the next is made only after OpenView of the previous one has
      // finished.
      const auto dialog = Instantiate<MissionCardGetModal>(rewardGetModalPrefab);
      if (dialog) co_await dialog->OpenView(row);
    }
    New<Network::Api::InfoGetMissionTabList>()->Send(Network::QueueType::Less);
  }
  // Must be reached on every path after the flag was set, or later claims would wait without end.
  // That is why no early return stands in between.
  statics.isResultWait = false;
  // The board is freed even when the claim ended under another app, which would leave it blocked
  // when it came back on top.
  stopBtnFun(false);

  // The follow-up runs after the buttons are free and only if a board is still on show. The
  // time-over branch asks after its dialog closes, as the player may have moved on meanwhile.
  if (result.is_ok == kClaimTaken) {
    if (IsActive()) afterRewardAct();
  } else if (result.is_ok == kTimeOver) {
    co_await ShowTimeOver();
    if (IsActive()) reCreateAct();
  }
}

}  // namespace TAVRO::SceneMission
