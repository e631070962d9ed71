// The jobs app against the local server, opened from the home's Jobs icon.
#pragma once

#include <gmock/gmock.h>

#include "core/app/app_scene_manager.h"
#include "core/input/event_system_instance.h"
#include "data/jobs/job_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/jobs.h"
#include "jobs/dir/dir_manager.h"
#include "jobs/map/map_view_manager.h"
#include "jobs/map/shop_info_ui.h"
#include "jobs/map/shop_mark_ui.h"
#include "jobs/modal/job_result_modal.h"
#include "jobs/modal/shop_details_modal.h"
#include "jobs/scene_jobs.h"
#include "net/api/job.h"
#include "tests/home/home_test.h"

namespace JobsTest {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::JobDataManager;
using TAVRO::Network::TutorialType;
using TAVRO::SceneJOBS::SceneJOBS;
using TAVRO::SceneJOBS::UI::MapViewManager;
using TAVRO::SceneJOBS::UI::Modal::Result::JobResultModal;
using TAVRO::SceneJOBS::UI::Modal::ShopDetail::ShopDetailsModal;
using TAVRO::SceneJOBS::UI::ShopMark::ShopInfoUI;
using TAVRO::SceneJOBS::UI::ShopMark::ShopMarkUI;
using TAVRO::Tutorial::TutorialManager;
using TAVRO::Tutorial::TutorialStep;
using testing::ElementsAre;
using Status = ShopInfoUI::ShopStatus;

// The sample's jobs (sample/jobs/master/master_job.json) and cast.
constexpr int kLamps = 1, kBoxOffice = 2, kSupperStall = 6, kTramDepot = 8, kStarCharting = 9,
              kRehearsal = 10;
constexpr int kAurend = 1, kCorvash = 2, kDelmire = 3, kHesket = 7;
constexpr int kLampsPay = 300;

// Helpers build on one another: ReachJobs leaves the street open, OpenDetails needs that street,
// ChooseFor and Places need the details open, and Start leaves them. Each ends on a wait, so the
// next tap meets a screen that takes input.
class JobsTest : public HomeTest {
 protected:
  /// Home, with the jobs' lesson already read unless `withLesson`.
  void ReachHomeForJobs(bool withLesson = false) {
    ReachHome();
    SettleHome(withLesson);
  }

  /// Once the home has come: its greeting over, its requests answered.
  void SettleHome(bool withLesson = false) {
    WaitForSilence();
    WaitForNetwork();
    // Set only once the home's requests are answered. With the lesson left unread, Modal_Tutorial
    // comes up over the street and has to be closed before anything there is tapped.
    if (!withLesson)
      TutorialManager::SetTutorialStep(TutorialType::Job, TutorialStep::EndIntroTutorial, false);
  }

  void OpenJobs() {
    ShowAppList();
    ShowAppPageOf("Icon_Jobs");
    driver.Tap("Icon_Jobs");
    // Both instances are tested for null because the wait begins while the home is still showing;
    // the loading flag then holds it until the change of scene is over.
    driver.WaitUntil(
        [] {
          return MapViewManager::Instance() && SceneJOBS::Instance() &&
                 !TAVRO::SceneHome::App::AppSceneManager::IsLoading();
        },
        "the jobs' street, opened");
    WaitForNetwork();
    driver.Seconds(0.6f);
  }

  void ReachJobs() {
    ReachHomeForJobs();
    OpenJobs();
  }

  /// The jobs take a hundredth of their time, or none.
  void ScaleJobTime(int percent) {
    // A percentage of the job's full time: 1 turns an hour into 36 seconds, 0 ends the job as soon
    // as it starts.
    OnServer(
        [percent](devserver::Call& call) { call.Get<devserver::Jobs>().timePercent = percent; });
  }

  static Ref<ShopMarkUI> Mark(int jobId) {
    return MapViewManager::Instance()->GetShopByJobID(jobId);
  }
  // Mark's result is used unchecked, so the street must be open and the job must have a mark on
  // it.
  static Ref<ShopInfoUI> Bubble(int jobId) { return Mark(jobId)->ShopInfo(); }
  static std::string BubbleName(int jobId) {
    return fmt::format("Shop{}/ShopInfo/Hukidasi", jobId);
  }

  /// The map shows the job, and its bubble is tapped.
  void TapBubble(int jobId) {
    // The tap goes to where the bubble is on the screen, so the street is scrolled first and given
    // two frames to take its new position.
    MapViewManager::Instance()->MoveScrollByShop(Mark(jobId), false);
    driver.Frames(2);
    driver.Tap(BubbleName(jobId));
  }

  void OpenDetails(int jobId) {
    TapBubble(jobId);
    // The modal's object can exist while inactive, so its presence alone does not mean it is open;
    // input must be back too, or the next tap would be lost.
    driver.WaitUntil(
        [] {
          const auto details = ShopDetailsModal::Instance();
          return details && details->gameObject()->activeInHierarchy() &&
                 EventSystemInstance::Enabled();
        },
        "the job's details");
  }

  /// Opens the selection from a place and chooses him.
  void ChooseFor(const std::string& place, int charaId) {
    driver.Tap(place);
    driver.WaitFor("SelectCharacterModal");
    driver.Seconds(0.3f);
    driver.Tap(fmt::format("Chara{}", charaId));
    // The selection covers the details, so a tap on another place or on Start has to wait until it
    // is gone.
    driver.WaitUntilGone("SelectCharacterModal");
  }

  std::vector<int> Places() {
    std::vector<int> ids;
    for (const auto& place : ShopDetailsModal::Instance()->JoinCharacters())
      ids.push_back(place->CharaID());
    return ids;
  }

  /// Start in the details; until the presentation has ended and input is back.
  void Start() {
    driver.Tap("ShopDetailsModal/Sheet/Start");
    WaitForStartToEnd();
  }

  void WaitForStartToEnd() {
    // A missing DirManager counts as no presentation running. The details' instance is not
    // checked, so they must have been opened before.
    driver.WaitUntil(
        [] {
          const auto dir = TAVRO::SceneJOBS::UI::Dir::DirManager::Instance();
          return !ShopDetailsModal::Instance()->gameObject()->activeInHierarchy() &&
                 !(dir && dir->IsRunning()) && EventSystemInstance::Enabled();
        },
        "the start to end");
    WaitForNetwork();
  }

  std::vector<int> SentCharacters() {
    std::vector<int> ids;
    // Reads the last InfoSetJob request only: after two starts, the first one's members are no
    // longer seen here. Start waits for the network, so call this after it.
    for (const auto& chara : server.LastBody<Api::InfoSetJob>().character)
      ids.push_back(chara.character_id);
    return ids;
  }

  void WaitForResultClose() {
    // Waits for the close button, not just the modal, since closing the result is the caller's
    // next tap.
    driver.WaitUntil([] { return JobResultModal::Instance()->IsCloseButtonShown(); }, "the result");
  }
};

}  // namespace JobsTest
