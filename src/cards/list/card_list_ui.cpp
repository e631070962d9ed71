/*
 * Runs a list of four tabs, two of cards and two of fragments, each with its own scroll view, sort
 * and filter settings and lazy scroll controller. The Create methods fetch a sorted list and pass
 * it to PlaceItems, which computes positions and lets cells be taken from a pool as entries scroll
 * into view. ShowTab switches tabs without rebuilding and stores in reloadAct what a later reload
 * has to rebuild. Awake must run before Init, as it makes the pools and controllers, and Init
 * before any reload, as reloadAct is unset until a tab has been shown.
 */
#include "cards/list/card_list_ui.h"

#include "battle_prep/entry.h"
#include "cards/entry.h"
#include "cards/list/card_list_cells.h"
#include "cards/modal/contacts_modal_ui.h"
#include "cards/scene/contacts_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/notice/notice_wid_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/service/target_access_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/layout/fitters.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using SortType = CardDataManager::CardSortType;

// Tab indices. The first two tabs hold cards and the last two fragments, which tests such as tab <
// kCharaFragmentTab rely on, and the key, toggle and badge arrays below are laid out in this
// order.
constexpr int kCharaTab = 0;
constexpr int kMemoryTab = 1;
constexpr int kCharaFragmentTab = 2;
constexpr int kMemoryFragmentTab = 3;
// Card types are not tab indices: type 1 belongs to card tab 0 and fragment tab 2.
constexpr int kCharaCardType = 1;
constexpr int kMemoryCardType = 2;
constexpr int kBadgeMost = 99;
constexpr int kFirstTeam = 1;
constexpr int kAnyBattleType = 0;
constexpr int kTargetTypeItem = 2;
constexpr float kArrowAsc = -90;
constexpr float kArrowDesc = 90;

constexpr std::array<std::string_view, CardListUI::kTabCount> kTabKeys = {
    "CONTACTS_CHARA_TAB", "CONTACTS_MEMORY_TAB", "CONTACTS_CHARA_FTAGMENT_TAB",
    "CONTACTS_MEMORY_FTAGMENT_TAB"};
constexpr std::array<std::string_view, CardListUI::kTabCount> kNoneKeys = {
    "CONTACTS_CHARA_NONE", "CONTACTS_MEMORY_NONE", "CONTACTS_CHARA_FTAGMENT_NONE",
    "CONTACTS_MEMORY_FTAGMENT_NONE"};

// Gives null for an index out of range, so callers need one null test for both a bad index and an
// empty slot.
template <class T>
T At(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}

int HeldOf(const Data::CardFragmentData& fragment) {
  return fragment.fragment ? fragment.fragment->have_num : 0;
}

// Without a master row there is no number to reach, so the fragment counts as not composable and a
// tap leads to the how-to-get dialog.
bool IsComposable(const Data::CardFragmentData& fragment) {
  return fragment.master_fragment() && HeldOf(fragment) >= fragment.master_fragment()->need_num;
}

// The routes of the app's answer that lead to this item.
Array<Shared<Network::Response::AccessRow>> RoutesOf(int itemId) {
  // Reads only an answer that has already arrived and gives null without one, so a caller that
  // needs the routes waits for the request first, as TargetAccessModal does.
  const auto answer = Data::TargetAccessManager::Get(Network::SceneType::Address);
  if (!answer) return nullptr;
  for (const auto& target : answer->target) {
    // The type is compared along with the id, so a target of another type that has the same number
    // is passed over.
    if (target && target->id == itemId && target->target_type == kTargetTypeItem)
      return target->access;
  }
  return nullptr;
}

}  // namespace

COMPONENT(CardListUI)

std::string CardListUI::BadgeText(int count) { return std::to_string(std::min(count, kBadgeMost)); }

