#include "scenario/scene_adv.h"

#include "content/bundles/manager.h"
#include "content/images/general_image_manager.h"
#include "content/still/still_util.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/play_saves/scenario_save_data_manager.h"
#include "engine/assets/resources.h"
#include "home/entry.h"
#include "scenario/manager.h"
#include "scenario/menu/menu_manager.h"
#include "scenario/stage/bg_manager.h"
#include "scenario/stage/character_manager.h"
#include "scenario/stage/title_view.h"

namespace TAVRO::Adv {
namespace {

using SceneHome::UI::NoticeWid::NoticeWidManager;

Ref<PlaySetting>& _setting() {
  static Ref<PlaySetting> setting;
  return setting;
}

}  // namespace

COMPONENT(Adv::SceneAdv)

Ref<PlaySetting> SceneAdv::CurrentSetting() { return _setting(); }
void SceneAdv::SetCurrentSetting(Ref<PlaySetting> setting) { _setting() = std::move(setting); }

void SceneAdv::closeAction() {
  if (_setting()) _setting()->IsFinishRequest = true;
}

void SceneAdv::OnEnable() { BackButtonManager::SetBackAction({this, &SceneAdv::closeAction}); }

void SceneAdv::OnDisable() {
  BackButtonManager::DelBackAction({this, &SceneAdv::closeAction});
  BackButtonManager::DelItemBackAction({this, &SceneAdv::closeAction});
}

// Only its own: a story started from this scene sets its setting before this scene is unloaded,
// and clearing that one would leave the next story scene with nothing to play.
void SceneAdv::OnDestroy() {
  if (_setting() == played) _setting() = nullptr;
}

void SceneAdv::Start() { StartCoroutine(Run()); }

Step SceneAdv::Run() {
  // The story is all there is: the home's bar and notices stay out of it, and what the scenes
  // before had loaded leaves memory for the story's own.
  Home::SetLauncherEnable(false);
  NoticeWidManager::SetEnable(false);
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  messageBox->gameObject()->SetActive(false);
  if (movie) movie->gameObject()->SetActive(false);
  AssetBundles::Manager::UnloadAssetAll(true);
  co_await OrbisUtil::GeneralImageManager::ClearCacheAll();
  // Nothing of the game is garbage-collected: releasing what nothing uses is all there is to do.
  co_await Resources::UnloadUnusedAssets();
  const Ref<PlaySetting> setting = _setting();
  // Loaded with no story to play, the scene plays nothing: a play of no setting would throw at
  // its first field.
  if (setting) {
    played = setting;
    static_cast<AdvStage&>(*setting) = *this;
    setting->cameraBg = camBg;
    setting->cameraChara = camChara;
    co_await Manager::Play(setting);
  }
  TAVRO::Data::ScenarioSaveDataManager::Clear();
  if (!setting) co_return;
  // Without a next scene the story scene stays: a scene jump of the story loads its own.
  if (setting->nextScene != SceneId::Invalid) {
    OrbisUtil::Scene::SceneManager::Load(setting->nextScene);
  }
  // Only its own, as on destroy: a setting held by now is the next story's.
  if (_setting() == setting) _setting() = nullptr;
}

}  // namespace TAVRO::Adv
