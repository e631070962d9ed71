#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "data/videos/movie_data_manager.h"
#include "net/api/movie.h"
#include "tests/home/home_test.h"
#include "umbracast/entry.h"
#include "umbracast/list/umbracast_view_controller.h"
#include "umbracast/player/umbracast_player.h"

namespace UmbracastTest {

using TAVRO::Data::MovieDataManager;
using TAVRO::SceneUmbracast::MovieBar;
using TAVRO::SceneUmbracast::UmbracastPlayer;
using TAVRO::SceneUmbracast::UmbracastViewController;
namespace Api = TAVRO::Network::Api;

// The sample's movies (sample/umbracast): 101 is recommended, 12 s long and followed by 102,
// which is new and has no subtitle track that stands for off; 103 is for VIP members; 104 and 103
// are Special, 106 Backstage, the rest Everyday.
constexpr int kLamps = 101, kButtons = 102, kRain = 103, kVelvet = 104, kStew = 105, kCurtain = 106;
constexpr int kSpecial = 2;

/// The video app against the local server, opened from its home icon.
class UmbracastTest : public HomeTest {
 protected:
  void OpenVideoApp(bool skipLesson = true) {
    ReachHome();
    WaitForSilence();
    WaitForNetwork();
    // The sample veteran has read the lesson.
    TAVRO::Tutorial::TutorialManager::SetTutorialStep(
        TAVRO::Network::TutorialType::Umbracast,
        skipLesson ? TAVRO::Tutorial::TutorialStep::AdvPrologue
                   : TAVRO::Tutorial::TutorialStep::Start,
        false);
    ShowAppList();
    ShowAppPageOf("Icon_Umbracast");
    driver.Tap("Icon_Umbracast");
    // Built by the app's Prepare, which also binds the header and the filter.
    driver.WaitUntil([] { return List() && !List()->Cells().empty(); }, "the video list");
    WaitForNetwork();
    driver.Seconds(0.5f);
  }

  /// Whether that app is the one on top.
  static bool IsTopApp(SceneId id) {
    const auto app = TAVRO::SceneHome::App::AppSceneManager::LatestScene();
    return app && app->SceneID() == id;
  }
  static Ref<UmbracastViewController> List() {
    const Ref<GameObject> list = GameObject::Find("List");
    return list ? list->GetComponent<UmbracastViewController>() : nullptr;
  }
  static Ref<UmbracastPlayer> Player() { return List()->Player(); }
  /// The list's movies, those out of view too.
  static std::vector<int> ListedIds() {
    std::vector<int> ids;
    for (const auto& movie :
         UmbracastViewController::GetFilteredMovies(List()->CurrentCategoryId()))
      ids.push_back(movie->Data->movie_id);
    return ids;
  }
  static std::vector<int> CellIds() {
    std::vector<int> ids;
    for (const auto& cell : List()->Cells()) ids.push_back(cell->Movie()->Data->movie_id);
    return ids;
  }
  static Ref<MovieBar> Cell(int movieId) {
    for (const auto& cell : List()->Cells()) {
      if (cell->Movie()->Data->movie_id == movieId) return cell;
    }
    return nullptr;
  }

  /// Taps the movie and waits until the player shows its picture.
  void Watch(int movieId) {
    driver.Tap(fmt::format("Movie{}/Tap", movieId));
    WaitUntilPlaying();
  }
  void WaitUntilPlaying() {
    driver.WaitUntil(
        [] {
          const auto player = Player();
          return player && player->IsIn() && player->Media() && player->Media()->IsPlaying() &&
                 player->IsShowingPicture();
        },
        "the movie to play");
  }
  static double Position() { return Player()->Media()->CurrentTime(); }
  static double Duration() { return Player()->Media()->MovieTime(); }
  static void SeekTo(double seconds) { Player()->Media()->MediaPlayer()->Seek(seconds); }
  void CloseByBack() {
    driver.Back();
    driver.WaitUntil([] { return !Player()->gameObject()->activeSelf(); }, "the player to close");
    WaitForNetwork();
  }
};

}  // namespace UmbracastTest