void CardListUI::Awake() {
  UIBase::Awake();
  // The templates stay inactive and are only copied; onEnter in PlaceItems switches each copy on.
  cardClone->gameObject()->SetActive(false);
  fragmentClone->gameObject()->SetActive(false);
  for (auto& pool : cardPool)
    pool = OrbisUtil::ObjectPool<CardListCardIcon>(cardClone->gameObject());
  for (auto& pool : fragmentPool)
    pool = OrbisUtil::ObjectPool<FragmentIcon>(fragmentClone->gameObject());
  // The heights come from the templates, before any cell exists, and the controllers below are
  // built with them.
  const float cardHeight = cardClone->ItemSize().y;
  const float fragmentHeight = fragmentClone->ItemSize().y;
  for (int tab = 0; tab < kTabCount; ++tab) {
    const auto scroll = At(rootObj, tab);
    const auto grid = At(cardRootObj, tab);
    if (!scroll) continue;
    scroll->gameObject()->SetActive(false);
    const float top = grid ? grid->padding.top : 0;
    lazyScrollController[static_cast<size_t>(tab)] = New<UI::LazyScrollController>(
        scroll, top, tab < kCharaFragmentTab ? cardHeight : fragmentHeight, true);
    if (!grid) continue;
    // GetItemPos and SetSclollSize do the layout by calculation. An active fitter or grid would
    // resize the content or move the cells again, so both are switched off; the grid's padding and
    // spacing are still read as settings.
    if (const auto fitter = grid->GetComponent<engine::ContentSizeFitter>())
      fitter->SetEnabled(false);
    grid->SetEnabled(false);
  }
}

void CardListUI::OnDestroy() {
  UIBase::OnDestroy();
  // The controllers go first, because their items hold references to the pools that are cleared
  // next.
  for (const auto& controller : lazyScrollController)
    if (controller) controller->Dispose();
  for (auto& pool : cardPool) pool.Clear();
  for (auto& pool : fragmentPool) pool.Clear();
}

void CardListUI::Init(Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal, Action<> home,
                      int setViewType) {
  contactsUI = std::move(contacts);
  modalUI = std::move(modal);
  goHome = std::move(home);
  const std::array<Ref<Text>, kTabCount> tabTexts = {charaTabText, memoryTabText,
                                                     fragmentCharaTabText, fragmentMemoryTabText};
  for (int tab = 0; tab < kTabCount; ++tab)
    SetText(tabTexts[static_cast<size_t>(tab)],
            LocalizeManager::Get(kTabKeys[static_cast<size_t>(tab)]));
  SetText(teamChangeText, LocalizeManager::Get("CONTACTS_TEAMING_BTN"));
  SetButtonListener(sortFilterButton, {this, &CardListUI::SortFilterSelect});
  SetButtonListener(teamChangeButton, {this, &CardListUI::GoToTeamChange});
  // The sort settings have to be ready before the lists are created, as each fetch reads them.
  for (auto& data : sortFilterDatas) data.Init();
  // All four tabs are filled at once, so the badges of tabs not yet opened are right from the
  // start.
  CreateCardList(kCharaTab);
  CreateCardList(kMemoryTab);
  CreateFragmentList(true);
  CreateFragmentList(false);
  for (int tab = 0; tab < kTabCount; ++tab) ResetScroll(tab);

  // An index from outside is brought into range: 7 opens tab 3 and -1 opens tab 0.
  const int tab = std::clamp(setViewType, 0, kTabCount - 1);
  ShowTab(tab);
  if (tabVC) {
    // The handler is assigned after the selection, so on the first Init this call does not run
    // ShowTab a second time.
    tabVC->SetSelect(tab, true);
    tabVC->OnSelect = {this, [this](int index) { ShowTab(index); }};
  }
  // Started before OpenComposite, which sets the item id back to 0; SelectCardParts needs that id
  // to find the tab and row.
  StartCoroutine(SelectCardParts());
  // During the introduction the fragment dialog has to wait, and ContactsTutorial opens it at its
  // end.
  if (Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Contact,
                                            Tutorial::TutorialStep::Start)) {
    StartCoroutine(ContactsTutorial());
  } else {
    OpenComposite();
  }
  UpdateBirthday();
}

void CardListUI::UpdateBirthday() {
  SetActive(birthday, Data::UserBirthdayEventDataManager::IsOpenUserBirthdayEvent());
}

void CardListUI::ReloadList() {
  CreateCardList(kCharaTab);
  CreateCardList(kMemoryTab);
  CreateFragmentList(true);
  CreateFragmentList(false);
  // The calls above each write the shared count text, which now holds the number for the memory
  // fragments. Rebuilding the shown tab last puts its own count back.
  reloadAct();
  UpdateBirthday();
}

