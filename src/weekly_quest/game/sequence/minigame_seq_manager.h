// The flow of one spell game: the intro, each challenge with its clock, pausing and retiring, the
// time-out, and the end with its report to the server.
#pragma once

#include "core/sequence/sequence.h"

namespace TAVRO::SceneWeekQuest::Game {
class MinigameMain;
}

namespace TAVRO::SceneWeekQuest::Game::Sequence {

ENUM(Sequence, Init = 0, BeginChallenge = 1, Gamemain = 2, Pause = 3, Timeout = 4,
     SuccessChallenge = 5, Gameover = 6, Invalid = 7)

using State = Util::Sequence::SequenceBase<MinigameMain>;

class MinigameSeqManager : public Util::Sequence::SequenceManagerBase<MinigameMain> {
 public:
  void Start(const Ref<MinigameMain>& owner) override;
};

class SequenceInit : public State {
 public:
  Step Execute() override;
  void Exit() override {}
};

class SequenceBeginChallenge : public State {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Play: the clock runs beside the per-frame judging of the finger.
class SequenceGamemain : public State {
 public:
  Step Execute() override;
  void Exit() override;

 private:
  static constexpr float kHurrySeconds = 4.0f;
  Step Timer(Ref<MinigameMain> game);
  void StopTimer();

  Coroutine coTimer;
};

/// The pause dialog, its retire confirmation, and the resume countdown.
class SequencePause : public State {
 public:
  Step Execute() override;
  void Exit() override {}

 private:
  Step Retire();
};

class SequenceTimeout : public State {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// The end: the result animation, the report, and the player's tap to go on.
class SequenceGameover : public State {
 public:
  static constexpr float kLeastShownSeconds = 2.5f;

  Step Execute() override;
  void Exit() override {}

  /// Reports the game; true when the server took it.
  static StepOf<bool> CallApi(Ref<MinigameMain> game);

 private:
  static Step Report(Ref<MinigameMain> game, Shared<std::optional<bool>> outcome);
};

}  // namespace TAVRO::SceneWeekQuest::Game::Sequence
