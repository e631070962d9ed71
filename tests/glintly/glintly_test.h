#pragma once

#include <string>
#include <vector>

#include "devserver/player/collections.h"
#include "glintly/glintly_manager.h"
#include "glintly/tabs/recommend.h"
#include "glintly/video/movie_window.h"
#include "net/api/flickreel.h"
#include "tests/home/home_test.h"

namespace Glintly = TAVRO::Glintly;

/// The short-video app against the local server, opened from the home's icon.
class GlintlyTest : public HomeTest {
 protected:
  /// The sample's videos are unlocked by collections 130101 and on.
  static constexpr int kVideoCollectionBase = 130100;

  /// The app with the sample's locked videos locked for the veteran too, who owns every
  /// collection.
  void OpenAppWithLocks() { OpenApp(/*withLocks=*/true); }
  static constexpr int kLockedVideos[] = {6, 12, 18, 22};

  void OpenApp(bool withLocks = false) {
    ReachTitle();
    if (withLocks) LockVideos();
    EnterApp();
  }
  void LockVideos() {
    for (const int video : kLockedVideos) LockVideo(video);
  }

  /// From the title to the app's feed, playing.
  void EnterApp() {
    EnterHome();
    OpenFromHome();
  }

  /// From the title to the home, its greeting over.
  void EnterHome() {
    driver.Tap("GameStart");
    WaitForHome();
    WaitForSilence();
    WaitForNetwork();
  }

  /// From the home to the app's feed, playing.
  void OpenFromHome() {
    ShowAppList();
    ShowAppPageOf("Icon_Flickreel");
    driver.Tap("Icon_Flickreel");
    driver.WaitUntil([] { return static_cast<bool>(Manager()); }, "the short-video app");
    driver.WaitUntil([] { return Feed() && Feed()->VisiblePage()->IsWantPlaying(); },
                     "the feed to play");
    WaitForNetwork();
  }

  /// Takes a video's collection from the player, which locks it.
  void LockVideo(int flickreelId) {
    OnServer([&](devserver::Call& call) {
      call.Get<devserver::Collections>().owned.RemoveAll(
          [&](auto& owned) { return owned->id == kVideoCollectionBase + flickreelId; });
    });
  }

  static Ref<Glintly::GlintlyManager> Manager() { return Glintly::GlintlyManager::Instance(); }
  static Ref<Glintly::Recommend> Feed() {
    const Ref<GameObject> feed = GameObject::Find("Feed");
    return feed ? feed->GetComponent<Glintly::Recommend>() : nullptr;
  }
  static Ref<Glintly::PostedVideo> WindowPage() {
    const Ref<GameObject> window = GameObject::Find("MovieWindow");
    return window ? window->GetComponent<Glintly::MovieWindow>()->Body() : nullptr;
  }

  /// A swipe across the feed, as a finger makes it.
  void Swipe(Vec2 offset) {
    driver.Drag("Glintly/Tabs/Feed", offset);
    driver.WaitUntil([] { return !Feed()->IsChanging(); }, "the feed to settle");
  }
  void SwipeUp() { Swipe(Vec2(0, 420)); }
  void SwipeDown() { Swipe(Vec2(0, -420)); }

  /// From the feed's shown video to its own window, playing.
  void OpenShownVideo() {
    Swipe(Vec2(-360, 0));
    driver.WaitUntil([] { return WindowPage() && WindowPage()->IsWantPlaying(); },
                     "the video window to play");
  }

  /// Chooses the words of the post dialog by their ids and posts them.
  void PostWords(std::initializer_list<int> words) {
    driver.Tap("MovieWindow/Page/Overlay/Side/PostComment");
    driver.WaitFor("CommentPost/Sheet/Post");
    driver.Seconds(0.4f);
    for (const int word : words)
      driver.Tap(fmt::format("CommentPost/Sheet/Words/Viewport/Content/Word{}", word));
    driver.Tap("CommentPost/Sheet/PostArea/Post");
    driver.Seconds(0.4f);
  }

  void Back() {
    driver.Tap("Header/Back");
    driver.Seconds(0.5f);
    WaitForNetwork();
  }

  template <class Api>
  std::vector<typename Api::PostData> Bodies() {
    std::vector<typename Api::PostData> bodies;
    for (const auto& request : server.received(Api::kPath))
      bodies.push_back(*FromJson<typename Api::PostData>(request.json));
    return bodies;
  }
};