void CardListUI::Reload() {
  reloadAct();
  UpdateBirthday();
}

Data::Rows<Data::CharaCardData> CardListUI::CharaList(bool useTeamDataSin) const {
  const auto& data = sortFilterDatas[kCharaTab];
  return CardDataManager::GetCharaCardList(static_cast<SortType>(data.sortId), data.isAsc,
                                           data.rare, data.sins, useTeamDataSin);
}

Data::Rows<Data::MemoryCardData> CardListUI::MemoryList(bool useTeamDataSin) const {
  const auto& data = sortFilterDatas[kMemoryTab];
  return CardDataManager::GetMemoryCardList(static_cast<SortType>(data.sortId), data.isAsc,
                                            data.rare, data.sins, useTeamDataSin);
}

Data::Rows<Data::CardFragmentData> CardListUI::FragmentList(int tab) const {
  const auto& data = sortFilterDatas[static_cast<size_t>(tab)];
  // Expects one of the two fragment tabs: any index but kCharaFragmentTab is fetched as memory
  // fragments.
  return CardDataManager::GetCardFragmentList(
      static_cast<SortType>(data.sortId), data.isAsc, data.rare, data.sins,
      tab == kCharaFragmentTab ? kCharaCardType : kMemoryCardType, true);
}

// Grid positions are computed, so a tab of hundreds of cards makes only lazy items.
Vec3 CardListUI::GetItemPos(int index, int tab, Vec2 size, float x0) const {
  const auto scroll = At(rootObj, tab);
  const auto grid = At(cardRootObj, tab);
  const Vec2 spacing = grid ? grid->spacing : Vec2{0, 0};
  const float left = grid ? grid->padding.left : 0;
  const float top = grid ? grid->padding.top : 0;
  const float width = scroll ? scroll->transform()->rect().width : size.x;
  // At least one column: a scroll view not laid out yet has no width, and no column would divide
  // by zero.
  const int columns = std::max(1, static_cast<int>(width / (size.x + spacing.x)));
  // Entries fill a row from the left and then go down. With a width of 1000, cells 180 wide and a
  // spacing of 20 there are 5 columns, so index 7 lands in column 2 of row 1.
  const int column = index % columns;
  const int row = index / columns;
  // y is the middle of the cell, counted downwards from the top of the content. For row 1 with a
  // height of 200, a spacing of 20 and a top padding of 10 it is -220 - 100 - 10 = -330.
  return {x0 + size.x * static_cast<float>(column) - left,
          -(size.y + spacing.y) * static_cast<float>(row) - size.y / 2 - top, 0};
}

void CardListUI::SetSclollSize(int count, int tab, Vec2 size, float shift) {
  const auto scroll = At(rootObj, tab);
  const auto grid = At(cardRootObj, tab);
  if (!scroll || !scroll->content) return;
  const Vec2 spacing = grid ? grid->spacing : Vec2{0, 0};
  const float top = grid ? grid->padding.top : 0;
  // The width and column formula must stay the same as in GetItemPos; if they differed, the
  // content height would not match the rows actually placed.
  const float width = scroll->transform()->rect().width;
  const int columns = std::max(1, static_cast<int>(width / (size.x + spacing.x)));
  // A count that fills its last row keeps one empty row at the end.
  const int rows = count / columns + 1;
  scroll->content->SetWidth(width);
  // With 5 columns, 10 entries give 3 rows and 7 give 2; 3 rows of 200 plus 20 spacing and 10
  // padding make 670. A shift of -15 adds 15 to that.
  scroll->content->SetHeight((size.y + spacing.y) * static_cast<float>(rows) + top - shift);
}

void CardListUI::ResetScroll(int tab) {
  // Position 1 is the top of the list, the same scale that SelectCardParts uses when it scrolls to
  // a row.
  if (const auto& controller = lazyScrollController[static_cast<size_t>(tab)])
    controller->OnScrollValueChanged({1, 1});
  if (const auto scroll = At(rootObj, tab)) scroll->SetVerticalNormalizedPosition(1);
}

