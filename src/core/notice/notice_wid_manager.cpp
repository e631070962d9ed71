#include "core/notice/notice_wid_manager.h"

#include <algorithm>

#include "chat_phone/chat/scene_chat.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_bar.h"
#include "core/notice/notice_toast.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "core/ui/blur/modal_blur.h"
#include "data/notices/toast_data_manager.h"
#include "data/save/save_data.h"
#include "engine/scene/scenes.h"
#include "home/entry.h"
#include "home/icons/app_table.h"
#include "home/popups/modal_anniversary.h"
#include "net/api/character.h"
#include "net/api/notice.h"
#include "title/tutorial/tutorial_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"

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

/// What is asked of the notification area before it exists. The switches are kept only to be
/// read back by whoever set them: the area starts with both off.
struct Held {
  std::vector<NoticeWidManager::RaisedNotice> notices;
  bool enable = true;
  bool toast = true;
};

DateTime Now() { return TAVRO::App::GameTimer::Now(); }

/// Japanese breaks lines anywhere but at an ordinary space.
void KeepSpacesTogether(ToastInfo& info) {
  if (Data::SaveData::Instance().userData.LanguageId() != Network::LanguageId::Japanese) return;
  std::string joined;
  for (const char c : info.message) {
    if (c == ' ') {
      joined += "\u00A0";
    } else {
      joined += c;
    }
  }
  info.message = std::move(joined);
}

bool SameSlot(const ToastInfo& a, const ToastInfo& b) {
  return a.IsCms() ? b.IsCms() && a.toast_id == b.toast_id : a.toast_type == b.toast_type;
}

bool SameBar(const ToastInfo& a, const ToastInfo& b) {
  if (!a.IsCms()) return a.toast_type == b.toast_type;
  return b.IsCms() && a.groupNo != 0 && a.groupNo == b.groupNo;
}

bool IsBuilt(SceneId scene) { return Scenes::Exists(EnumName(scene)); }

}  // namespace

COMPONENT(NoticeWidManager)
RESET_ON_RESTART(NoticeWid, [] {
  NoticeWidManager::DestroySingleton();
  Global<Held>() = {};
})

// ---- Raising notices ----

std::vector<NoticeWidManager::RaisedNotice>& NoticeWidManager::Pending() {
  return Global<Held>().notices;
}

Ref<NoticeWidManager> NoticeWidManager::Live() { return IsExistInstance() ? Instance() : nullptr; }

void NoticeWidManager::AddNotice(ToastType toastType, int optionId, int max_count) {
  AddNotice(toastType, Now(), optionId, max_count);
}

void NoticeWidManager::AddNotice(ToastType toastType, DateTime noticeTime, int optionId,
                                 int max_count) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) {
    Pending().push_back({toastType, optionId, max_count, noticeTime});
    return;
  }
  auto info = ToastInfo::CreateInGameNoticeInfo(
      toastType, noticeTime, noticeTime.AddDays(AutoDeleteNoticeDays), false, optionId, max_count);
  if (!info) return;
  KeepSpacesTogether(*info);
  self->StartCoroutine(self->RegistNotice(*info, true));
  Data::SaveData::Instance().noticeMng.Add(toastType, optionId, max_count);
}

Step NoticeWidManager::RegistNotice(ToastInfo info, bool reserveAfter) {
  const auto api = New<InfoSetToast>();
  api->post_data.toast_type = ToInt(info.toast_type);
  api->post_data.toast_id = info.toast_id;
  api->post_data.SetToastDatetime(info.noticeTime);
  // A notice the server could not take is still shown.
  co_await api->Send(Network::QueueType::Less);
  if (reserveAfter) RegistReserveNoticeInfo(std::move(info));
}

