#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/card_story_data.h"

namespace TAVRO::SceneCardStory::Top {

/// One card tile: the story picture, a mark per story got, the new, complete, badge and animated
/// still marks, and the favourite toggle.
class CardView : public UIBase {
 public:
  using CardData = Data::CardData;

  void Init(Shared<CardData> card);
  const Shared<CardData>& Card() const { return cardData; }

  Action<Shared<CardData>> OnSelect;

 protected:
  void Awake() override;

 private:
  void OnTap();
  void OnFavorite(bool on);

  Ref<Button> button;
  Ref<RawImage> imageCardStory;
  OptionalRef<GameObject> defaultIcon;
  OptionalRef<GameObject> goBadge;
  std::vector<Ref<GameObject>> goProgresses;
  /// The empty places under the marks, one per story the card has.
  std::vector<Ref<GameObject>> progressPlaces;
  OptionalRef<Toggle> toggleFavorite;
  OptionalRef<GameObject> goMarkNew;
  OptionalRef<GameObject> goComplete;
  OptionalRef<GameObject> goMarkMovieStill;
  OptionalRef<Text> textName;
  Shared<CardData> cardData;
  FIELDS(CardView, button, imageCardStory, defaultIcon, goBadge, goProgresses, progressPlaces,
         toggleFavorite, goMarkNew, goComplete, goMarkMovieStill, textName)
};

}  // namespace TAVRO::SceneCardStory::Top