void CardListUI::DestroyCells(int tab) {
  const auto grid = At(cardRootObj, tab);
  if (!grid) return;
  // The controller is given an empty list before the cells are destroyed, so that it keeps no
  // items whose views are gone.
  if (const auto& controller = lazyScrollController[static_cast<size_t>(tab)])
    controller->SetItem({});
  const Ref<GameObject> clone =
      tab < kCharaFragmentTab ? cardClone->gameObject() : fragmentClone->gameObject();
  // The loop walks its own copy of the child list, since destroying children changes the hierarchy
  // it came from.
  const std::vector<Ref<Transform>> children = grid->transform()->children();
  for (const Ref<Transform>& child : children) {
    // The template must survive when it sits under the grid, because the pools copy it for later
    // cells. Children that are switched off are left alone as well.
    if (child->gameObject() == clone || !child->gameObject()->activeSelf()) continue;
    Destroy(child->gameObject());
  }
}

// Turns each entry into a lazy item made of a computed place and two callbacks. No cell is taken
// here: the controller asks for one through onEnter and gives it back through onExit. tapOf builds
// the tap action for an entry, which keeps this method the same for cards and fragments.
template <class Cell, class Entry>
void CardListUI::PlaceItems(int tab, const Data::Rows<Entry>& list,
                            OrbisUtil::ObjectPool<Cell>& pool, const Ref<Cell>& clone,
                            Func<Action<>, Shared<Entry>> tapOf) {
  const Vec2 size = clone->ItemSize();
  const float x0 = clone->transform()->anchoredPosition.x;
  const auto grid = At(cardRootObj, tab);
  Array<Shared<UI::LazyScrollItem>> items;
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    auto item = MakeShared<UI::LazyScrollItem>();
    const Vec3 pos = GetItemPos(k, tab, size, x0);
    // The controller gets the top edge of the cell, while the cell itself is placed by its middle.
    // A middle of -330 with a height of 200 gives -230.
    item->pos = {pos.x, pos.y + size.y / 2, 0};
    item->size = size;
    // The callbacks keep this shared pointer, so the entry stays alive after the fetched list has
    // gone out of scope.
    const Shared<Entry> entry = list[static_cast<size_t>(k)];
    // The pool is captured by reference and used long after this method returns, so it has to be a
    // member such as cardPool, never a local.
    item->onEnter = {this, [this, &pool, grid, entry, pos, tab, tapOf](Vec3) -> Ref<Component> {
                       const Ref<Cell> cell = pool.Get(grid ? grid->transform() : transform());
                       if (!cell) return nullptr;
                       cell->gameObject()->SetActive(true);
                       // Place and scale are set on every entry, because a reused cell still has
                       // those of its previous one.
                       cell->transform()->anchoredPosition = {pos.x, pos.y};
                       cell->transform()->localScale = {1, 1, 1};
                       cell->Init(tapOf(entry), entry);
                       // The sort id is read when the cell comes into view, not when the list is
                       // built, and is applied after Init has filled the cell.
                       cell->ViewType(sortFilterDatas[static_cast<size_t>(tab)].sortId);
                       return cell;
                     }};
    item->onExit = {this, [&pool](Ref<Component> view) {
                      const Ref<Cell> cell = view.As<Cell>();
                      if (!cell) return;
                      // Emptied before it is returned, so that its image load is cancelled while
                      // the cell still knows its card id.
                      cell->ResetData();
                      pool.Return(cell);
                    }};
    items.Add(std::move(item));
  }
  auto& controller = lazyScrollController[static_cast<size_t>(tab)];
  if (controller) controller->SetItem(std::move(items));
  SetSclollSize(static_cast<int>(list.size()), tab, size,
                tab < kCharaFragmentTab ? 0 : fragmentClone->shift());
  // Refreshed last, once the items and the content height are both in place; an earlier refresh
  // would work with the old height.
  if (controller) controller->OnScrollValueChanged();
}

