#pragma once

#include <string>

#include "card_story/detail/detail_view_controller.h"
#include "card_story/hashtag/hashtag_result_view_controller.h"
#include "engine/ui/text/input_field.h"

namespace TAVRO::Common::Bonds {
class BondsList;
}

namespace TAVRO::SceneCardStory {
class HeaderViewController;
}

namespace TAVRO::SceneCardStory::Hashtag {

/// The hashtag search over a card's detail: the search text, the count and list of the cards found,
/// and a detail page of a found card in front of the list, from which stories play and other
/// hashtags are searched.
class HashtagViewController : public UIBase {
 public:
  using CardData = Data::CardData;

  void Prepare(Ref<engine::Camera> camera, Ref<StillManager> manager);
  /// Searches `tag`; with `selectDetailCard`, opens its detail at once at `detailVertical`.
  void Init(const std::string& tag, Ref<HeaderViewController> header,
            Shared<CardData> selectDetailCard, float detailVertical);
  void ChangeSort();
  /// From the search field: searches only a text other than the last.
  void Search(const std::string& text);
  void OnSelectCard(Shared<CardData> card, bool bImmediate);
  /// A hashtag of the detail in front: searched even when it is the text already shown.
  void OnHashtag(const std::string& tag);
  void SetSearchResultText(int count);
  /// The back key in the detail in front.
  void closeAction();
  /// Leaves the search: the header's back, or the back key with no detail in front.
  void RaiseBack();
  const std::string& LastTag() const { return lastTag; }
  bool IsViewDetail() const { return bViewDetail; }

  Action<> OnBack;
  Action<> OnSort;
  Action<> OnTop;
  Action<Shared<CardData>, int, float, std::string> OnSelectStory;
  Action<Shared<CardData>> DidSelectDetail;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> AnmInOut;

 protected:
  void OnDisable() override;

 private:
  Step _Search(std::string tag);
  Step _OpenBondsList(Ref<Detail::CardDetail> detail);
  /// The header's back leaves the search.
  void SetHeaderBackToSearch();
  /// Closes the detail in front, from the header's back.
  void CloseDetail();
  /// Plays the detail in front out and hides it, so that it no longer covers the list.
  Step HideDetail();

  OptionalRef<InputField> inputField;
  OptionalRef<Text> textSearchNum;
  Ref<Transform> transBack;
  Ref<Transform> transFront;
  Ref<HashtagResultViewController> resultVC;
  Ref<Detail::DetailViewController> detailVC;
  OptionalRef<Common::Bonds::BondsList> bondsList;
  CardOrder order;
  OptionalRef<HeaderViewController> header;
  bool bViewDetail = false;
  std::string lastTag;
  FIELDS(HashtagViewController, inputField, textSearchNum, transBack, transFront, resultVC,
         detailVC, bondsList, AnmInOut)
};

}  // namespace TAVRO::SceneCardStory::Hashtag
