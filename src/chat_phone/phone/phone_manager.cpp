/*
 * Takes a call from its start to its result. The starting functions settle who calls and which
 * scenario plays, then pass to `_StartCall`, which finds or loads the screen, waits while it
 * rings, and reads the outcome from a small state that the screen's callbacks write. Without a
 * scenario code it returns right after the ring and leaves the screen open. With one, an answered
 * call plays its scenario; answered or not, input is then switched off and the screen closed. The
 * stored history row is updated along the way.
 */
#include "chat_phone/phone/phone_manager.h"

#include "chat_phone/phone/phone_call_view_controller.h"
#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/communication/phone_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "title/entry.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Phone {
namespace {

using Common::Loading::LoadingManager;
using Network::ResponseCache;
using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

constexpr std::string_view kCallScreen = "Phone/Phone_Call_Root";
constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kScreenFadeSeconds = 0.5f;
constexpr int kLoadingSteps = 3;
/// History statuses: the call was answered, and heard to its end.
constexpr int kStatusAnswered = 1;
constexpr int kStatusFinished = 2;

/// The history row of the call that plays this scenario; none when any link is missing.
Shared<Network::Response::Phone::HistoryList> FindHistory(const std::string& scenarioCode) {
  // Three links lead to the row: the code gives the scenario, its `scenario_id` the master phone
  // row, and that row's `collection_id` the history row of the same id. Callers write their new
  // status straight into the row they get.
  const auto& tables = ResponseCache::Tables();
  const auto scenario = tables.GetScenarioByScenarioCode(scenarioCode);
  const auto phone = Data::PhoneDataManager::Phone();
  if (!scenario || !phone) return nullptr;
  const auto master = tables.GetPhoneByScenarioId(scenario->scenario_id);
  if (!master) return nullptr;
  return phone->history_list.Find([&](auto& row) { return row->id == master->collection_id; });
}

/// What one call keeps between its ring and its hang-up.
struct CallState {
  // Both callbacks write this, so the last one to run decides the result.
  bool bAnswer = false;
};

}  // namespace

Ref<PhoneCallViewController> PhoneManager::VC() { return Instance().phoneVC; }

bool PhoneManager::IsCallShown() {
  // A screen that a caller keeps stays in `phoneVC` after its call, so its presence alone proves
  // nothing. `StartCalling` sets the started flag and `Close` clears it, before the closing
  // animation.
  const Ref<PhoneCallViewController>& shown = Instance().phoneVC;
  return shown && shown->IsStarted();
}

StepOf<bool> PhoneManager::StartCallFromAdv(PhoneType type, int charaNo, std::string charaName,
                                            Ref<Transform> parent) {
  // The empty scenario code ends the step right after the ring. With ignoring blocked, an outgoing
  // call ends by the answer timer and an incoming one by the answer button.
  co_return co_await _StartCall(type, charaNo, std::move(charaName), "", parent, nullptr, nullptr,
                                true, false, nullptr);
}

StepOf<bool> PhoneManager::StartCallFromPhone(int charaNo, std::string execScenarioCode,
                                              Ref<PhoneCallViewController> overwriteVC,
                                              Ref<Adv::MenuManager> menu, Action<> willClose) {
  // An unknown character leaves the name empty and the call still goes ahead.
  const auto character = ResponseCache::GetMasterCharacterFromNo(charaNo);
  co_return co_await _StartCall(PhoneType::Call, charaNo, character ? character->title : "",
                                std::move(execScenarioCode), nullptr, overwriteVC, menu, false,
                                false, std::move(willClose));
}

StepOf<bool> PlayCall(PhoneType type, Shared<Network::Response::MasterPhone::List> phoneData,
                      Ref<Transform> parent, Ref<Adv::MenuManager> menu, bool bRegisterNotification,
                      Action<> willClose) {
  return PhoneManager::StartCallByPhoneData(type, std::move(phoneData), std::move(parent),
                                            std::move(menu), bRegisterNotification,
                                            std::move(willClose));
}

StepOf<bool> PhoneManager::StartCallByPhoneData(
    PhoneType type, Shared<Network::Response::MasterPhone::List> phoneData, Ref<Transform> parent,
    Ref<Adv::MenuManager> menu, bool bRegisterNotification, Action<> willClose) {
  // The lookups come before `_StartCall`, so a missing row stops the call before the music pauses
  // or a download is requested.
  if (!phoneData) co_return false;
  const auto& tables = ResponseCache::Tables();
  const auto character = tables.GetCharacterFromId(phoneData->character_id);
  const auto scenario = tables.GetScenario(phoneData->scenario_id);
  if (!character || !scenario) co_return false;
  co_return co_await _StartCall(type, character->no, character->title, scenario->scenario_code,
                                parent, nullptr, menu, false, bRegisterNotification,
                                std::move(willClose));
}