void CardListUI::CreateCardList(int tab) {
  DestroyCells(tab);
  const bool isChara = tab == kCharaTab;
  int newCount = 0;
  int listed = 0;
  if (isChara) {
    const auto list = CharaList(false);
    listed = static_cast<int>(list.size());
    PlaceItems<CardListCardIcon, Data::CharaCardData>(
        tab, list, cardPool[0], cardClone, {this, [this](Shared<Data::CharaCardData> card) {
                                              return Action<>{this, [this, card] {
                                                                SePlayer::PlaySE(SeId::Select);
                                                                contactsUI->CardInfoView(
                                                                    card, false, false);
                                                              }};
                                            }});
    // New cards are counted in a list fetched with empty filter lists rather than the tab's own,
    // so narrowing the filter does not change the badge.
    for (const auto& card : CardDataManager::GetCharaCardList(SortType::rare, true, {}, {}, false))
      newCount += card->row().new_flag == 1 ? 1 : 0;
  } else {
    const auto list = MemoryList(true);
    listed = static_cast<int>(list.size());
    PlaceItems<CardListCardIcon, Data::MemoryCardData>(
        tab, list, cardPool[1], cardClone, {this, [this](Shared<Data::MemoryCardData> card) {
                                              return Action<>{this, [this, card] {
                                                                SePlayer::PlaySE(SeId::Select);
                                                                contactsUI->CardInfoView(
                                                                    card, false, false);
                                                              }};
                                            }});
    for (const auto& card : CardDataManager::GetMemoryCardList(SortType::rare, true, {}, {}, false))
      newCount += card->row().new_flag == 1 ? 1 : 0;
  }
  SetBadge(tab, newCount);
  // Unlike the badge, this number is that of the filtered list.
  SetCount(listed, tab);
}

void CardListUI::CreateFragmentList(bool isChara) {
  const int tab = isChara ? kCharaFragmentTab : kMemoryFragmentTab;
  DestroyCells(tab);
  const auto list = FragmentList(tab);
  int composable = 0;
  // Here the badge is taken from the fetched list itself, so it covers the composable fragments
  // that pass this tab's filter.
  for (const auto& fragment : list) composable += IsComposable(*fragment) ? 1 : 0;
  SetBadge(tab, composable);
  PlaceItems<FragmentIcon, Data::CardFragmentData>(
      tab, list, fragmentPool[isChara ? 0 : 1], fragmentClone,
      {this, [this](Shared<Data::CardFragmentData> fragment) {
         return Action<>{this, [this, fragment] { OnFragmentTap(fragment); }};
       }});
  SetCount(static_cast<int>(list.size()), tab);
}

Ref<Common::Tab::TabToggle> CardListUI::TabToggleOf(int tab) const {
  const std::array<Ref<Common::Tab::TabToggle>, kTabCount> toggles = {
      charaTabToggle, memoryTabToggle, fragmentCharaTabToggle, fragmentMemoryTabToggle};
  return toggles[static_cast<size_t>(tab)];
}

void CardListUI::SetBadge(int tab, int count) {
  const std::array<Ref<GameObject>, kTabCount> objs = {
      charaCardBadgeObj, memoryCardBadgeObj, charaFragmentBadgeObj, memoryFragmentBadgeObj};
  const std::array<Ref<Text>, kTabCount> texts = {charaCardBadgeText, memoryCardBadgeText,
                                                  charaFragmentBadgeText, memoryFragmentBadgeText};
  const std::array<Ref<GameObject>, kTabCount> plus = {
      charaCardBadgePlusObj, memoryCardBadgePlusObj, charaFragmentBadgePlusObj,
      memoryFragmentBadgePlusObj};
  const auto i = static_cast<size_t>(tab);
  // A count of 0 hides the badge, 99 shows as 99, and 120 shows as 99 with the plus sign beside
  // it.
  SetActive(objs[i], count > 0);
  SetText(texts[i], BadgeText(count));
  SetActive(plus[i], count > kBadgeMost);
}

// The number and the none text are shared by all tabs, so the last call decides what is read on
// screen. Code that fills several tabs has to finish with the one shown.
void CardListUI::SetCount(int count, int tab) {
  SetText(numText, Format(LocalizeManager::Get("CONTACTS_CARD_NUM"), count));
  SetText(noneText, LocalizeManager::Get(kNoneKeys[static_cast<size_t>(tab)]));
  SetActive(noneText, count == 0);
}

