/*
 * Picks the title's next way by comparing the player's Prologue step with fixed steps; it keeps no
 * state, so each call asks TutorialManager afresh.
 */
#include "title/scene/title_routes.h"

#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"

namespace TAVRO::SceneTitle {
namespace {

using Network::TutorialType;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;

bool IsPrologue(TutorialStep step) {
  return TutorialManager::IsTutorial(TutorialType::Prologue, step);
}

}  // namespace

// A new step goes home unless it lies below AdvPrologue or is named here.
bool TitleRoutes::GoesToPrologue() {
  return TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::AdvPrologue) ||
         IsPrologue(TutorialStep::PushNotification) || IsPrologue(TutorialStep::Adv1_2) ||
         IsPrologue(TutorialStep::Adv1_3);
}

// Start needs its own test, as the less-than test would not rule it out.
bool TitleRoutes::DownloadsOpeningMovie() {
  return !IsPrologue(TutorialStep::Start) &&
         TutorialManager::IsTutorialLess(TutorialType::Prologue, TutorialStep::Adv_1_4);
}

void TitleRoutes::PlayHomeScene() { Home::PlayHomeScene(true, false, false, 0); }

}  // namespace TAVRO::SceneTitle
