#pragma once

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_fragment_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common::Card {

/// The small card parts icon: the card's small art with its attribute and rarity, what is got and
/// what is held against what the card needs, and a tap that opens the parts' details.
class CardPartsSUI : public UIBase {
 public:
  static constexpr int kVisibleLimit = 99999999;

  void Init(int item_id, Action<> onClick = nullptr, Action<> onLongPress = nullptr,
            Action<> iconLoaded = nullptr, int getCount = -1, int haveCount = -1, int maxCount = -1,
            bool shortageIsRed = false, bool isBoost = false, std::string tagName = {},
            bool bReuse = false, bool isMovieStillMark = true);
  void ViewSetting(bool isSin = true, bool isRare = true, bool isParam = false,
                   bool isGetTime = false, int getCount = -1, int haveCount = -1, int maxCount = -1,
                   bool shortageIsRed = false, bool isBoost = false, bool isMovieStillMark = true);
  /// Below 0 hides the count; 0 is shown.
  void SetGetCount(int count);
  void SetHaveCount(int haveCount, int maxCount, bool shortageIsRed);
  void SetHaveCount(int haveCount);
  /// Without a caller's tap action: whether a tap opens the details, and the compose form's action.
  void SetDetailViewEnabled(bool enableViewCardPartsInfo, Action<> onCompositeDetail = nullptr);
  void ButtonEnabled(bool enabled);
  Step ViewCardPartsInfo();
  Step ViewCompositeCardPartsInfo();
  void ResetImage();

  int ItemId() const { return itemId; }

  Action<> OnComposite;
  Action<> OnOpenViewCardPartsDetailAction;
  Action<> OnCloseViewCardPartsDetailAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDefaultClick();
  bool IsURPlus() const;

  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<ButtonExtention> button;
  OptionalRef<Image> attrImage;
  OptionalRef<Image> rareImage;
  OptionalRef<Text> statusText;
  OptionalRef<GameObject> dateObj;
  OptionalRef<Text> dateText;
  OptionalRef<GameObject> numHaveObj;
  OptionalRef<Text> numHaveText;
  OptionalRef<GameObject> countObj;
  OptionalRef<Text> numGetText;
  OptionalRef<Animation> animNumGet;
  OptionalRef<Animation> rarityAnm;
  OptionalRef<GameObject> movieStillMarkObj;

  int itemId = 0;
  bool enableViewCardPartsInfo = true;
  Shared<Data::CardFragmentData> _cardData;
  Coroutine coRarityAnim;
  FIELDS(CardPartsSUI, image, imageDefault, button, attrImage, rareImage, statusText, dateObj,
         dateText, numHaveObj, numHaveText, countObj, numGetText, animNumGet, rarityAnm,
         movieStillMarkObj)
};

}  // namespace TAVRO::Common::Card
