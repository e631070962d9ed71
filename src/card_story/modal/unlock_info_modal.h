#pragma once

#include <vector>

#include "data/cards/card_story_data.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Common::Card {
class CardSUI;
}

namespace TAVRO::SceneCardStory::Modal {

/// A card the first story needs: met when the player owns it, else a way to see how to get it.
class UnlockInfoCard : public UIBase {
 public:
  using NeedCard = Network::Response::CardStory::List::Story::NeedCard;

  void Init(Shared<NeedCard> need);
  /// Met or not, and the icon to match.
  void UpdateCard();

  Action<int> OnHowToGet;

 protected:
  void Awake() override;

 private:
  void ShowCard();

  OptionalRef<Text> textCardName;
  OptionalRef<Common::Card::CardSUI> cardS;
  Ref<GameObject> goLockRoot;
  Ref<GameObject> goUnlockRoot;
  OptionalRef<TAVRO::Modal::Button> buttonHowToGet;
  OptionalRef<Text> textUnlock;
  Shared<NeedCard> needCard;
  FIELDS(UnlockInfoCard, textCardName, cardS, goLockRoot, goUnlockRoot, buttonHowToGet, textUnlock)
};

/// A bond level the first story needs of a character: met or not, and the level asked for.
class UnlockInfoCharaBonds : public UIBase {
 public:
  using Need = Network::Response::MasterCardStory::List::Story::Character;

  void Init(const Need& need);

 private:
  OptionalRef<RawImage> imageCharaIcon;
  Ref<GameObject> goLock;
  Ref<GameObject> goUnlock;
  OptionalRef<Text> textBondLv;
  FIELDS(UnlockInfoCharaBonds, imageCharaIcon, goLock, goUnlock, textBondLv)
};

/// What a card's first story needs before it opens: the cards to own and the bond levels to
/// reach, each met or not.
class UnlockInfoModal : public TAVRO::Modal::ModalBase {
 public:
  using TAVRO::Modal::ModalBase::Open;
  /// The dialog's whole life, from the opening to the closing.
  Step Open(Shared<Data::CardData> cardData);
  /// Reads again which needed cards the player owns.
  void UpdateCards();

  Action<int> OnHowToGet;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Finish() { bFinished = true; }
  void Clear();

  Ref<UnlockInfoCharaBonds> charaBondsPrefab;
  Ref<UnlockInfoCard> cardBarPrefab;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textInfo;
  Ref<TAVRO::Modal::Button> buttonClose;
  std::vector<Ref<UnlockInfoCharaBonds>> charaBonds;
  std::vector<Ref<UnlockInfoCard>> cards;
  bool bFinished = false;
  FIELDS(UnlockInfoModal, charaBondsPrefab, cardBarPrefab, textTitle, textInfo, buttonClose)
};

}  // namespace TAVRO::SceneCardStory::Modal
