#pragma once

#include <string>

#include "core/sequence/sequence.h"

namespace TAVRO::SceneTouch {
class SceneTouch;
}

namespace TAVRO::SceneTouch::Sequence {

/// The states of a visit, in the order one passes them.
enum class SequenceType {
  BEGIN = 0,
  INTRO = 1,
  INTRO_SKIP = 2,
  MAIN = 3,
  REACTION = 4,
  RETURN_PRESENT = 5,
  RESULT = 6,
  END_REACTION = 7,
  END = 8,
  INVALID = 9
};

using TouchSequenceBase = Util::Sequence::SequenceBase<SceneTouch>;

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneTouch> {
 public:
  void Start(const Ref<SceneTouch>& owner) override;
};

/// What MAIN hands to REACTION.
struct OptionReaction : Util::Sequence::SequenceOptionBase {};

/// The character's lines in the message box: fade in, type them with their voices, wait for a
/// tap, fade out.
Step MessageCycle();

/// Loads the visit's tables and the character, opens the suggestion on the server, then greets
/// or restores.
class BeginSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
  static bool IsSkipIntro();
  static void CreateErrorModal(const std::string& debugStr);

 private:
  static Step CallApi();
};

class IntroSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Restores a visit that was left after some of its actions.
class IntroSkipSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Waits for one input and reports it.
class MainSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Shows the character's reaction to the input.
class ReactionSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
  static void CardGetEventTracking();
};

class ReturnPresentSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Clamps the total, records the visit's mood and queues the bond gauge.
class ResultSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
  /// The bond-gauge lesson of the first run.
  static Step TutorialCommand();
};

class EndReactionSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Leaves for the scene that opened the visit.
class EndSequence : public TouchSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

}  // namespace TAVRO::SceneTouch::Sequence
