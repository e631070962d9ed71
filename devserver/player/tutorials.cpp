/*
 * Reports the player's tutorial steps in replies and seeds them for a new account, a veteran
 * having every tutorial behind him.
 */
#include "devserver/player/tutorials.h"

#include "devserver/api/operation.h"

namespace devserver {
namespace {

void FillTutorials(Call& call, Response::Tutorial& record) {
  record.list = call.Get<Tutorials>().list;
}
REGISTER(RecordSource, Supply<FillTutorials>())

void SeedTutorials(Call& call) {
  constexpr int kHomeIntroductionSeen = 1;
  auto& tutorials = call.Get<Tutorials>();
  tutorials.Set(TutorialType::Prologue, call.sample.prologueStep);
  if (!call.sample.isVeteran) return;
  for (const TutorialType type : EnumValues<TutorialType>()) {
    if (type == TutorialType::None) continue;
    // Set only moves forward, so this raises the prologue step set above but could not lower it.
    tutorials.Set(type,
                  type == TutorialType::Home ? kHomeIntroductionSeen : SampleAccount::kPrologueEnd);
  }
}
REGISTER(Seed, SeedTutorials, Seed::kFoundation)

}  // namespace
}  // namespace devserver
