#pragma once

#include <string>
#include <vector>

#include "net/enums/home.h"
#include "net/records/account.h"
#include "title/tutorial/tutorial_step.h"

namespace TAVRO::Tutorial {

/// One page of a tutorial's picture dialog.
struct TutorialPage {
  /// Below the "Tutorial/" folder of the server's pictures.
  std::string imagePath;
  std::string text;
};

/// How far the player has come in each tutorial. The login reply brings the state; from then on the
/// client moves it and tells the server. A tutorial without a record is at Start.
class TutorialManager {
 public:
  static void Set(const Network::Response::Tutorial& record);
  static void Reset();

  /// For every kind but Prologue these two are false until the prologue has ended.
  static bool IsTutorial(Network::TutorialType type, TutorialStep step);
  /// At or before `step`.
  static bool IsTutorialLess(Network::TutorialType type, TutorialStep step);
  /// The player is past the first quests: the quest tutorial has ended and its part is cleared.
  static bool IsFinishedQuestTutorial();

  /// Pass false for `bRequest` when the step travels in another request, or is only local. Startup
  /// steps are ignored once the player is past the name entry.
  static void SetTutorialStep(Network::TutorialType type, TutorialStep step, bool bRequest);

  /// The pages that the master data holds for a step, in order; often none.
  static std::vector<TutorialPage> GetPages(Network::TutorialType type, TutorialStep step);
};

}  // namespace TAVRO::Tutorial
