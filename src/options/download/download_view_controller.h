#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "content/bundles/manager.h"
#include "core/ui/text/text_button.h"
#include "options/download/download_progress.h"
#include "options/root/view_base.h"

namespace TAVRO::Option {

/// Fetches in one go the content the game would otherwise fetch on first use. It measures what of
/// the manifest is missing or outdated in the cache, shows it in megabytes, and on request saves
/// those bundles to the cache without opening them, under a bar the player may close at any time.
class DownloadViewController : public ViewBase {
 public:
  /// Bundles that are left for their own screens to fetch: they are many and seldom all wanted.
  static constexpr std::string_view kExcludedPrefixes[] = {
      "card/", "cardstory/", "battle/cutin/card", "collection/bg", "still"};
  static constexpr std::string_view kProgressPath = "Option/DownloadProgress";

  struct ThreadData {
    std::vector<AssetBundles::AssetBundleManifest::Data> allDatas;
    std::atomic<bool> bFinished = false;
    int64_t allSize = 0;
  };

  std::string ViewTitleLocalizeLabel() const override { return "OPTION_DOWNLOAD_TITLE"; }
  void Init(OptionRoot& root) override;
  Step In(bool bImmediate) override;

  const std::vector<std::string>& DownloadNames() const { return downloadAssetbundleNames; }
  bool IsCalcFinished() const { return bCalcFinished; }
  OptionalRef<DownloadProgress> Progress() const { return downloadProgress; }

 private:
  Step CalcSize();
  static void CalcThread(ThreadData& data, std::vector<std::string>& names);
  void ShowSize(int64_t allSize);
  void OnDownload();
  Step DownloadAssets();
  Step AddQueue();
  Step DownloadCore();
  void StopRun();
  Step ShowError(std::string sentence);

  OptionalRef<Text> textSentence;
  OptionalRef<Text> textSize;
  OptionalRef<Text> textNoData;
  Ref<::UI::TextButton> buttonOk;
  std::vector<std::string> downloadAssetbundleNames;
  std::vector<Ref<AssetBundles::Operation>> downloadOpes;
  OptionalRef<DownloadProgress> downloadProgress;
  AssetBundles::AssetBundleError currentDownloadError = AssetBundles::AssetBundleError::None;
  bool bCalcFinished = false;
  bool bAddQueueFinished = false;
  bool bCoreFinished_ = false;
  Coroutine calcProc_;
  Coroutine addQueueProc_;
  Coroutine coreProc_;
  FIELDS(DownloadViewController, textSentence, textSize, textNoData, buttonOk)
};

}  // namespace TAVRO::Option
