#pragma once

#include "card_story/scene_card_story.h"
#include "core/sequence/sequence.h"

namespace TAVRO::SceneCardStory::Sequence {

/// The card story screen's states: the top list, and a card's detail over it.
class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneCardStory> {
 public:
  /// Starts where ResumeData says, with its cards found again in the fresh cache, else on top.
  void Start(const Ref<SceneCardStory>& owner) override;
};

/// The top list: a tile chosen opens its detail.
class SequenceTop : public Util::Sequence::SequenceBase<SceneCardStory> {
 public:
  Step Execute() override;
  void Exit() override;
};

/// One card's detail, until its back, the back key or its top button closes it.
class SequenceDetail : public Util::Sequence::SequenceBase<SceneCardStory> {
 public:
  Step Execute() override;
  void Exit() override;

 private:
  Shared<OptionDetail> Option;
  bool bCloseDetail = false;
  Action<> closeAction;
};

}  // namespace TAVRO::SceneCardStory::Sequence
