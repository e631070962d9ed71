// The rewarded adverts of the quest map: how many are left today, and the AP that one brings.
// The plays that one brings are the play reset's (battle_prep.cpp).
#include "core/extensions/date_time_extension.h"
#include "devserver/api/operation.h"
#include "devserver/player/adverts.h"
#include "devserver/player/wallet.h"
#include "net/api/quest.h"

namespace devserver {

int ServerSettingValue(Call& call, ServerSettingType type) {
  using Setting = Response::ServerSetting::List;
  for (const Setting& row : call.Table<Setting>("server_setting"))
    if (row.id == ToInt(type)) return row.value;
  return 0;
}

Adverts& Adverts::Today(Call& call) {
  Adverts& adverts = call.Get<Adverts>();
  const std::string today = DateTimeExtension::ToJst(call.now).Date().ToString();
  if (adverts.day != today) {
    adverts.day = today;
    adverts.count = ServerSettingValue(call, ServerSettingType::AdDailyCount);
    adverts.battle_count = ServerSettingValue(call, ServerSettingType::BattleDairyCount);
  }
  return adverts;
}

namespace {

void FillAd(Call& call, Response::Ad& record) {
  const Adverts& adverts = Adverts::Today(call);
  record.count = adverts.count;
  record.battle_count = adverts.battle_count;
}
REGISTER(RecordSource, Supply<FillAd>())

/// The AP advert is offered only below the threshold, so the server refuses it above too.
void RecoveryApByAd(CallOf<Api::QuestRecoveryApByAd>& call) {
  Adverts& adverts = Adverts::Today(call);
  Require(adverts.count > 0, "no AP adverts left today");
  Require(CountOf(call, kApItemId) < ServerSettingValue(call, ServerSettingType::AdThresholdAd),
          "too much AP for an advert");
  --adverts.count;
  Grant(call, kApItemId, ServerSettingValue(call, ServerSettingType::ApCountByAd));
}
REGISTER(Operation, Serve<RecoveryApByAd>())

}  // namespace
}  // namespace devserver
