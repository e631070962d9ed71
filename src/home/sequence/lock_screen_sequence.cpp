#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "events/entry.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"
#include "login_bonus/entry.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneHome::Sequence {
namespace {

using Common::Loading::LoadingManager;
using OrbisUtil::Scene::SceneManager;
using UI::HomeUI;
using UI::PhoneUIManager;

/// The lock screen rests this long, with the music stopped, before it unlocks.
constexpr double kLockPauseSeconds = 0.3;
/// The home waits this long after the login-bonus app before it shows itself again.
constexpr double kLoginBonusReturnSeconds = 0.4;

/// Runs the steps side by side and ends when all of them have.
Step RunTogether(std::vector<Coroutine> steps) {
  co_await While([&] {
    return std::ranges::any_of(steps, [](const Coroutine& step) { return step.IsRunning(); });
  });
}

}  // namespace

Step LockScreenSequence::Execute() {
  SetTouchEnable(false);
  Sound::Manager::StopBGM(0, true);
  Sound::Manager::StopVoice();
  co_await Seconds(kLockPauseSeconds);
  phoneMng = PhoneUIManager::Instance();
  if (phoneMng) phoneMng->SetCurrentRenderType(PhoneUIManager::RenderType::TypeModal);
  const Ref<HomeUI> ui = HomeSystem::Instance()->UI();
  co_await ui->PlayLockScreenAnimation();

  // The day's login bonuses show over the unlocked phone, before the home comes in; a player in
  // the home's first lesson, or with an event's hub up, sees them later.
  using SceneQuest::UI::Event::EventTopModalSetting;
  if (!SceneHome::IsHomeTutorial(false) && !EventTopModalSetting::IsOpenEventTopModal()) {
    if (co_await PlayLoginBonusLeftHome()) {
      co_await ExecuteLoginBonus();
      NextSeq(SequenceType::MAIN, option);
      co_return;
    }
  }
  // The blur lifts while the home comes in; the home is entered once both are over.
  SetTouchEnable(false);
  co_await RunTogether({SceneManager::StartCoroutineByInstance(SceneHome::PlayCameraBlurOut()),
                        SceneManager::StartCoroutineByInstance(
                            ui->PlayHomeAnimation(HomeUI::HomeAnimationNumber::HOME_START))});
  if (phoneMng) phoneMng->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
  NextSeq(SequenceType::MAIN, option);
}

Step LockScreenSequence::ExecuteLoginBonus() {
  // The bonus app shows over the lock screen until the player is back.
  HomeSystem::Instance()->UI()->SetCanvasLockScreenType(HomeUI::CanvasLockScreenType::LoginBonus);
  // The home comes in under the first bonus once its line has slid in.
  SceneLoginBonus::OnFinishedLineInOneShot() = {
      kNoOwner, [] {
        if (const auto ui = HomeUI::Instance())
          SceneManager::StartCoroutineByInstance(
              ui->PlayHomeAnimation(HomeUI::HomeAnimationNumber::HOME_START));
      }};
  co_await While([] {
    return SceneManager::IsLoaded(SceneId::SceneLogin) || App::AppSceneManager::IsLoading();
  });
  SetTouchEnable(false);
  co_await Seconds(kLoginBonusReturnSeconds);
  const Ref<HomeUI> ui = HomeSystem::Instance()->UI();
  for (auto canvas :
       {HomeUI::CanvasNumber::BG, HomeUI::CanvasNumber::CHARA, HomeUI::CanvasNumber::UI})
    ui->SetActiveCanvas(canvas, true);
  NoticeWidManager::SetEnable(true);
  if (LoadingManager::IsScreenCapVisible() || LoadingManager::IsViewSimple())
    LoadingManager::SetSimpleLoading(false, false, true, false);
  co_await SceneHome::PlayCameraBlurOut();
}

}  // namespace TAVRO::SceneHome::Sequence
