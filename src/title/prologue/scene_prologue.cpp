/*
 * Drives a new player's opening from the saved tutorial step and three counters that outlive the
 * scene. Run goes through the movie and name entry only at the Start step, then PartChain looks
 * for a part whose step has come. Playing a story leaves this scene, so the coroutine ends there;
 * the visit after the story finds the counter at 1 and reports the part's end instead of playing
 * it again. When no part is left to play, the home scene is loaded.
 */
#include "title/prologue/scene_prologue.h"

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/assets/resources.h"
#include "net/api/quest.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "platform/notifications/push_notification_manager.h"
#include "quest/api_manager.h"
#include "scenario/manager.h"
#include "title/entry.h"
#include "title/scene/scene_title.h"
#include "title/view/opening_movie_manager.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/media/full_screen_view_media_controller.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::ScenePrologue {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::TutorialType;
using OrbisUtil::Scene::SceneManager;
using SceneQuest::ApiManager;
using TitleScene = SceneTitle::SceneTitle;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
namespace Api = Network::Api;

constexpr float kFadeInSeconds = 0.5f;
constexpr char kPrologueMovie[] = "Prologue/Prologue";
constexpr char kPrologueSubtitles[] = "Prologue/prologue_jp.srt";

struct PartCounters {
  int counts[3] = {};
};
// 0 means the part's story has not begun, 1 that it has begun or been found missing; the first
// part is set to 2 once ended. The index is a Part's value, so it must stay within 0 to 2.
int& Counter(int part) { return Global<PartCounters>().counts[part]; }

void ShowOverlay() { LoadingManager::SetSimpleLoading(true, false, true, false); }

bool IsAt(TutorialStep step) { return TutorialManager::IsTutorial(TutorialType::Prologue, step); }

// Passes true, unlike EndPart, whose QuestEndPart request carries the step in its own post data.
void Report(TutorialType type, TutorialStep step) {
  TutorialManager::SetTutorialStep(type, step, true);
}

/// The part's first story, or none.
std::string ScenarioCode(int partId) {
  // The part getters give -1 when the list is too short. The empty code makes ExecAdv answer
  // false, and RunPart then ends the part at once.
  if (partId < 1) return "";
  const auto scenarios = Data::MasterQuestDataManager::GetPartScenario(partId);
  if (scenarios.empty() || !scenarios[0]) return "";
  const auto row = Network::ResponseCache::Tables().GetScenario(scenarios[0]->id);
  return row ? row->scenario_code : "";
}

}  // namespace

COMPONENT(ScenePrologue)
RESET_ON_RESTART(Prologue, ScenePrologue::Reset)

int ScenePrologue::stepAdvPrologue() { return Counter(static_cast<int>(Part::First)); }
int ScenePrologue::stepAdv1_2() { return Counter(static_cast<int>(Part::Second)); }
int ScenePrologue::stepAdv1_3() { return Counter(static_cast<int>(Part::Third)); }
void ScenePrologue::Reset() { Global<PartCounters>() = {}; }

int ScenePrologue::GetFirstPartId() {
  const auto ids = Data::MasterQuestDataManager::GetOpeningPartID();
  return ids.size() > 0 ? ids[0] : -1;
}

// With a list of one id, {7}, GetFirstPartId gives 7 and this gives -1. The size is checked first,
// so a short list is never read past its end.
int ScenePrologue::GetSecondPartId() {
  const auto ids = Data::MasterQuestDataManager::GetOpeningPartID();
  return ids.size() > 1 ? ids[1] : -1;
}

void ScenePrologue::StopSound() {
  Sound::Manager::StopBGM(0, true);
  Sound::Manager::StopVoice();
}

Step ScenePrologue::Run() {
  // PartChain reads the step again, so the first part can follow in the same visit once FirstVisit
  // has moved the step to AdvPrologue.
  if (IsAt(TutorialStep::Start)) co_await FirstVisit();
  co_await PartChain();
}

// The built-in movie; a Japanese player reads subtitles kept beside it.
Step ScenePrologue::PlayOpeningMovie() {
  const Ref<Common::FullScreenViewMediaController> viewer =
      Instantiate(moviePrefab, canvasUI)->GetComponent<Common::FullScreenViewMediaController>();
  // A movie that is not found does not stop the visit: the viewer is opened with an empty path.
  const std::optional<Path> movie = Resources::FindFile(kPrologueMovie, ".mp4");
  std::optional<Common::SideloadSubtitle> subtitles;
  if (Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese)
    subtitles = Common::SideloadSubtitle{.path = kPrologueSubtitles};
  co_await viewer->Open(Common::MediaType::Movie, movie ? movie->string() : "", "",
                        /*bSkipModalByTap=*/true, /*bDestroyByTap=*/false, /*bStreaming=*/false,
                        /*bOpenModalSkip=*/false, 0, 0, "", subtitles);
}

Step ScenePrologue::FirstVisit() {
  Report(TutorialType::Startup, TutorialStep::StartUp_Term);
  StopSound();
  ::UI::Fade::In(kFadeInSeconds);
  // The movie and the name entry are both placed under this canvas, so without it the visit ends
  // before either, with the prologue's step unchanged.
  if (!canvasUI) co_return;
  if (moviePrefab) co_await PlayOpeningMovie();
  Report(TutorialType::Startup, TutorialStep::StartUp_Movie);
  BackButtonManager::SetBackAction(&SceneManager::quitAppli);
  if (nameEditPrefab) {
    const Ref<GameObject> entry = Instantiate(nameEditPrefab, canvasUI);
    // The Ref turns false once the entry object is destroyed, which is how the entry tells that it
    // is done.
    co_await While([&] { return static_cast<bool>(entry); });
  }
  BackButtonManager::DelItemBackAction(&SceneManager::quitAppli);
  Report(TutorialType::Startup, TutorialStep::StartUp_Name);
  // Moves the prologue off Start before the loading is awaited, so a later visit does not ask for
  // the name again and PartChain begins with the first part.
  Report(TutorialType::Prologue, TutorialStep::AdvPrologue);
  co_await TakeOverLoading();
  Report(TutorialType::Startup, TutorialStep::StartUp_FinishApi);
  SceneManager::StartCoroutineByInstance(TAVRO::SceneTitle::OpeningMovieManager::Download());
}

