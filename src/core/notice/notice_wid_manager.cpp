/*
 * Gathers the notices raised in the game and those scheduled by operators, pops them up as toasts
 * when they are due and keeps them as bars in a list that can be pulled down. A raised notice goes
 * through AddNotice and RegistNotice into noticeReserveInfos; ReserveLoop moves it to noticeToasts
 * once its time has come, and ToastLoop adds its bar and plays its toast. UpdateNotice rebuilds
 * the list from ToastDataManager. A tap on a bar or a toast leads to PlayAppScene and is reported
 * to the server. Static methods reach the area through Live(), and notices raised before Awake are
 * held and replayed there.
 */
#include "core/notice/notice_wid_manager.h"

#include <algorithm>

#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/extensions/date_time_extension.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_bar.h"
#include "core/notice/notice_toast.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/blur/modal_blur.h"
#include "data/events/event_data_manager.h"
#include "data/notices/toast_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/events/event_system.h"
#include "events/entry.h"
#include "gacha/entry.h"
#include "home/entry.h"
#include "missions/entry.h"
#include "net/api/character.h"
#include "net/api/notice.h"
#include "net/api/quest.h"
#include "phone_frame/entry.h"
#include "shop/entry.h"
#include "title/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "umbracast/entry.h"

namespace TAVRO::SceneHome::UI::NoticeWid {
namespace {

using Common::Loading::LoadingManager;
using Data::ToastDataManager;
using Localize::LocalizeManager;
using Network::ToastType;
using Network::Api::InfoSetToast;
using Network::Api::InfoViewToast;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// An operator's notice of this target opens an anniversary's dialog.
constexpr int kAnniversaryTarget = 7;
constexpr int kViewOpened = 1;
constexpr int kViewDeleted = 2;

/// The notices raised before the notification area exists. The switches are not held: before
/// the area wakes they do nothing, and read false.
struct Held {
  bool isCreate = false;
  std::vector<NoticeWidManager::RaisedNotice> notices;
};

DateTime Now() { return TAVRO::App::GameTimer::Now(); }

/// Japanese breaks lines anywhere but at an ordinary space.
void KeepSpacesTogether(ToastInfo& info) {
  if (Data::SaveData::Instance().userData.LanguageId() != Network::LanguageId::Japanese) return;
  std::string joined;
  // Going byte by byte splits no character in UTF-8, where the space's byte is never part of a
  // longer sequence. A second pass finds no ordinary space left, so it does no harm that both
  // AddNotice and AddNoticeBar come here.
  for (const char c : info.message) {
    if (c == ' ') {
      joined += "\u00A0";
    } else {
      joined += c;
    }
  }
  info.message = std::move(joined);
}

// Decides whether one notice takes the place of another in the queues. Operators' notices are told
// apart by id, so 10 and 11 wait side by side, while two in-game notices of one type, such as two
// of Chat, share a slot.
bool SameSlot(const ToastInfo& a, const ToastInfo& b) {
  return a.IsCms() ? b.IsCms() && a.toast_id == b.toast_id : a.toast_type == b.toast_type;
}

// Decides whether two notices share a bar in the list. Unlike SameSlot it compares operators'
// notices by group, and group 0 means no group, so such a notice matches no bar.
bool SameBar(const ToastInfo& a, const ToastInfo& b) {
  if (!a.IsCms()) return a.toast_type == b.toast_type;
  return b.IsCms() && a.groupNo != 0 && a.groupNo == b.groupNo;
}

/// Keeps a started server call, and forgets those that have ended.
void Track(std::vector<Coroutine>& calls, Coroutine call) {
  // Cleared out at each new call, so the list does not grow with calls that ended long ago.
  std::erase_if(calls, [](const Coroutine& started) { return !started.IsRunning(); });
  if (call) calls.push_back(std::move(call));
}

/// Tells the app a notice opens what it should show first.
void HandOptionToScene(SceneId scene, int optionId) {
  // PlayAppScene calls this before it loads the scene, so the choice is in place when the app
  // starts. For a scene not named here the id is dropped and the app opens as usual.
  switch (scene) {
    case SceneId::SceneQuest:
      SceneQuest::SceneOption::LoadSceneQuestFromLauncher_Hant(optionId);
      break;
    case SceneId::SceneChat:
      SceneChat::SetStartCollectionId(optionId);
      break;
    case SceneId::SceneUmbracast:
      SceneUmbracast::SceneUmbracast::InitMovieId() = optionId;
      break;
    case SceneId::SceneGacha:
      SceneGacha::SceneGacha::option().SetInitGachaId(optionId);
      break;
    case SceneId::SceneMission:
      SceneMission::SceneMission::option().mission_id = optionId;
      break;
    case SceneId::SceneShop:
      Shop::SceneShop::option.LineupId = optionId;
      break;
    default:
      break;
  }
}

}  // namespace

COMPONENT(NoticeWidManager)
// The area outlives a restart: it is only switched off, and the home switches it on again. The
// notices held for a missing area belonged to the run that ended.
RESET_ON_RESTART(NoticeWid, [] {
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::Pending().clear();
})
RESET_ON_RESTART(NoticeWidToast,
                 [] { NoticeWidManager::SetEnableNoticeToastImmediate(false, false); })

// ---- Raising notices ----

std::vector<NoticeWidManager::RaisedNotice>& NoticeWidManager::Pending() {
  return Global<Held>().notices;
}

// Null until Awake has set isCreate, and again once no instance is left. Callers must test it:
// most switches then do nothing, and AddNotice holds the notice for later.
Ref<NoticeWidManager> NoticeWidManager::Live() {
  return isCreate() && IsExistInstance() ? Instance() : nullptr;
}

bool NoticeWidManager::isCreate() { return Global<Held>().isCreate; }

void NoticeWidManager::AddNotice(ToastType toastType, int optionId, int max_count) {
  AddNotice(toastType, Now(), optionId, max_count);
}

void NoticeWidManager::AddNotice(ToastType toastType, DateTime noticeTime, int optionId,
                                 int max_count) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) {
    // The notice's own time is held too, so a notice replayed by Awake keeps the moment it was
    // raised instead of the moment the area woke.
    Pending().push_back({toastType, optionId, max_count, noticeTime});
    return;
  }
  // The limit counts from the notice's time, not from this call, so a notice held for a while does
  // not live longer.
  auto info = ToastInfo::CreateInGameNoticeInfo(
      toastType, noticeTime, noticeTime.AddDays(AutoDeleteNoticeDays), false, optionId, max_count);
  if (!info) return;
  KeepSpacesTogether(*info);
  // The notice enters the reserve only when the server call has ended, so its toast cannot come
  // before that.
  Track(self->registNoticeList, self->StartCoroutine(self->RegistNotice(*info, true)));
  // RegistNotice sends the type, the id and the time but neither of these two numbers. They are
  // kept in the save data, where UpdateNotice reads them back when it rebuilds the bar.
  Data::SaveData::Instance().noticeMng.Add(toastType, optionId, max_count);
}

