#include <array>

#include "content/bundles/manager.h"
#include "engine/render/screen.h"
#include "engine/step/time.h"
#include "title/prologue/scene_prologue.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::ScenePrologue {
namespace {

using Common::Loading::LoadingManager;

// What the first battles and menus need, matched anywhere in a bundle's name.
constexpr std::array kPreDownloadPatterns = {
    "sound/bgm/bgm*", "sound/bgm/stage*", "sound/se/battle*", "sound/se/meeting*", "sound/se/menu*",
    "csv*",           ".*qt1000100"};
constexpr float kSlowestFrameSeconds = 1.0f / 30;
constexpr float kFullBarSeconds = 0.5f;

}  // namespace

Step ScenePrologue::AssetDownload() {
  std::vector<std::string> names;
  for (const char* pattern : kPreDownloadPatterns) {
    for (std::string& name : AssetBundles::Manager::GetAssetNames(pattern))
      names.push_back(std::move(name));
  }
  LoadingManager::VisibleLoadingProgress(true);
  LoadingManager::SetProgress(0);
  // Queuing many at once must not hold one frame for long.
  const double frameSeconds =
      std::max(Screen::targetFrameRate() > 0 ? 1.0 / Screen::targetFrameRate() : 0.0,
               double{kSlowestFrameSeconds});
  std::vector<Ref<AssetBundles::Operation>> downloads;
  double since = Time::realtimeSinceStartup();
  for (const std::string& name : names) {
    if (name.empty()) continue;
    downloads.push_back(AssetBundles::Manager::DownloadAsset(name));
    if (Time::realtimeSinceStartup() - since > frameSeconds) {
      co_await NextFrame();
      since = Time::realtimeSinceStartup();
    }
  }
  // Waited for in order; the bar steps as each of them ends.
  for (size_t i = 0; i < downloads.size(); ++i) {
    co_await downloads[i];
    LoadingManager::SetProgress(static_cast<float>(i) / static_cast<float>(downloads.size()));
  }
  LoadingManager::SetProgress(1);
  co_await Seconds(kFullBarSeconds);
  LoadingManager::VisibleLoadingProgress(false);
}

}  // namespace TAVRO::ScenePrologue