StepOf<bool> PhoneManager::_StartCall(PhoneType type, int charaNo, std::string charaName,
                                      std::string execScenarioCode, Ref<Transform> parent,
                                      Ref<PhoneCallViewController> overwriteVC,
                                      Ref<Adv::MenuManager> menu, bool bBlockIgnore,
                                      bool bRegisterNotification, Action<> willClose) {
  // One call at a time: a second would take over the screen whose close ends the first.
  if (IsCallShown() || (overwriteVC && overwriteVC->IsStarted())) co_return false;
  const bool hasScenario = !execScenarioCode.empty();
  Ref<AssetBundles::Operation> download;
  if (hasScenario) {
    // Requested before the ring and awaited only after an answer, so the ringing time can go into
    // the download.
    download = AssetBundles::Manager::DownloadAsset(
        AssetBundle::Utility::GetScriptAssetBundleName(execScenarioCode));
  }
  PhoneManager& self = Instance();
  if (overwriteVC) self.phoneVC = overwriteVC;
  ::Sound::Manager::PauseBGM(kMusicFadeSeconds);
  // Built-in resources load at once here, so the screen is there in the same frame.
  if (!self.phoneVC) {
    if (const Ref<GameObject> prefab = Resources::Load<GameObject>(kCallScreen)) {
      self.phoneVC = Instantiate(prefab, parent)->GetComponent<PhoneCallViewController>();
    }
  }
  const Ref<PhoneCallViewController> vc = self.phoneVC;
  if (!vc) co_return false;

  const bool isTutorial = TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Home1);
  // Blocking the ignore button also keeps `StartCalling` from starting its auto-close timer, so a
  // tutorial call rings until it is answered.
  bBlockIgnore = bBlockIgnore || isTutorial;
  // Shared, because the callbacks stay on a kept screen after this step has ended; the next call
  // replaces them with callbacks on its own state.
  const auto call = MakeShared<CallState>();
  vc->OnAnswer = {vc, [call] { call->bAnswer = true; }};
  // `HangUp` fires this too, so a call that was answered and then cut short during its lines ends
  // with false.
  vc->OnIgnore = {vc, [call] { call->bAnswer = false; }};
  // This stands for a call that is not answered. An answered one replaces it below with a wrapper
  // that runs `willClose` itself, so one close does not run it twice.
  vc->WillClose = willClose;
  // The screen looks once a frame whether the ring has ended, and the callback runs in the same go
  // that ends it, so `bAnswer` is settled when this returns.
  co_await vc->StartCalling(type, charaNo, charaName, bBlockIgnore, bRegisterNotification);
  if (isTutorial) call->bAnswer = true;

  if (!hasScenario) {
    if (bRegisterNotification && !call->bAnswer) {
      NoticeWidManager::AddNotice(Network::ToastType::Phone, 0, 0);
    }
    co_return call->bAnswer;
  }

  if (call->bAnswer) {
    if (isTutorial) TutorialManager::RemoveAll();
    // Marked before the play begins: a call broken off or skipped keeps status 1, and one heard to
    // its end moves on to 2 as the screen closes.
    if (const auto history = FindHistory(execScenarioCode)) history->status = kStatusAnswered;
    LoadingManager::SetProgressMax(kLoadingSteps);
    LoadingManager::SetProgressCurrent(0);
    LoadingManager::SetProgressText(Localize::LocalizeManager::Get("LOADING_TEXT_PHONE_ASSET"));
    // The overlay stays up while the lines load too: the play hides it, or the closing does.
    if (download) {
      LoadingManager::SetSimpleLoading(true, false, true, true);
      co_await download;
    }
    auto setting = New<Adv::PlaySetting>();
    setting->IsPhone = true;
    setting->scenarioCode = execScenarioCode;
    setting->phoneObj = vc;
    setting->menuManager = menu;
    // The setting holds the screen, so the screen holds the setting weakly.
    vc->WillClose = {vc, [setting = Weak<Adv::PlaySetting>(setting), execScenarioCode, willClose] {
                       // Runs inside `Close`. A skipped play leaves the status and `is_clear` as
                       // they were, but `willClose` is still called.
                       if (setting && !setting->IsPhoneSkip) {
                         if (const auto history = FindHistory(execScenarioCode)) {
                           history->status = kStatusFinished;
                           history->is_clear = 1;
                         }
                       }
                       if (willClose) willClose();
                     }};
    co_await Adv::Manager::Play(setting);
  }

  if (isTutorial) {
    TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::PushNotification, true);
    co_await ScenePrologue::TutorialPushNotification();
  }
  // Switched off before the closing animation, so that no tap lands on a screen on its way out. An
  // ignored call comes this way too.
  EventSystemInstance::SetEnabled(false);
  if (vc) {
    // Does nothing if the play has already closed the screen, as `Close` returns at once when no
    // call is started.
    co_await vc->Close();
  }
  LoadingManager::SetSimpleLoading(false, false, true, false);
  UI::Fade::In(kScreenFadeSeconds);
  if (!isTutorial) ::Sound::Manager::UnPauseBGM(kMusicFadeSeconds);
  if (!overwriteVC) {
    if (vc) Destroy(vc->gameObject());
    Instance().phoneVC = nullptr;
  }
  if (bRegisterNotification && !call->bAnswer) {
    NoticeWidManager::AddNotice(Network::ToastType::Phone, 0, 0);
  }
  co_return call->bAnswer;
}

}  // namespace TAVRO::Phone