Step NoticeWidManager::RegistNotice(ToastInfo info, bool reserveAfter) {
  const auto api = New<InfoSetToast>();
  api->post_data.toast_type = ToInt(info.toast_type);
  api->post_data.toast_id = info.toast_id;
  api->post_data.toast_datetime = DateTimeExtension::ToJstText(info.noticeTime);
  // A notice the server could not take is still shown.
  co_await api->Send(Network::QueueType::Less);
  // False when AddNoticeBar registers a notice: that one already has its bar and must not pop up
  // again.
  if (reserveAfter) RegistReserveNoticeInfo(std::move(info));
}

void NoticeWidManager::RegistReserveNoticeInfo(ToastInfo info) {
  bool replaced = false;
  for (ToastInfo& reserved : noticeReserveInfos) {
    if (SameSlot(reserved, info)) {
      // The newer notice overwrites the waiting one, so a slot waits only once: a second Chat
      // notice raised before the first has been queued leads to a single toast with the later
      // contents.
      reserved = info;
      replaced = true;
    }
  }
  if (!replaced) noticeReserveInfos.push_back(std::move(info));
}

// ---- The list ----

void NoticeWidManager::UpdateNotice() {
  const Ref<NoticeWidManager> self = Live();
  if (!self) return;
  for (const Ref<NoticeBar>& bar : self->barList) {
    if (bar) Destroy(bar->gameObject());
  }
  self->barList.clear();
  // The queue is emptied with the bars, but the reserve is kept. Notices still in it get their
  // bars later, when ToastLoop plays them.
  self->noticeToasts.clear();
  auto toasts = ToastDataManager::GetToasts();
  auto schedules = ToastDataManager::GetToastSchedules();
  ToastDataManager::RemoveReadedNotice(toasts, schedules);
  const DateTime now = Now();
  // True for an in-game type that is still to pop up. Its toast will bring the bar, so the loop
  // below adds none for it now.
  const auto waiting = [&](ToastType type) {
    const auto same = [&](const ToastInfo& info) {
      return !info.IsCms() && info.toast_type == type;
    };
    return std::ranges::any_of(self->noticeReserveInfos, same) ||
           std::ranges::any_of(self->noticeToasts, same);
  };
  std::vector<Shared<ToastDataManager::Toast>> later;
  for (const auto& toast : ToastDataManager::SortNoticeListByNoticeTime(toasts, schedules)) {
    const ToastType type{toast->type};
    if (type == ToastType::Cms) {
      const auto schedule =
          Data::FindFirst(schedules, [&](const auto& s) { return s.id == toast->id; });
      // An operator's notice is built from its schedule, so without one there is nothing to list.
      if (!schedule) continue;
      const auto info = ToastInfo::CreateInCmsNoticeInfo(*schedule, false);
      if (!info) continue;
      self->AddNoticeBar(*info);
      // What is listed now must not be reserved again below. If the listed schedule is of group 4
      // and ends on day 10, a member of that group ending on day 8 goes too, while one ending on
      // day 12 stays. In group 0 only the schedule itself goes.
      std::erase_if(schedules, [&](const auto& s) {
        return s->id == schedule->id ||
               (schedule->grouping_no != 0 && s->grouping_no == schedule->grouping_no &&
                s->LimitTime() <= schedule->LimitTime());
      });
    } else if (waiting(type)) {
      continue;
    } else if (toast->SendTime() > now) {
      // Set aside rather than reserved at once: waiting() would then be true for its type, and a
      // toast of the same type that is already due would be passed over later in this loop.
      later.push_back(toast);
    } else {
      const auto saved = Data::SaveData::Instance().noticeMng.Get(type);
      auto info = ToastInfo::CreateInGameNoticeInfo(type, toast->SendTime(), toast->LimitTime(),
                                                    false, saved ? saved->optionID : 0,
                                                    saved ? saved->optionNo : 0);
      if (info) self->AddNoticeBar(*info);
    }
  }
  // The schedules left over have no bar yet. They go to the reserve, and each gets its bar when
  // its toast is due.
  for (const auto& schedule : ToastDataManager::RemoveScheduleByGrouping(schedules)) {
    if (auto info = ToastInfo::CreateInCmsNoticeInfo(*schedule, true))
      self->RegistReserveNoticeInfo(*info);
  }
  for (const auto& toast : later) {
    auto info = ToastInfo::CreateInGameNoticeInfo(ToastType{toast->type}, toast->SendTime(),
                                                  toast->LimitTime(), false, 0, 0);
    if (info) self->RegistReserveNoticeInfo(*info);
  }
  // AddNoticeBar sorts as well, but when no bar was added this call is what brings up the text for
  // an empty list.
  self->SortBars();
}

