// The frames of the settings' download view while it measures what of a manifest of 20,000
// bundles is missing from the cache: the measuring runs beside the frames, so that none of them
// should be long.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/frame_samples.h"
#include "benchmarks/game_session.h"
#include "content/bundles/asset_bundle_manifest.h"
#include "content/bundles/manager.h"
#include "content/localize/localize_manager.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"
#include "options/download/download_view_controller.h"

namespace {

using AssetBundles::Manager;
using AssetBundles::ManifestRecord;
using TAVRO::Localize::LocalizeManager;

constexpr int kBundles = 20000;
constexpr int kBundleBytes = 150000;

/// The content server's manifest with bundles added until it lists kBundles, none of them cached.
void GrowManifest(int bundles) {
  ManifestRecord record;
  for (const auto& data : Manager::Manifest()->GetAllAssetDatas()) {
    record.keys.push_back(data.assetbundleName);
    record.values.push_back(data);
  }
  for (int added = 0; std::ssize(record.keys) < bundles; ++added) {
    ManifestRecord::Data data;
    data.assetbundleName = fmt::format("voice/extra/line_{:05}", added);
    data.hash = fmt::format("{:032x}", added + 1);
    data.fileSize = kBundleBytes;
    record.keys.push_back(data.assetbundleName);
    record.values.push_back(std::move(data));
  }
  const std::string bytes = Crypt::TripleDES::Encrypt(
      engine::Settings::Get(AssetBundles::kManifestPassphrase), engine::ToJson(record));
  Manager::SetManifest(AssetBundles::AssetBundleManifest::Load(bytes));
}

Ref<TAVRO::Option::DownloadViewController> View() {
  const Ref<GameObject> view = GameObject::Find("DownloadView");
  return view ? view->GetComponent<TAVRO::Option::DownloadViewController>() : nullptr;
}

/// From the home's settings button to the size shown, every frame drawn.
void DownloadMeasureFrames(benchmark::State& state) {
  GameSession game;
  game.ReachTitle();
  game.EnterHome();
  game.WaitForSilence();
  GrowManifest(kBundles);
  const std::string title = LocalizeManager::Get("OPTION_DOWNLOAD_TITLE");
  for (auto _ : state) {
    game.driver.Tap("HomeHeader/Counters/Option");
    game.driver.WaitFor(ByText(title));
    game.Frames(30);
    game.driver.Tap(ByText(title));
    const double longest =
        LongestFrame([] { return View() && View()->IsCalcFinished(); }, [&] { game.Frame(); });
    state.counters["frame_ms"] = longest;
    state.counters["to_fetch"] = static_cast<double>(View()->DownloadNames().size());
  }
}
BENCHMARK(DownloadMeasureFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
