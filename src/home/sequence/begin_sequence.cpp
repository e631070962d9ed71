#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "events/entry.h"
#include "home/popups/app_opener.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/suggestion.h"
#include "net/api/week_quest.h"
#include "net/master/master_suggestion_data_manager.h"
#include "net/response_cache.h"
#include "phone_frame/phone_ui_manager.h"
#include "quest/entry.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::QueueType;
using Network::TutorialType;
using Network::Response::PartSave;
using OrbisUtil::Scene::SceneManager;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using UI::HomeUI;
using UI::PhoneUIManager;
namespace Api = Network::Api;

bool IsInterrupted(const PartSave& save) {
  const bool scenarioRunning = std::ranges::any_of(save.scenario, [](const auto& scenario) {
    return scenario && scenario->status == ToInt(PartSave::ScenarioAndTouchStatus::IN_PROGRESS);
  });
  // A won battle whose part the server still holds was reported and never ended: the game was
  // killed before the part's end reached the server. Left unoffered, the part stays open for good
  // with its battle paid; the resume ends it. Not during the first run, whose lessons lead on from
  // their own battle: resumed there, the part would play its closing story ahead of their next
  // lesson.
  const bool wonNotEnded = save.battle_status == ToInt(PartSave::BattleStatus::END_WIN) &&
                           TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End);
  return scenarioRunning || save.battle_status == ToInt(PartSave::BattleStatus::IN_PROGRESS) ||
         wonNotEnded ||
         save.suggestion_status == ToInt(PartSave::ScenarioAndTouchStatus::IN_PROGRESS);
}

Step CallWeekQuestRetireApi(Shared<Network::Response::WeekQuestSave> save) {
  auto request = New<Api::WeekQuestRetire>();
  request->post_data.week_quest_id = save->week_quest_id;
  co_await request->Send(QueueType::Sync);
  // A later check of the same reply finds nothing to offer.
  save->week_quest_id = 0;
}

bool IsSuggestionInterrupted(const Shared<Network::Response::SuggestionSave>& save) {
  return save && save->suggestion_status == ToInt(PartSave::ScenarioAndTouchStatus::IN_PROGRESS) &&
         Data::MasterSuggestionDataManager::GetDataFromSuggestionID(save->id);
}

/// Waits for one of the dialog's two buttons; true for the positive one.
StepOf<bool> AskTwoButtons(std::string title, std::string text, std::string negative,
                           std::string positive) {
  // The start's loading overlay lies over the dialogs and takes their taps: left up, the offer
  // could never be answered.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  auto choice = MakeShared<std::optional<bool>>();
  BackButtonManager::LoadIgnore(true);
  const auto modal = TAVRO::Modal::ModalManager::Open2Button(
      TAVRO::Modal::Size::L, LocalizeManager::Get(title), LocalizeManager::Get(text),
      LocalizeManager::Get(negative), {kNoOwner, [choice] { *choice = false; }},
      LocalizeManager::Get(positive), {kNoOwner, [choice] { *choice = true; }});
  co_await Until([&] { return choice->has_value() && !modal; });
  // The pass is the dialog's alone: answered by a tap, it would let the next press through the
  // loading of whatever the answer opens.
  BackButtonManager::LoadIgnore(false);
  co_return **choice;
}

/// The lock screen and its blur give way to the home at once.
void SkipLockScreen(HomeUI& ui) {
  ui.SetAvtiveUI(HomeUI::UINumber::LOCK_SCREEN, false);
  if (const auto home = SceneHome::Instance()) home->SetCameraBlur(false);
}

}  // namespace

/// The texts of one kind of interrupted play.
struct BeginSequence::Offer {
  std::string foundKey;
  std::string warningKey;
};

Step BeginSequence::CallPartRetireApi(int part_id) {
  SceneQuest::Option().isNowResumeByBattleClear = false;
  auto request = New<Api::QuestRetirePart>();
  request->post_data.part_id = part_id;
  co_await request->Send(QueueType::Sync);
}