bool NoticeWidManager::AddNoticeBar(ToastInfo info) {
  if (!barPrefab || !noticeBarRoot) return false;
  KeepSpacesTogether(info);
  // A bar for the same in-game type or the same group is filled anew instead of getting a second
  // one beside it.
  const auto same = std::ranges::find_if(
      barList, [&](const Ref<NoticeBar>& bar) { return bar && SameBar(bar->NoticeInfo(), info); });
  if (same != barList.end()) {
    (*same)->Initialize(info);
  } else if (const Ref<NoticeBar> bar = Instantiate<NoticeBar>(barPrefab, noticeBarRoot)) {
    bar->gameObject()->SetActive(true);
    bar->Initialize(info);
    bar->PlaySceneAction = {this, &NoticeWidManager::OnOpenBar};
    bar->DeleteNoticeAction = {this, &NoticeWidManager::OnDeleteBar};
    barList.push_back(bar);
  }
  // Passes false because the notice is already in the list; only the server still has to hear of
  // it.
  if (info.callRegistApi) Track(registNoticeList, StartCoroutine(RegistNotice(info, false)));
  SortBars();
  return true;
}

void NoticeWidManager::SortBars() {
  // Destroyed bars have to go first, as the sort below reads the notice of each bar that is left.
  std::erase_if(barList, [](const Ref<NoticeBar>& bar) { return !bar; });
  // Newest first; bars of the same time keep the order they had.
  std::ranges::stable_sort(barList, std::greater{},
                           [](const Ref<NoticeBar>& bar) { return bar->NoticeInfo().noticeTime; });
  for (size_t i = 0; i < barList.size(); ++i)
    barList[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  textNoticeNone->gameObject()->SetActive(barList.empty());
}

void NoticeWidManager::AddViewToastCalls(ToastType type, int toast_id, int view_type,
                                         int group_no) {
  // An in-game notice, or one without a group, is reported by itself. For a group each of its
  // schedules is reported: with schedules 21 and 22 in group 4, deleting the bar sends two calls.
  // A caller that passes 0 reports just the one notice.
  if (type != ToastType::Cms || group_no == 0) {
    Track(viewNoticeList, StartCoroutine(SendViewToast(type, toast_id, view_type)));
    return;
  }
  for (const auto& schedule : ToastDataManager::GetToastSchedules()) {
    if (schedule->grouping_no == group_no)
      Track(viewNoticeList, StartCoroutine(SendViewToast(ToastType::Cms, schedule->id, view_type)));
  }
}

Step NoticeWidManager::SendViewToast(ToastType type, int toast_id, int view_type) {
  const auto api = New<InfoViewToast>();
  api->post_data.toast_type = ToInt(type);
  api->post_data.toast_id = toast_id;
  api->post_data.view_type = view_type;
  // A report that failed is not sent again: the notice is gone from the list either way.
  co_await api->Send(Network::QueueType::Sync);
}

void NoticeWidManager::RemoveFromQueue(const ToastInfo& info) {
  // Keeps a notice that was opened or deleted from the list from popping up afterwards. Only the
  // queue of due toasts is searched, not the reserve.
  std::erase_if(noticeToasts, [&](const ToastInfo& queued) { return SameSlot(queued, info); });
}

void NoticeWidManager::OnOpenBar(const Ref<NoticeBar>& bar) {
  // The notice is copied and the position read first, because RemoveNoticeBar destroys the bar at
  // the end.
  const ToastInfo info = bar->NoticeInfo();
  const Vec3 origin = bar->Rect()->position();
  BackButtonManager::DelBackAction({this, &NoticeWidManager::OnCloseButton});
  PlayAppScene(origin, info);
  AddViewToastCalls(info.toast_type, info.toast_id, kViewOpened, 0);
  RemoveFromQueue(info);
  RemoveNoticeBar(bar);
}

void NoticeWidManager::OnDeleteBar(const Ref<NoticeBar>& bar) {
  const ToastInfo& info = bar->NoticeInfo();
  // The group number goes along, so the rest of the group is reported as deleted too, where
  // OnOpenBar passes 0.
  AddViewToastCalls(info.toast_type, info.toast_id, kViewDeleted, info.groupNo);
  RemoveFromQueue(bar->NoticeInfo());
  StartCoroutine(BarSlideProc(bar));
}

Step NoticeWidManager::BarSlideProc(Ref<NoticeBar> bar) {
  // The list cannot be closed by its button while the bars are moving; the button works again once
  // the bar has been removed.
  noticeWidCloseButton->interactable = false;
  // The bar is tested on each frame of the wait, since UpdateNotice may destroy it meanwhile.
  bar->PlayBarOutAnim();
  while (bar && bar->IsPlayingAnim()) co_await NextFrame();
  const auto at = std::ranges::find(barList, bar);
  // Only the bars behind the deleted one move up: of A, B, C and D with B deleted, C and D slide.
  // If the bar has left the list during the wait, the search gives the end and nothing slides.
  for (auto after = at; after != barList.end(); ++after) {
    if (after != at && *after) (*after)->PlaySlideAnim();
  }
  RemoveNoticeBar(bar);
  noticeWidCloseButton->interactable = true;
}

void NoticeWidManager::RemoveNoticeBar(const Ref<NoticeBar>& bar) {
  std::erase(barList, bar);
  if (bar) Destroy(bar->gameObject());
  textNoticeNone->gameObject()->SetActive(barList.empty());
}

// ---- Toasts ----

bool NoticeWidManager::IsPlayNoticeToast() const {
  // Both loops ask this, so during loading or with toasts switched off nothing new is queued and
  // no new toast starts. The notices are not lost; they wait until it holds again.
  return enableNoticeToast && !App::AppSceneManager::IsLoading() &&
         !LoadingManager::IsViewSimple() && !LoadingManager::IsSplash() &&
         !LoadingManager::IsScreenCapVisible();
}

Step NoticeWidManager::ReserveLoop() {
  while (true) {
    if (IsPlayNoticeToast()) {
      const DateTime now = Now();
      for (auto it = noticeReserveInfos.begin(); it != noticeReserveInfos.end();) {
        // A notice is due from its exact time on. The iterator comes from erase here, since
        // stepping on from a removed element is not valid.
        if (now >= it->noticeTime) {
          noticeToasts.push_back(std::move(*it));
          it = noticeReserveInfos.erase(it);
        } else {
          ++it;
        }
      }
      // Oldest first, the reverse of the bars' order, so that toasts pop up in the order of their
      // times. Those queued in earlier frames are sorted along with the new ones.
      std::ranges::stable_sort(noticeToasts, {}, &ToastInfo::noticeTime);
    }
    co_await NextFrame();
  }
}

Step NoticeWidManager::ToastLoop() {
  while (true) {
    // The wait stands at the top so that each `continue` below still gives up a frame; otherwise
    // the loop would spin without end.
    co_await NextFrame();
    if (noticeToasts.empty() || !IsPlayNoticeToast()) continue;
    // Taken out of the queue before anything is awaited, because the queue can be cleared, sorted
    // or added to while the toast is up.
    ToastInfo info = noticeToasts.front();
    noticeToasts.erase(noticeToasts.begin());
    // The bar comes even when there is no toast to play.
    AddNoticeBar(info);
    if (noticeToast && info.toast_type == ToastType::Chat &&
        SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) {
      // Started beside the toast instead of awaited, so a slow answer does not delay it.
      StartCoroutine(RefreshChatBadge());
    }
    if (!noticeToast) continue;
    // Set before the toast plays, as a tap on it opens whatever is stored here.
    currentToastInfo = info;
    // Awaiting the toast to its end is what keeps two from showing at once.
    co_await noticeToast->PlayOpenToast(std::move(info));
  }
}

Step NoticeWidManager::RefreshChatBadge() {
  co_await New<Network::Api::CharacterGetChat>()->Send(Network::QueueType::Less);
  // Asked again because the player may have left the home while the server was answering.
  if (SceneManager::CurrentSceneId() == SceneId::SceneHomeNew)
    Home::UpdateAppIconBadge(Network::HomeIcon::Chat);
}

void NoticeWidManager::OnClickNoticeAppButton() {
  const ToastInfo info = currentToastInfo;
  // A notice with no scene to open ignores the tap, and its toast stays until its clip ends.
  if (info.scene_id == SceneId::Max) return;
  SePlayer::PlaySE(SeId::DecideBig);
  PlayAppScene(noticeToast->ToastPosition(), info);
  noticeToast->PlayCloseToast();
  // The bar that ToastLoop added for this notice goes too, since the notice has now been seen.
  const auto bar = std::ranges::find_if(barList, [&](const Ref<NoticeBar>& shown) {
    return shown && shown->NoticeInfo().toast_type == info.toast_type &&
           shown->NoticeInfo().toast_id == info.toast_id;
  });
  if (bar != barList.end()) RemoveNoticeBar(*bar);
  AddViewToastCalls(info.toast_type, info.toast_id, kViewOpened, info.groupNo);
}

void NoticeWidManager::PlayAppScene(Vec3 origin, const ToastInfo& info) {
  Home::ResetViewEvent();
  if (info.toast_type == Network::ToastType::Cms && info.targetType == kAnniversaryTarget) {
    SceneManager::Instance()->StartCoroutine(OpenAnniversary(info.optionId));
    return;
  }
  const SceneId scene = info.scene_id;
  if (scene == SceneId::Max) return;
  // An app that is already open is not loaded over itself. The quest scene is the exception: it is
  // loaded again so that it can move to what the notice names.
  if (scene == SceneManager::CurrentSceneId() && scene != SceneId::SceneQuest) return;
  SplashScreen::ImagePosWorld(origin);
  if (info.optionId > 0) {
    // An event that is not in the data yet needs its chapters first. RequestEventProc fetches them
    // and loads the scene itself, hence the return.
    if (scene == SceneId::SceneQuest && !Data::EventDataManager::GetByEventID(info.optionId)) {
      Track(viewNoticeList, StartCoroutine(RequestEventProc(info)));
      return;
    }
    HandOptionToScene(scene, info.optionId);
  }
  LoadNoticeScene(info);
}

// The app's opening puts an open list away once the splash covers the screen.
void NoticeWidManager::LoadNoticeScene(const ToastInfo& info) {
  App::AppSceneManager::LoadAppScene(
      info.scene_id, info.splash_type, nullptr, App::LoadOption::RemoveAppScene,
      {this, [] { SceneQuest::UI::Event::EventTopModalSetting::DestroyModals(); }});
}

Step NoticeWidManager::RequestEventProc(ToastInfo info) {
  LoadingManager::SetSimpleLoading(true);
  co_await New<Network::Api::QuestGetChapter>()->Send(Network::QueueType::Sync);
  LoadingManager::SetSimpleLoading(false);
  // Handed over after the answer, so that the quest scene's option is not set before the chapters
  // have been asked for.
  SceneQuest::SceneOption::LoadSceneQuestFromLauncher_Hant(info.optionId);
  // The quest map lets taps through again once its main state begins.
  EventSystemInstance::SetEnabled(false);
  App::AppSceneManager::LoadAppScene(info.scene_id, info.splash_type, nullptr,
                                     App::LoadOption::RemoveAppScene, nullptr);
}

Step NoticeWidManager::OpenAnniversary(int eventId) {
  // Passing false closes the list even while its opening clip is still running. The dialog waits
  // until the list has gone, and a list that is not open ends the wait at once.
  if (const Ref<NoticeWidManager> self = Live()) co_await self->CloseList(false);
  if (SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) {
    co_await Home::OpenAnniversary(eventId);
    co_return;
  }
  co_await LoadingManager::SetScreenCaptureLoading();
  // The home opens it once it has loaded.
  Home::SetAnniversaryOnEntry(eventId);
  Home::PlayHomeScene(false, false, true, 0);
}

// ---- Opening and closing ----

Step NoticeWidManager::OpenList() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // The bars tell a sideways slide from a scroll only once the finger has gone this far; the
  // whole game keeps the threshold from then on.
  if (const Ref<EventSystem> input = EventSystem::current())
    input->pixelDragThreshold = static_cast<int>(barDragThreshold);
  // A press while a clip runs or while the list is open goes no further.
  if (!noticeWidAnimation || noticeWidAnimation->isPlaying() || isOpen) co_return;
  // These run before isOpen is set, so an action that asks IsOpen() still reads false.
  for (const Action<>& action : widOpenActions) action();
  if (modalBlur) modalBlur->SetEnabled(true);
  isOpen = true;
  if (noticeWidPanel) noticeWidPanel->SetActive(true);
  noticeWidAnimation->Play(AnimationName_OpenWid);
  while (noticeWidAnimation->isPlaying()) co_await NextFrame();
  // Registered only after the clip. OnCloseButton removes the action first and CloseList(true)
  // refuses while a clip plays, so a back press during the opening would use up the action and
  // close nothing.
  BackButtonManager::SetBackAction({this, &NoticeWidManager::OnCloseButton});
}

