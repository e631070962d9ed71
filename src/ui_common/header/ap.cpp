/*
 * Draws the AP count, its cap, the bonus and the gauge, and animates their changes. A rise comes
 * in through OnRise, where a flag shared by all AP counters decides between showing it at once and
 * playing the get animation. Count moves the figure and the gauge together frame by frame, and
 * NumUpProc and NumDownProc add the wait before it and the exact figure after it. LateUpdate keeps
 * the countdown in step with APRecoveryManager.
 */
#include "ui_common/header/ap.h"

#include <algorithm>

#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "net/enums/shop.h"
#include "net/network_manager.h"
#include "ui_common/header/ap_recovery_manager.h"

namespace TAVRO::Common::Header {
namespace {

struct AutoRecoveryFlag {
  bool on = true;
};

int MaxAp() {
  const auto user = Data::UserManager::GetCurrentUser();
  return user ? user->max_ap : 0;
}

// The subscription's extra AP, when the player subscribes and the server grants any.
std::optional<int> BonusAp() {
  const auto setting =
      Data::ServerSettingManager::Get(Network::ServerSettingType::SubscriptionBonusAp);
  // The setting must exist, the player must be a subscriber and the value must be above 0;
  // otherwise there is no bonus to show or to take off the cap.
  if (!setting || !Data::UserManager::IsVipUser() || setting->value <= 0) return std::nullopt;
  return setting->value;
}

}  // namespace

COMPONENT(AP)

bool AP::IsAutoRecovery() { return Global<AutoRecoveryFlag>().on; }
void AP::SetIsAutoRecovery(bool on) { Global<AutoRecoveryFlag>().on = on; }

int AP::Total() const { return Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Ap); }

void AP::OnEnable() {
  SetIsAutoUpdate(true);
  SetIsAutoRecovery(true);
  CurrencyBase::OnEnable();
}

void AP::ShowTotalNow() {
  ShowCountdown();
  CurrencyBase::ShowTotalNow();
  SetupApGauge(static_cast<float>(oldHaveCount));
}

void AP::ShowCountdown() {
  if (!apCountdown) return;
  const bool counting = APRecoveryManager::IsRecoverying();
  // The -1 makes the countdown's text empty.
  apCountdown->SetRecoveryTime(counting ? APRecoveryManager::recoveryTime() : -1);
  SetActive(apCountdown->RootObj(), counting);
}

void AP::SetupApGauge(float value) {
  if (!sliderAp) return;
  sliderAp->minValue = 0;
  sliderAp->maxValue = static_cast<float>(MaxAp());
  sliderAp->SetValueWithoutNotify(value);
}

void AP::SetHaveNum(int haveCount) {
  const std::optional<int> bonus = BonusAp();
  SetActive(textNumVip, bonus.has_value());
  SetText(textNumVip, bonus ? fmt::format("+{}", *bonus) : "");
  // The cap shown leaves the bonus out; the gauge still spans the whole of it.
  const int cap = std::clamp(MaxAp() - bonus.value_or(0), 0, MaxVisible::AP);
  // With max_ap 150, a bonus of 30 and 140 held, this reads "140/120" beside "+30", unless
  // MaxVisible::AP cuts the figures. The lower clamp keeps the cap at 0 when the bonus exceeds
  // max_ap.
  SetText(textNumHave, Format("{0:#,0}/{1:#,0}", std::clamp(haveCount, 0, MaxVisible::AP), cap));
}

void AP::OnRise(int oldCount, int total) {
  if (IsAutoRecovery()) {
    // With both times 0 there is no wait and no counting, so the new total is set directly.
    StartCoroutine(NumUpProc(oldCount, total, 0, 0));
    return;
  }
  PlayGetAnimation(total - oldCount);
  // The flag is switched back on after one use, so the next rise counts as regeneration unless it
  // is cleared again.
  SetIsAutoRecovery(true);
}

void AP::StartNumUp() {
  const int total = Total();
  // With a total of 50 and getCount 20, the display goes back to 30, waits half a second and
  // climbs to 50 within about a second.
  const int start = total - getCount;
  SetHaveNum(start);
  SetupApGauge(static_cast<float>(start));
  StartCoroutine(NumUpProc(start, total, 1.0f, 0.5f));
}

Step AP::Count(int oldCount, int nextCount, float changeInterval) {
  // An interval of 0 skips the loop, and with it the division by the interval; the final figure is
  // then left to the caller.
  for (float t = 0; t < changeInterval;) {
    t += Time::deltaTime();
    const float v = Lerp(static_cast<float>(oldCount), static_cast<float>(nextCount),
                         std::clamp(t / changeInterval, 0.0f, 1.0f));
    // The figure drops the fraction and the gauge keeps it: halfway from 10 to 13 they show 11 and
    // 11.5.
    SetHaveNum(static_cast<int>(v));
    SetupApGauge(v);
    co_await NextFrame();
  }
}

Step AP::NumUpProc(int oldCount, int nextCount, float changeInterval, float waitTime) {
  if (waitTime > 0) co_await Seconds(waitTime);
  co_await Count(oldCount, nextCount, changeInterval);
  SetupApGauge(static_cast<float>(nextCount));
  SetHaveNum(nextCount);
}

Step AP::NumDownProc(int oldCount, int nextCount, float changeInterval, float waitTime) {
  co_await Seconds(waitTime);
  co_await Count(oldCount, nextCount, changeInterval);
  SetHaveNum(nextCount);
}

void AP::LateUpdate() {
  // While a request is running the countdown keeps its last text.
  if (!apCountdown || Network::NetworkManager::IsConnecting()) return;
  if (APRecoveryManager::IsRecoverying()) {
    if (!apCountdown->IsActive()) SetActive(apCountdown->RootObj(), true);
    apCountdown->SetRecoveryTime(APRecoveryManager::recoveryTime());
  } else {
    if (apCountdown->IsActive()) SetActive(apCountdown->RootObj(), false);
    apCountdown->SetRecoveryTime(-1);
  }
}

}  // namespace TAVRO::Common::Header
