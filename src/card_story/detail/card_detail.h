#pragma once

#include <vector>

#include "card_story/detail/message_bar.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Bonds {
class BondsViewController;
}

namespace TAVRO::SceneCardStory::Detail {

/// One card of the detail list: its picture, name and character with the bond, likes and the
/// favourite toggle, its marks and hashtags, and a row for each of its stories.
class CardDetail : public UIBase {
 public:
  using CardData = Data::CardData;

  void Init(Shared<CardData> card);
  const Shared<CardData>& Card() const { return cardData; }
  void UpdateCostNum(int index);
  void UpdateCostNumAll();
  Ref<Transform> GetFirstMoreRt() const;
  Vec2 Size() const { return transform()->rect().size(); }

  Action<Shared<CardData>, int> OnMore;

 protected:
  void Awake() override;

 private:
  void SetStory(int index);
  void SetCharacter();
  void SetLikes();
  void OnFavorite(bool on);

  std::vector<Ref<MessageBar>> messageBars;
  Ref<Text> textStoryName;
  OptionalRef<Text> textCharaName;
  OptionalRef<RawImage> imageCharaIcon;
  OptionalRef<GameObject> defaultIcon;
  OptionalRef<Text> memoryIcon;
  OptionalRef<Common::Bonds::BondsViewController> bondsViewController;
  OptionalRef<Toggle> toggleFavorite;
  OptionalRef<Text> textGood;
  OptionalRef<Text> textHashtags;
  Ref<RawImage> imageCardStory;
  OptionalRef<GameObject> defaultImage;
  OptionalRef<GameObject> goMarkComplete;
  OptionalRef<Text> textComplete;
  OptionalRef<GameObject> goMarkNew;
  OptionalRef<Text> textNew;
  OptionalRef<GameObject> goBadge;
  OptionalRef<GameObject> goMarkMovieStill;
  Shared<CardData> cardData;
  FIELDS(CardDetail, messageBars, textStoryName, textCharaName, imageCharaIcon, defaultIcon,
         memoryIcon, bondsViewController, toggleFavorite, textGood, textHashtags, imageCardStory,
         defaultImage, goMarkComplete, textComplete, goMarkNew, textNew, goBadge, goMarkMovieStill)
};

}  // namespace TAVRO::SceneCardStory::Detail