// The title's loading goes on under the overlay, from the unit it has reached.
Step ScenePrologue::TakeOverLoading() {
  if (!TitleScene::coProcessForGameStart()) co_return;
  // If the title's loading has counted 3 of its 8 units, the bar gets a length of 5 and starts
  // again from 0, so it fills exactly when the remaining units are done.
  LoadingManager::SetProgressMax(TitleScene::kGameStartUnits -
                                 TitleScene::processForGameStartProgressCount());
  LoadingManager::SetProgressCurrent(0);
  LoadingManager::SetProgressText(TitleScene::lastSetProgressText());
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await TitleScene::coProcessForGameStart();
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

Step ScenePrologue::PartChain() {
  if (IsAt(TutorialStep::AdvPrologue)) {
    StopSound();
    if (!co_await RunPart(Part::First, GetFirstPartId(), TutorialStep::Home1)) co_return;
    // At 2, RunPart neither plays the part nor reports its end again, should a later visit still
    // find this step.
    Counter(static_cast<int>(Part::First)) = 2;
  }
  // A visit that finds the step still at the notification moves it on, and the next test then
  // starts the second part without leaving the scene.
  if (IsAt(TutorialStep::PushNotification)) Report(TutorialType::Prologue, TutorialStep::Adv1_2);
  if (IsAt(TutorialStep::Adv1_2)) {
    StopSound();
    if (!co_await RunPart(Part::Second, GetSecondPartId(), TutorialStep::HomeChat)) co_return;
  }
  if (IsAt(TutorialStep::Adv1_3)) {
    StopSound();
    if (!co_await RunPart(Part::Third, Data::MasterQuestDataManager::GetOpeningPartID_1_3(),
                          TutorialStep::Home2))
      co_return;
  }
  SceneManager::Load(SceneId::SceneHomeNew);
}

// With a story, the first call sets the counter from 0 to 1 and answers false, and the caller must
// return at once because the scene is being left. The next visit finds 1, sends the end and
// answers true. Without a story, one call goes from 0 to 1 and straight on to the end.
StepOf<bool> ScenePrologue::RunPart(Part part, int partId, TutorialStep next) {
  // Must stay a reference: the value written here is what the next visit reads.
  int& counter = Counter(static_cast<int>(part));
  if (counter == 0) {
    ShowOverlay();
    counter = 1;
    if (ExecAdv(partId)) co_return false;
    // A part without a story is ended at once, or the first run would stop here.
  } else if (counter != 1) {
    co_return true;
  }
  ShowOverlay();
  co_await EndPart(partId, next);
  co_return true;
}

bool ScenePrologue::ExecAdv(int partId) {
  const std::string code = ScenarioCode(partId);
  if (code.empty()) return false;
  ShowOverlay();
  // Runs on the scene manager's object and is not awaited, so the request survives this scene
  // being left for the story.
  SceneManager::StartCoroutineByInstance(
      ApiManager::QuestStartPart(partId, 0, 0, false, false, false));
  Adv::Manager::PlayWithScene(code, SceneId::ScenePrologue, true);
  return true;
}

Step ScenePrologue::EndPart(int partId, TutorialStep tutorialStep) {
  // A part that does not exist sends nothing, but the step below still moves on, or the player
  // would be held at this part.
  if (partId > 0) {
    Data::QuestClearDataManager::UpdatePartInfo_Local(partId, false, true, false, -1);
    const auto request = New<Api::QuestEndPart>();
    request->post_data.part_id = partId;
    request->post_data.tutorial_type = ToInt(TutorialType::Prologue);
    request->post_data.tutorial_step = ToInt(tutorialStep);
    co_await request->Send(false);
  }
  TutorialManager::SetTutorialStep(TutorialType::Prologue, tutorialStep, false);
}

Step TutorialPushNotification() { return ScenePrologue::TutorialPushNotification(); }

Step ScenePrologue::TutorialPushNotification() {
  // The notice has to be tapped, so input must be on before it opens.
  EventSystemInstance::SetEnabled(true);
  const Ref<Component> notice = Modal::ModalManager::Open1ButtonM(
      "", LocalizeManager::Get("TUTORIAL_MODAL_TEXT_23_10_2"),
      LocalizeManager::Get("TUTORIAL_MODAL_BUTTON_23_10"),
      &Util::PushNofitication::PushNotificationManager::Initialize);
  // Holds the second part's start back until the notice is gone; its button is what initializes
  // notifications.
  co_await While([&] { return static_cast<bool>(notice); });
  if (const int part = GetSecondPartId(); part >= 1) {
    co_await ApiManager::QuestStartPart(part, ToInt(TutorialType::Prologue),
                                        ToInt(TutorialStep::Adv1_2), false, true, false);
  }
  TutorialManager::SetTutorialStep(TutorialType::Prologue, TutorialStep::Adv1_2, false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  SceneManager::LoadAsync(SceneId::ScenePrologue);
  // Never completes, so nothing awaiting this goes on while the scene is being replaced.
  co_await Forever();
}

}  // namespace TAVRO::ScenePrologue
