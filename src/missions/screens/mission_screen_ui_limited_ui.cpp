/*
 * Offers AP that can be claimed in daily time windows. InIt takes the record and the windows, and
 * Update redraws the button from the result of TimeCheck. A tap runs GetProc, which sends the
 * claim and writes a success into both the local state and the shared record. Display and claim
 * meet in `isGet` and `lastGetTime`, which have to change together.
 */
#include "missions/screens/mission_screen_ui_limited_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "data/service/user_manager.h"
#include "engine/base/format.h"
#include "missions/board/mission_tab_ui.h"
#include "missions/entry.h"
#include "missions/mission_api_manager.h"
#include "missions/screens/mission_screen_header.h"
#include "missions/screens/mission_screen_ui_base.h"
#include "missions/screens/mission_time_limit.h"
#include "net/api/mission.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

constexpr std::string_view kLogo = "600000";
constexpr std::string_view kMinuteFormat = "yyyyMMdd h:mm";
// The values read from the reply's `is_ok`. With any other value no toast appears and the state
// stays as it was.
enum ClaimResult { kReceivedNow = 1, kOutOfPeriod = 2, kAlreadyReceived = 3 };

// The hour has no leading zero: five past nine in the morning reads 9:05.
std::string LocalTimeOfDay(const DateTime& at) { return at.ToLocalTime().ToString("H:mm"); }

}  // namespace

COMPONENT(MissionScreenUILimitedUI)

void MissionScreenUILimitedUI::InIt(Shared<Network::Response::Mission> mission, Action<> reloadAct,
                                    const Array<Shared<TimeLimit>>* timeLimits) {
  SetActive(btn_disableBase, false);
  reload = std::move(reloadAct);
  missionData = std::move(mission);
  apNum = missionData ? missionData->time_limit_ap : 0;
  // The list is copied, so the caller's array need not outlive this call; the windows in it remain
  // shared.
  timeLimit.clear();
  if (timeLimits) timeLimit.assign(timeLimits->begin(), timeLimits->end());
  // MinValue stands for no claim yet. Its date is neither today nor yesterday, so no window counts
  // as taken.
  lastGetTime = missionData && !missionData->time_limit_last_time.empty()
                    ? missionData->TimeLimitLastTime()
                    : DateTime::MinValue();
  // Needs `timeLimit` filled, as it draws one line per window.
  DrawTimes();
  SetActive(logoIcon, false);
  if (logoIcon)
    LoadMissionPicture(logoIcon, LanguagePicture(MissionScreenUIBase::imageLogoPath, kLogo));
  SetButtonListener(getBtn, {this, &MissionScreenUILimitedUI::Get});
  SetButtonListener(itemBtn, {this, &MissionScreenUILimitedUI::OpenItemDetail});
  // Grouped by thousands, so 1500 AP reads 1,500 in both texts below.
  const std::string amount = Format("{0:#,0}", apNum);
  SetText(titleText, LocalizeManager::Get("MISSION_LIMIT_TITLE"));
  SetText(infoText, Format(LocalizeManager::Get("MISSION_LIMIT_INFO"), amount));
  SetText(numText, Format(LocalizeManager::Get("MISSION_REWARD_ITEM_NUM"), amount));
  SetText(getBtnText, LocalizeManager::Get("MISSION_LIMIT_GET_REWARD_BTN"));
  DrawVip();
  // The next frame looks at the windows afresh: the button text above reads "claimable", and a
  // test kept from the same minute would leave it so for a reward already taken.
  lastViewTime = DateTime::MinValue();
}

// The first text is the template and the others are copies, made when missing and reused by later
// calls. Without a template no times are drawn.
void MissionScreenUILimitedUI::DrawTimes() {
  if (timeText.empty()) return;
  const Ref<Text> source = timeText.front();
  const Vec2 origin = source->transform()->anchoredPosition;
  const float line = source->transform()->sizeDelta.y;
  for (size_t i = 0; i < timeLimit.size(); ++i) {
    while (timeText.size() <= i) {
      const auto clone =
          Instantiate(source, timeRoot ? Ref<Transform>(timeRoot) : source->transform()->parent());
      clone->transform()->anchoredPosition =
          origin - Vec2(0, line * static_cast<float>(timeText.size()));
      timeText.push_back(clone);
    }
    SetActive(timeText[i], true);
    SetText(timeText[i], Format(LocalizeManager::Get("MISSION_LIMIT_TIME"),
                                LocalTimeOfDay(timeLimit[i]->StartTime()),
                                LocalTimeOfDay(timeLimit[i]->EndTime())));
  }
  // An earlier call may have drawn more windows than there are now; their texts are hidden, not
  // destroyed.
  for (size_t i = timeLimit.size(); i < timeText.size(); ++i) SetActive(timeText[i], false);
}

void MissionScreenUILimitedUI::DrawVip() {
  // Leads to one of three states: before the release, or without a release date, neither button
  // nor mark; after it, the button for a player without VIP, or the mark with its animation for
  // one who has it.
  const auto release =
      Data::ServerSettingManager::GetDateTime(Network::ServerSettingType::Vip2Release);
  const bool offered = release && App::GameTimer::Now() >= *release;
  const bool vip = offered && Data::UserManager::IsVipUser();
  if (offered) SetText(textVipSentence, LocalizeManager::Get("MISSION_VIP_SENTENCE"));
  SetActive(buttonVip, offered && !vip);
  SetActive(goVipMark, vip);
  if (animVip) animVip->SetEnabled(vip);
  SetButtonListener(buttonVip, {this, [] { SceneMission::OpenVipFromBoard(); }});
}