void NoticeWidManager::RegistReserveNoticeInfo(ToastInfo info) {
  bool replaced = false;
  for (ToastInfo& reserved : noticeReserveInfos) {
    if (SameSlot(reserved, info)) {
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
  self->noticeToasts.clear();
  auto toasts = ToastDataManager::GetToasts();
  auto schedules = ToastDataManager::GetToastSchedules();
  ToastDataManager::RemoveReadedNotice(toasts, schedules);
  const DateTime now = Now();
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
      if (!schedule) continue;
      if (auto info = ToastInfo::CreateInCmsNoticeInfo(*schedule, false)) self->AddNoticeBar(*info);
      std::erase_if(schedules, [&](const auto& s) {
        return s->id == schedule->id ||
               (schedule->grouping_no != 0 && s->grouping_no == schedule->grouping_no &&
                s->LimitTime() <= schedule->LimitTime());
      });
    } else if (waiting(type)) {
      continue;
    } else if (toast->SendTime() > now) {
      later.push_back(toast);
    } else {
      const auto saved = Data::SaveData::Instance().noticeMng.Get(type);
      auto info = ToastInfo::CreateInGameNoticeInfo(type, toast->SendTime(), toast->LimitTime(),
                                                    false, saved ? saved->optionID : 0,
                                                    saved ? saved->optionNo : 0);
      if (info) self->AddNoticeBar(*info);
    }
  }
  for (const auto& schedule : ToastDataManager::RemoveScheduleByGrouping(schedules)) {
    if (auto info = ToastInfo::CreateInCmsNoticeInfo(*schedule, true))
      self->RegistReserveNoticeInfo(*info);
  }
  for (const auto& toast : later) {
    auto info = ToastInfo::CreateInGameNoticeInfo(ToastType{toast->type}, toast->SendTime(),
                                                  toast->LimitTime(), false, 0, 0);
    if (info) self->RegistReserveNoticeInfo(*info);
  }
  self->SortBars();
}

bool NoticeWidManager::AddNoticeBar(ToastInfo info) {
  if (!barPrefab || !noticeBarRoot) return false;
  KeepSpacesTogether(info);
  const auto same = std::ranges::find_if(
      barList, [&](const Ref<NoticeBar>& bar) { return bar && SameBar(bar->NoticeInfo(), info); });
  if (same != barList.end()) {
    (*same)->Initialize(info);
  } else {
    const Ref<NoticeBar> bar = Instantiate<NoticeBar>(barPrefab, noticeBarRoot);
    bar->gameObject()->SetActive(true);
    bar->Initialize(info);
    bar->PlaySceneAction = {this, &NoticeWidManager::OnOpenBar};
    bar->DeleteNoticeAction = {this, &NoticeWidManager::OnDeleteBar};
    barList.push_back(bar);
  }
  if (info.callRegistApi) StartCoroutine(RegistNotice(info, false));
  SortBars();
  return true;
}

