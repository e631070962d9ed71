#include "login_bonus/entry.h"

#include <algorithm>
#include <array>

#include "core/input/event_system_instance.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "login_bonus/modal_login_bonus.h"
#include "net/enums/event.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneLoginBonus {
namespace {

using Common::Loading::LoadingManager;
using Network::LoginBonusType;
using BonusRow = Shared<Network::Response::LoginBonus::List>;

/// The list is asked for at most once in this long.
constexpr double kRequestIntervalMinutes = 60;

struct LoginBonusStatics {
  /// The hour of the game clock in which the list was asked for last.
  DateTime lastCallInfoGetLogiBonusList = DateTime::MinValue();
};

LoginBonusStatics& Statics() { return Global<LoginBonusStatics>(); }

/// The kinds in the order their bonuses are shown; kinds of one group by their `sort_no`.
constexpr std::array<std::array<LoginBonusType, 2>, 6> kPlayOrder = {{
    {LoginBonusType::Beginner, LoginBonusType::Comeback},
    {LoginBonusType::LimitedContinue, LoginBonusType::LimitedSum},
    {LoginBonusType::DailyLimited, LoginBonusType::DailyLimited},
    {LoginBonusType::Normal, LoginBonusType::Normal},
    {LoginBonusType::Vip, LoginBonusType::Vip},
    {LoginBonusType::BirthDay, LoginBonusType::BirthDay},
}};

DateTime HourOf(const DateTime& time) {
  const int64_t ticks = time.Ticks();
  return DateTime::FromTicks(ticks - ticks % TimeSpan::kTicksPerHour, DateTimeKind::Utc);
}

/// The bonuses with a reward waiting today, in the order they are shown.
std::vector<BonusRow> BonusesToPlay(const Network::Response::LoginBonus& record) {
  std::vector<BonusRow> rows;
  for (const auto& row : record.list) {
    if (row && row->get_no > 0 && row->IsGetToday() && PlayOrderOf(row->login_bonus_type) >= 0)
      rows.push_back(row);
  }
  std::ranges::stable_sort(rows, [](const BonusRow& a, const BonusRow& b) {
    const int orderA = PlayOrderOf(a->login_bonus_type);
    const int orderB = PlayOrderOf(b->login_bonus_type);
    if (orderA != orderB) return orderA < orderB;
    // The birthday bonuses keep the list's order.
    return orderA != PlayOrderOf(ToInt(LoginBonusType::BirthDay)) && a->sort_no < b->sort_no;
  });
  return rows;
}

/// The birthday bonus has no dialog: its reward is only claimed.
Step ClaimQuietly(BonusRow bonus) {
  auto request = New<Network::Api::InfoReceiveLoginBonusList>();
  request->post_data.login_bonus_id = bonus->login_bonus_id;
  co_await request->Send(Network::QueueType::Sync);
}

Step PlayOne(BonusRow bonus) {
  if (bonus->login_bonus_type == ToInt(LoginBonusType::BirthDay)) {
    co_await ClaimQuietly(bonus);
    co_return;
  }
  const auto dialog =
      Modal::ModalManager::OpenFeature<ModalLoginBonus>(ModalLoginBonus::kTemplatePath);
  if (dialog) co_await dialog->Open(bonus);
}

}  // namespace

RESET_ON_RESTART(LoginBonusTime, [] { ResetLastLoginBonusTime(); })

int PlayOrderOf(int login_bonus_type) {
  for (int order = 0; order < std::ssize(kPlayOrder); ++order) {
    if (std::ranges::any_of(kPlayOrder[order],
                            [&](LoginBonusType kind) { return ToInt(kind) == login_bonus_type; }))
      return order;
  }
  return -1;
}

StepOf<ListReply> RequestInfoGetLoginBonusList(bool enable_loading, Network::QueueType queueType) {
  const DateTime hour = HourOf(App::GameTimer::Now());
  auto& statics = Statics();
  if ((hour - statics.lastCallInfoGetLogiBonusList).TotalMinutes() < kRequestIntervalMinutes)
    co_return nullptr;
  auto request = New<Network::Api::InfoGetLoginBonusList>();
  if (enable_loading) LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(queueType);
  if (enable_loading) LoadingManager::SetSimpleLoading(false, false, true, false);
  statics.lastCallInfoGetLogiBonusList = hour;
  co_return request->response_data;
}

void ResetLastLoginBonusTime() {
  Statics().lastCallInfoGetLogiBonusList = DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

Step PlayLoginBonus(ListReply response) {
  if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneLogin) co_return;
  EventSystemInstance::SetEnabled(false);
  if (!response || !response->api_status.Is(Network::AppStatus::Success) ||
      !response->login_bonus || !response->login_bonus->IsExist()) {
    co_return;
  }
  // The dialogs take taps; the caller decides when the home does.
  EventSystemInstance::SetEnabled(true);
  for (const BonusRow& bonus : BonusesToPlay(*response->login_bonus)) co_await PlayOne(bonus);
  EventSystemInstance::SetEnabled(false);
}

}  // namespace TAVRO::SceneLoginBonus
