#pragma once

#include "card_story/scene_card_story.h"
#include "core/sequence/sequence.h"

namespace TAVRO::SceneCardStory::Sequence {

/// The first-run lesson of this app is running.
bool IsLesson();
/// The first run is over: from now on the back key may close what the screens open.
bool IsPrologueOver();
/// The sort dialog rebuilds the top view alone.
void BindSortToTop(const Ref<SceneCardStory>& owner);

/// The card story screen's states: the top list, a card's detail over it, and the hashtag search
/// over the detail.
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

namespace TAVRO::SceneCardStory::Sequence {

/// The hashtag search, until its back returns to the detail below or its top button to the top.
class SequenceHashtag : public Util::Sequence::SequenceBase<SceneCardStory> {
 public:
  Step Execute() override;
  void Exit() override {}
  /// Takes the search screen away and brings the top view back.
  Step EndHashtag();

 private:
  void Bind(const Shared<OptionHashtag>& opt);
  void OnBack() { bCloseTag = true; }

  bool bCloseTag = false;
  bool bCloseDetail = false;
};

}  // namespace TAVRO::SceneCardStory::Sequence