void NoticeWidManager::OnCloseButton() {
  BackButtonManager::DelBackAction({this, &NoticeWidManager::OnCloseButton});
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(CloseList(true));
}

Step NoticeWidManager::CloseList(bool check_anim) {
  // With check_anim a running clip blocks the closing; without it the closing clip is started
  // regardless. A list that is not open is left alone in both cases.
  if (!noticeWidAnimation || (check_anim && noticeWidAnimation->isPlaying()) || !isOpen) co_return;
  if (modalBlur) modalBlur->SetEnabled(false);
  noticeWidAnimation->Play(AnimationName_CloseWid);
  for (const Ref<NoticeBar>& bar : barList) {
    if (bar) bar->ResetBarStatus();
  }
  while (noticeWidAnimation->isPlaying()) co_await NextFrame();
  if (noticeWidPanel) noticeWidPanel->SetActive(false);
  // Run after the panel is hidden but before isOpen is cleared, so an action that asks IsOpen()
  // here still reads true.
  for (const Action<>& action : widCloseActions) action();
  isOpen = false;
  PhoneFrame::DrawFrameOverApps();
}

Step NoticeWidManager::Close(bool check_anim) {
  if (const Ref<NoticeWidManager> self = Live()) co_await self->CloseList(check_anim);
}

