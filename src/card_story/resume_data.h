#pragma once

#include "core/app/app_scene_base.h"
#include "core/sequence/sequence.h"
#include "data/cards/card_story_data.h"

namespace TAVRO::SceneCardStory {

namespace Sequence {

/// The screen states of the card story app.
ENUM(Sequence, Top = 0, Detail = 1, Hashtag = 2, Invalid = 3)

/// The detail list of one card, and how far down it was scrolled (1 is the top).
struct OptionDetail : Util::Sequence::SequenceOptionBase {
  Shared<Data::CardData> cardData;
  float verticalNormalizedPosition = 1.0f;
};

/// A hashtag search over the detail it was opened from.
struct OptionHashtag : Util::Sequence::SequenceOptionBase {
  std::string tag;
  float verticalNormalizedPosition = 1.0f;
  Shared<Data::CardData> selectDetailCardData;
  Shared<OptionDetail> optionDetail;
};

}  // namespace Sequence

/// Where the screen stood when a story started or another app covered it, so that the next
/// instance of the scene comes back there.
struct ResumeData {
  struct SequenceData {
    Sequence::Sequence seq = Sequence::Sequence::Top;
    Shared<Util::Sequence::SequenceOptionBase> option;
  };
  struct Data {
    int selectedTab = 0;
    Shared<SequenceData> sequenceData;
    float scrollPos = 0;
  };

  /// Written when a story starts or the app is restored, read and cleared by the next Prepare.
  static inline Shared<Data> data;
};

/// The app's restore record: the place saved when another app covered the detail or the search.
class SceneState : public SceneHome::RestoreSceneStateBase {
 public:
  Shared<ResumeData::Data> resumeData = MakeShared<ResumeData::Data>();
};

}  // namespace TAVRO::SceneCardStory