// Shows a tab without rebuilding its cells: the count, the none text, the sort name and what a
// reload rebuilds.
void CardListUI::ShowTab(int tab) {
  int count = 0;
  if (tab == kCharaTab) count = static_cast<int>(CharaList(false).size());
  if (tab == kMemoryTab) count = static_cast<int>(MemoryList(false).size());
  if (tab >= kCharaFragmentTab) count = static_cast<int>(FragmentList(tab).size());
  // Stored before the sort text is set, as SetSortFilterText reads the settings of viewType_.
  viewType_ = tab;
  SetSortFilterText();
  switch (tab) {
    case kCharaTab:
      reloadAct = {this, [this] { CreateCardList(kCharaTab); }};
      break;
    case kMemoryTab:
      reloadAct = {this, [this] { CreateCardList(kMemoryTab); }};
      break;
    case kCharaFragmentTab:
      // Composing a fragment concerns the card list as well, so both are rebuilt. The fragments
      // come second, which leaves their count in the shared text.
      reloadAct = {this, [this] {
                     CreateCardList(kCharaTab);
                     CreateFragmentList(true);
                   }};
      break;
    default:
      reloadAct = {this, [this] {
                     CreateCardList(kMemoryTab);
                     CreateFragmentList(false);
                   }};
  }
  for (int other = 0; other < kTabCount; ++other)
    if (const auto scroll = At(rootObj, other)) scroll->gameObject()->SetActive(other == tab);
  // The count of the tab now shown is written last.
  SetCount(count, tab);
}

void CardListUI::ViewCharaList() { ShowTab(kCharaTab); }
void CardListUI::ViewMemoryList() { ShowTab(kMemoryTab); }
void CardListUI::ViewFragmentListByChara() { ShowTab(kCharaFragmentTab); }
void CardListUI::ViewFragmentListByMemory() { ShowTab(kMemoryFragmentTab); }

void CardListUI::SetSortFilterText() {
  const auto& data = sortFilterDatas[static_cast<size_t>(viewType_)];
  // Sort ids count from 0 and the text keys from 1, so sort id 3 reads CONTACTS_SORT_TYPE4.
  SetText(sortFilterText, LocalizeManager::Get(Format("CONTACTS_SORT_TYPE{0}", data.sortId + 1)));
  if (sortIconTransform)
    sortIconTransform->SetLocalEulerAngles({0, 0, data.isAsc ? kArrowAsc : kArrowDesc});
}

void CardListUI::SortFilterSelect() {
  SePlayer::PlaySE(SeId::ShowPopup);
  const auto& data = sortFilterDatas[static_cast<size_t>(viewType_)];
  modalUI->SortFilterModal(data.sortId, data.isAsc, data.rare, data.sins,
                           {this, &CardListUI::ChangeSortFilterType}, viewType_);
}

void CardListUI::ChangeSortFilterType(int sortTypeID, bool isAscFlg, std::vector<int> rareList,
                                      std::vector<int> sinsList) {
  // The choice is stored for the shown tab only; the other tabs keep their own sort and filter.
  auto& data = sortFilterDatas[static_cast<size_t>(viewType_)];
  data.sortId = sortTypeID;
  data.isAsc = isAscFlg;
  data.rare = std::move(rareList);
  data.sins = std::move(sinsList);
  SetSortFilterText();
  // The new order makes the old scroll position meaningless, so the list goes back to the top. The
  // settings are already stored by now, as reloadAct fetches with them.
  ResetScroll(viewType_);
  reloadAct();
}

// The memory cards tab orders by team-scaled power, the neighbours here by the plain one.
int CardListUI::ChnageCardId(int cardId, bool isChara, bool isNext) {
  std::vector<int> ids;
  // The neighbours come from the tab's current sort and filter, so paging through the details
  // skips the cards that the filter hides.
  if (isChara) {
    for (const auto& card : CharaList(false)) ids.push_back(card->row().card_id);
  } else {
    for (const auto& card : MemoryList(false)) ids.push_back(card->row().card_id);
  }
  // An empty list has no neighbour, and the index below would fall outside it.
  if (ids.empty()) return cardId;
  const auto found = std::ranges::find(ids, cardId);
  const int i = found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
  const int count = static_cast<int>(ids.size());
  // Wraps at both ends: of 5 cards, next from index 4 gives 0 and back from 0 gives 4. A card no
  // longer in the list has index -1, so next gives the first card and back the last. A single card
  // leads to itself.
  const int next = isNext ? (i + 1 >= count ? 0 : i + 1) : (i - 1 < 0 ? count - 1 : i - 1);
  return ids[static_cast<size_t>(next)];
}