bool NoticeWidManager::IsOpen() {
  const Ref<NoticeWidManager> self = Live();
  return self && self->isOpen;
}

bool NoticeWidManager::IsRegisteredNoticeToast(ToastType type, int toast_id) {
  const Ref<NoticeWidManager> self = Live();
  if (!self || !self->noticeToast) return false;
  const auto same = [&](const ToastInfo& info) {
    // The id counts only for operators' notices; for an in-game type any waiting notice of that
    // type is a match, whatever id is passed.
    return info.toast_type == type && (type != ToastType::Cms || info.toast_id == toast_id);
  };
  // Looks through the places a notice passes on its way: the reserve, the queue and the toast on
  // show. currentToastInfo keeps its value after the toast has gone, so it counts only while the
  // opening clip plays.
  return std::ranges::any_of(self->noticeReserveInfos, same) ||
         std::ranges::any_of(self->noticeToasts, same) ||
         (self->noticeToast->IsToastPlaying() && same(self->currentToastInfo));
}

// ---- Switches ----

bool NoticeWidManager::IsTutorialBlocking() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::TeamEdit2);
}

bool NoticeWidManager::Enable() {
  const Ref<NoticeWidManager> self = Live();
  return self && self->noticeToast && self->noticeToast->EnableNoticeButton();
}

