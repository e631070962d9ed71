#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/animation/animation_base.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "data/items/item_data_manager.h"

namespace TAVRO::Common::Card {
class CardPartsLUI;
}

namespace TAVRO::CardCutin {

/// The clips of a cut-in; a tap jumps the clip started last to its end.
class CardCutinAnimation : public OrbisUtil::Animation::AnimationBase {
 public:
  static constexpr std::string_view CardNormalInClipName = "Cutin_Card_Nomal_In";
  static constexpr std::string_view CardRareInClipName = "Cutin_Card_Rare_In";
  static constexpr std::string_view SkillLvUpClipName = "Cutin_Skill_LVUP";
  static constexpr std::string_view ItemChangeClipName = "Cutin_Item_Change";
  static constexpr std::string_view CardPartsClipName = "Cutin_Card_Parts_In";
  static constexpr std::string_view ItemClipName = "Cutin_Card_Item_In";

  Step PlayCardNormalIn(Action<> onFinished, bool isImmediate);
  Step PlayCardRareIn(Action<> onFinished, bool isImmediate);
  Step PlaySkillLvUp(Action<> onFinished, bool isImmediate);
  Step PlayItemChange(Action<> onFinished, bool isImmediate);
  Step PlayCardPartsIn(Action<> onFinished, bool isImmediate);
  Step PlayItemIn(Action<> onFinished, bool isImmediate);
  void Skip();
  void SkipAnimation(std::string_view clipName);
  void SkipSkillUp();
  void SkipItemChange();

  /// The clip started last, which a skip jumps to its end; empty before the first.
  std::string_view SkipTarget() const { return skipTarget; }

 private:
  Step PlayStep(std::string clip, Action<> onFinished, bool isImmediate);

  std::string skipTarget;
};

/// A skill's level going up on a duplicate: before and after.
class CardCutinSkillInfo : public UIBase {
 public:
  /// False when the card has no skill to show.
  bool Init(const Shared<Data::CharaCardData>& card, int prevLevel, int nextLevel);
  bool Init(const Shared<Data::MemoryCardData>& card, int prevLevel, int nextLevel);

 protected:
  void Awake() override;

 private:
  /// A character card's active skill at one level: its value, then `skillText`.
  void Set(const Shared<Network::Response::MasterActiveSkill::List>& activeSkill, int categoryNo,
           int skillNo, const std::string& skillText, std::string skillName, bool isBefore);
  /// A memory card's passive skill at one level, told by its own long text.
  void Set(const Data::PassiveSkillData& passiveSkill, int categoryNo, int skillNo,
           std::string skillName, bool isBefore);
  void SetSlot(int slot, int level, int categoryNo, int skillNo, std::string info,
               std::string skillName);

  OptionalRef<Text> textSkillUp;
  std::vector<Ref<RawImage>> imageIconSkill;
  std::vector<Ref<Text>> textSkillName;
  /// The "Lv" labels before the numbers.
  std::vector<Ref<Text>> textSkillLv;
  std::vector<Ref<Text>> textSkillLvNum;
  std::vector<Ref<Text>> textSkillInfo;
  FIELDS(CardCutinSkillInfo, textSkillUp, imageIconSkill, textSkillName, textSkillLv,
         textSkillLvNum, textSkillInfo)
};

/// A duplicate turned into items: the count before and after.
class CardCutinItemInfo : public UIBase {
 public:
  void Init(const Shared<Data::ItemData>& data, int prevCount, int nextCount);

 private:
  void Set(const std::string& imagePath, const std::string& itemName, int count, bool isBefore);

  OptionalRef<Text> textInfo;
  std::vector<Ref<RawImage>> imageIcon;
  std::vector<Ref<Text>> textNum;
  std::vector<Ref<Text>> textItemName;
  FIELDS(CardCutinItemInfo, textInfo, imageIcon, textNum, textItemName)
};

/// The full-screen cut-in of one reward: a card, a fragment or an item.
class CardCutinView : public UIBase {
 public:
  void SetAttributeIconColor(int sinsType);
  /// The three layers that all show the card's cut-in art.
  std::array<OptionalRef<RawImage>, 3> CutinTextures() const {
    return {textureCutinShadow, textureCutinImage, textureCutinLight};
  }

  /// Its own canvas, when the template has one; else it draws on the canvas it is placed in.
  OptionalRef<Canvas> canvas;
  Ref<CardCutinAnimation> anim;
  std::vector<Ref<GameObject>> bgRarityObjs;
  OptionalRef<GameObject> objBgURPlus;
  OptionalRef<Image> imageRarity;
  OptionalRef<GameObject> objRarityURPlus;
  OptionalRef<RawImage> textureCutinShadow;
  OptionalRef<RawImage> textureCutinImage;
  OptionalRef<RawImage> textureCutinLight;
  OptionalRef<GameObject> newMarkObj;
  OptionalRef<Image> imageAttribute;
  OptionalRef<Text> textCharaName;
  OptionalRef<Text> textCardName;
  OptionalRef<CardCutinSkillInfo> skillLvupInfo;
  OptionalRef<CardCutinItemInfo> itemChangeInfo;
  OptionalRef<GameObject> cardPartsObj;
  OptionalRef<Common::Card::CardPartsLUI> cardPartsL;
  OptionalRef<Text> textCardPartsBeforeNum;
  OptionalRef<Text> textCardPartsAfterNum;
  OptionalRef<GameObject> itemObj;
  OptionalRef<RawImage> imageItem;
  OptionalRef<Text> textItemName;
  OptionalRef<Text> textItemBeforeNum;
  OptionalRef<Text> textItemAfterNum;
  OptionalRef<EventTrigger> eventTrigger;
  Color prideColor;
  Color greedColor;
  Color envyColor;
  Color wrathColor;
  Color lustColor;
  Color glutonyColor;
  Color slothColor;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  FIELDS(CardCutinView, canvas, anim, bgRarityObjs, objBgURPlus, imageRarity, objRarityURPlus,
         textureCutinShadow, textureCutinImage, textureCutinLight, newMarkObj, imageAttribute,
         textCharaName, textCardName, skillLvupInfo, itemChangeInfo, cardPartsObj, cardPartsL,
         textCardPartsBeforeNum, textCardPartsAfterNum, itemObj, imageItem, textItemName,
         textItemBeforeNum, textItemAfterNum, eventTrigger, prideColor, greedColor, envyColor,
         wrathColor, lustColor, glutonyColor, slothColor)
};

}  // namespace TAVRO::CardCutin
