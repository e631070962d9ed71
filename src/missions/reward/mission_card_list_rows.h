#pragma once

#include <optional>
#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"

namespace TAVRO::Common::Card {
class CardLSUI;
class CardRewardUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}
namespace TAVRO::SceneContacts {
class CardInfoSkillUI;
}

namespace TAVRO::SceneMission {

/// A reward card in detail: both stages of its art, character, name, rarity, skills, its seven
/// values, what it brings, and the mission or event that gives it.
class MissionCardListPickUpInfoUI : public UIBase {
 public:
  static constexpr size_t kParams = 7;

  void Init(const Shared<Data::CharaCardData>& charaCardData,
            const std::optional<std::string>& missionName, const std::string& missionNameHead);
  void Init(const Shared<Data::MemoryCardData>& memoryCardData,
            const std::optional<std::string>& missionName, const std::string& missionNameHead);
  /// The character's name; without one a memory card hides the name and a character card says
  /// there is none.
  void SetCharaName(int charaId, bool isMemoryCard);
  void SetCardName(const std::string& name) { SetText(cardNameText, name); }
  void SetRarity(int rarity, bool bURPlus);

 private:
  Ref<SceneContacts::CardInfoSkillUI> AddSkillRow();
  void SetCardType(size_t index);
  void SetParams(const Network::Response::MasterCard& master);
  void SetMission(const std::optional<std::string>& missionName,
                  const std::string& missionNameHead);

  OptionalRef<Text> nonAwakenText;
  OptionalRef<Text> awakenText;
  OptionalRef<Text> missionText;
  OptionalRef<Text> missionEventText;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> cardNameText;
  OptionalRef<Text> rarityText;
  std::vector<Ref<Text>> paramTexts;
  std::vector<Ref<RawImage>> attributeImages;
  OptionalRef<Image> cardTypeImage;
  OptionalRef<SceneContacts::CardInfoSkillUI> skillObjClone;
  OptionalRef<GameObject> awakenObj;
  OptionalRef<GameObject> missionObj;
  OptionalRef<Common::Card::CardLSUI> nonAwakenCard_LS;
  OptionalRef<Common::Card::CardLSUI> awakenCard_LS;
  OptionalRef<Common::Card::CardRewardUI> cardReward;
  /// The character card's mark, then the memory card's.
  std::vector<Ref<Sprite>> cartTypeTex;
  FIELDS(MissionCardListPickUpInfoUI, nonAwakenText, awakenText, missionText, missionEventText,
         charaNameText, cardNameText, rarityText, paramTexts, attributeImages, cardTypeImage,
         skillObjClone, awakenObj, missionObj, nonAwakenCard_LS, awakenCard_LS, cardReward,
         cartTypeTex)
};

/// A collection reward: its icon and name.
class MissionCardListNormalInfoUI : public UIBase {
 public:
  void InitByCollectionId(int collectionId);

 private:
  OptionalRef<Common::Item::ItemSUI> itemS;
  OptionalRef<Text> textName;
  FIELDS(MissionCardListNormalInfoUI, itemS, textName)
};

}  // namespace TAVRO::SceneMission
