#include "core/app/app_scene_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "home/chara/home_character.h"
#include "home/scene/scene_home.h"
#include "home/sequence/sequence_manager.h"
#include "home/system/home_system.h"

namespace TAVRO::SceneHome::Sequence {

Step MainSequence::Execute() {
  App::AppSceneManager::SetOnPlayAppScene({scene, [home = Weak<SceneHome>(scene)] {
                                             if (const Ref<SceneHome> live = home)
                                               live->SequenceManager()->Execute(
                                                   HomeState::AppScreen);
                                           }});
  const Ref<Home::HomeSystem> system = Home::HomeSystem::Instance();
  Home::HomeSystem::UpdateAppIconBadge({});
  NoticeWidManager::SetEnableNoticeToastImmediate(true, false);
  SetTouchEnable(true);
  system->Character()->Enter(option->prevSeq == ToInt(HomeState::AppScreen));
  SceneHome::SetEnableIconCheck(true);
  co_return;
}

}  // namespace TAVRO::SceneHome::Sequence
