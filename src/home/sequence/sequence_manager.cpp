#include "home/sequence/sequence_manager.h"

#include "core/app/app_scene_manager.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "home/ui/home_ui.h"

namespace TAVRO::SceneHome::Sequence {

void SequenceManager::Start(const Ref<SceneHome>& owner) {
  Register<BeginSequence>(SequenceType::BEGIN);
  Register<LockScreenSequence>(SequenceType::LOCK_SCREEN);
  Register<MainSequence>(SequenceType::MAIN);
  Register<SkinShipSequence>(SequenceType::SKINSHIP);
  Register<AppScreenSequence>(SequenceType::APP_SCREEN);
  Register<TutorialSequence>(SequenceType::TUTORIAL);
  SequenceManagerBase::Start(owner);
}

Action<> EnterAction(const Ref<SceneHome>& home, SequenceType seq,
                     Shared<Util::Sequence::SequenceOptionBase> option) {
  return {home, [home = Weak<SceneHome>(home), seq, option] {
            if (const Ref<SceneHome> live = home) live->SequenceManager()->Execute(seq, option);
          }};
}

void SetExits(const Ref<SceneHome>& home,
              const Shared<Util::Sequence::SequenceOptionBase>& option) {
  Home::HomeSystem::OnPlaySkinShip() = EnterAction(home, SequenceType::SKINSHIP, option);
  App::AppSceneManager::SetOnPlayAppScene(EnterAction(home, SequenceType::APP_SCREEN, option));
}

void ShowHome(bool shown, bool withBackGround) {
  using Home::HomeUI;
  const Ref<HomeUI> ui = HomeUI::Instance();
  if (!ui) return;
  if (withBackGround) ui->SetActiveCanvas(HomeUI::CanvasNumber::BG, shown);
  ui->SetActiveCanvas(HomeUI::CanvasNumber::CHARA, shown);
  ui->SetActiveCanvas(HomeUI::CanvasNumber::UI, shown);
  ui->SetEnableHomeUICanvas(shown);
}

}  // namespace TAVRO::SceneHome::Sequence
