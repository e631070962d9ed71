/*
 * Plays the result of a collected job as one timed sequence and keeps the dialog from being closed
 * until it ends. OpenProc runs on the caller's host, sorts the reward rows into item icons and one
 * coin amount, then awaits the opening clip, the items' fade-in, the coin count and the items'
 * opening in turn. Only then do the close button and the back action appear, both leading through
 * OnBackKey to Close. CloseProc plays the way out, runs the closed action and resets the texts for
 * the next opening; the reward icons stay until that opening clears them.
 */
#include "jobs/modal/job_result_modal.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/characters/character_manager.h"
#include "data/items/item_data_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/service/user_manager.h"
#include "engine/anim/tween.h"
#include "jobs/live_instance.h"
#include "jobs/scene_jobs.h"
#include "net/response_cache.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/relation/relation_info_ui.h"

namespace TAVRO::SceneJOBS::UI::Modal::Result {
namespace {

using Data::JobDataManager;
using Network::ItemType;
using Network::ResponseCache;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Row = Network::Response::JobResult::List;

bool IsSoftCurrency(const Row& row) {
  // A row without master data counts as not soft currency. OpenProc drops such rows beforehand, so
  // there a false answer means a real item.
  const auto master = ResponseCache::GetMasterItem(row.item_id);
  return master && master->item_type == ToInt(ItemType::Virtual);
}

// Groups the thousands: 12345 becomes "12,345", and 0 stays "0".
std::string Grouped(int value) { return Format("{0:#,0}", value); }

}  // namespace

COMPONENT(RewardItem)
COMPONENT(JobResultModal)

void RewardItem::Set(int item_id, int get_count) {
  if (!itemTemplate) return;
  // Without a root of its own the icon hangs directly under this reward.
  const Ref<Common::Item::ItemSUI> icon =
      Instantiate(itemTemplate, rootItemS ? Ref<Transform>(rootItemS) : transform());
  if (!icon) return;
  gameObject()->name = fmt::format("Reward{}", item_id);
  if (const auto item = Data::ItemDataManager::Get(item_id))
    icon->Init(item, get_count, -1, -1, false, false, nullptr, -1, "");
}

void RewardItem::PlayRewardIn() {
  if (!animReward) return;
  animReward->SetEnabled(true);
  animReward->Play("Reward_In");
}

void RewardItem::PlayRewardOpen() {
  if (!animReward) return;
  animReward->SetEnabled(true);
  animReward->Play("Reward_Open");
}

Ref<JobResultModal> JobResultModal::Instance() { return LiveInstance<JobResultModal>::Get(); }

void JobResultModal::Initialize() {
  LiveInstance<JobResultModal>::Claim(this);
  // The button gets the same action as the back key, so both ways out play the same sound and
  // close alike.
  SetButtonListener(buttonClose, BackKeyAction());
  SetText(textButton, Localize::LocalizeManager::Get("JOBS_JOBSRESULT_BUTTON_CLOSE"));
}

void JobResultModal::OnDestroy() {
  LiveInstance<JobResultModal>::Release(this);
  UIBase::OnDestroy();
}

void JobResultModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

bool JobResultModal::IsCloseButtonShown() const {
  // activeSelf tells only an object's own flag, so the button may still read as active while the
  // dialog around it is hidden; both are asked.
  return rootButtonClose && rootButtonClose->activeSelf() && gameObject()->activeSelf();
}

void JobResultModal::Open(Ref<Component> host, Shared<Data::JobResultData> result) {
  if (!host) return;
  // The steps cannot start on the dialog itself, which may still be inactive here and is switched
  // on only inside OpenProc.
  host->StartCoroutine(OpenProc(std::move(result)));
}

void JobResultModal::ClearRewardItems() {
  for (const auto& item : rewardItems) {
    if (item) Destroy(item->gameObject());
  }
  rewardItems.clear();
}

Step JobResultModal::OpenProc(Shared<Data::JobResultData> result) {
  if (!animResult || !result) co_return;
  // Checked after the awaits below: the host keeps these steps running even if the dialog is
  // destroyed in the meantime.
  const Ref<JobResultModal> self = this;
  ClearRewardItems();
  if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeInBlurCamera3D(nullptr);
  gameObject()->SetActive(true);
  SetActive(rootVip, Data::UserManager::IsVipUser());
  // Hidden until the last step, so that a tap cannot close the dialog halfway through the
  // sequence.
  SetActive(rootButtonClose, false);
  std::vector<Shared<Row>> items;
  Shared<Row> coins;
  for (const auto& row : result->Rewards()) {
    if (!row || !ResponseCache::GetMasterItem(row->item_id)) continue;
    if (!IsSoftCurrency(*row)) {
      items.push_back(row);
    } else if (!coins) {
      // The first soft currency row supplies the amount to count up. With rows of item A, 300
      // coins and item B, items holds A and B and coins the 300.
      coins = row;
    }
  }
  if (!items.empty()) CreateRewardItems(items);
  const Ref<Animation> anim = animResult;
  anim->Play("Result_In");
  co_await While([anim] { return anim && anim->IsPlaying("Result_In"); });
  if (!self) co_return;
  for (const auto& gain : result->Data->character) {
    if (!gain || !Data::CharacterManager::GetById(gain->character_id)) continue;
    // The bond display starts from the values held before the job and adds the gain to them; a
    // character without such a record gets no display.
    const auto before = JobDataManager::GetBeforeCharaData(gain->character_id);
    if (!before) continue;
    Relation::RelationInfoUI::Create(gain->character_id, gain->reward_lp,
                                     static_cast<float>(before->RelativeLp()), before->Ll());
  }
  co_await FadeInRewardItemsProc();
  if (!self) co_return;
  if (coins) co_await UpperCoinCount(coins->get_count);
  if (!self) co_return;
  if (!rewardItems.empty()) co_await OpenRewardItems();
  if (!self) co_return;
  SetActive(rootButtonClose, true);
  // Pushed together with the button's appearance; hiding the dialog takes it off again in
  // JobsDialog::OnDisable.
  BackButtonManager::SetBackAction(BackKeyAction());
}

void JobResultModal::CreateRewardItems(const std::vector<Shared<Row>>& rows) {
  if (rows.empty() || !rewardTemplate || !rootLayoutItem) return;
  for (const auto& row : rows) {
    const Ref<RewardItem> item = Instantiate(rewardTemplate, rootLayoutItem);
    if (!item) continue;
    item->Set(row->item_id, row->get_count);
    rewardItems.push_back(item);
  }
}

Step JobResultModal::FadeInRewardItemsProc() {
  if (!rewardTemplate || !rootLayoutItem || rewardItems.empty()) co_return;
  SetActive(rootItem, true);
  // A copy, because the steps pause inside the loop and ClearRewardItems may empty the member list
  // meanwhile, which would invalidate its iterators.
  const std::vector<Ref<RewardItem>> items = rewardItems;
  for (const auto& item : items) {
    if (item) item->PlayRewardIn();
    // Waits after the last item too: four items at 0.05 seconds take about 0.2 seconds. A negative
    // interval counts as 0.
    co_await Seconds(std::max(0.0f, viewRewardItemInterval));
  }
}

Step JobResultModal::UpperCoinCount(int coin) {
  const Ref<TweenValue> tween = TweenValue::Begin(gameObject(), 0, static_cast<float>(coin),
                                                  std::max(0.0f, coinUpperCountTime));
  SePlayer::PlaySE(SeId::menu048);
  SetActive(particleUp, true);
  tween->onUpdate = {this, [this](float value) {
                       // Truncated, so the running number never shows more than the tween has
                       // reached: 99.9 reads "99".
                       SetText(textCoinNum, Grouped(static_cast<int>(std::trunc(value))));
                     }};
  co_await While([tween] { return tween && tween->enabled(); });
  // Writes the exact integer at the end, since a float cannot hold every int: 16777217 would have
  // been counted up to 16777216.
  SetText(textCoinNum, Grouped(coin));
  SetActive(particleUp, false);
}

Step JobResultModal::OpenRewardItems() {
  const std::vector<Ref<RewardItem>> items = rewardItems;
  for (const auto& item : items) {
    if (item) item->PlayRewardOpen();
    co_await Seconds(std::max(0.0f, viewRewardItemInterval));
  }
}

void JobResultModal::Close() {
  if (!animResult) return;
  StartCoroutine(CloseProc());
}

Step JobResultModal::CloseProc() {
  if (const auto scene = SceneJOBS::Instance()) scene->PlayFadeOutBlurCamera3D(nullptr);
  const Ref<Animation> anim = animResult;
  anim->Play("Result_Out");
  co_await While([anim] { return anim && anim->IsPlaying("Result_Out"); });
  SetActive(rootButtonClose, false);
  // Taken out of the field before it runs, so the action belongs to this one closing and may
  // itself set a new one.
  const Action<> closed = std::exchange(widClosedAction, nullptr);
  // Hidden last: hiding ends the steps that run on the dialog, this one included, and the closed
  // action (the tap blocker lifted, the unlocks played) would never run.
  closed();
  ResetStatus();
  gameObject()->SetActive(false);
}

void JobResultModal::ResetStatus() {
  SetText(textCoinNum, "0");
  SetActive(rootItem, false);
}

}  // namespace TAVRO::SceneJOBS::UI::Modal::Result