void NoticeWidManager::SortBars() {
  std::erase_if(barList, [](const Ref<NoticeBar>& bar) { return !bar; });
  std::ranges::stable_sort(barList, std::greater{},
                           [](const Ref<NoticeBar>& bar) { return bar->NoticeInfo().noticeTime; });
  for (size_t i = 0; i < barList.size(); ++i)
    barList[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  textNoticeNone->gameObject()->SetActive(barList.empty());
}

void NoticeWidManager::AddViewToastCalls(const ToastInfo& info, int view_type, bool withGroup) {
  std::vector<std::pair<ToastType, int>> seen;
  if (withGroup && info.IsCms() && info.groupNo != 0) {
    for (const auto& schedule : ToastDataManager::GetToastSchedules()) {
      if (schedule->grouping_no == info.groupNo) seen.emplace_back(ToastType::Cms, schedule->id);
    }
  } else {
    seen.emplace_back(info.toast_type, info.toast_id);
  }
  for (const auto& [type, id] : seen) {
    const auto api = New<InfoViewToast>();
    api->post_data.toast_type = ToInt(type);
    api->post_data.toast_id = id;
    api->post_data.view_type = view_type;
    api->Send(Network::QueueType::Sync);
  }
}

void NoticeWidManager::RemoveFromQueue(const ToastInfo& info) {
  std::erase_if(noticeToasts, [&](const ToastInfo& queued) { return SameSlot(queued, info); });
}

void NoticeWidManager::OnOpenBar(const Ref<NoticeBar>& bar) {
  const ToastInfo info = bar->NoticeInfo();
  BackButtonManager::DelBackAction({this, &NoticeWidManager::OnCloseButton});
  AddViewToastCalls(info, kViewOpened, false);
  RemoveFromQueue(info);
  RemoveNoticeBar(bar);
  PlayAppScene(info);
}

void NoticeWidManager::OnDeleteBar(const Ref<NoticeBar>& bar) {
  AddViewToastCalls(bar->NoticeInfo(), kViewDeleted, true);
  RemoveFromQueue(bar->NoticeInfo());
  StartCoroutine(BarSlideProc(bar));
}

Step NoticeWidManager::BarSlideProc(Ref<NoticeBar> bar) {
  noticeWidCloseButton->interactable = false;
  bar->PlayBarOutAnim();
  while (bar && bar->IsPlayingAnim()) co_await NextFrame();
  const auto at = std::ranges::find(barList, bar);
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
  return enableNoticeToast && !App::AppSceneManager::IsLoading() &&
         !LoadingManager::IsViewSimple() && !LoadingManager::IsSplash() &&
         !LoadingManager::IsScreenCapVisible();
}

Step NoticeWidManager::ReserveLoop() {
  while (true) {
    if (IsPlayNoticeToast()) {
      const DateTime now = Now();
      for (auto it = noticeReserveInfos.begin(); it != noticeReserveInfos.end();) {
        if (now >= it->noticeTime) {
          noticeToasts.push_back(std::move(*it));
          it = noticeReserveInfos.erase(it);
        } else {
          ++it;
        }
      }
      std::ranges::stable_sort(noticeToasts, {}, &ToastInfo::noticeTime);
    }
    co_await NextFrame();
  }
}

Step NoticeWidManager::ToastLoop() {
  while (true) {
    co_await NextFrame();
    if (noticeToasts.empty() || !IsPlayNoticeToast()) continue;
    ToastInfo info = noticeToasts.front();
    noticeToasts.erase(noticeToasts.begin());
    AddNoticeBar(info);
    if (info.toast_type == ToastType::Chat &&
        SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) {
      StartCoroutine(RefreshChatBadge());
    }
    currentToastInfo = info;
    co_await noticeToast->PlayOpenToast(std::move(info));
  }
}

Step NoticeWidManager::RefreshChatBadge() {
  co_await New<Network::Api::CharacterGetChat>()->Send(Network::QueueType::Less);
  if (SceneManager::CurrentSceneId() == SceneId::SceneHomeNew)
    Home::HomeSystem::UpdateAppIconBadge(Network::HomeIcon::Chat);
}

void NoticeWidManager::OnClickNoticeAppButton() {
  const ToastInfo info = currentToastInfo;
  if (info.scene_id == SceneId::Max) return;
  SePlayer::PlaySE(SeId::DecideBig);
  PlayAppScene(info);
  noticeToast->PlayCloseToast();
  const auto bar = std::ranges::find_if(barList, [&](const Ref<NoticeBar>& shown) {
    return shown && shown->NoticeInfo().toast_type == info.toast_type &&
           shown->NoticeInfo().toast_id == info.toast_id;
  });
  if (bar != barList.end()) RemoveNoticeBar(*bar);
  AddViewToastCalls(info, kViewOpened, true);
}

void NoticeWidManager::PlayAppScene(const ToastInfo& info) {
  Home::HomeSystem::ResetViewEvent();
  if (info.toast_type == Network::ToastType::Cms && info.targetType == kAnniversaryTarget) {
    SceneManager::Instance()->StartCoroutine(OpenAnniversary(info.optionId));
    return;
  }
  const SceneId scene = info.scene_id;
  if (scene == SceneId::Max) return;
  if (scene == SceneManager::CurrentSceneId() && scene != SceneId::SceneQuest) return;
  if (!IsBuilt(scene)) {
    const Home::AppEntry* entry = Home::FindApp(info.app_type);
    Common::ToastCommonManager::SetToastCommon(
        fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                    entry ? LocalizeManager::Get(entry->nameKey) : ""));
    return;
  }
  if (isOpen) StartCoroutine(CloseList(false));
  if (scene == SceneId::SceneChat && info.optionId > 0)
    ::TAVRO::SceneChat::SceneChat::PlayStartCollectionId = info.optionId;
  App::AppSceneManager::LoadAppScene(scene, info.splash_type, nullptr,
                                     App::LoadOption::RemoveAppScene, nullptr);
}

Step NoticeWidManager::OpenAnniversary(int eventId) {
  if (const Ref<NoticeWidManager> self = Live()) co_await self->CloseList(false);
  if (SceneManager::CurrentSceneId() == SceneId::SceneHomeNew) {
    co_await Modal::ModalAnniversary::OpenAnniversary(eventId, false);
    co_return;
  }
  // The home shows it once the apps over it have closed.
  Home::HomeSystem::SetAnniversaryEventId(eventId);
  if (const auto top = App::AppSceneManager::LatestScene()) top->SetReturnHome();
}

// ---- Opening and closing ----

