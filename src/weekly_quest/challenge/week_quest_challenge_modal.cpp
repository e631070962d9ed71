/*
 * Lets the player choose how much weekly AP to buy back and pays for it with currency. Open works
 * out the price and the upper limit, the arrows change currentRecoverAp, and OnChangeRecoverAp
 * redraws count, cost and arrow states after each change. A play tap leads to _OnPlay, which
 * visits the shop first when the holding is short, then sends the request, calls OnRecover and
 * closes. Close doesn't remove the back action that Open registers, so each path that ends the
 * dialog removes it itself.
 */
#include "weekly_quest/challenge/week_quest_challenge_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/text/text_button.h"
#include "data/items/item_data_manager.h"
#include "data/quests/week_quest_map_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "net/api/week_quest.h"
#include "shop/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "weekly_quest/header/week_ap.h"

namespace TAVRO::SceneWeekQuest {
namespace {

using Common::Loading::LoadingManager;
using Data::ItemDataManager;
using Data::WeekQuestMapDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(::TAVRO::SceneWeekQuest::WeekQuestChallengeModal)

void WeekQuestChallengeModal::Awake() {
  ModalBase::Awake();
  SetText(textNeedPointTitle, LocalizeManager::Get("WEEKQUEST_CHALLENGEMODAL_NEEDPOINT"));
  SetText(textExplanation, LocalizeManager::Get("WEEKQUEST_CHALLENGEMODAL_EXPLANATION"));
  SetText(textClose, LocalizeManager::Get("WEEKQUEST_CHALLENGEMODAL_BUTTON_NO"));
  SetText(textPlay, LocalizeManager::Get("WEEKQUEST_CHALLENGEMODAL_BUTTON_YES"));
}

Step WeekQuestChallengeModal::Open() {
  const Ref<WeekQuestChallengeModal> self = this;
  const auto setting =
      Data::ServerSettingManager::Get(Network::ServerSettingType::WeekApRecoveryHc);
  // Without the server setting a point costs 1.
  needNoctaPointByAp = setting ? setting->value : 1;
  const auto map = WeekQuestMapDataManager::Data();
  const int held = ItemDataManager::NoctaCardTotalCount();
  // A price of 0 would divide by zero, so it gives a limit of 0. With 250 held at a price of 100
  // the division gives 2, and a weekly maximum of 5 leaves it at 2.
  maxRecoverableAp = needNoctaPointByAp > 0 ? held / needNoctaPointByAp : 0;
  maxRecoverableAp = std::min(maxRecoverableAp, map ? map->max_week_ap : 0);
  // Starts at 1 even when the limit is 0. With 30 held at a price of 100 both arrows are off, but
  // the cost shows 100 and a play tap leads to the shortage flow for the missing 70.
  currentRecoverAp = 1;
  OnChangeRecoverAp();
  weekAp->Init(map ? map->week_ap : 0);
  co_await ModalBase::Open();
  // The listeners are attached once the base has finished opening, so the buttons don't act on
  // this dialog before that.
  if (buttonArrowL) buttonArrowL->SetButtonListener({this, &WeekQuestChallengeModal::OnArrowL});
  if (buttonArrowR) buttonArrowR->SetButtonListener({this, &WeekQuestChallengeModal::OnArrowR});
  if (buttonPlay) buttonPlay->SetButtonListener({this, &WeekQuestChallengeModal::OnTapPlay}, false);
  if (buttonClose) buttonClose->SetButtonListener({this, &WeekQuestChallengeModal::OnClose});
  BackButtonManager::SetBackAction({this, &WeekQuestChallengeModal::OnClose});
  if (buttonBg) buttonBg->Init("", {this, &WeekQuestChallengeModal::OnClose}, true);
}

void WeekQuestChallengeModal::OnArrowL() {
  currentRecoverAp = std::max(currentRecoverAp - 1, 1);
  OnChangeRecoverAp();
}

void WeekQuestChallengeModal::OnArrowR() {
  currentRecoverAp = std::min(currentRecoverAp + 1, maxRecoverableAp);
  OnChangeRecoverAp();
}

int WeekQuestChallengeModal::NeedCurrency() const {
  // 50,000 points at a price of 50,000 make 2,500,000,000, which overflows an int; the wide
  // product is cut to INT32_MAX instead.
  const int64_t need = int64_t{currentRecoverAp} * needNoctaPointByAp;
  return static_cast<int>(std::clamp<int64_t>(need, 0, INT32_MAX));
}

void WeekQuestChallengeModal::OnChangeRecoverAp() {
  if (buttonArrowL) buttonArrowL->SetButtonInteractable(currentRecoverAp > 1);
  if (buttonArrowR) buttonArrowR->SetButtonInteractable(currentRecoverAp < maxRecoverableAp);
  SetText(textNeedPoint, Format("{0:#,0}", NeedCurrency()));
  SetText(textRecoverNum, Format("{0:#,0}", currentRecoverAp));
}

void WeekQuestChallengeModal::OnTapPlay() {
  // The shortage flow checks the account and fetches the shop before its dialog covers this
  // button; a second tap meanwhile would run a second flow, and both could end in a purchase.
  if (playing) return;
  StartCoroutine(_OnPlay());
}

Step WeekQuestChallengeModal::_OnPlay() {
  const Ref<WeekQuestChallengeModal> self = this;
  // Cleared again only when the shortage flow ends without enough currency; after a sent request
  // the dialog closes, so it stays set.
  playing = true;
  const int need = NeedCurrency();
  const int held = ItemDataManager::NoctaCardTotalCount();
  if (held < need) {
    // Shared with the callback, which keeps its own hold on the flag.
    const auto cancelled = std::make_shared<bool>(false);
    co_await Shop::ShopShortageController::ShortageProc(
        need - held, Network::ItemType::NoctaCard, nullptr,
        {this, [cancelled] { *cancelled = true; }}, nullptr, false, shortageParent);
    // The holding is read again because the count taken before the shop is out of date; a purchase
    // that still leaves too little ends here, and the player can tap again.
    if (*cancelled || ItemDataManager::NoctaCardTotalCount() < need) {
      playing = false;
      co_return;
    }
  }
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::WeekQuestResetCount>();
  request->post_data.quantity = currentRecoverAp;
  co_await request->Send(Network::QueueType::Sync);
  LoadingManager::SetSimpleLoading(false);
  OnRecover();
  BackButtonManager::DelBackAction({this, &WeekQuestChallengeModal::OnClose});
  co_await Close();
}

void WeekQuestChallengeModal::OnClose() {
  BackButtonManager::DelBackAction({this, &WeekQuestChallengeModal::OnClose});
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(Close());
}

// Waits for the base's closing to finish before destroying the object, which would otherwise
// vanish in the middle of it.
Step WeekQuestChallengeModal::Close() {
  const Ref<WeekQuestChallengeModal> self = this;
  co_await ModalBase::Close();
  Destroy(gameObject());
}

// Skips the base's closing and the cancel sound, for when the dialog must go at once.
void WeekQuestChallengeModal::CloseImmediate() {
  BackButtonManager::DelBackAction({this, &WeekQuestChallengeModal::OnClose});
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneWeekQuest
