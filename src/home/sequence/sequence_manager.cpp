#include "home/sequence/sequence_manager.h"

#include "home/scene/scene_home.h"

namespace TAVRO::SceneHome::Sequence {

void SequenceManager::Start(const Ref<SceneHome>& owner) {
  Register<BeginSequence>(HomeState::Begin);
  Register<LockScreenSequence>(HomeState::LockScreen);
  Register<MainSequence>(HomeState::Main);
  Register<AppScreenSequence>(HomeState::AppScreen);
  Register<TutorialSequence>(HomeState::Tutorial);
  SequenceManagerBase::Start(owner);
}

}  // namespace TAVRO::SceneHome::Sequence
