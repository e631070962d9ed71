/*
 * Asks for confirmation, then runs the cache deletion as one long step: input off, wait for the
 * hold to lift, delete, input on, report, reload the root scene. The hold is a global flag that
 * other screens can set while the step polls it once a frame.
 */
#include "ui_common/modal/modal_cache_clear.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/movie/movie_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "net/meta_data_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

struct CacheClearState {
  bool isClearCacheWait = false;
};

// The texts stay, so that the title can still speak while it downloads again.
const std::vector<std::string> kKeptBundles = {"localize/*"};

}  // namespace

bool ModalCacheClear::IsClearCacheWait() { return Global<CacheClearState>().isClearCacheWait; }
void ModalCacheClear::SetIsClearCacheWait(bool wait) {
  Global<CacheClearState>().isClearCacheWait = wait;
}

void ModalCacheClear::Open(std::string title, std::string sentence, std::string negativeButtonText,
                           std::string positiveButtonText, Ref<GameObject> runningPrefab,
                           bool bEnableBgButton) {
  // Drops a hold left from earlier, which would otherwise stall the deletion. A screen that wants
  // to hold it must therefore set the flag after this call.
  SetIsClearCacheWait(false);
  const Ref<ModalCommon> dialog = ModalManager::Open2ButtonM(
      std::move(title), std::move(sentence), std::move(negativeButtonText), nullptr,
      std::move(positiveButtonText), ClearCache(std::move(runningPrefab)));
  // A press on the background then closes the dialog like the negative button, and deletes
  // nothing.
  if (bEnableBgButton) dialog->SetBgButtonListener(nullptr);
}

Action<> ModalCacheClear::ClearCache(Ref<GameObject> runningPrefab) {
  return {kNoOwner,
          [runningPrefab] { SceneManager::StartCoroutineByInstance(ClearProc(runningPrefab)); }};
}

Step ModalCacheClear::ClearProc(Ref<GameObject> runningPrefab) {
  // Touches and the back key are stopped separately, and both before the first wait, so nothing
  // can be pressed while the caches go.
  EventSystemInstance::SetEnabled(false);
  BackButtonManager::BackStop(true);
  const Ref<GameObject> running = runningPrefab ? Instantiate(runningPrefab) : nullptr;
  while (IsClearCacheWait()) co_await NextFrame();

  // The awaited deletions run one after another, and the success dialog opens only after the last.
  co_await AssetBundles::Manager::DeleteCache(kKeptBundles);
  co_await OrbisUtil::GeneralImageManager::DeleteCache();
  Data::MetaDataManager::DeleteCache();
  co_await OrbisUtil::LocalConfig::DeleteCache();

  if (running) Destroy(running);
  // Needed before the dialog below, whose button is the only way on while the back key is stopped.
  EventSystemInstance::SetEnabled(true);
  // The scene loads only once this dialog is gone, so the player can read the message first.
  const Ref<ModalCommon> done =
      ModalManager::Open1ButtonM(LocalizeManager::Get("MODAL_CACHECLEARCOMP_TITLE"),
                                 LocalizeManager::Get("MODAL_CACHECLEARCOMP_TEXT"),
                                 LocalizeManager::Get("MODAL_CACHECLEARCOMP_OK"), nullptr);
  while (done) co_await NextFrame();
  // The back key stays stopped until the root scene resets it.
  SceneManager::Load(SceneId::SceneRoot, false, false);
}

}  // namespace TAVRO::Modal
