/*
 * Declares the medium card widget, which keeps the current card in its private ShownCard base and
 * the prefab's parts as mostly optional references. An Init call picks the card and draws it with
 * default options; ViewSetting and ChangeMode then adjust the result.
 */
#pragma once

#include <array>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "ui_common/card/shown_card.h"

namespace TAVRO::Common::Card {

/// The medium card: medium art, its marks, the card's and character's names and the seven sin
/// parameters with gauges, in two display modes.
class CardMUI : public UIBase, private ShownCard {
 public:
  // Sizes the parameter arrays and bounds the loops over them; the lists built in the .cpp must
  // have this many entries.
  static constexpr int kSinCount = 7;
  // The value at which a parameter gauge is full; 10000 stands halfway.
  static constexpr float kParamGaugeMax = 20000;

  void Init(const Shared<Network::Response::CharaCard::List>& chara);
  void Init(const Shared<Network::Response::MemoryCard::List>& memory);
  void Init(int cardId, bool isChara);
  // Also redraws the whole view with default options, so it undoes an earlier ViewSetting or
  // ChangeMode.
  void SetImage(std::string code, int imageId);
  // The flags are not stored: each call redraws everything, and an argument left out falls back to
  // its default instead of keeping its last value.
  void ViewSetting(bool isSin = true, bool isRare = true, bool isRank = true, bool isSkill = true,
                   bool isLevel = true, bool isParam = true, bool isName = true,
                   bool useTeamDataSin = false, bool bMatchSin = false,
                   bool isMovieStillMark = true);
  /// 1 shows the first display, 2 the second; anything else hides both.
  void ChangeMode(int mode);

  /// The parameters in the team's light, pride to sloth.
  static std::array<int, kSinCount> GetCharaParam_UseTeamDataSin(
      const Data::CharaCardData& cardData);
  static std::array<int, kSinCount> GetMemoryParam_UseTeamDataSin(
      const Data::MemoryCardData& cardData);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsURPlus() const;

  OptionalRef<RawImage> image;
  OptionalRef<Image> attrImage;
  OptionalRef<Image> skillImage1;
  OptionalRef<Image> skillImage2;
  OptionalRef<Image> rareImage;
  std::vector<Ref<Image>> paramAttrImage;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<Text> statusText;
  OptionalRef<Text> lvText;
  OptionalRef<Text> cardNameText;
  OptionalRef<Text> charaNameText;
  std::vector<Ref<Text>> paramText;
  std::vector<Ref<Slider>> paramSlider;
  OptionalRef<Transform> starRoot;
  OptionalRef<GameObject> starObj;
  OptionalRef<GameObject> paramObj;
  OptionalRef<GameObject> display1;
  OptionalRef<GameObject> display2;
  OptionalRef<Animation> rarityAnm;
  OptionalRef<GameObject> goMatchEffect;
  OptionalRef<GameObject> newObj;
  OptionalRef<GameObject> movieStillMarkObj;

  // The running rarity animation, kept so that a redraw can restart it and OnDisable can stop it.
  // It is runtime state and so is not listed in FIELDS.
  Coroutine coRarityAnim;
  FIELDS(CardMUI, image, attrImage, skillImage1, skillImage2, rareImage, paramAttrImage,
         imageDefault, statusText, lvText, cardNameText, charaNameText, paramText, paramSlider,
         starRoot, starObj, paramObj, display1, display2, rarityAnm, goMatchEffect, newObj,
         movieStillMarkObj)
};

}  // namespace TAVRO::Common::Card
