/*
 * Measures which bundles still need downloading and, on request, downloads them under a progress
 * bar. `Init` starts `CalcSize`, whose worker fills the name list and total that `ShowSize` turns
 * into text and a button state. The button starts `DownloadAssets`, which runs `AddQueue` and
 * `DownloadCore` side by side over that list and polls their shared flags once a frame. An error
 * leads to a dialog and a new attempt; finishing or closing leads back to `CalcSize`.
 */
#include "options/download/download_view_controller.h"

#include <algorithm>
#include <memory>

#include "content/localize/localize_manager.h"
#include "engine/render/screen.h"
#include "engine/step/background.h"
#include "engine/step/time.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option {
namespace {

using AssetBundles::AssetBundleError;
using AssetBundles::Manager;
using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
// Queuing gives way to the next frame at least this often, so the screen stays responsive.
constexpr double kMinQueueSlice = 0.033333335;

bool IsExcluded(const std::string& name) {
  return std::ranges::any_of(DownloadViewController::kExcludedPrefixes,
                             [&](std::string_view prefix) { return name.starts_with(prefix); });
}

double QueueSlice() {
  const int rate = Screen::targetFrameRate();
  // At 60 frames a second, 1/60 is raised to the floor of about 0.033 s; at 20 the slice is 0.05
  // s. A rate of zero or less has no frame time to use and takes the floor.
  return rate > 0 ? std::max(1.0 / rate, kMinQueueSlice) : kMinQueueSlice;
}

}  // namespace

COMPONENT(Option::DownloadViewController)

void DownloadViewController::Init(OptionRoot& root) {
  ViewBase::Init(root);
  SetText(textSentence, LocalizeManager::Get("OPTION_DOWNLOAD_TEXT"));
  SetText(textNoData, LocalizeManager::Get("OPTION_DOWNLOAD_NODATA"));
  SetText(textSize, Format(LocalizeManager::Get("OPTION_DOWNLOAD_SIZE"), "-"));
  SetActive(textNoData, false);
  SetActive(textSize, false);
  // No action yet: `ShowSize` binds one once the names are known.
  buttonOk->Init(LocalizeManager::Get("OPTION_DOWNLOAD_BUTTON"), nullptr);
  buttonOk->SetIsEnable(false);
  calcProc_ = StartCoroutine(CalcSize());
}

// The view comes in before the size is known; taps stay blocked until it is.
Step DownloadViewController::In(bool bImmediate) {
  const Ref<DownloadViewController> self = this;
  gameObject()->SetActive(true);
  if (anmInOut) co_await anmInOut->In(nullptr, bImmediate);
  if (self && bCalcFinished) LoadingManager::SetTouchBlock(false);
}

Step DownloadViewController::CalcSize() {
  const Ref<DownloadViewController> self = this;
  // Also runs after a download, so the former result is dropped before the new one is measured.
  bCalcFinished = false;
  downloadAssetbundleNames.clear();
  LoadingManager::SetSimpleLoading(true, false, true, false);
  auto data = std::make_shared<ThreadData>();
  if (auto entries = Manager::AllDatas()) {
    for (auto& entry : *entries) {
      if (!IsExcluded(entry.assetbundleName)) data->allDatas.push_back(std::move(entry));
    }
  }
  // The worker fills a list of its own, which the view takes once it is done: the view may be
  // gone by then, and the worker must not write into it.
  auto names = std::make_shared<std::vector<std::string>>();
  co_await InBackground([data, names] { CalcThread(*data, *names); });
  if (!self) co_return;
  downloadAssetbundleNames = std::move(*names);
  ShowSize(data->allSize);
  LoadingManager::SetSimpleLoading(false);
  bCalcFinished = true;
}

void DownloadViewController::CalcThread(ThreadData& data, std::vector<std::string>& names) {
  data.allSize = 0;
  data.bFinished = false;
  // The names and the byte total come from the same entries, so the size shown is that of the
  // queue.
  for (const auto& entry : data.allDatas) {
    if (!Manager::IsNeedDownloadThreadSafe(entry.assetbundleName)) continue;
    data.allSize += entry.fileSize;
    names.push_back(entry.assetbundleName);
  }
  data.bFinished = true;
}

void DownloadViewController::ShowSize(int64_t allSize) {
  SetText(textSize, Format(LocalizeManager::Get("OPTION_DOWNLOAD_SIZE"),
                           static_cast<double>(allSize) / kBytesPerMegabyte));
  buttonOk->Init(LocalizeManager::Get("OPTION_DOWNLOAD_BUTTON"),
                 {this, &DownloadViewController::OnDownload});
  buttonOk->SetIsEnable(allSize > 0);
  SetActive(textNoData, allSize < 1);
  SetActive(textSize, allSize > 0);
}