Step BeginSequence::CallSuggestionRetireApi(int suggestion_id) {
  auto request = New<Api::SuggestionRetire>();
  request->post_data.suggestion_id = suggestion_id;
  co_await request->Send(QueueType::Sync);
}

Step BeginSequence::Execute() {
  SetExits(scene, option);
  if (!LoadingManager::IsScreenCapVisible()) {
    ::UI::Fade::Out(0);
    co_await NextFrame();
  }
  NoticeWidManager::SetEnableNoticeToast(false);
  LoadingManager::AddProgressCount();
  const bool bOpenFromTitle = SceneHome::IsOpenFromTitle();
  co_await SceneHome::CallApiByStartHome(false);

  if (TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End) &&
      TutorialManager::IsTutorialLess(TutorialType::Quest, TutorialStep::TeamEdit2)) {
    SceneManager::Load(SceneId::SceneQuest);
    co_return;
  }
  const auto flags = MakeShared<RestartFlags>();
  if (bOpenFromTitle) {
    co_await CheckSaveData({
        .restartAdv23_18Act = {this, [flags] { flags->isRestartTutorialAdv23_18 = true; }},
        .restartPartAct = {this, [flags] { flags->isRestartQuest = true; }},
        .restartSuggestionAct = {this, [flags] { flags->isRestartSuggestion = true; }},
        .restartWeekQuestAct = {this, [flags] { flags->isRestartWeekQuest = true; }},
    });
  }
  // Either start hands the game to the quest, whose scene change ends the home and this wait
  // with it. One that cannot start goes on to the home: ended here, the step would leave the
  // player on the start's cover for good.
  if (flags->isRestartTutorialAdv23_18 && co_await SceneQuest::StartPart_Tutorial23_18()) {
    co_await Forever();
  }
  if (flags->isRestartQuest) {
    const bool isBootQuest = co_await Quest::QuestPartSaveSystem::Boot();
    if (isBootQuest) co_await Forever();
  }
  co_await StartHome(flags);
}

Step BeginSequence::StartHome(Shared<RestartFlags> flags) {
  SetTouchEnable(false);
  const Ref<HomeSystem> system = HomeSystem::Instance();
  const Ref<HomeUI> ui = system->UI();
  ui->Initialize();
  co_await system->Initialize();
  // Nothing later lifts the start's cover: without this the home would stay black.
  ::UI::Fade::In(0);
  if (flags->isRestartSuggestion) {
    CreateHomeBackGround();
    SkipLockScreen(*ui);
    NextSeq(SequenceType::SKINSHIP, option);
    co_return;
  }
  if (flags->isRestartWeekQuest) {
    SkipLockScreen(*ui);
    const auto home = Network::ResponseCache::Get<Api::InfoGetHomeData>();
    SceneWeekQuest::SceneWeekQuest::ResumeWeekQuestId() =
        home && home->week_quest_save ? home->week_quest_save->week_quest_id : 0;
    Popup::OpenHomeApp(Network::HomeIcon::Weekquest);
    NextSeq(SequenceType::APP_SCREEN, option);
    co_return;
  }
  LoadingManager::SetProgressText(LocalizeManager::Get("LOADING_TEXT_GETLOGINBONUSLIST"));
  co_await SceneHome::CallLoginBonus();

  LoadingManager::AddProgressCount();
  const Ref<PhoneUIManager> frame = PhoneUIManager::Instance();
  SequenceType next = SequenceType::LOCK_SCREEN;
  if (SceneHome::IsPlayLockAnim()) {
    if (frame) frame->SetCurrentCanvasType(PhoneUIManager::CanvasType::FrontLockScreen);
  } else {
    SkipLockScreen(*ui);
    if (frame) frame->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
    next = SequenceType::MAIN;
  }
  App::AppSceneManager::StopBgmAndVoice(
      App::AppSceneManager::IsStopBgm(Data::DressupSetManager::GetBgmPathByHomeChara()), true);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  SceneHome::ResetEventTopID();
  NextSeq(next, option);
}

