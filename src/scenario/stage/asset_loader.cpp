#include "scenario/stage/asset_loader.h"

#include <algorithm>
#include <limits>

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/still/still_util.h"
#include "engine/assets/resources.h"
#include "engine/bundle/text_asset.h"
#include "engine/http/reachability.h"
#include "engine/reflect/json.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "platform/analytics/event_manager.h"
#include "scenario/manager.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Adv {
namespace {

using AssetBundles::AssetBundleError;

/// Failures of one item that pass silently, a frame apart, before the player is told.
constexpr int kSilentRetries = 10;
/// The failure dialog sits over the progress of a download the story waits for, whose tap blocker
/// would otherwise keep the player from answering it.
constexpr std::string_view kOverTheProgressLayer = "Loading";
constexpr int kOverTheProgressOrder = 1000;

void Log(const std::string& line) { Util::Ad::Event::Manager::CrashlyticsLog(line); }

int SaturatingAdd(int a, int b) {
  constexpr int kMax = std::numeric_limits<int>::max();
  return a > kMax - b ? kMax : a + b;
}

/// One frame's time at the engine's target rate, in seconds.
double FrameAllowance() { return 1.0 / Screen::targetFrameRate(); }

}  // namespace

void AssetLoader::Init(Ref<AdvCoroutineManager> stepHost, Ref<Main> owner) {
  host = stepHost;
  main = owner;
  if (!coLoop.IsRunning() && stepHost) coLoop = stepHost->StartCoroutine(Loop());
}

void AssetLoader::Destroy() {
  coLoop.Stop();
  coDownloadLoop.Stop();
}

Step AssetLoader::FinishLoop() {
  bFinishLoopRequest = true;
  // A queue loop that is no longer running, ended by a failure halfway through an item, never
  // clears the flag: the end of the story would wait on it for ever.
  while (bDownloading && coLoop.IsRunning()) co_await NextFrame();
}

void AssetLoader::AddQueue(Shared<AssetData> data, bool bCheckVersion) {
  queue.push_back({std::move(data), bCheckVersion});
}

bool AssetLoader::IsExistQueue(const Shared<AssetData>& data) const {
  return std::ranges::any_of(queue, [&](const QueueData& entry) { return entry.asset == data; });
}

Step AssetLoader::Fetch(Shared<AssetData> data) {
  AddQueue(data, false);
  // A queue loop that has ended, asked to or by a failure, takes nothing off: the wait would
  // never end.
  while (IsExistQueue(data) && coLoop.IsRunning()) co_await NextFrame();
}

bool AssetLoader::IsOwnerAborting() const {
  const Ref<Main> owner = main;
  return owner && owner->IsCommandAbort();
}

bool AssetLoader::IsNeedUpdate(const AssetData& data) {
  switch (data.type) {
    case AssetData::AssetType::AssetBundle:
      return AssetBundles::Manager::IsNeedDownload(data.name);
    case AssetData::AssetType::GeneralImage:
      return GeneralImageManager::IsNeedDownload(data.name);
  }
  return false;
}

bool AssetLoader::IsListed(const AssetData& data) {
  if (data.type != AssetData::AssetType::AssetBundle) return true;
  const auto manifest = AssetBundles::Manager::Manifest();
  return manifest && manifest->Find(data.name);
}

Step AssetLoader::ShowNetworkDialog(std::string textKey) {
  using Localize::LocalizeManager;
  const Ref<Modal::ModalCommon> dialog = Modal::ModalManager::Open1Button(
      Modal::Size::M, LocalizeManager::Get("NETWORK_00001"), LocalizeManager::Get(textKey),
      LocalizeManager::Get("NETWORK_00004"), {});
  if (const auto canvas = dialog->Canvas()) {
    canvas->sortingLayerName = kOverTheProgressLayer;
    canvas->sortingOrder = kOverTheProgressOrder;
  }
  while (dialog) co_await NextFrame();
  co_await NextFrame();
}

StepOf<AssetBundleError> AssetLoader::Download(AssetData data) {
  if (data.type == AssetData::AssetType::GeneralImage) {
    auto done = MakeShared<bool>(false);
    auto error = MakeShared<AssetBundleError>(AssetBundleError::None);
    GeneralImageManager::Download(data.name, {this, [done](Ref<Texture>) { *done = true; }},
                                  {this, [error](AssetBundleError failed) { *error = failed; }});
    while (!*done) co_await NextFrame();
    co_return *error;
  }
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::DownloadAsset(data.name);
  co_await operation;
  co_return operation->Error();
}

