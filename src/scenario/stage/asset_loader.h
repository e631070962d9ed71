#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_error.h"
#include "core/prelude.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

class Main;
class AdvCoroutineManager;
}  // namespace TAVRO::Adv
namespace TAVRO::Util::Still {
class StillObjL;
class ImageStillObjL;
}  // namespace TAVRO::Util::Still

namespace TAVRO::Adv {

/// Gets a play's scripts and assets onto the device and into memory. Everything it loads carries
/// the play's tag, so that the end of a play in the story scene unloads it together.
///
/// Beside the playing runner it walks the script ahead of the player and downloads, one at a
/// time through its queue, each asset that a row needs before the runner reaches that row; the
/// runner waits, with the loading overlay, when it catches up with the walk.
class AssetLoader : public Object {
 public:
  struct QueueData {
    Shared<AssetData> asset;
    /// An asset whose file is already on the device counts as done.
    bool bCheckVersion = false;
  };

  /// Rows the runner must have ready ahead of it before it goes on after catching up.
  static constexpr int kReadyRows = 10;

  /// Per script name: the last row id whose assets the walk has handled.
  std::map<std::string, int> CheckedProgress;
  /// Set by the runner once the start report is on its way; the walk waits for it.
  bool IsDownloadStartable = false;
  /// The row whose asset is being fetched, for the loading text.
  int CurrentLoadCommandId = 0;

  /// Starts the queue loop on the play's host. `owner` is the runner whose finish request or
  /// skip gives up a download that keeps failing.
  void Init(Ref<AdvCoroutineManager> stepHost, Ref<Main> owner);
  void Destroy();
  /// Asks the queue loop to end and waits for its current download.
  Step FinishLoop();
  void AddQueue(Shared<AssetData> data, bool bCheckVersion);
  bool IsExistQueue(const Shared<AssetData>& data) const;
  /// Queues the asset and waits until the loop has taken it off.
  Step Fetch(Shared<AssetData> data);

  void StartDownloadLoop(Shared<ScriptData> mainScript,
                         std::map<std::string, Shared<ScriptData>> scripts);
  Step AssetDownloadLoop(Shared<ScriptData> walked);
  /// Waits while fewer than kReadyRows rows are ready ahead of the player, calling `onWait` with
  /// the count each frame.
  Step WaitDownload(Shared<ScriptData> waited, Action<int> onWait);
  /// Rows from the player's position whose assets are handled; the largest int once the walk of
  /// that script is complete.
  int GetDownloadProgressFromCurrent(const ScriptData& of) const;
  /// Whether the runner at its row must wait for the walk of that script.
  bool IsBehind(const ScriptData& of) const;
  bool HasProgress(const ScriptData& of) const { return CheckedProgress.contains(of.name); }
  static bool IsNeedUpdate(const AssetData& data);

  /// A script taken from its bundle: the error of the load, and the script when there is none.
  struct ScriptLoad {
    AssetBundles::AssetBundleError error = AssetBundles::AssetBundleError::None;
    Shared<ScriptData> script;
  };
  /// The script of that code from its bundle, with the play's tag; nothing is queued.
  StepOf<ScriptLoad> LoadScript(std::string scenarioCode);
  /// The asset `assetName` of a bundle, with that tag; empty when either is missing. A picture
  /// comes out of a bundle as a texture unless `asSprite`: a background's image draws sprites.
  StepOf<Ref<Object>> LoadAsset(std::string bundleName, std::string assetName, std::string tag,
                                bool asSprite = false);
  StepOf<Ref<Object>> LoadBg(std::string bgId);
  /// Drops the background's bundle, keeping what was already taken from it.
  static void UnloadBg(const std::string& bgId);
  StepOf<Ref<Object>> LoadBgm(std::string soundId);
  StepOf<Ref<Object>> LoadSe(std::string soundId);
  StepOf<Ref<Object>> LoadVoice(std::string soundId);
  /// A card's still into the two views, animated whatever the player's still setting, the views
  /// left hidden and the idle not started.
  Step LoadStill(std::string cardCode, int imageNo, Ref<Util::Still::StillObjL> moveStill,
                 Ref<Util::Still::ImageStillObjL> imageStill);
  /// Drops the bundle of the card's first still, then whatever nothing uses any more.
  static Step UnloadStill(std::string cardCode);

 private:
  /// The download queue: one item at a time, retried until it comes or the play gives up.
  Step Loop();
  /// The error of one try; None once the asset is on the device.
  StepOf<AssetBundles::AssetBundleError> Download(AssetData data);
  Step ShowNetworkDialog(std::string textKey);
  bool IsOwnerAborting() const;
  /// Whether the server has it at all: a bundle that its list lacks is never retried.
  static bool IsListed(const AssetData& data);
  int CountReady(const ScriptData& of, std::vector<const ScriptData*>& counting) const;

  std::deque<QueueData> queue;
  Shared<ScriptData> script;
  std::map<std::string, Shared<ScriptData>> subScripts;
  /// Scripts whose walk runs: an `exec_script` row naming a script being walked is stepped over,
  /// or a script that names itself would be walked without end.
  std::set<std::string> walking;
  Weak<AdvCoroutineManager> host;
  Weak<Main> main;
  Coroutine coLoop;
  Coroutine coDownloadLoop;
  bool bDownloading = false;
  bool bFinishLoopRequest = false;
  int retryCount = 0;
};

}  // namespace TAVRO::Adv
