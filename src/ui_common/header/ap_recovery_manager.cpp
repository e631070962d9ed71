/*
 * Regenerates AP locally between server responses by raising the count of the cached AP item.
 * SetServerTimeParameter sets the clock from a response's base and full times and allows recovery;
 * from then on Update adds a point for each interval that has passed and works out the time to the
 * next. Both take the cap and interval from the cached home data and change nothing when it is
 * incomplete. The AP counter reads the result through IsRecoverying and recoveryTime.
 */
#include "ui_common/header/ap_recovery_manager.h"

#include <cmath>

#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "net/api/home.h"
#include "net/api/user.h"
#include "net/enums/shop.h"
#include "net/network_manager.h"
#include "net/response_cache.h"

namespace TAVRO::Common {
namespace {

using Network::ResponseCache;
using Network::Api::InfoGetHomeData;

constexpr int kApRecoverySecSetting = 1;  // ServerSettingType ApRecoverySec

struct ApRules {
  int cap = 0;
  int interval = 0;  // Seconds per point.
};

// What the cached home data says, when it says enough to regenerate. An interval of 0 or less
// means no regeneration: the frame's catching up would never use up the elapsed time, and without
// an AP item to raise it would never reach the cap either, so the frame would not end.
std::optional<ApRules> CurrentRules() {
  const auto home = ResponseCache::Get<InfoGetHomeData>();
  if (!home || !home->user || home->user->list.empty()) return {};
  if (!home->server_setting) return {};
  const auto setting =
      Data::FindFirst(home->server_setting->list, &Network::Response::ServerSetting::List::id,
                      kApRecoverySecSetting);
  if (!setting || setting->value <= 0) return {};
  return ApRules{home->user->list[0]->max_ap, setting->value};
}

// Ap and SetAp both go through this first item, so they read and write the same count.
Shared<Data::ItemData> ApItem() {
  const auto items = Data::ItemDataManager::GetsByItemType(ToInt(Network::ItemType::Ap));
  return items.empty() ? nullptr : items.front();
}

}  // namespace

COMPONENT(APRecoveryManager)

int APRecoveryManager::Ap() {
  const auto item = ApItem();
  return item ? item->Data->TotalCount() : 0;
}

void APRecoveryManager::SetAp(int value) {
  const auto item = ApItem();
  // The paid part is left alone and the free part takes the difference: a value of 50 with 20 paid
  // sets 30 free.
  if (item) item->Data->free_count = value - item->Data->paid_count;
}

bool APRecoveryManager::IsRecoverying() {
  const Ref<APRecoveryManager> self = Instance();
  // Both tests are needed, because recoveryTime_ can still be above 0 when Update finds the cap
  // reached.
  return self->recoveryTime_ > 0 && !self->isReachedMaxAP;
}

void APRecoveryManager::SetServerTimeParameter(
    const Network::Api::ApiResponseBase::ServerTime& serverTime) {
  if (serverTime.base_time.empty()) return;
  const Ref<APRecoveryManager> self = Instance();
  const std::optional<ApRules> rules = CurrentRules();
  if (!rules) return;
  const DateTime base = serverTime.BaseTime();
  const DateTime full = serverTime.FullTime();
  if (base >= full) {
    // The count is raised to the cap but never lowered, so AP held above the cap is kept.
    if (Ap() < rules->cap) SetAp(rules->cap);
    self->isReachedMaxAP = true;
    return;
  }
  double remainder = std::fmod((full - base).TotalSeconds(), rules->interval);
  // Less than a second left counts as a whole interval.
  if (static_cast<int64_t>(remainder) == 0) remainder = rules->interval;
  self->recoveryTime_ = remainder;
  // The last point is placed in the past to match the remainder. With an interval of 300 and 1000
  // seconds until full, the remainder is 100, so the last point lies 200 seconds before the base
  // time.
  self->lastRecoveryTime_ = base.AddSeconds(-(rules->interval - remainder));
  self->isAllowedRecovery = true;
  self->isReachedMaxAP = false;
}

void APRecoveryManager::Update() {
  if (!isAllowedRecovery || App::GameTimer::isResetTimer()) return;
  const std::optional<ApRules> rules = CurrentRules();
  if (!rules) return;
  isReachedMaxAP = Ap() >= rules->cap;
  if (isReachedMaxAP) return;

  const DateTime now = App::GameTimer::Now();
  double elapsed = (now - lastRecoveryTime_).TotalSeconds();
  // Catches up on several intervals in one frame: 650 seconds elapsed at 300 per point add two
  // points and leave 50, so the next is due in 250.
  while (rules->interval <= elapsed) {
    const int ap = Ap();
    isReachedMaxAP = ap >= rules->cap;
    // On reaching the cap midway, the time left over is dropped and the clock starts again from
    // now.
    if (isReachedMaxAP) {
      recoveryTime_ = 0;
      lastRecoveryTime_ = now;
      return;
    }
    Network::NetworkManager::AddNetworkLog(
        fmt::format("Recovery AP {} > {}. now={} last={} total_sec={} config={}", ap, ap + 1,
                    now.ToString(), lastRecoveryTime_.ToString(), elapsed, rules->interval));
    // Moving on by one interval, not to the present time, keeps the part of the next interval that
    // has already passed.
    lastRecoveryTime_ = lastRecoveryTime_.AddSeconds(rules->interval);
    SetAp(ap + 1);
    elapsed -= rules->interval;
  }
  recoveryTime_ = rules->interval - elapsed;
}

void APRecoveryManager::OnApplicationPause(bool paused) {
  // The request goes out only on coming back from a pause, and only once a server time has started
  // recovery.
  if (paused || !isAllowedRecovery) return;
  New<Network::Api::UserRecoveryAp>()->Send(false);
}

}  // namespace TAVRO::Common
