/*
 * Builds the scrolling list of a gacha's prizes and the modal around it. ModalCardList::Init
 * splits the lots into groups by kind and rarity and hands them to LayoutSetup, whose coroutine
 * sorts them and turns each into a lazy scroll item with a position, a size and two callbacks.
 * Views come from two pools when the lazy list calls onEnter and go back on onExit. The three row
 * counters tie this together: GetItemPos works out the next position from them, so the order in
 * which items are added is their order on screen.
 */
#include "gacha/card_list/modal_card_list.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/lot/modal_lot.h"
#include "gacha/reward_codes.h"
#include "gacha/top/gacha_view_controller.h"
#include "net/records/server_date.h"

namespace TAVRO::Gacha {
namespace {

using namespace Codes;

// The last tie-break of all three sorts: heavier first, then the lower lot_id. Lots 8 and 2 of
// weight 30 and lot 9 of weight 50 come out as 9, 2, 8. Lot must not be null, which GroupsOf
// ensures by walking the non-null rows.
template <class Row>
auto WeightThenId(const Row& a, const Row& b) {
  if (a.Lot->weight != b.Lot->weight) return a.Lot->weight > b.Lot->weight;
  return a.Lot->lot_id < b.Lot->lot_id;
}

// Called after the entry's Init, so it is filled before it is switched on here.
template <class Row>
Ref<Row> PlaceCardListRow(const Ref<Row>& row, Vec2 position) {
  row->transform()->anchoredPosition = position;
  row->transform()->localScale = {1, 1, 1};
  row->gameObject()->SetActive(true);
  return row;
}

}  // namespace

COMPONENT(CardListViewController)

void CardListViewController::SortCharaCards(std::vector<CharaCardRow>& rows) {
  // Compares rarity first, then puts UR+ before a plain card of the same rarity. The master card
  // is dereferenced unchecked: GroupsOf lets in only cards that passed WithMaster.
  std::ranges::stable_sort(rows, [](const CharaCardRow& a, const CharaCardRow& b) {
    const auto& ma = *a.Data->master_charaCard();
    const auto& mb = *b.Data->master_charaCard();
    if (ma.rarity != mb.rarity) return ma.rarity > mb.rarity;
    if (ma.IsURPlus() != mb.IsURPlus()) return ma.IsURPlus();
    return WeightThenId(a, b);
  });
}

void CardListViewController::SortMemoryCards(std::vector<MemoryCardRow>& rows) {
  std::ranges::stable_sort(rows, [](const MemoryCardRow& a, const MemoryCardRow& b) {
    const int ra = a.Data->master().rarity, rb = b.Data->master().rarity;
    if (ra != rb) return ra > rb;
    return WeightThenId(a, b);
  });
}

// Fragments rank by the rarity of the card they make. Plain items rank as 0 and so follow
// fragments of any rarity above that.
void CardListViewController::SortItems(std::vector<ItemRow>& rows) {
  std::ranges::stable_sort(rows, [](const ItemRow& a, const ItemRow& b) {
    const int ra = SortRarityOfItem(a.Lot->item_id), rb = SortRarityOfItem(b.Lot->item_id);
    if (ra != rb) return ra > rb;
    return WeightThenId(a, b);
  });
}

void CardListViewController::Awake() {
  UIBase::Awake();
  // The templates stay hidden and are never shown as rows themselves; they supply the copies for
  // the pools, and the sizes and parent for the layout.
  if (pickupInfoClone) {
    pickupInfoClone->gameObject()->SetActive(false);
    pickupCardPool = OrbisUtil::ObjectPool<UI::PickupCardInfo>(pickupInfoClone->gameObject());
  }
  if (normalInfoClone) {
    normalInfoClone->gameObject()->SetActive(false);
    normalCardPool = OrbisUtil::ObjectPool<UI::NormalCardInfo>(normalInfoClone->gameObject());
  }
  // Only the entries in view exist, so the list places them itself.
  if (verticalLayoutGroup) verticalLayoutGroup->SetEnabled(false);
  if (scrollRect)
    lazyScrollController =
        New<::UI::LazyScrollController>(scrollRect, TopInset(), NormalHeight(), true);
}

// The layout group is switched off in Awake but still supplies the padding and spacing, so the
// list keeps the spacing set up in the scene.
float CardListViewController::TopInset() const {
  return verticalLayoutGroup ? static_cast<float>(verticalLayoutGroup->padding.top) : 0;
}

float CardListViewController::PickupHeight(bool withEvent) const {
  if (!pickupInfoClone) return 0;
  return withEvent ? pickupInfoClone->ItemSize().y : pickupInfoClone->NonEventItemSize().y;
}

float CardListViewController::NormalHeight() const {
  return normalInfoClone ? normalInfoClone->ItemSize().y : 0;
}

// Clear still hands an empty list to the scroll controller, so it has to run before Dispose.
void CardListViewController::OnDestroy() {
  Clear();
  if (lazyScrollController) lazyScrollController->Dispose();
  UIBase::OnDestroy();
}

// The counters go back to zero together with the items. Otherwise GetItemPos would start the next
// list below the place where the old one ended.
void CardListViewController::Clear() {
  pickupCardPool.Clear();
  normalCardPool.Clear();
  if (lazyScrollController) lazyScrollController->SetItem({});
  pickupInfoCount = pickupEvtInfoCount = normalInfoCount = 0;
}

void CardListViewController::ResetScrollPosition() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

// The old list goes at once, while the new one is built after the end of the frame. The groups are
// moved into the coroutine, which owns them from then on.
void CardListViewController::LayoutSetup(Groups groups, bool bRevival) {
  Clear();
  GachaCoroutineManager::StartCoroutineByInstance(_LayoutSetup(std::move(groups), bRevival));
}

// Gives the place of the next row from the rows counted so far; y runs downwards from 0 into the
// negative. With an inset of 10, spacing 5, one pickup of 100 and one of 120 with its event, the
// next top is -(100 + 120) - (2 * 5 + 10) = -240. With the flag set the result is the centre of a
// small row instead: 40 high, it lies at -260.
Vec2 CardListViewController::GetItemPos(bool bPickupSetupComplete) {
  // Each kind of row counts only where its template is there to size it.
  float x = 0, y = 0;
  int n = 0;
  if (pickupInfoClone) {
    x = pickupInfoClone->transform()->anchoredPosition.x;
    y -= PickupHeight(false) * static_cast<float>(pickupInfoCount) +
         PickupHeight(true) * static_cast<float>(pickupEvtInfoCount);
    n = pickupInfoCount + pickupEvtInfoCount;
  }
  if (normalInfoClone) {
    y -= NormalHeight() * static_cast<float>(normalInfoCount);
    n += normalInfoCount;
    if (bPickupSetupComplete) y -= NormalHeight() / 2;
  }
  if (verticalLayoutGroup) y -= verticalLayoutGroup->spacing * static_cast<float>(n) + TopInset();
  return {x, y};
}

// Copies go under the template's own parent, so positions worked out for the template's place hold
// for them too. Null without a template.
Ref<UI::PickupCardInfo> CardListViewController::TakePickupRow() {
  return pickupInfoClone ? pickupCardPool.Get(pickupInfoClone->transform()->parent()) : nullptr;
}

Ref<UI::NormalCardInfo> CardListViewController::TakeNormalRow() {
  return normalInfoClone ? normalCardPool.Get(normalInfoClone->transform()->parent()) : nullptr;
}

// Takes an entry from the pool, fills it and then places it. The false is the evolved flag, which
// the entry's Init does not read.
template <class Row>
Ref<UI::PickupCardInfo> CardListViewController::AddPickupCard(const Row& card,
                                                              const Ref<BehaviourBase>& host,
                                                              Vec2 position, DateTime time,
                                                              bool bRevival) {
  const Ref<UI::PickupCardInfo> row = TakePickupRow();
  if (!row) return nullptr;
  row->Init(card, time, false, host, bRevival);
  return PlaceCardListRow(row, position);
}

template <class Row>
Ref<UI::NormalCardInfo> CardListViewController::AddNormalCard(const Row& card, Vec2 position,
                                                              DateTime time, bool bRevival) {
  const Ref<UI::NormalCardInfo> row = TakeNormalRow();
  if (!row) return nullptr;
  row->Init(card, time, bRevival);
  return PlaceCardListRow(row, position);
}

// This and the three like it give each kind of card a plain member function, whose address
// _LayoutSetup passes to AddPickups or AddNormals.
Ref<UI::PickupCardInfo> CardListViewController::AddPickupCharaCard(const CharaCardRow& card,
                                                                   const Ref<BehaviourBase>& host,
                                                                   Vec2 position, DateTime time,
                                                                   bool bRevival) {
  return AddPickupCard(card, host, position, time, bRevival);
}

Ref<UI::PickupCardInfo> CardListViewController::AddPickupMemoryCard(const MemoryCardRow& card,
                                                                    const Ref<BehaviourBase>& host,
                                                                    Vec2 position, DateTime time,
                                                                    bool bRevival) {
  return AddPickupCard(card, host, position, time, bRevival);
}

Ref<UI::NormalCardInfo> CardListViewController::AddNormalCharaCard(const CharaCardRow& card,
                                                                   Vec2 position, DateTime time,
                                                                   bool bRevival) {
  return AddNormalCard(card, position, time, bRevival);
}

Ref<UI::NormalCardInfo> CardListViewController::AddNormalMemoryCard(const MemoryCardRow& card,
                                                                    Vec2 position, DateTime time,
                                                                    bool bRevival) {
  return AddNormalCard(card, position, time, bRevival);
}

Ref<UI::NormalCardInfo> CardListViewController::AddNormalItem(const ItemRow& item, Vec2 position) {
  const Ref<UI::NormalCardInfo> row = TakeNormalRow();
  if (!row) return nullptr;
  // Fragments and plain items share a group and part here by item type. An item without master
  // data goes to InitByItem, which leaves the entry blank.
  const auto master = item.Data ? item.Data->MasterData() : nullptr;
  if (master && master->item_type == kCardFragment) {
    row->InitByFragment(item.Data, cardPartsSPrefab);
  } else {
    row->InitByItem(item.Data, itemSPrefab);
  }
  return PlaceCardListRow(row, position);
}

void CardListViewController::ReturnPickupCard(const Ref<UI::PickupCardInfo>& row) {
  pickupCardPool.Return(row);
}

void CardListViewController::ReturnNormalCard(const Ref<UI::NormalCardInfo>& row) {
  normalCardPool.Return(row);
}

template <class Row>
void CardListViewController::AddPickups(Array<Shared<::UI::LazyScrollItem>>& items,
                                        const std::vector<Row>& rows, DateTime now, bool bRevival,
                                        PickupAdder<Row> add) {
  if (!pickupInfoClone) return;
  for (const Row& row : rows) {
    // The test the event band makes for itself. The same time is passed on to the entry below, so
    // an entry built much later by scrolling does not judge its event by a newer clock than its
    // slot.
    const bool withEvent = !bRevival && IsEventNow(row.Data->master().event_id, now);
    // Read before the counter rises at the end of the loop, since the position depends on the rows
    // already counted.
    const Vec2 top = GetItemPos(false);
    auto item = MakeShared<::UI::LazyScrollItem>();
    item->pos = {top.x, top.y, 0};
    item->size = withEvent ? pickupInfoClone->ItemSize() : pickupInfoClone->NonEventItemSize();
    // The row is captured by value: the groups are gone once the coroutine ends, but the lazy list
    // may call this whenever the slot comes into view. The copy shares ownership of the card and
    // its lot.
    item->onEnter = {this, [this, add, row, top, now, bRevival](Vec3) -> Ref<Component> {
                       return (this->*add)(row, this, top, now, bRevival);
                     }};
    item->onExit = {
        this, [this](Ref<Component> view) { ReturnPickupCard(view.As<UI::PickupCardInfo>()); }};
    items.Add(std::move(item));
    // The two heights are counted apart because GetItemPos multiplies each by its own size.
    ++(withEvent ? pickupEvtInfoCount : pickupInfoCount);
  }
}

// Wraps one small row, whatever its kind; make builds the view when the slot comes into view.
// Callers work out the centre before this call raises normalInfoCount, and they check that
// normalInfoClone exists, as it is used unchecked here.
Shared<::UI::LazyScrollItem> CardListViewController::NormalItem(Vec2 center,
                                                                Func<Ref<Component>, Vec2> make) {
  const Vec2 size = normalInfoClone->ItemSize();
  auto item = MakeShared<::UI::LazyScrollItem>();
  // The lazy list measures an item from its top edge, as it does a pickup; a small entry is placed
  // by its centre.
  item->pos = {center.x, center.y + size.y / 2, 0};
  item->size = size;
  item->onEnter = {this, [center, make](Vec3) -> Ref<Component> { return make(center); }};
  item->onExit = {this,
                  [this](Ref<Component> view) { ReturnNormalCard(view.As<UI::NormalCardInfo>()); }};
  ++normalInfoCount;
  return item;
}

// Like AddPickups, but with one height for every row, so the event does not matter to the layout
// and is left to the entry to judge.
template <class Row>
void CardListViewController::AddNormals(Array<Shared<::UI::LazyScrollItem>>& items,
                                        const std::vector<Row>& rows, DateTime now, bool bRevival,
                                        NormalAdder<Row> add) {
  if (!normalInfoClone) return;
  for (const Row& row : rows) {
    items.Add(NormalItem(GetItemPos(true), {this, [this, add, row, now, bRevival](Vec2 center) {
                                              return Ref<Component>(
                                                  (this->*add)(row, center, now, bRevival));
                                            }}));
  }
}

void CardListViewController::AddItems(Array<Shared<::UI::LazyScrollItem>>& items,
                                      const std::vector<ItemRow>& rows) {
  if (!normalInfoClone) return;
  for (const ItemRow& row : rows) {
    items.Add(NormalItem(GetItemPos(true), {this, [this, row](Vec2 center) {
                                              return Ref<Component>(AddNormalItem(row, center));
                                            }}));
  }
}

Step CardListViewController::_LayoutSetup(Groups groups, bool bRevival) {
  // The controller may be destroyed while the coroutine waits for the end of the frame, so it is
  // tested before any member is touched.
  const Ref<CardListViewController> self = this;
  co_await EndOfFrame();
  if (!self) co_return;
  const DateTime now = Network::Response::ServerNow();
  // Each group is sorted on its own, and the groups then follow one another: pickup characters,
  // pickup memories, small characters, small memories, items. A heavier lot therefore never moves
  // a prize out of its group.
  SortCharaCards(groups.pickupChara);
  SortMemoryCards(groups.pickupMemory);
  SortCharaCards(groups.normalChara);
  SortMemoryCards(groups.normalMemory);
  SortItems(groups.items);
  Array<Shared<::UI::LazyScrollItem>> rows;
  AddPickups(rows, groups.pickupChara, now, bRevival, &CardListViewController::AddPickupCharaCard);
  AddPickups(rows, groups.pickupMemory, now, bRevival,
             &CardListViewController::AddPickupMemoryCard);
  AddNormals(rows, groups.normalChara, now, bRevival, &CardListViewController::AddNormalCharaCard);
  AddNormals(rows, groups.normalMemory, now, bRevival,
             &CardListViewController::AddNormalMemoryCard);
  AddItems(rows, groups.items);
  if (!lazyScrollController) co_return;
  // Has to be asked before the move in the next line, after which the contents of rows can no
  // longer be relied on.
  const bool any = !rows.empty();
  lazyScrollController->SetItem(std::move(rows));
  // The content's own height, not its stretch beyond the viewport: the last rows stay reachable.
  if (any && verticalLayoutGroup) {
    // Adds up the same heights as GetItemPos. An inset of 10, pickups of 100 and 120, two small
    // rows of 40 and spacing 5 give 10 + 100 + 120 + 80 + 4 * 5 = 330. Spacing counts once per
    // row, so one gap of 5 remains below the last.
    const int n = pickupInfoCount + pickupEvtInfoCount + normalInfoCount;
    const float spacing = verticalLayoutGroup->spacing;
    scrollRect->content->SetHeight(
        TopInset() + PickupHeight(false) * static_cast<float>(pickupInfoCount) +
        PickupHeight(true) * static_cast<float>(pickupEvtInfoCount) +
        NormalHeight() * static_cast<float>(normalInfoCount) + spacing * static_cast<float>(n));
  }
  // Comes after the height is set, because a normalized position is relative to it; 1 is the top.
  // The controller is then told to look at the scroll position again.
  ResetScrollPosition();
  lazyScrollController->OnScrollValueChanged();
}

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

using namespace Codes;

COMPONENT(ModalCardList)

CardListViewController::Groups ModalCardList::GroupsOf(
    const Network::Response::MasterGacha::List& gacha) {
  // A lot counts as a card only with a card type and a positive card_id; otherwise its item_id is
  // tried. Prizes without master data are dropped, because the sorts and the layout read it
  // unchecked. Cards of kSsrRarity and above become large entries, the others small ones.
  CardListViewController::Groups groups;
  for (const auto& lot : Data::NonNullRows(gacha.lot)) {
    if (lot->card_type == kMemoryCard && lot->card_id > 0) {
      const auto card = Common::Card::WithMaster(
          Data::CardDataManager::GetMemoryCardByCardID_NoUser(lot->card_id, kViewLevel));
      if (!card) continue;
      auto& list = card->master().rarity >= kSsrRarity ? groups.pickupMemory : groups.normalMemory;
      list.push_back({card, lot});
    } else if (lot->card_type == kCharaCard && lot->card_id > 0) {
      const auto card = Common::Card::WithMaster(
          Data::CardDataManager::GetCharaCardByCardID_NoUser(lot->card_id, kViewLevel));
      if (!card) continue;
      auto& list = card->master().rarity >= kSsrRarity ? groups.pickupChara : groups.normalChara;
      list.push_back({card, lot});
    } else if (lot->item_id > 0) {
      const auto item = Data::ItemDataManager::Get(lot->item_id);
      if (item && item->MasterData()) groups.items.push_back({item, lot});
    }
  }
  return groups;
}

void ModalCardList::Init(const Ref<GachaViewController>& topView, Action<> onCloseFinished) {
  SetActive(warningObj, false);
  InitFrame("GACHA_MODAL_CARDLIST_TITLE", std::move(onCloseFinished));
  this->topView = topView;
  const auto gachaData = topView ? topView->GachaData() : nullptr;
  const auto master = gachaData ? gachaData->MasterData() : nullptr;
  if (master) {
    // Replaces the title with the same text, now with the gacha's name filled in.
    SetText(titleText, Format(Localize::LocalizeManager::Get("GACHA_MODAL_CARDLIST_TITLE"),
                              master->gacha_name));
  }
  ArmLotButton();
  viewController->ResetScrollPosition();
  // Without master data the layout still runs with empty groups, so a list from before is cleared.
  viewController->LayoutSetup(master ? GroupsOf(*master) : CardListViewController::Groups{},
                              gachaData && gachaData->Data && gachaData->Data->IsRevival());
  // Set last, because _Start waits for it before it lets the base class go on.
  isInitialized = true;
}

Step ModalCardList::_Start() {
  co_await While([this] { return !isInitialized; });
  co_await ModalBase::_Start();
}

// Init arms the button first, and LotProc arms it again after the lot modal has gone.
void ModalCardList::ArmLotButton() {
  SetTextButtonInit(lotButton, Localize::LocalizeManager::Get("GACHA_MODAL_CARDLIST_LOT_BTN"),
                    {this, &ModalCardList::OnClick_Lot}, true);
}

void ModalCardList::OnClick_Lot() { GachaCoroutineManager::StartCoroutineByInstance(LotProc()); }

Step ModalCardList::LotProc() {
  const Ref<ModalCardList> self = this;
  const Ref<ModalLot> dialog = Manager::GetLotModal();
  if (!dialog) co_return;
  const Ref<GachaViewController> page = topView;
  dialog->Init(page ? page->GachaData() : nullptr, nullptr);
  // One above this modal's order, so the dialog is drawn over it.
  if (dialog->Canvas() && canvas) dialog->Canvas()->sortingOrder = canvas->sortingOrder + 1;
  // Its opening is the opener's to run, as the confirmation's is: nothing else plays its in-clip.
  co_await dialog->Enter();
  // The wait looks at a weak reference and ends when the dialog no longer exists, not when its
  // opening has finished.
  const Weak<ModalLot> open = dialog;
  co_await While([open] { return static_cast<bool>(Ref<ModalLot>(open)); });
  // This modal may itself have been destroyed during the wait.
  if (self) ArmLotButton();
}

}  // namespace TAVRO::Gacha::Modal
