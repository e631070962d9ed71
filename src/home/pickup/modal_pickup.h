#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "home/pickup/card_data.h"
#include "net/records/appeal_card.h"
#include "ui_common/header/title_base.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal::Pickup {

class CardListViewController;
class MoviePlayer;
class CardInfo;
class EventInfo;
class CharacterController;
class RewardList;

/// The showcase of the cards that a gacha, an event or an announcement features: a list of them
/// and, for the chosen one, its art, its character, its movie, its rewards and where to get it.
/// Notice toasts stay off while it is open.
class ModalPickup : public ModalBase {
 public:
  static constexpr std::string_view kTemplatePath = "Modal/Modal_Pickup";
  /// Everything the showcase loads from bundles carries this tag.
  static constexpr std::string_view ASSET_TAG = "pickup";

  NESTED_ENUM(From, Gacha = 0, Event = 1, Banner = 2)

  /// The layouts, by what the card brings besides its art.
  static constexpr int kLayoutCostumeOrBattleImage = 0;
  static constexpr int kLayoutPlain = 1;
  static constexpr int kLayoutAnimeWithCostumeOrBattleImage = 2;

  using ModalBase::Open;

  /// Runs until the player closes it; `bRevival` shows an event's cards as a re-run, never ended.
  Step Open(Shared<Network::Response::AppealCard> appealCard, From from, bool bRevival);
  Step Close() override;
  void closeAction();
  /// Moves every canvas below, inactive ones too, to the sorting layer of the splash screen; the
  /// puppets draw inside them.
  void ChangeSortingLayer();

  /// The cards in their period, by `sort_no`, that the master data knows.
  void SetData(const Shared<Network::Response::AppealCard>& appealCard);
  Step UpdateView(Shared<ICardData> cardData, bool bRevival);
  Step Open(bool isAnime, bool isNormal);
  Step Unloadstill(int cardid, int image_no);

  static int LayoutOf(bool isAnime, bool isCostume, bool isBattleImage);
  /// The in-clip for what the card shows.
  static std::string_view InClipName(bool isAnime, bool isNormal);

  const std::vector<Shared<ICardData>>& CardDatas() const { return cardDatas; }
  int CurrentSelectCardId() const { return currentSelectCardId; }

  Action<> OnClose;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelectCard(Shared<ICardData> cardData);

  static const std::map<From, std::string_view>& headerLabels();

  OptionalRef<Common::Header::TitleBase> titleBase;
  Ref<CardListViewController> cardListVC;
  Ref<MoviePlayer> moviePlayer;
  Ref<CardInfo> cardInfo;
  Ref<EventInfo> eventInfo;
  std::vector<OptionalRef<CharacterController>> characterControllers;
  OptionalRef<GameObject> goRawImageMovie;
  std::vector<Ref<GameObject>> goNormalRewardRoots;
  std::vector<Ref<GameObject>> goAnimeRewardRoots;
  std::vector<Ref<GameObject>> goAnimeAndEmoteOrBattleImageRewardRoots;
  std::vector<OptionalRef<RewardList>> rewardLists;
  /// Shown in place of the card while no featured card is in its period.
  OptionalRef<GameObject> goCardNoneRoot;
  std::vector<Shared<ICardData>> cardDatas;
  int currentSelectCardId = 0;
  bool bPrevNotice = false;
  bool bRevival = false;
  From from = From::Gacha;
  Action<> backAction;
  FIELDS(ModalPickup, titleBase, cardListVC, moviePlayer, cardInfo, eventInfo, characterControllers,
         goRawImageMovie, goNormalRewardRoots, goAnimeRewardRoots,
         goAnimeAndEmoteOrBattleImageRewardRoots, rewardLists, goCardNoneRoot)
};

}  // namespace TAVRO::Modal::Pickup