void CardListUI::OnFragmentTap(Shared<Data::CardFragmentData> fragment) {
  SePlayer::PlaySE(SeId::Select);
  // Too few pieces lead to the how-to-get dialog; with enough of them the compose dialog opens and
  // is handed Reload, which rebuilds the shown tab.
  if (!IsComposable(*fragment)) {
    StartCoroutine(TargetAccessModal(fragment));
    return;
  }
  modalUI->CompositeFragmentsModal(fragment, {this, &CardListUI::Reload});
}

Step CardListUI::TargetAccessModal(Shared<Data::CardFragmentData> fragment) {
  // RoutesOf does not wait by itself, so the request is awaited before the routes are read. The
  // fragment is taken by value, which keeps it alive across the wait.
  co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Address);
  const int itemId = fragment->master_fragment() ? fragment->master_fragment()->item_id : 0;
  modalUI->ConfirmationFragmentModal(fragment, RoutesOf(itemId));
}

void CardListUI::OpenComposite() {
  const int itemId = SceneContacts::SceneContacts::option.SelectCardPartsItemId;
  if (itemId == 0) return;
  const auto fragment = CardDataManager::GetCardFragmentByItemId(itemId);
  if (IsComposable(*fragment)) {
    modalUI->CompositeFragmentsModal(fragment, {this, &CardListUI::Reload});
  } else {
    modalUI->ConfirmationFragmentModal(fragment, RoutesOf(itemId));
  }
  // Cleared once used, so that the dialog does not open again on the next Init.
  SceneContacts::SceneContacts::option.SelectCardPartsItemId = 0;
}

Step CardListUI::SelectCardParts() {
  const int itemId = SceneContacts::SceneContacts::option.SelectCardPartsItemId;
  if (itemId == 0) co_return;
  const auto fragment = CardDataManager::GetCardFragmentByItemId(itemId);
  const bool isChara =
      fragment->master_fragment() && fragment->master_fragment()->card_type == kCharaCardType;
  const int tab = isChara ? kCharaFragmentTab : kMemoryFragmentTab;
  const auto list = FragmentList(tab);
  int index = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const auto& master = list[static_cast<size_t>(i)]->master_fragment();
    if (master && master->item_id == itemId) index = i;
  }
  ShowTab(tab);
  const auto scroll = At(rootObj, tab);
  if (scroll) scroll->gameObject()->SetActive(true);
  // The scroll view has only just been switched on, so the toggle and the scroll position are set
  // a frame later.
  co_await NextFrame();
  if (const auto toggle = TabToggleOf(tab)) toggle->SetIsOn(true);
  // Full rows only. If a row held 4 cells, 20 fragments would make 5 rows, and index 9 in row 2
  // would scroll to 1 - 2/5 = 0.6. A list shorter than one row gives 0, which skips the scroll and
  // avoids dividing by zero.
  const int rows = static_cast<int>(list.size()) / kCellsPerRow;
  if (scroll && rows > 0)
    scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(index / kCellsPerRow) /
                                                     static_cast<float>(rows));
}

Step CardListUI::ContactsTutorial() {
  // The list may be closed while the dialog is open. Toasts are switched on again regardless, as
  // that setting is shared, and only the call on this object depends on self.
  const Ref<CardListUI> self = this;
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await NextFrame();
  co_await Tutorial::TutorialManager::OpenModal(
      Network::TutorialType::Contact, Tutorial::TutorialStep::Start, nullptr, false, false);
  // Stored after the dialog has closed, so an introduction broken off earlier is not recorded as
  // finished.
  Tutorial::TutorialManager::SetTutorialStep(Network::TutorialType::Contact,
                                             Tutorial::TutorialStep::EndIntroTutorial, true);
  NoticeWidManager::SetEnableNoticeToast(true);
  if (self) OpenComposite();
}

// The editor of team 1, with no card chosen; its way into a card's tree is the app's own.
void CardListUI::GoToTeamChange() {
  SePlayer::PlaySE(SeId::ShowPopup);
  StartCoroutine(SceneQuest::UI::TeamEdit::OpenTeamEditor(
      goHome, kFirstTeam, kAnyBattleType, {contactsUI, &ContactsUI::EnhanceTreeViewByModal}));
}

}  // namespace TAVRO::SceneContacts
