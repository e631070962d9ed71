#pragma once

#include <array>
#include <vector>

#include "gacha/card_list/card_list_rows.h"
#include "ui_common/card/card_info_widgets.h"

namespace TAVRO::Common::Card {
class CardLSUI;
class CardSUI;
class CardPartsSUI;
class CardRewardUI;
}  // namespace TAVRO::Common::Card
namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::Gacha::UI {

class CardTypeInfo;

/// The band of a card list entry that names the event the card belongs to.
class CardListEventBand : public UIBase {
 public:
  /// Shown while the card's event is on or yet to come, never for a re-run.
  void Set(int eventId, DateTime time, bool bRevival, std::string_view key);
  void SetActiveEventInfo(bool flag);

 private:
  OptionalRef<Text> textEvent;
  OptionalRef<Text> textEventName;
  FIELDS(CardListEventBand, textEvent, textEventName)
};

/// A large entry of the card list, for SSR and better: both stages of the art, names, rarity,
/// skills, the seven attribute values, rewards, the owned mark and the card's event.
class PickupCardInfo : public UIBase {
 public:
  static constexpr size_t kSins = 7;

  void Init(const CharaCardRow& row, DateTime time, bool isEvolved, Ref<BehaviourBase> host,
            bool bRevival);
  void Init(const MemoryCardRow& row, DateTime time, bool isEvolved, Ref<BehaviourBase> host,
            bool bRevival);
  void SetCharaName(int charaId);
  void SetCardName(const std::string& name) { SetText(cardNameText, name); }
  void SetRarity(int rarity, bool bURPlus) { SetText(rarityText, RarityText(rarity, bURPlus)); }
  void SetEventInfo(int eventId, DateTime time, bool bRevival);
  void Clear();
  void Cleanup();
  /// The entry's size with its event band, and without it; each read once.
  Vec2 ItemSize();
  Vec2 NonEventItemSize();
  int CardId() const { return cardId; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ResetArt();
  Ref<SceneContacts::CardInfoSkillUI> AddSkillRow();
  void SetParams(const Network::Response::MasterCard& master, bool loaderIcons);

  OptionalRef<Text> nonAwakenText;
  OptionalRef<Text> awakenText;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> cardNameText;
  OptionalRef<Text> rarityText;
  OptionalRef<SceneContacts::CardInfoSkillUI> skillObjClone;
  std::vector<Ref<Text>> paramTexts;
  std::vector<Ref<RawImage>> attributeImages;
  Ref<Common::Card::CardLSUI> nonAwakenCardLS;
  OptionalRef<GameObject> awakenObj;
  OptionalRef<Common::Card::CardLSUI> awakenCardLS;
  OptionalRef<CardListEventBand> eventObj;
  OptionalRef<CardTypeInfo> cardTypeInfo;
  OptionalRef<Common::Card::CardRewardUI> cardReward;
  OptionalRef<GameObject> goMarkGet;
  OptionalRef<Text> textMarkGet;
  std::vector<Ref<SceneContacts::CardInfoSkillUI>> skillObjs;
  Vec2 itemSize{};
  Vec2 nonEventItemSize{};
  int cardId = -1;
  FIELDS(PickupCardInfo, nonAwakenText, awakenText, charaNameText, cardNameText, rarityText,
         skillObjClone, paramTexts, attributeImages, nonAwakenCardLS, awakenObj, awakenCardLS,
         eventObj, cardTypeInfo, cardReward, goMarkGet, textMarkGet)
};

/// A small entry of the card list: a card below SSR, an item or card fragments.
class NormalCardInfo : public UIBase {
 public:
  void Init(const CharaCardRow& row, DateTime time, bool bRevival);
  void Init(const MemoryCardRow& row, DateTime time, bool bRevival);
  void InitByItem(const Shared<Data::ItemData>& item, const Ref<GameObject>& itemTemplate);
  void InitByFragment(const Shared<Data::ItemData>& item, const Ref<GameObject>& partsTemplate);
  void Cleanup();
  void SetEventInfo(int eventId, DateTime time, bool bRevival);
  Vec2 ItemSize();
  int CardId() const { return cardId; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Reset();
  template <class Card>
  bool InitCard(const Shared<Card>& card);

  Ref<Transform> parentTransform;
  Ref<Common::Card::CardSUI> cardS;
  OptionalRef<Text> textRarity;
  OptionalRef<Text> textName;
  OptionalRef<Text> textChara;
  OptionalRef<CardListEventBand> eventObj;
  OptionalRef<CardTypeInfo> cardTypeInfo;
  OptionalRef<Common::Card::CardRewardUI> cardReward;
  OptionalRef<GameObject> goMarkGet;
  OptionalRef<Text> textMarkGet;
  Ref<Common::Item::ItemSUI> itemS;
  Ref<Common::Card::CardPartsSUI> cardPartsS;
  Vec2 itemSize{};
  int cardId = -1;
  FIELDS(NormalCardInfo, parentTransform, cardS, textRarity, textName, textChara, eventObj,
         cardTypeInfo, cardReward, goMarkGet, textMarkGet)
};

}  // namespace TAVRO::Gacha::UI
