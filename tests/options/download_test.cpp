#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "engine/ui/widgets/slider.h"
#include "options/download/download_view_controller.h"
#include "tests/home/home_test.h"

namespace {

using AssetBundles::Manager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Option::DownloadViewController;

/// Where the served bundles lie.
constexpr const char* kBundles = "Android/";

class DownloadTest : public HomeTest {
 protected:
  void OpenDownloads() {
    ReachHome();
    WaitForSilence();
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor(ByText(LocalizeManager::Get("OPTION_DOWNLOAD_TITLE")));
    driver.Frames(30);
    driver.Tap(ByText(LocalizeManager::Get("OPTION_DOWNLOAD_TITLE")));
    driver.WaitUntil([&] { return View()->IsCalcFinished(); }, "the size to be measured");
    driver.Frames(30);
  }
  static Ref<DownloadViewController> View() {
    return GameObject::Find("DownloadView")->GetComponent<DownloadViewController>();
  }
  static bool Shows(const char* name) {
    const auto found = GameObject::Find(name);
    return found && found->activeInHierarchy();
  }
  static bool CanDownload() {
    // A disabled button lets touches through.
    return GameObject::Find("DownloadOk")->GetComponent<Graphic>()->raycastTarget;
  }
  void WaitForTheRunToEnd() {
    WaitWhileBundlesArrive([&] { return !View()->Progress() && View()->IsCalcFinished(); },
                           "the download to end and the size to be measured again");
    driver.Frames(10);
  }
  // Some six hundred bundles, each a frame or more: a quarter of a minute of game time on a quiet
  // machine, and however long a busy one takes. The run has hung only when a whole wait passes
  // with no bundle fetched.
  void WaitWhileBundlesArrive(const std::function<bool()>& condition, const std::string& what) {
    while (!condition()) {
      const int fetched = server.Count(kBundles);
      driver.WaitUntil([&] { return condition() || server.Count(kBundles) > fetched; },
                       "the next bundle, or " + what);
    }
  }
};

TEST_F(DownloadTest, TheMissingContentIsFetchedIntoTheCacheAndThenNothingIsLeft) {
  OpenDownloads();
  const std::vector<std::string> missing = View()->DownloadNames();
  ASSERT_FALSE(missing.empty());
  for (const std::string& name : missing) {
    EXPECT_TRUE(Manager::IsNeedDownload(name)) << name;
    for (std::string_view prefix : DownloadViewController::kExcludedPrefixes) {
      EXPECT_FALSE(name.starts_with(prefix)) << name;
    }
  }
  EXPECT_TRUE(Shows("DownloadSize"));
  EXPECT_FALSE(Shows("DownloadNoData"));
  EXPECT_TRUE(CanDownload());
  Shot("option_download");

  driver.Tap("DownloadOk");
  driver.WaitUntil([&] { return Shows("DownloadProgress"); }, "the download bar");
  Shot("option_downloading");
  WaitForTheRunToEnd();
  for (const std::string& name : missing) EXPECT_FALSE(Manager::IsNeedDownload(name)) << name;
  // Saved, not opened.
  for (const std::string& name : missing) EXPECT_FALSE(Manager::GetLoadedAssetbundle(name)) << name;
  EXPECT_TRUE(View()->DownloadNames().empty());
  EXPECT_FALSE(Shows("DownloadSize"));
  EXPECT_TRUE(Shows("DownloadNoData"));
  EXPECT_FALSE(CanDownload());
  Shot("option_download_done");
}

TEST_F(DownloadTest, ClosingTheBarStopsTheRunAndTheSizeIsMeasuredAgain) {
  OpenDownloads();
  const size_t before = View()->DownloadNames().size();
  ASSERT_GT(before, 1u);
  // The first bundle arrives, the others hang until the bar is closed.
  server.Fail(kBundles, Fault::Stall(), TestServer::kAlways, 1);
  driver.Tap("DownloadOk");
  driver.WaitUntil([&] { return Shows("DownloadClose"); }, "the download bar");
  driver.Frames(30);
  driver.Tap("DownloadClose");
  server.Recover();
  WaitForTheRunToEnd();
  EXPECT_FALSE(Shows("DownloadProgress"));
  EXPECT_LT(View()->DownloadNames().size(), before);
  EXPECT_GT(View()->DownloadNames().size(), 0u);
  EXPECT_TRUE(CanDownload());
}

// The downloads are waited for in order: while the first stalls the bar stays at its start, however
// many of the others arrive, and it moves on once that one is in.
TEST_F(DownloadTest, TheBarStepsAsEachDownloadEndsInOrder) {
  OpenDownloads();
  const std::vector<std::string> missing = View()->DownloadNames();
  ASSERT_GT(missing.size(), 4u);
  server.Fail(kBundles + missing.front(), Fault::Stall(), TestServer::kAlways);
  const int before = server.Count(kBundles);
  driver.Tap("DownloadOk");
  driver.WaitUntil([&] { return Shows("DownloadProgress"); }, "the download bar");
  const Ref<Slider> bar = View()->Progress()->GetComponentInChildren<Slider>();
  driver.WaitUntil([&] { return server.Count(kBundles) > before + 3; }, "others to arrive");
  EXPECT_TRUE(Manager::IsNeedDownload(missing.front()));
  EXPECT_FLOAT_EQ(bar->value(), 0) << "the first is still on its way";
  server.Recover();
  WaitWhileBundlesArrive([&] { return bar->value() > 0 || !View()->Progress(); },
                         "the bar to move");
  if (View()->Progress()) driver.Tap("DownloadClose");
  WaitForTheRunToEnd();
}

TEST_F(DownloadTest, AFailedDownloadAsksToRetryAndTheWholeRunStartsAgain) {
  OpenDownloads();
  const std::vector<std::string> missing = View()->DownloadNames();
  server.Fail("Android/", Fault::Http500(), TestServer::kAlways);
  driver.Tap("DownloadOk");
  driver.WaitFor(ByText(LocalizeManager::Get("NETWORK_00003")));
  driver.Frames(30);
  Shot("option_download_failed");
  server.Recover();
  driver.Tap(ByText(LocalizeManager::Get("NETWORK_00004")));
  driver.Frames(2);
  EXPECT_TRUE(Shows("DownloadProgress"));
  WaitForTheRunToEnd();
  for (const std::string& name : missing) EXPECT_FALSE(Manager::IsNeedDownload(name)) << name;
  EXPECT_TRUE(Shows("DownloadNoData"));
}

}  // namespace