Step BeginSequence::CheckSaveData(SaveDataActs acts) {
  // A start from the title has waited for the home data; without them there is nothing to offer.
  const auto home = Network::ResponseCache::Get<Api::InfoGetHomeData>();
  if (!home) co_return;
  const auto& part = home->part_save;
  if (part && TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::Adv_1_4) &&
      part->suggestion_status != ToInt(PartSave::ScenarioAndTouchStatus::IN_PROGRESS)) {
    co_await AskResumeTutorial();
    acts.restartAdv23_18Act();
    co_return;
  }
  if (part && IsInterrupted(*part)) {
    if (!TutorialManager::IsTutorial(TutorialType::Prologue, TutorialStep::End)) {
      co_await AskResumeTutorial();
      acts.restartPartAct();
    } else if (co_await RunReplayAndDelete(
                   {"HOME_FOUND_QUEST_SAVE_DATA", "HOME_WARNING_DELETE_QUEST_SAVE_DATA"})) {
      acts.restartPartAct();
    } else {
      acts.deletePartAct();
      co_await CallPartRetireApi(part->id);
    }
    co_return;
  }
  if (IsSuggestionInterrupted(home->suggestion_save)) {
    if (co_await RunReplayAndDelete(
            {"HOME_FOUND_SKINSHIP_SAVE_DATA", "HOME_WARNING_DELETE_SKINSHIP_SAVE_DATA"})) {
      acts.restartSuggestionAct();
    } else {
      acts.deleteSuggestionAct();
      co_await CallSuggestionRetireApi(home->suggestion_save->id);
    }
    co_return;
  }
  if (home->week_quest_save && home->week_quest_save->week_quest_id != 0) {
    if (co_await RunReplayAndDelete(
            {"HOME_FOUND_WEEKQUEST_SAVE_DATA", "HOME_WARNING_DELETE_WEEKQUEST_SAVE_DATA"})) {
      acts.restartWeekQuestAct();
    } else {
      co_await CallWeekQuestRetireApi(home->week_quest_save);
    }
  }
}

Step BeginSequence::AskResumeTutorial() {
  // As for the two-button offers: the loading overlay would take the button's taps.
  LoadingManager::SetSimpleLoading(false, false, true, false);
  auto pressed = MakeShared<bool>(false);
  const auto modal = TAVRO::Modal::ModalManager::Open1Button(
      TAVRO::Modal::Size::L, LocalizeManager::Get("HOME_MODAL_REPLAY_FROM_SAVE_TUTORIAL"),
      LocalizeManager::Get("HOME_REPLAY_SAVE_PART_TUTORIAL"),
      LocalizeManager::Get("HOME_REPLAY_SAVE_PART_TUTORIAL_BUTTON"),
      {kNoOwner, [pressed] { *pressed = true; }});
  co_await Until([&] { return *pressed && !modal; });
}

StepOf<bool> BeginSequence::RunReplayAndDelete(Offer offer) {
  // The player leaves only by replaying or by confirming the deletion.
  while (true) {
    const bool isPlay =
        co_await AskTwoButtons("HOME_MODAL_REPLAY_FROM_SAVE_DATA", offer.foundKey,
                               "HOME_MODAL_BUTTON_NOT_REPLAY", "HOME_MODAL_BUTTON_REPLAY");
    if (isPlay) co_return true;
    const bool end =
        co_await AskTwoButtons("HOME_MODAL_DELETE_SAVE_DATA", offer.warningKey,
                               "HOME_MODAL_BUTTON_NOT_DELETE", "HOME_MODAL_BUTTON_DELETE");
    if (end) co_return false;
  }
}

}  // namespace TAVRO::SceneHome::Sequence
