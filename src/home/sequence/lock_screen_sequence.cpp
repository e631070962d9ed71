#include "content/sound/sound_manager.h"
#include "core/scene/scene_manager.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "login_bonus/entry.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

/// The lock screen rests this long, with the music stopped, before it unlocks.
constexpr double kLockPauseSeconds = 0.3;

}  // namespace

Step LockScreenSequence::Execute() {
  SetTouchEnable(false);
  Sound::Manager::StopBGM(0, true);
  Sound::Manager::StopVoice();
  co_await Seconds(kLockPauseSeconds);
  const Ref<Home::HomeUI> ui = Home::HomeSystem::Instance()->UI();
  co_await ui->PlayLockScreenAnimation();
  // The day's login bonuses show over the unlocked phone, before the home comes in.
  if (!SceneHome::IsHomeTutorial(true) && SceneHome::OpenEventTopID() == 0)
    co_await SceneLoginBonus::PlayLoginBonus(SceneHome::ResponseLoginBonus());
  // The blur lifts while the home comes in; the home is entered once both are over.
  SetTouchEnable(false);
  using OrbisUtil::Scene::SceneManager;
  const Coroutine blur = SceneManager::StartCoroutineByInstance(SceneHome::PlayCameraBlurOut());
  const Coroutine home = SceneManager::StartCoroutineByInstance(
      ui->PlayHomeAnimation(Home::HomeUI::HomeAnimationNumber::HOME_START));
  co_await While([blur, home] { return blur.IsRunning() || home.IsRunning(); });
  NextSeq(HomeState::Main, option);
}

}  // namespace TAVRO::SceneHome::Sequence