Step AssetLoader::Loop() {
  while (true) {
    if (bFinishLoopRequest) {
      bFinishLoopRequest = false;
      bDownloading = false;
      co_return;
    }
    if (queue.empty()) {
      co_await NextFrame();
      continue;
    }
    if (engine::InternetReachability() == engine::NetworkReachability::NotReachable) {
      Log("[アセットロード] NetworkReachability.NotReachable");
      co_await ShowNetworkDialog("NETWORK_00003");
      continue;
    }
    const QueueData head = queue.front();
    if (!IsListed(*head.asset)) {
      // Asking again cannot bring what the server does not have: the story would wait under the
      // failure dialog for good. Its command does without it.
      Log(fmt::format("[アセットロード] not in the manifest: name = {}", head.asset->name));
      queue.pop_front();
      continue;
    }
    bDownloading = true;
    const bool present = head.bCheckVersion && !IsNeedUpdate(*head.asset);
    const AssetBundleError error =
        present ? AssetBundleError::None : co_await Download(*head.asset);
    // Cleared after every try, not only once it succeeds: the end of a story switches input off,
    // and a finish that waited through a failure dialog no one can answer would never end.
    bDownloading = false;
    if (error == AssetBundleError::None) {
      queue.pop_front();
      retryCount = 0;
      continue;
    }
    const bool saveFailed = error == AssetBundleError::FileSaveFailed;
    if (++retryCount > kSilentRetries || saveFailed) {
      Log(fmt::format("[アセットロード] ダウンロード失敗 name = {} error = {}", head.asset->name,
                      EnumName(error)));
      retryCount = 0;
      co_await ShowNetworkDialog(saveFailed ? "NETWORK_00002" : "NETWORK_00003");
      // A play that is being left gives the item up: its end switches input off, and the next
      // round's dialog could not be answered.
      if (IsOwnerAborting() && !queue.empty() && queue.front().asset == head.asset) {
        queue.pop_front();
      }
    } else {
      co_await NextFrame();
    }
  }
}

void AssetLoader::StartDownloadLoop(Shared<ScriptData> mainScript,
                                    std::map<std::string, Shared<ScriptData>> scripts) {
  script = std::move(mainScript);
  subScripts = std::move(scripts);
  CheckedProgress.clear();
  walking.clear();
  if (script) CheckedProgress[script->name] = 0;
  for (const auto& [code, sub] : subScripts) {
    if (sub) CheckedProgress[sub->name] = 0;
  }
  coDownloadLoop.Stop();
  if (const Ref<AdvCoroutineManager> stepHost = host) {
    coDownloadLoop = stepHost->StartCoroutine(AssetDownloadLoop(script));
  }
}

Step AssetLoader::AssetDownloadLoop(Shared<ScriptData> walked) {
  if (!walked) co_return;
  while (!IsDownloadStartable) co_await NextFrame();
  const std::string name = walked->name;
  walking.insert(name);
  CheckedProgress[name] = walked->Progress;
  const Command* current = walked->CurrentCommand();
  const int first = current ? current->id : 0;
  const int last = walked->commands.empty() ? 0 : walked->commands.back().id;
  std::deque<AssetData> pending;
  for (const AssetData& asset : walked->AssetList) {
    if (asset.commandId >= first) pending.push_back(asset);
  }
  std::set<std::pair<AssetData::AssetType, std::string>> handled;
  double noted = Time::realtimeSinceStartup();
  for (int id = first; id < last; ++id) {
    if (Time::realtimeSinceStartup() - noted > FrameAllowance()) {
      co_await NextFrame();
      noted = Time::realtimeSinceStartup();
    }
    const Command* row = walked->GetById(id);
    const auto sub =
        row && row->commandName == "exec_script" ? subScripts.find(row->Arg(0)) : subScripts.end();
    // A script already being walked is stepped over where it is named again: a sub-script that
    // names itself would walk itself without end. Named again later, it is walked again.
    if (sub != subScripts.end() && sub->second && !walking.contains(sub->second->name)) {
      co_await AssetDownloadLoop(sub->second);
      noted = Time::realtimeSinceStartup();
    } else if (!pending.empty() && pending.front().commandId <= id) {
      const AssetData head = pending.front();
      pending.pop_front();
      CurrentLoadCommandId = head.commandId;
      if (handled.insert({head.type, head.name}).second && IsNeedUpdate(head)) {
        co_await Fetch(MakeShared<AssetData>(head));
        noted = Time::realtimeSinceStartup();
      }
    }
    CheckedProgress[name] = id;
  }
  CheckedProgress[name] = last;
  walking.erase(name);
}

