/*
 * Drives the screen through two states. Start registers both before entering INIT;
 * InitializeSequence builds the system and the UI, waits for first content, reports to the scene
 * and moves on to MAIN.
 */
#include "vestaire/sequence/vestaire_sequences.h"

#include "content/localize/localize_manager.h"
#include "home/entry.h"
#include "vestaire/character/character.h"
#include "vestaire/ui/vestaire_ui.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::Sequence {

void SequenceManager::Start(const Ref<SceneVestaire>& owner) {
  Register<InitializeSequence>(SequenceType::INIT);
  Register<MainSequence>(SequenceType::MAIN);
  SequenceManagerBase::Start(owner, SequenceType::INIT, nullptr);
}

Step InitializeSequence::Execute() {
  const Ref<SceneVestaire> owner = scene;
  VestaireSystem::Initialize();
  UI::VestaireUI::Initialize(Localize::LocalizeManager::Get(owner->LocalizeLabel()),
                             {owner.get(), &SceneVestaire::ReturnPrevApp},
                             {owner.get(), &SceneVestaire::ReturnHome});
  // The wait ends once the picture is there or the character has begun loading.
  co_await While(
      [] { return !UI::VestaireUI::IsBgLoaded() && !Character::Character::IsLoading(); });
  co_await NextFrame();
  Home::SetLauncherEnable(true);
  // The scene may have been destroyed during the waits, so it is tested again before the report
  // that releases Prepare.
  if (owner) owner->IsEndPrepare(true);
  NextSeq(SequenceType::MAIN);
}

Step MainSequence::Execute() {
  // The condition never turns false, so this state does not end by itself.
  co_await While([] { return true; });
}

}  // namespace TAVRO::SceneVestaire::Sequence
