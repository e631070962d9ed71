/*
 * Decides when to ask for the list of login bonuses and whether to open the scene that plays them.
 * RequestInfoGetLoginBonusList holds requests back by an hour stamp kept in Statics(), and
 * ResetLastLoginBonusTime clears that stamp. PlayLoginBonus takes the reply, puts its list into
 * the scene's option and only then loads the scene. PlayOrderOf ranks the kinds by their row in
 * kPlayOrder.
 */
#include "login_bonus/entry.h"

#include <algorithm>
#include <array>

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "login_bonus/manager/login_bonus_api_manager.h"
#include "login_bonus/scene_login_bonus.h"
#include "login_bonus/ui/line_root.h"
#include "net/enums/event.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneLoginBonus {
namespace {

using Common::Loading::LoadingManager;
using Network::LoginBonusType;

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

// Cuts the time down to the full hour: 14:37 becomes 14:00.
DateTime HourOf(const DateTime& time) {
  const int64_t ticks = time.Ticks();
  return DateTime::FromTicks(ticks - ticks % TimeSpan::kTicksPerHour, DateTimeKind::Utc);
}

}  // namespace

RESET_ON_RESTART(LoginBonusTime, [] { ResetLastLoginBonusTime(); })

int PlayOrderOf(int login_bonus_type) {
  // The row is the rank, so Beginner and Comeback both give 0 and BirthDay gives 5. Rows with a
  // single kind repeat it to fill the pair.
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
  // Both times are full hours, so the gap is a multiple of 60 minutes. A request at 14:59
  // therefore doesn't hold back one at 15:00, while a second one at 14:59 gets null.
  if ((hour - statics.lastCallInfoGetLogiBonusList).TotalMinutes() < kRequestIntervalMinutes)
    co_return nullptr;
  ListReply reply;
  co_await LoginBonus::LoginBonusApiManager::InfoGetLogiBonusList(
      enable_loading,
      {kNoOwner,
       [&reply](Ref<Network::Api::InfoGetLoginBonusList> request) {
         // Writing to the local by reference works because this coroutine stays suspended until
         // the request step, which runs the callback, has ended.
         reply = request->response_data;
       }},
      queueType);
  // This is the hour read before sending: a request sent at 14:59 and answered at 15:00 counts for
  // 14:00.
  statics.lastCallInfoGetLogiBonusList = hour;
  co_return reply;
}

void ResetLastLoginBonusTime() {
  // Any present-day clock is far more than 60 minutes past this date.
  Statics().lastCallInfoGetLogiBonusList = DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

Step PlayLoginBonus(ListReply response) {
  // With that scene already current, input and option stay untouched.
  if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneLogin) co_return;
  EventSystemInstance::SetEnabled(false);
  auto& option = SceneLoginBonus::option();
  if (!response || !response->api_status.Is(Network::AppStatus::Success) ||
      !response->login_bonus || !response->login_bonus->IsExist()) {
    option.Init();
    co_return;
  }
  option.loginBonusData = response->login_bonus;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneLogin, nullptr,
                                                SceneHome::App::LoadOption::None);
  co_await LoadingManager::SetScreenCaptureLoading(false);
}

// Hands out the line animation's own action by reference, so setting it here sets it there.
Action<>& OnFinishedLineInOneShot() {
  return LoginBonus::UI::LineRootAnimation::OnFinishedLineInOneShot();
}

}  // namespace TAVRO::SceneLoginBonus