void MissionScreenUILimitedUI::Update() {
  UIBase::Update();
  // There is no return here. An empty list makes TimeCheck false, so the branch for a closed
  // window below can still clear the claimable flag and call `reload`.
  if (timeLimit.empty()) {
    SetButtonInteractable(getBtn, false);
    SetActive(btn_disable, true);
    SetActive(btn_disableBase, true);
    SetText(getBtnText, LocalizeManager::Get("MISSION_LIMIT_TIME_OUT_REWARD_BTN"));
  }
  // The server's clock as it stands against the last test's local time: away from universal
  // time the two texts differ, and the windows are tested on every frame.
  if (App::GameTimer::Now().ToString(kMinuteFormat) == lastViewTime.ToString(kMinuteFormat) &&
      isLastGet == isGet)
    return;
  // Must run before `isGet` is read, because it works that value out anew.
  if (TimeCheck()) {
    SetActive(btn_disable, isGet);
    SetText(getBtnText, LocalizeManager::Get(isGet ? "MISSION_LIMIT_GET_END_REWARD_BTN"
                                                   : "MISSION_LIMIT_GET_REWARD_BTN"));
  } else {
    SetActive(btn_disable, true);
    SetText(getBtnText, LocalizeManager::Get("MISSION_LIMIT_TIME_OUT_REWARD_BTN"));
    if (missionData && missionData->time_limit_able == 1) {
      // Cleared before the callback, so the following frames find 0 and do not ask for the reload
      // again.
      missionData->time_limit_able = 0;
      if (reload) reload();
    }
  }
  isLastGet = isGet;
}

// Works in local time throughout, since windows are compared by time of day. For a window from
// 12:00 to 14:00 and the time 13:00, a claim at 12:30 today gives open and taken, while one at
// 12:30 yesterday gives open and not taken.
bool MissionScreenUILimitedUI::TimeCheck() {
  const DateTime now = App::GameTimer::Now().ToLocalTime();
  lastViewTime = now;
  const TimeLimitState state = CheckTimeLimit(timeLimit, now, lastGetTime.ToLocalTime());
  // Outside every window this is false even after a claim, so the next window does not start out
  // as taken.
  isGet = state.open && state.taken;
  return state.open;
}

void MissionScreenUILimitedUI::Get() { Modal::ModalManager::StartCoroutineByInstance(GetProc()); }

// The outcome is read from this claim's own reply: after a failed request the stored reply is an
// earlier claim's, which would toast an old success and hide AP still to claim.
Step MissionScreenUILimitedUI::GetProc() {
  // A second tap while the request is under way ends here, so one claim is sent at a time.
  if (isProc) co_return;
  isProc = true;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  const auto request = co_await MissionApiManager::InfoReceiveMissionTimeLimit();
  // A claim answered after the board closed still spends the window in the shared record and
  // marks the board for a fresh fetch.
  isProc = false;
  // Stays null unless the request succeeded and has a body; then no toast appears.
  const auto& reply = request->Status == Network::Status::Success && request->response_data
                          ? request->response_data->mission_time_limit_result
                          : nullptr;
  if (reply) {
    if (reply->is_ok == kReceivedNow) {
      const auto ap = Data::ItemDataManager::GetAp();
      const auto master = ap ? ap->MasterData() : nullptr;
      Common::ToastCommonManager::SetToastCommon(
          Format(LocalizeManager::Get("MISSION_RECEIVE_ITEM"),
                 (master ? master->title : "") +
                     Format(LocalizeManager::Get("ITEM_GET_TEXT"), Format("{0:#,0}", apNum))));
      isGet = true;
      // TimeCheck derives `isGet` from this time. If only the flag were set, the next test would
      // turn it back to false and offer the AP again.
      lastGetTime = App::GameTimer::Now();
      if (missionData) {
        // The record is shared, so a later InIt with it starts from this claim, and the end of the
        // window no longer sets off a reload in Update.
        missionData->time_limit_able = 0;
        missionData->SetTimeLimitLastTime(lastGetTime.ToLocalTime());
      }
      SceneMission::option().bForceGetMissionTabList = true;
      SceneMission::option().bForceGetMissionList = true;
    } else if (reply->is_ok == kAlreadyReceived) {
      Common::ToastCommonManager::SetToastCommon(
          Format(LocalizeManager::Get("MISSION_LIMIT_ALREADY_GET"),
                 LocalTimeOfDay(reply->NextDatetime())));
    } else if (reply->is_ok == kOutOfPeriod) {
      Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("MISSION_LIMIT_OUT_PERIOD"));
    }
  }
  // Also reached after a failed request, but not by a tap turned away at the top.
  if (reload) reload();
}

void MissionScreenUILimitedUI::OpenItemDetail() {
  Modal::ModalManager::OpenItemDetail(Data::ItemDataManager::GetAp());
}

}  // namespace TAVRO::SceneMission
