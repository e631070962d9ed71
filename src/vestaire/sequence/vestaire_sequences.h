#pragma once

#include "core/sequence/sequence.h"
#include "vestaire/scene_vestaire.h"

namespace TAVRO::SceneVestaire::Sequence {

/// The dress-up app's two states: the screen is built, then the buttons drive everything.
enum class SequenceType { INIT = 0, MAIN = 1, INVALID = 2 };

using VestaireSequenceBase = Util::Sequence::SequenceBase<SceneVestaire>;

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneVestaire> {
 public:
  void Start(const Ref<SceneVestaire>& owner) override;
};

/// Builds the screen and waits for the first content: the background or the character.
class InitializeSequence : public VestaireSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// Idles until the scene goes.
class MainSequence : public VestaireSequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

}  // namespace TAVRO::SceneVestaire::Sequence
