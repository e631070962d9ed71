#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "data/tutorial/tutorial_step.h"
#include "net/enums/home.h"
#include "net/records/account.h"

namespace TAVRO::Tutorial {

class Arrow;
class Filter;
class Message;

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
  /// steps are ignored once the first opening story has ended.
  static void SetTutorialStep(Network::TutorialType type, TutorialStep step, bool bRequest);

  /// The pages that the master data holds for a step, in order; none when the master data has no
  /// texts for it.
  static std::optional<std::vector<TutorialPage>> GetPages(Network::TutorialType type,
                                                           TutorialStep step);

  // The overlays, one of each at most. A live one is given back as it is, wherever it lies; none
  // comes back when the built-in template is missing.
  static Ref<Arrow> CreateArrow(Ref<Transform> parent = nullptr);
  static Ref<Arrow> CreateArrow2(Ref<Transform> parent = nullptr);
  static Ref<Message> CreateMessage(Ref<Transform> parent = nullptr);
  /// At the scene's root, with holes over `targets` only.
  static Ref<Filter> CreateFilter(const std::vector<Ref<Transform>>& targets = {});
  /// A hole over the target and the arrow pointing at it, above the filter.
  static void CreateArrowAndFilter(Ref<Transform> filterTarget, float offsetX, float offsetY);
  /// Shows the pages and ends once the dialog has closed.
  static Step OpenModal(std::vector<TutorialPage> datas, Ref<Transform> parent, bool isHelp,
                        bool isUseHelp);
  /// The step's pages from the master data; ends at once when it has no texts for the step.
  static Step OpenModal(Network::TutorialType type, TutorialStep step, Ref<Transform> parent,
                        bool isHelp, bool isUseHelp);
  /// The lesson's filter while it lives and is shown; none otherwise.
  static Ref<Filter> ShownFilter();
  static bool IsFilterShown();
  /// The arrows, the message box and the filter; not the picture dialog.
  static void RemoveAll();
  /// Destroys the open picture dialog, whose opening step then ends.
  static void CloseModal();
};

}  // namespace TAVRO::Tutorial