int AssetLoader::CountReady(const ScriptData& of, std::vector<const ScriptData*>& counting) const {
  const auto checked = CheckedProgress.find(of.name);
  if (checked == CheckedProgress.end()) return 0;
  if (!of.commands.empty() && checked->second == of.commands.back().id) {
    return std::numeric_limits<int>::max();
  }
  counting.push_back(&of);
  int count = 0;
  for (int at = std::max(of.Progress, 0); at < of.CommandCount() && checked->second >= at; ++at) {
    const Command& row = of.commands[at];
    const auto sub =
        row.commandName == "exec_script" ? subScripts.find(row.Arg(0)) : subScripts.end();
    // A script being counted counts as one row where it is named again: a script that names
    // itself would otherwise be counted without end.
    const bool nested = sub != subScripts.end() && sub->second &&
                        std::ranges::find(counting, sub->second.get()) == counting.end();
    count = SaturatingAdd(count, nested ? CountReady(*sub->second, counting) : 1);
  }
  counting.pop_back();
  return count;
}

int AssetLoader::GetDownloadProgressFromCurrent(const ScriptData& of) const {
  std::vector<const ScriptData*> counting;
  return CountReady(of, counting);
}

bool AssetLoader::IsBehind(const ScriptData& of) const {
  const auto checked = CheckedProgress.find(of.name);
  return checked != CheckedProgress.end() && of.Progress >= checked->second;
}

Step AssetLoader::WaitDownload(Shared<ScriptData> waited, Action<int> onWait) {
  while (waited) {
    const int count = GetDownloadProgressFromCurrent(*waited);
    if (count < 0) co_return;
    onWait(count);
    if (count >= kReadyRows) co_return;
    co_await NextFrame();
  }
}

StepOf<Ref<Object>> AssetLoader::LoadAsset(std::string bundleName, std::string assetName,
                                           std::string tag, bool asSprite) {
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      bundleName, assetName, asSprite ? &typeid(Sprite) : nullptr, tag);
  co_await operation;
  if (operation->Error() != AssetBundleError::None) co_return Ref<Object>();
  co_return operation->GetAsset<Object>();
}

StepOf<Ref<Object>> AssetLoader::LoadBg(std::string bgId) {
  co_return co_await LoadAsset("adv/bg/" + ToLower(bgId), bgId, std::string(Manager::AssetTag),
                               true);
}

void AssetLoader::UnloadBg(const std::string& bgId) {
  AssetBundles::Manager::UnloadAsset("adv/bg/" + ToLower(bgId), false);
}

StepOf<Ref<Object>> AssetLoader::LoadBgm(std::string soundId) {
  co_return co_await LoadAsset("sound/bgm/" + ToLower(soundId), soundId,
                               std::string(Manager::AssetTag));
}

StepOf<Ref<Object>> AssetLoader::LoadSe(std::string soundId) {
  co_return co_await LoadAsset("sound/se/" + ToLower(soundId), soundId,
                               std::string(Manager::AssetTag));
}

StepOf<Ref<Object>> AssetLoader::LoadVoice(std::string soundId) {
  co_return co_await LoadAsset("sound/voice/" + ToLower(soundId), soundId,
                               std::string(Manager::AssetTag));
}

Step AssetLoader::LoadStill(std::string cardCode, int imageNo,
                            Ref<Util::Still::StillObjL> moveStill,
                            Ref<Util::Still::ImageStillObjL> imageStill) {
  co_await Util::Still::StillUtil::LoadStillDataCharaAndBGL(
      std::move(cardCode), std::move(moveStill), std::move(imageStill), imageNo,
      std::string(Manager::AssetTag), false, false, true);
}

Step AssetLoader::UnloadStill(std::string cardCode) {
  Util::Still::StillUtil::UnloadStillData(cardCode, 0);
  co_await Resources::UnloadUnusedAssets();
}

StepOf<AssetLoader::ScriptLoad> AssetLoader::LoadScript(std::string scenarioCode) {
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      "script/" + ToLower(scenarioCode), scenarioCode, nullptr, std::string(Manager::AssetTag));
  co_await operation;
  ScriptLoad load{.error = operation->Error()};
  if (load.error != AssetBundleError::None) co_return load;
  if (const Ref<TextAsset> text = operation->GetAsset<TextAsset>()) {
    load.script = MakeShared<ScriptData>();
    FromJsonOverwrite(text->text, *load.script);
  }
  co_return load;
}

}  // namespace TAVRO::Adv