void DownloadViewController::OnDownload() { StartCoroutine(DownloadAssets()); }

Step DownloadViewController::DownloadAssets() {
  const Ref<DownloadViewController> self = this;
  for (;;) {
    // A new flag for each attempt, shared with the callback so that it stays valid whichever of
    // the two ends first.
    auto closed = std::make_shared<bool>(false);
    if (!downloadProgress) {
      downloadProgress =
          Instantiate<DownloadProgress>(Resources::Require<GameObject>(kProgressPath), transform());
    }
    downloadProgress->SetProgress(0);
    downloadProgress->OnClose = {this, [closed] { *closed = true; }};
    downloadProgress->setbackAction();
    Manager::ResetQueue();
    // Cleared before the two steps start: an old error would fail the new attempt at once, and an
    // old `bAddQueueFinished` would let `DownloadCore` finish with nothing queued.
    currentDownloadError = AssetBundleError::None;
    downloadOpes.clear();
    bAddQueueFinished = false;
    bCoreFinished_ = false;
    addQueueProc_ = StartCoroutine(AddQueue());
    coreProc_ = StartCoroutine(DownloadCore());

    std::string failure;
    while (self && !bCoreFinished_ && failure.empty()) {
      // Looked at before the error, so closing ends the run without a dialog.
      if (*closed) {
        Manager::ResetQueue();
        break;
      }
      if (currentDownloadError == AssetBundleError::FileSaveFailed)
        failure = "NETWORK_00002";
      else if (currentDownloadError == AssetBundleError::DownloadFailed)
        failure = "NETWORK_00003";
      else
        co_await NextFrame();
    }
    if (!self) co_return;
    if (failure.empty()) break;
    co_await ShowError(LocalizeManager::Get(failure));
    if (!self) co_return;
    // `AddQueue` may still be adding when `DownloadCore` has stopped on an error; left running, it
    // would push into the next attempt's list.
    StopRun();
  }
  StopRun();
  if (downloadProgress) Destroy(downloadProgress->gameObject());
  downloadProgress = nullptr;
  // Measured anew, so the size and names cover what a finished or closed run has left.
  calcProc_ = StartCoroutine(CalcSize());
}

Step DownloadViewController::ShowError(std::string sentence) {
  auto closed = std::make_shared<bool>(false);
  TAVRO::Modal::ModalManager::Open1Button(TAVRO::Modal::Size::S, "", std::move(sentence),
                                          LocalizeManager::Get("NETWORK_00004"),
                                          {this, [closed] { *closed = true; }});
  while (!*closed) co_await NextFrame();
}

void DownloadViewController::StopRun() {
  StopCoroutine(addQueueProc_);
  StopCoroutine(coreProc_);
}

Step DownloadViewController::AddQueue() {
  const double slice = QueueSlice();
  double since = Time::realtimeSinceStartup();
  for (const std::string& name : downloadAssetbundleNames) {
    // Operations keep the order of the names, so one index serves both lists.
    downloadOpes.push_back(Manager::DownloadAsset(name));
    if (Time::realtimeSinceStartup() - since > slice) {
      since = Time::realtimeSinceStartup();
      co_await NextFrame();
    }
  }
  bAddQueueFinished = true;
}

Step DownloadViewController::DownloadCore() {
  // The index moves on only after an operation has ended, so waiting for `AddQueue` tries the same
  // one again. Each operation is held by its own reference, since the list may grow and move its
  // elements during the wait.
  for (size_t i = 0; i < downloadAssetbundleNames.size();) {
    if (i >= downloadOpes.size()) {
      if (bAddQueueFinished) break;
      co_await NextFrame();
      continue;
    }
    // Waited for in order; the bar steps as each of them ends.
    const Ref<AssetBundles::Operation> operation = downloadOpes[i];
    while (operation->KeepWaiting()) co_await NextFrame();
    if (operation->Error() != AssetBundleError::None) {
      // `bCoreFinished_` stays false, so this end is not taken for a completed run.
      currentDownloadError = operation->Error();
      co_return;
    }
    if (downloadProgress) {
      // With four queued the bar shows 0, 0.25, 0.5 and 0.75 as they end, and 1 after the loop.
      downloadProgress->SetProgress(static_cast<float>(i) /
                                    static_cast<float>(downloadOpes.size()));
    }
    ++i;
  }
  if (downloadProgress) downloadProgress->SetProgress(1);
  bCoreFinished_ = true;
}

}  // namespace TAVRO::Option
