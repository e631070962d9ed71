#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "data/cards/card_fragment_data.h"
#include "net/records/card_growth.h"
#include "net/records/common_rows.h"
#include "net/records/target_access.h"
#include "ui_common/card/contacts_big_scale_card_modal.h"
#include "ui_common/card/contacts_sort_filter_modal.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::Shop {
class ShopSupplyVirtualController;
}

namespace TAVRO::SceneContacts {

class ContactsHeaderViewController;
class ContactsLevelUpModal;
class ContactsLevelUpSkillModal;
class ContactsNodeInfoModal;
class CompositeFragmentModal;
class ContactsRankUpCardModal;
class ContactsFloweringCardModal;
class ContactsPresentModal;
class ContactsTreeItemInfoModal;
class ContactsItemChangeModal;
class ConfirmationFragmentModal;
// The host's opener of the same name hides the dialog's type inside it.
using FragmentRoutesModal = ConfirmationFragmentModal;

/// The one owner of the card app's dialogs: they are placed once in its dialog canvas, wired at
/// set-up, filled and shown by the openers here and hidden again by their close callbacks. A tap
/// beside the open dialog runs the one close action that is current.
class ContactsModalUI : public UIBase {
 public:
  /// How many gems refill a shortfall of soft currency, at `rate` coins a gem. A rate below 1,
  /// as when the setting is missing, counts as 1.
  static int RefillCount(int needNum, int rate);

  void Init(Ref<ContactsHeaderViewController> Header);
  void AllClose();
  void OutsideModalClick();
  void HeaderBtnAble(bool isAble);
  void HeaderViewActive(bool isActive);
  Step ModalInterrput();
  Step ModalResume();
  bool isActive() const;

  void SortFilterModal(int sortTypeID, bool isAscFlg, const std::vector<int>& rareList,
                       const std::vector<int>& sinsList, ContactsSortFilterModal::Decision action,
                       int cardType);
  /// The fragment's compose choice; `action` runs after a composition.
  void CompositeFragmentsModal(Shared<Data::CardFragmentData> card, Action<> action);
  void ConfirmationFragmentModal(Shared<Data::CardFragmentData> card,
                                 Array<Shared<Network::Response::AccessRow>> access);
  /// `id` is the owned card's row id.
  void LevelUpModal(int id, bool isChara, Action<> reloadAction,
                    Shared<Network::Response::CardLv> cardLv);
  /// Asks for the card's values at each level, then opens the level-up dialog; nothing opens
  /// after a refusal. `id` is the owned card's row id.
  Step LevelUpWithInfo(int id, int cardId, bool isChara, Action<> reloadAction);
  /// Asks for the card's cap raises, then opens the level-cap dialog; nothing after a refusal.
  Step LevelLimitExceedWithInfo(int cardId, Action<> done);
  /// An item with its routes to get more, over the node dialog.
  void ItemInfo(int itemId, int needNum, Shared<Network::Response::TargetAccess::Target> target);
  /// The release dialog of a tree's node; refused while a release runs.
  void UnlockNode(int cardId, bool isChara, bool isBeforeNoOpen,
                  Shared<Network::Response::CardTree::Tree> node, Action<> reloadAction);
  /// The level-cap dialog; `done` runs after a raise.
  void OpenLevelLimitExceedModal(Shared<Network::Response::CardExceed> cardExceed,
                                 Shared<Network::Response::TargetAccess> targetAccess,
                                 Action<> done);
  Ref<ContactsNodeInfoModal> NodeInfo() const { return nodeInfo; }
  /// The presentation of a rank-up; ends once it is closed.
  Step RankUp(int cardId, bool isChara, Shared<Network::Response::ItemGain> reward);
  /// The presentation of a reward or item node; ends once it is closed.
  Step Present(Shared<Network::Response::CardTree::Tree> data, int charaId);
  /// The call a tree's reward node unlocked: ringing as it is released (`isCall` false), or
  /// called back when the player replays it. Ends with the call.
  Step PhoneCall(Shared<Network::Response::CardTree::Tree> data, bool isCall);
  /// The blooming presentation; its close closes the node dialog.
  void Flowering(int cardId, bool isChara, Action<> reloadAct);
  void SkillLevelUp(int cardId, bool isChara);
  /// After a composition that turned the card into items.
  void ItemChange(int item_id, int upNum, int cardId, bool isChara);
  /// The card's full-size art, once its picture has loaded, with the home's phone frame hidden
  /// until it closes.
  void BigImage(ContactsBigScaleCardModal::BigScaleData data);
  /// Opens the refill of soft currency for a shortfall of `needNum`; `action` runs after it.
  Step VirtualCurrency(int needNum, Action<> action);

  Ref<ContactsLevelUpModal> LevelUp() const { return levelup; }
  Ref<ContactsSortFilterModal> SortFilter() const { return sortFilter; }
  Ref<ContactsBigScaleCardModal> BigScale() const { return bigImage; }
  /// The gems the last refill was opened for.
  int LastRefillCount() const { return lastRefillCount; }

 private:
  void RefreshHeaders();
  void ShowCanvasDialog(const Ref<GameObject>& dialog, Action<> outsideTap);
  void CloseLevelUp();
  void CloseBigImage();
  void CloseSortFilter();
  Step ShowBigImageWhenLoaded();

  Ref<ContactsLevelUpModal> levelup;
  Ref<ContactsBigScaleCardModal> bigImage;
  Ref<ContactsSortFilterModal> sortFilter;
  OptionalRef<ContactsLevelUpSkillModal> skillLevelUp;
  void CloseNodeInfo();
  void CloseComposite();
  void CloseAfterComposite();
  void CloseRankUp();
  void ClosePresent();
  void CloseItemInfo();
  void CloseConfirmation();
  void SetLevelLimitFlags(bool open);

  Ref<ContactsNodeInfoModal> nodeInfo;
  Ref<CompositeFragmentModal> composite;
  OptionalRef<ContactsItemChangeModal> itemChange;
  OptionalRef<ContactsRankUpCardModal> rankUp;
  OptionalRef<ContactsFloweringCardModal> flowering;
  Ref<ContactsPresentModal> present;
  Ref<ContactsTreeItemInfoModal> itemInfo;
  Ref<FragmentRoutesModal> confirmation;
  Ref<GameObject> canvas;
  std::vector<OptionalRef<Button>> outsideModal;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  Ref<Shop::ShopSupplyVirtualController> virtualController;
  OptionalRef<Button> billingBtn;
  OptionalRef<Button> VirtualBtn;
  Ref<Transform> phoneRoot;
  Ref<Transform> phoneMenuRoot;
  Ref<GameObject> advMenuPrefab;
  Action<> outsideTapAction;
  Ref<ContactsHeaderViewController> header;
  bool itemInfoIsActive = false;
  int lastRefillCount = 0;
  FIELDS(ContactsModalUI, levelup, bigImage, sortFilter, skillLevelUp, nodeInfo, itemInfo,
         confirmation, composite, itemChange, rankUp, flowering, present, canvas, outsideModal,
         headerCommon, virtualController, billingBtn, VirtualBtn, phoneRoot, phoneMenuRoot,
         advMenuPrefab)
};

}  // namespace TAVRO::SceneContacts
