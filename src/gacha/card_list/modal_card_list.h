#pragma once

#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "gacha/card_list/card_info_entries.h"
#include "gacha/modal/list_modal.h"

namespace TAVRO::Gacha {

class GachaViewController;

/// The entries of the card list: SSR and better as large entries first, then the other cards and
/// the items as small ones. Only the entries in view exist, taken from two pools.
class CardListViewController : public UIBase {
 public:
  struct Groups {
    std::vector<CharaCardRow> pickupChara;
    std::vector<MemoryCardRow> pickupMemory;
    std::vector<CharaCardRow> normalChara;
    std::vector<MemoryCardRow> normalMemory;
    std::vector<ItemRow> items;
  };

  void LayoutSetup(Groups groups, bool bRevival);
  void Clear();
  void ResetScrollPosition();
  /// Where the next entry goes: the top of a large entry, the centre of a small one.
  Vec2 GetItemPos(bool bPickupSetupComplete);

  /// Each takes a row from its pool, sets it up and places it at `position` (a large row's top
  /// edge, a small row's centre); none without the row's template.
  Ref<UI::PickupCardInfo> AddPickupCharaCard(const CharaCardRow& card,
                                             const Ref<BehaviourBase>& host, Vec2 position,
                                             DateTime time, bool bRevival);
  Ref<UI::PickupCardInfo> AddPickupMemoryCard(const MemoryCardRow& card,
                                              const Ref<BehaviourBase>& host, Vec2 position,
                                              DateTime time, bool bRevival);
  Ref<UI::NormalCardInfo> AddNormalCharaCard(const CharaCardRow& card, Vec2 position, DateTime time,
                                             bool bRevival);
  Ref<UI::NormalCardInfo> AddNormalMemoryCard(const MemoryCardRow& card, Vec2 position,
                                              DateTime time, bool bRevival);
  /// Card fragments get the card-parts icon, other items the item icon.
  Ref<UI::NormalCardInfo> AddNormalItem(const ItemRow& item, Vec2 position);
  void ReturnPickupCard(const Ref<UI::PickupCardInfo>& row);
  void ReturnNormalCard(const Ref<UI::NormalCardInfo>& row);

  /// The orders of the list, by rarity (UR+ above UR), then weight, then prize id.
  static void SortCharaCards(std::vector<CharaCardRow>& rows);
  static void SortMemoryCards(std::vector<MemoryCardRow>& rows);
  static void SortItems(std::vector<ItemRow>& rows);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class Row>
  using PickupAdder = Ref<UI::PickupCardInfo> (CardListViewController::*)(const Row&,
                                                                          const Ref<BehaviourBase>&,
                                                                          Vec2, DateTime, bool);
  template <class Row>
  using NormalAdder = Ref<UI::NormalCardInfo> (CardListViewController::*)(const Row&, Vec2,
                                                                          DateTime, bool);

  Step _LayoutSetup(Groups groups, bool bRevival);
  template <class Row>
  void AddPickups(Array<Shared<::UI::LazyScrollItem>>& items, const std::vector<Row>& rows,
                  DateTime now, bool bRevival, PickupAdder<Row> add);
  template <class Row>
  void AddNormals(Array<Shared<::UI::LazyScrollItem>>& items, const std::vector<Row>& rows,
                  DateTime now, bool bRevival, NormalAdder<Row> add);
  void AddItems(Array<Shared<::UI::LazyScrollItem>>& items, const std::vector<ItemRow>& rows);
  Shared<::UI::LazyScrollItem> NormalItem(Vec2 center, Func<Ref<Component>, Vec2> make);
  Ref<UI::PickupCardInfo> TakePickupRow();
  Ref<UI::NormalCardInfo> TakeNormalRow();
  template <class Row>
  Ref<UI::PickupCardInfo> AddPickupCard(const Row& card, const Ref<BehaviourBase>& host,
                                        Vec2 position, DateTime time, bool bRevival);
  template <class Row>
  Ref<UI::NormalCardInfo> AddNormalCard(const Row& card, Vec2 position, DateTime time,
                                        bool bRevival);
  /// 0 for a part the layout lacks.
  float TopInset() const;
  float PickupHeight(bool withEvent) const;
  float NormalHeight() const;

  OptionalRef<ScrollRect> scrollRect;
  OptionalRef<VerticalLayoutGroup> verticalLayoutGroup;
  OptionalRef<GameObject> warningObj;
  OptionalRef<UI::PickupCardInfo> pickupInfoClone;
  OptionalRef<UI::NormalCardInfo> normalInfoClone;
  Ref<GameObject> itemSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<UI::PickupCardInfo> pickupCardPool;
  OrbisUtil::ObjectPool<UI::NormalCardInfo> normalCardPool;
  int pickupInfoCount = 0;
  int pickupEvtInfoCount = 0;
  int normalInfoCount = 0;
  FIELDS(CardListViewController, scrollRect, verticalLayoutGroup, warningObj, pickupInfoClone,
         normalInfoClone, itemSPrefab, cardPartsSPrefab)
};

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

/// Everything a gacha can give, with a button to its draw rates.
class ModalCardList : public ListModal {
 public:
  static constexpr std::string_view kTemplatePath = "Gacha/Modal_CardList";

  void Init(const Ref<GachaViewController>& topView, Action<> onCloseFinished);
  void OnClick_Lot();
  bool IsInitialized() const { return isInitialized; }
  /// The gacha's prizes split into the list's groups, rows without their master data left out.
  static CardListViewController::Groups GroupsOf(const Network::Response::MasterGacha::List& gacha);

 protected:
  /// Sounds once the list has been filled.
  Step _Start() override;

 private:
  Step LotProc();
  void ArmLotButton();

  Ref<CardListViewController> viewController;
  OptionalRef<GameObject> warningObj;
  OptionalRef<::UI::TextButton> lotButton;
  /// The draw page that opened the list; its gacha is the one listed and the one whose rates show.
  Weak<GachaViewController> topView;
  bool isInitialized = false;
  FIELDS(ModalCardList, viewController, warningObj, lotButton)
};

}  // namespace TAVRO::Gacha::Modal
