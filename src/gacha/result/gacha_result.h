#pragma once

#include <string_view>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "data/cards/card_data.h"
#include "data/cards/card_fragment_data.h"
#include "net/master/master_gacha.h"
#include "net/records/gacha.h"

namespace TAVRO::Gacha::UI {

/// One result row of a card or an item. A duplicate turned into items starts as the card and
/// changes into the item after the screen has come in.
class ResultCardInfo : public UIBase {
 public:
  void Init(const Shared<Data::CharaCardData>& card, int level,
            const Shared<Network::Response::CardResult::Item>& convertedItem, bool isUseSkill,
            bool isNew);
  void Init(const Shared<Data::MemoryCardData>& card, int level,
            const Shared<Network::Response::CardResult::Item>& convertedItem, bool isUseSkill,
            bool isNew);
  void Init(int itemId, int getCount);
  void ItemChange();
  bool IsPlaying() const;
  void On_ClickCard();

 protected:
  void Awake() override;
  Step OpenCardInfoModal();

  OptionalRef<engine::Animation> anim;
  Ref<Transform> cardSTrans;
  Ref<Transform> itemSTrans;
  OptionalRef<GameObject> useSkillObj;
  OptionalRef<Text> textUseSkill;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> itemSPrefab;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;

 private:
  template <class Card>
  void InitCard(const Shared<Card>& card, int level,
                const Shared<Network::Response::CardResult::Item>& convertedItem, bool isUseSkill,
                bool isNew);
  FIELDS(ResultCardInfo, anim, cardSTrans, itemSTrans, useSkillObj, textUseSkill, cardSPrefab,
         itemSPrefab)
};

/// One result row of card fragments.
class ResultCardPartsInfo : public UIBase {
 public:
  /// Stays empty without the fragment or its master row.
  void Init(Shared<Data::CardFragmentData> fragment, int getCount);
  void On_ClickIcon();

 private:
  Step OpenCardPartsInfoModal();

  Ref<Transform> partsTrans;
  Ref<GameObject> partsSPrefab;
  Shared<Data::CardFragmentData> cardFragmentData;
  FIELDS(ResultCardPartsInfo, partsTrans, partsSPrefab)
};

/// The line of the count rewards that the draw reached.
class ResultBonusInfo : public UIBase {
 public:
  void Init(const Shared<Network::Response::GachaResult::CountReward>& countRewardData,
            int gachaId);
  /// How many of the master's count rewards `drawCount` has reached; 0 for none.
  static int RewardsReached(const Network::Response::MasterGacha::List& master, int drawCount);

 private:
  Ref<Transform> transParent;
  OptionalRef<Text> textOmakeGet;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  Ref<GameObject> itemSPrefab;
  FIELDS(ResultBonusInfo, transParent, textOmakeGet, cardSPrefab, cardPartsSPrefab, itemSPrefab)
};

/// The rows of a draw's results, in prize order.
class GachaResultViewController : public UIBase {
 public:
  void Init(const Network::Response::GachaResult& response);
  void Clear();
  void PlayItemChange();
  bool IsPlayingItemChange() const;
  const std::vector<Ref<ResultCardInfo>>& ConvertedCards() const { return convertedCardList; }

 private:
  void AddLot(const Network::Response::GachaResult::Lot& lot);
  void AddParts(int itemId, int count);

  Ref<ResultCardInfo> cardCloneObj;
  Ref<ResultCardPartsInfo> cardPartsCloneObj;
  std::vector<Ref<ResultCardInfo>> cardList;
  std::vector<Ref<ResultCardInfo>> convertedCardList;
  std::vector<Ref<ResultCardPartsInfo>> cardPartsList;
  FIELDS(GachaResultViewController, cardCloneObj, cardPartsCloneObj)
};

/// The screen of a draw's results, closed with OK.
class GachaResult : public UIBase {
 public:
  static constexpr std::string_view WidInClipName = "Wid_In";
  static constexpr std::string_view WidOutClipName = "Wid_Out";
  static constexpr std::string_view WidOmakeInClipName = "Wid_Omake_In";

  void Init(const Shared<Network::Response::GachaResult>& response, int gachaId);
  Step Enter();
  Step Exit();
  void OnClick_Ok();
  /// The back action, before the prologue's team lesson and after it.
  Action<> closeAction();
  bool IsOpen() const { return rootObj && rootObj->activeSelf(); }
  const Ref<::UI::TextButton>& Button() const { return okButton; }
  Action<> onOkTutorial;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> rootObj;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Text> textTitle;
  Ref<GachaResultViewController> resultManyView;
  OptionalRef<ResultBonusInfo> bonusInfo;
  Ref<::UI::TextButton> okButton;
  OptionalRef<engine::EventTrigger> eventTriggerBack;
  bool live = false;
  FIELDS(GachaResult, rootObj, animInOut, textTitle, resultManyView, bonusInfo, okButton,
         eventTriggerBack)
};

}  // namespace TAVRO::Gacha::UI
