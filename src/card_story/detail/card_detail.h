#pragma once

#include <string>
#include <vector>

#include "card_story/detail/message_bar.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/anim/tween.h"

namespace TAVRO::Common::Bonds {
class BondsList;
class BondsViewController;
}  // namespace TAVRO::Common::Bonds
namespace TAVRO::Util::Still {
class StillObjS;
}
namespace engine {
class Camera;
}

namespace TAVRO::SceneCardStory::Detail {

/// One card of the detail list: its picture or animated still, name and character with the bond,
/// likes and the favourite toggle, its marks and hashtags, the share and bond-list buttons, and a
/// row for each of its stories.
class CardDetail : public UIBase {
 public:
  using CardData = Data::CardData;

  /// What the player chose to share.
  enum class ShareStatus { None = 0, Image = 1, MovieStill = 2, Cancel = 3 };

  void Init(Shared<CardData> card);
  const Shared<CardData>& Card() const { return cardData; }
  void UpdateCostNum(int index);
  void UpdateCostNumAll();
  Ref<Transform> GetFirstMoreRt() const;
  Vec2 Size() const { return transform()->rect().size(); }
  /// The bar's centre in its parent, its pivot being at its top.
  float LocalCenterPosY() const;
  bool IsStillActive() const;
  /// Loads and fades in the card's animated still; shows nothing if the bar has meanwhile been
  /// given another card or hidden.
  Step LoadStill();
  Step FadeOutStill();
  void SetBondsListOpenColor();
  void ResetBondsListColor();
  /// Shows the bond list for as long as it is open, with the bar's button tinted meanwhile.
  static Step OpenBondsList(Ref<Common::Bonds::BondsList> list, Ref<CardDetail> detail);

  Action<Shared<CardData>, int> OnMore;
  Action<std::string> OnHashtag;
  Action<Ref<CardDetail>> OnBondsList;
  OptionalRef<engine::Camera> CameraShare;

 protected:
  void Awake() override;

 private:
  void SetStory(int index);
  void SetCharacter();
  void SetLikes();
  void SetHashtags();
  void OnFavorite(bool on);
  void OnShare();
  Step _OnShare();
  void StopStillTween();

  std::vector<Ref<MessageBar>> messageBars;
  Ref<Text> textStoryName;
  OptionalRef<Text> textCharaName;
  OptionalRef<RawImage> imageCharaIcon;
  OptionalRef<GameObject> defaultIcon;
  /// The troupe's fixed mark, in place of a character's face on a memory card.
  OptionalRef<GameObject> texturePr;
  OptionalRef<GameObject> modalShare;
  OptionalRef<Common::Bonds::BondsViewController> bondsViewController;
  OptionalRef<Toggle> toggleFavorite;
  OptionalRef<Button> buttonShare;
  OptionalRef<Button> buttonBondsList;
  OptionalRef<Graphic> imageBondsList;
  OptionalRef<Text> textGood;
  OptionalRef<::UI::TextButton> hashtagPrefab;
  Ref<RawImage> imageCardStory;
  OptionalRef<GameObject> defaultImage;
  OptionalRef<GameObject> goMarkComplete;
  OptionalRef<Text> textComplete;
  OptionalRef<GameObject> goMarkNew;
  OptionalRef<Text> textNew01;
  OptionalRef<Text> textNew02;
  OptionalRef<Text> textNew03;
  OptionalRef<GameObject> goBadge;
  OptionalRef<Util::Still::StillObjS> stillObj;
  OptionalRef<GameObject> goMarkMovieStill;
  OptionalRef<GameObject> goStillDefault;
  Shared<CardData> cardData;
  Color colorBondsListOrigin = Color::White();
  std::vector<Ref<::UI::TextButton>> buttonHashtags;
  OptionalRef<engine::TweenAlpha> currentStillTween;
  ShareStatus shareStatus = ShareStatus::None;
  FIELDS(CardDetail, messageBars, textStoryName, textCharaName, imageCharaIcon, defaultIcon,
         texturePr, modalShare, bondsViewController, toggleFavorite, buttonShare, buttonBondsList,
         imageBondsList, textGood, hashtagPrefab, imageCardStory, defaultImage, goMarkComplete,
         textComplete, goMarkNew, textNew01, textNew02, textNew03, goBadge, stillObj,
         goMarkMovieStill, goStillDefault)
};

}  // namespace TAVRO::SceneCardStory::Detail