void NoticeWidManager::SetEnable(bool enable) {
  const Ref<NoticeWidManager> self = Live();
  if (self && self->noticeToast)
    self->noticeToast->SetEnableNoticeButton(enable && !IsTutorialBlocking());
}

bool NoticeWidManager::EnableNoticeToast() {
  const Ref<NoticeWidManager> self = Live();
  return self && self->enableNoticeToast;
}

void NoticeWidManager::SetEnableNoticeToast(bool enable) {
  // Only keeps further toasts from starting; one that is already up plays to its end.
  // SetEnableNoticeToastImmediate also shows or hides the strip at once.
  if (const Ref<NoticeWidManager> self = Live())
    self->enableNoticeToast = enable && !IsTutorialBlocking();
}

void NoticeWidManager::SetEnableNoticeToastImmediate(bool enable, bool fromEventTop) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) return;
  const bool allowed = enable && !IsTutorialBlocking();
  if (self->noticeToast) self->noticeToast->EnableToastWid(allowed, fromEventTop);
  self->enableNoticeToast = allowed;
}

void NoticeWidManager::AddOpenAction(Action<> action) {
  const Ref<NoticeWidManager> self = Live();
  // The same action is kept once, so a screen that adds its action on each visit is not called
  // twice. Without an area the action is dropped, not held.
  if (self && std::ranges::find(self->widOpenActions, action) == self->widOpenActions.end())
    self->widOpenActions.push_back(std::move(action));
}

