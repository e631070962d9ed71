#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::SceneContacts {

/// One skill row of a card's details: an active skill, the card's own skill or a memory skill.
class CardInfoSkillUI : public UIBase {
 public:
  static constexpr std::string_view kIconPathFormat = "Battle/icon_skill_{0:D2}_{1:D3}";

  void Init(const Network::Response::MasterActiveSkill::List& active, int categoryNo, int skillNo,
            const std::string& skillTxt, const std::string& skillName);
  void Init(const Data::PassiveSkillData& passive, bool isMemory, int categoryNo, int skillNo,
            const std::string& skillName);

 private:
  void SetIcon(int categoryNo, int skillNo);
  void Tint(Color color);

  OptionalRef<Text> skillNameText;
  OptionalRef<Text> skillLevelText;
  OptionalRef<Text> skillInfoText;
  OptionalRef<Text> skillTitleText;
  OptionalRef<GameObject> skillLevelMaxText;
  OptionalRef<GameObject> skillLevelHeaderText;
  OptionalRef<RawImage> skillIcon;
  OptionalRef<Image> base1;
  OptionalRef<Image> base2;
  Color activeColor{255 / 255.f, 109 / 255.f, 162 / 255.f, 1};
  Color charaColor{255 / 255.f, 164 / 255.f, 110 / 255.f, 1};
  Color passiveColor{121 / 255.f, 219 / 255.f, 174 / 255.f, 1};
  FIELDS(CardInfoSkillUI, skillNameText, skillLevelText, skillInfoText, skillTitleText,
         skillLevelMaxText, skillLevelHeaderText, skillIcon, base1, base2, activeColor, charaColor,
         passiveColor)
};

/// One of a card's seven sin values with its icon; the level-up dialog also shows the value after
/// the rise.
class CardInfoAttrUIIcon : public UIBase {
 public:
  static constexpr std::string_view kIconPathFormat =
      "Contacts/icon_attribute/icon_attribute_s_{0:D2}";

  void Init(int sin, int num);
  void SetValue(int num);
  void SetAfterValue(int num);
  int sinTyep() const { return sin; }

 private:
  OptionalRef<RawImage> imageIcon;
  OptionalRef<Text> attrText;
  OptionalRef<Text> attrNumText;
  OptionalRef<Text> attrNumText_before;
  OptionalRef<Text> attrNumText_after;
  int sin = 0;
  FIELDS(CardInfoAttrUIIcon, imageIcon, attrText, attrNumText, attrNumText_before,
         attrNumText_after)
};

/// The mark shown while the player's birthday event runs.
class ContactsBirthdayMarkUI : public UIBase {
 public:
  void Set();

 private:
  OptionalRef<Text> infoText;
  FIELDS(ContactsBirthdayMarkUI, infoText)
};

}  // namespace TAVRO::SceneContacts