Step NoticeWidManager::OpenList() {
  SePlayer::PlaySE(SeId::DecideSmall);
  if (noticeWidAnimation->isPlaying() || isOpen) co_return;
  for (const Action<>& action : widOpenActions) action();
  isOpen = true;
  noticeWidPanel->SetActive(true);
  if (modalBlur) modalBlur->SetEnabled(true);
  noticeWidAnimation->Play(AnimationName_OpenWid);
  while (noticeWidAnimation->isPlaying()) co_await NextFrame();
  BackButtonManager::SetBackAction({this, &NoticeWidManager::OnCloseButton});
}

void NoticeWidManager::OnCloseButton() {
  BackButtonManager::DelBackAction({this, &NoticeWidManager::OnCloseButton});
  SePlayer::PlaySE(SeId::Cancel);
  StartCoroutine(CloseList(true));
}

Step NoticeWidManager::CloseList(bool check_anim) {
  if ((check_anim && noticeWidAnimation->isPlaying()) || !isOpen) co_return;
  if (modalBlur) modalBlur->SetEnabled(false);
  noticeWidAnimation->Play(AnimationName_CloseWid);
  for (const Ref<NoticeBar>& bar : barList) {
    if (bar) bar->ResetBarStatus();
  }
  while (noticeWidAnimation->isPlaying()) co_await NextFrame();
  noticeWidPanel->SetActive(false);
  for (const Action<>& action : widCloseActions) action();
  isOpen = false;
  if (const auto frame = Home::PhoneUIManager::Instance())
    frame->SetCurrentRenderType(Home::PhoneUIManager::RenderType::TypeUI);
}

Step NoticeWidManager::Close(bool check_anim) {
  if (const Ref<NoticeWidManager> self = Live()) co_await self->CloseList(check_anim);
}

bool NoticeWidManager::IsOpen() {
  const Ref<NoticeWidManager> self = Live();
  return self && self->isOpen;
}

// ---- Switches ----

bool NoticeWidManager::IsTutorialBlocking() {
  return Tutorial::TutorialManager::IsTutorialLess(Network::TutorialType::Prologue,
                                                   Tutorial::TutorialStep::TeamEdit2);
}

bool NoticeWidManager::Enable() {
  const Ref<NoticeWidManager> self = Live();
  return self ? self->noticeToast->EnableNoticeButton() : Global<Held>().enable;
}

void NoticeWidManager::SetEnable(bool enable) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) {
    Global<Held>().enable = enable;
    return;
  }
  self->noticeToast->SetEnableNoticeButton(enable && !IsTutorialBlocking());
}

bool NoticeWidManager::EnableNoticeToast() {
  const Ref<NoticeWidManager> self = Live();
  return self ? self->enableNoticeToast : Global<Held>().toast;
}

void NoticeWidManager::SetEnableNoticeToast(bool enable) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) {
    Global<Held>().toast = enable;
    return;
  }
  self->enableNoticeToast = enable && !IsTutorialBlocking();
}

void NoticeWidManager::SetEnableNoticeToastImmediate(bool enable, bool fromEventTop) {
  const Ref<NoticeWidManager> self = Live();
  if (!self) {
    Global<Held>().toast = enable;
    return;
  }
  const bool allowed = enable && !IsTutorialBlocking();
  self->noticeToast->EnableToastWid(allowed, fromEventTop);
  self->enableNoticeToast = allowed;
}

void NoticeWidManager::AddOpenAction(Action<> action) {
  const Ref<NoticeWidManager> self = Live();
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
  if (IsDestroy) return;
  enableNoticeToast = false;
  noticeToast->SetEnableNoticeButton(false);
  ResetText();
  UIBase::SetButtonListener(noticeToast->NoticeButton(),
                            {this, [this] { StartCoroutine(OpenList()); }});
  noticeToast->SetActionNoticeToast({this, &NoticeWidManager::OnClickNoticeAppButton});
  UIBase::SetButtonListener(noticeWidCloseButton, {this, &NoticeWidManager::OnCloseButton});
  noticeWidPanel->SetActive(false);
  if (modalBlur) modalBlur->SetEnabled(false);
  StartCoroutine(ToastLoop());
  StartCoroutine(ReserveLoop());
  // What was raised before there was a notification area.
  for (const RaisedNotice& held : std::exchange(Pending(), {}))
    AddNotice(held.toastType, held.noticeTime, held.optionId, held.max_count);
}

void NoticeWidManager::Start() {
  if (IsDestroy || !canvas) return;
  SceneManager::RegisterCanvas(canvas, true);
}

}  // namespace TAVRO::SceneHome::UI::NoticeWid