void NoticeWidManager::AddCloseAction(Action<> action) {
  const Ref<NoticeWidManager> self = Live();
  if (self && std::ranges::find(self->widCloseActions, action) == self->widCloseActions.end())
    self->widCloseActions.push_back(std::move(action));
}

void NoticeWidManager::ResetText() {
  if (const Ref<NoticeWidManager> self = Live())
    UIBase::SetText(self->textNoticeNone, LocalizeManager::Get("NOTICE_MENU_NOT_NOTICE"));
}

void NoticeWidManager::EnableScrollView(bool enable) {
  if (const Ref<NoticeWidManager> self = Live()) self->scrollRect->vertical = enable;
}

// ---- Life ----

void NoticeWidManager::Awake() {
  BehaviourSingleton::Awake();
  // An instance marked as destroyed must not set the flag, start a second pair of loops or replay
  // the held notices.
  if (IsDestroy) return;
  // Has to come before the held notices are replayed at the end: until it is set Live() gives
  // null, and AddNotice would only put them back among the pending ones.
  Global<Held>().isCreate = true;
  // The loops start below, but they stay idle until a caller switches toasts on.
  enableNoticeToast = false;
  ResetText();
  if (noticeToast) {
    noticeToast->SetEnableNoticeButton(false);
    noticeToast->actionButtonNoticeWid = {this, [this] { StartCoroutine(OpenList()); }};
    noticeToast->ActionNoticeToast({this, &NoticeWidManager::OnClickNoticeAppButton});
  }
  UIBase::SetButtonListener(noticeWidCloseButton, {this, &NoticeWidManager::OnCloseButton});
  if (noticeWidPanel) noticeWidPanel->SetActive(false);
  if (modalBlur) modalBlur->SetEnabled(false);
  StartCoroutine(ToastLoop());
  StartCoroutine(ReserveLoop());
  // What was raised before there was a notification area.
  for (const RaisedNotice& held : std::exchange(Pending(), {}))
    AddNotice(held.toastType, held.noticeTime, held.optionId, held.max_count);
}

void NoticeWidManager::OnDestroy() {
  BehaviourSingleton::OnDestroy();
  // Asked after the base class has run. If another instance remains, the flag stays set; clearing
  // it would make the live area look missing.
  if (!IsExistInstance()) Global<Held>().isCreate = false;
}

// The layout puts the area on the dialog layer and sorts its canvas on "Notice", drawn over the
// screen with no camera, so none is picked for it. Drawn by the dialog layer's camera, the list
// would sink with that camera when its own blur opens (a blur lowers it under the blurred screen):
// the list would be drawn blurred behind the home and take no taps.
void NoticeWidManager::Start() {
  if (IsDestroy || !canvas) return;
  SceneManager::RegisterCanvas(canvas, true);
}

}  // namespace TAVRO::SceneHome::UI::NoticeWid
