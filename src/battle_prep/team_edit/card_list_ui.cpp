/*
 * Shows the player's character or memory cards as a scrolling grid of small or medium cells.
 * CreateList reads the sorted and filtered cards and makes a scroll item for each; the item's
 * enter and exit actions take a cell from the pool of that size and give it back. nowActiveCards
 * therefore holds only the cells in use, and the methods that set marks or reload pictures reach
 * no others. Initialize has to come first, since it makes the scroll controllers and pools the
 * rest relies on.
 */
#include "battle_prep/team_edit/card_list_ui.h"

#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "home/entry.h"
#include "ui_common/card/contacts_sort_filter_modal.h"

namespace TAVRO::SceneQuest::UI::TeamEdit {

COMPONENT(SceneQuest::UI::TeamEdit::CardListUI)

using Data::CardDataManager;
using Localize::LocalizeManager;
using SortType = Data::CardDataManager::CardSortType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

constexpr float kSortArrowDegrees = 90;

// A step from one display type to the next changes lists only where this result changes; between
// two types of the same size the cells are kept and redrawn.
CardListUI::CardSize SizeOf(ChangeDisplayType type) {
  return type == ChangeDisplayType::ATTRIBUTE || type == ChangeDisplayType::CARD_NAME
             ? CardListUI::CardSize::SIZE_M
             : CardListUI::CardSize::SIZE_S;
}

}  // namespace

CardListUI::SizeParts CardListUI::Parts(CardSize size) const {
  const bool small = size == CardSize::SIZE_S;
  SizeParts parts{
      small ? scrollRect_S : scrollRect_M, small ? gridLayoutGroup_S : gridLayoutGroup_M,
      small ? cardClone_S : cardClone_M, small ? toggleGroup_S : toggleGroup_M,
      rootObj.size() > static_cast<size_t>(ToInt(size)) ? rootObj[ToInt(size)] : nullptr};
  if (parts.scrollRect && parts.templateCell) {
    // A list 700 wide with 10 of padding on each side has room for 680; cells 165 wide fit 4.12
    // times, cut to 4 columns. Horizontal spacing isn't counted, just as GetItemPos adds none.
    const float room = parts.scrollRect->transform()->rect().width -
                       (parts.grid ? parts.grid->padding.left + parts.grid->padding.right : 0);
    const float cell = parts.templateCell->transform()->rect().width;
    // At least one: a list narrower than a cell would otherwise divide every position by zero.
    parts.columns = cell > 0 ? std::max(1, static_cast<int>(room / cell)) : 1;
  }
  return parts;
}

void CardListUI::Initialize(TeamEditCardType selectCardType, int type, Action<> tree) {
  battleType = type;
  goTree = std::move(tree);
  for (const CardSize size : {CardSize::SIZE_S, CardSize::SIZE_M}) {
    const SizeParts parts = Parts(size);
    nowActiveCards[size].clear();
    if (!parts.scrollRect || !parts.templateCell) continue;
    // The template only serves as the model for the pool's copies, so it is hidden itself; each
    // copy is switched on when it enters the view.
    parts.templateCell->gameObject()->SetActive(false);
    lazyScrollControllers[size] =
        New<::UI::LazyScrollController>(parts.scrollRect, parts.grid ? parts.grid->padding.top : 0,
                                        parts.templateCell->transform()->rect().height, true);
    cardPools[size] = OrbisUtil::ObjectPool<EditCardUI>(parts.templateCell->gameObject());
  }
  nowChangeDisplayType = ChangeDisplayType::TOTAL_POWER;
  sortFilterData = {};
  // As long as no card type has been viewed, this only stores the order and writes its text,
  // without building a list.
  ChangeSortFilterType(kInitialSortId, false, {}, {});
  SetActive(scrollRect_S, true);
  SetActive(scrollRect_M, false);
  // Everything but MEMORY is taken as CHARA, so a NONE passed in still leads to a list.
  const TeamEditCardType kind = selectCardType == TeamEditCardType::MEMORY
                                    ? TeamEditCardType::MEMORY
                                    : TeamEditCardType::CHARA;
  // CreateList is called directly because ViewList builds a list only when the size changes, and
  // small may already be the current size. ViewList then records the kind and size as current.
  CreateList(kind, 0, CardSize::SIZE_S);
  ViewList(kind, 0, CardSize::SIZE_S);
  SetAllToggleOff();
  for (size_t i = 0; i < iconDisplays.size(); ++i)
    SetActive(iconDisplays[i], static_cast<int>(i) == ToInt(nowChangeDisplayType));
  SetButtonListener(sortFilterButton, {this, &CardListUI::OnSortFilterButton});
  SetButtonListener(changeDisplayButton, {this, &CardListUI::OnChangeDisplayButton});
  SetText(changeDisplayButtonText, LocalizeManager::Get("TEAM_EDIT_CHANGE_DISPLAY_BUTTON"));
}

// Gives the vertical centre of a cell, counted down from the top as a negative y, with x starting
// at the template's own position. With 4 columns, cells 100 by 120, spacing 10 and top padding 20,
// index 9 is row 2, column 1: x is 100 past the template and y is -240 - 60 - 40 = -340. The
// template must exist, which CreateList checks before it calls this.
Vec3 CardListUI::GetItemPos(int index, CardSize size) const {
  const SizeParts parts = Parts(size);
  const Rect cell = parts.templateCell->transform()->rect();
  const int row = index / parts.columns;
  const int column = index % parts.columns;
  const float spacing = parts.grid ? parts.grid->spacing.y : 0;
  const float top = parts.grid ? parts.grid->padding.top : 0;
  const float x = column * cell.width + parts.templateCell->transform()->anchoredPosition.x;
  const float y = -(row * cell.height) - cell.height / 2 - (row * spacing + top);
  return {x, y, 0};
}

void CardListUI::CreateList(TeamEditCardType kind, int view, CardSize size) {
  viewType = view;
  const SizeParts parts = Parts(size);
  auto& cards = nowActiveCards[size];
  // The cells go back to their pool rather than being destroyed: the pool keeps the cells it made,
  // and one destroyed under it would be handed out again as nothing, leaving a hole in the list.
  for (const auto& cell : cards) {
    cell->OnReturnPoolEvent();
    cardPools[size].Return(cell);
  }
  cards.clear();
  const auto lazy = lazyScrollControllers[size];
  if (!lazy || !parts.templateCell) return;
  const bool teamSin = TeamEditControlUI::GetIsFromBattlePrepare();
  const auto sortId = static_cast<SortType>(sortFilterData.sortId);
  std::vector<Shared<Data::CardData>> list;
  if (kind == TeamEditCardType::MEMORY) {
    for (const auto& card : CardDataManager::GetMemoryCardList(
             sortId, sortFilterData.isAsc, sortFilterData.rare, sortFilterData.sins, teamSin))
      list.push_back(card);
  } else {
    for (const auto& card : CardDataManager::GetCharaCardList(
             sortId, sortFilterData.isAsc, sortFilterData.rare, sortFilterData.sins, teamSin))
      list.push_back(card);
  }
  const Vec2 cellSize = parts.templateCell->transform()->rect().size();
  const bool isChara = kind != TeamEditCardType::MEMORY;
  Array<Shared<::UI::LazyScrollItem>> items;
  // Runs one past the number of cards, because item 0 has no card and becomes the "Remove" cell;
  // card k of the list sits at index k + 1. An empty list still gets that one cell.
  for (int i = 0; i <= static_cast<int>(list.size()); ++i) {
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec3 center = GetItemPos(i, size);
    // The scroll item is given the cell's top edge, half a height above its centre: a centre of
    // -340 with a height of 120 gives -280.
    item->pos = {center.x, center.y + cellSize.y / 2, 0};
    item->size = cellSize;
    const Shared<Data::CardData> card = i == 0 ? nullptr : list[i - 1];
    // Card, centre and size are captured by value, as the action runs whenever the cell scrolls
    // into view, after the local list is gone.
    item->onEnter = {this, [this, size, card, center, isChara](Vec3) -> Ref<Component> {
                       const SizeParts cellParts = Parts(size);
                       const Ref<EditCardUI> cell = cardPools[size].Get(cellParts.root);
                       if (!cell) return nullptr;
                       // Name, content and position are all set on each entry, since a cell from
                       // the pool may have shown another card before. It is switched on only after
                       // that, so the old card doesn't appear.
                       cell->gameObject()->name =
                           card ? fmt::format("Card{}", card->row().card_id) : "Remove";
                       cell->Initialize(false, cellParts.toggleGroup, size, card, isChara, !card,
                                        battleType, goTree);
                       cell->transform()->anchoredPosition = {center.x, center.y};
                       cell->gameObject()->SetActive(true);
                       nowActiveCards[size].push_back(cell);
                       return cell;
                     }};
    item->onExit = {this, [this, size](Ref<Component> view) {
                      const Ref<EditCardUI> cell = view.As<EditCardUI>();
                      if (!cell) return;
                      // Taken out of the active cells, so that the mark and reload loops don't
                      // touch a cell lying in the pool.
                      std::erase(nowActiveCards[size], cell);
                      cardPools[size].Return(cell);
                      cell->OnReturnPoolEvent();
                    }};
    items.Add(std::move(item));
  }
  lazy->SetItem(std::move(items));
  SetActive(scrollRect_S, size == CardSize::SIZE_S);
  SetActive(scrollRect_M, size == CardSize::SIZE_M);
  SetText(noneText,
          LocalizeManager::Get(kind == TeamEditCardType::MEMORY ? "TEAM_EDIT_TEAM_MEMORY_NONE"
                                                                : "TEAM_EDIT_TEAM_CHARA_NONE"));
  // Goes by the cards alone: the text shows even though the "Remove" cell is still in the grid.
  SetActive(noneText, list.empty());
  if (parts.scrollRect && parts.scrollRect->content) {
    // Counts the "Remove" cell and rounds the rows up. With 9 cards and 4 columns, n is 10 and (10
    // + 3) / 4 gives 3 rows; cells 120 high, spacing 10 and top padding 20 make the content 360 +
    // 20 + 30 = 410 high. It has to agree with GetItemPos, or the last row couldn't be scrolled
    // fully into view.
    const int n = static_cast<int>(list.size()) + 1;
    const int rows = n <= parts.columns ? 1 : (n + parts.columns - 1) / parts.columns;
    const float spacing = parts.grid ? parts.grid->spacing.y : 0;
    const float top = parts.grid ? parts.grid->padding.top : 0;
    parts.scrollRect->content->SetWidth(parts.columns * cellSize.x);
    parts.scrollRect->content->SetHeight(rows * cellSize.y + top + rows * spacing);
    // For a vertical scroll 1 is the top and 0 the bottom.
    parts.scrollRect->SetVerticalNormalizedPosition(1);
  }
  // Called by hand once the content's size and position are final, so the first cells don't have
  // to wait for the player to scroll.
  lazy->OnScrollValueChanged();
}

bool CardListUI::ViewList(TeamEditCardType kind, int view, CardSize size) {
  // True means the size was already current and nothing was built, so the caller has to update the
  // existing cells itself. A new kind at the same size isn't rebuilt here either, which is why
  // ChangeViewCardType calls CreateList first.
  const bool existed = size == nowActiveCardSize;
  if (!existed) CreateList(kind, view, size);
  viewType = view;
  SetActive(scrollRect_S, size == CardSize::SIZE_S);
  SetActive(scrollRect_M, size == CardSize::SIZE_M);
  nowActiveCardType = kind;
  nowActiveCardSize = size;
  SetSortFilterText();
  return existed;
}

void CardListUI::ChangeViewCardType(TeamEditCardType kind) {
  if (kind == TeamEditCardType::NONE || kind == nowActiveCardType) return;
  CreateList(kind, viewType, nowActiveCardSize);
  ViewList(kind, viewType, nowActiveCardSize);
  SetActiveAllTeamMark();
}

void CardListUI::SetActiveSelectMark(int selectCardID) {
  // Walks the cells of both sizes, so those of the size not on screen keep the right mark too.
  for (auto& [size, cells] : nowActiveCards)
    for (const auto& cell : cells) cell->SetActiveSelectMark(cell->CardID() == selectCardID);
}

void CardListUI::SetActiveAllTeamMark() {
  for (auto& [size, cells] : nowActiveCards)
    for (const auto& cell : cells) cell->SetActiveTeamMark();
}

void CardListUI::SetAllToggleOff() {
  for (auto& [size, cells] : nowActiveCards)
    for (const auto& cell : cells) cell->SetActiveSelectMark(false);
}

void CardListUI::SetAllEnabledAnimator() {
  for (auto& [size, cells] : nowActiveCards)
    for (const auto& cell : cells) cell->SetEnabledAnimator();
}

void CardListUI::ReloadImage(int cardId) {
  for (auto& [size, cells] : nowActiveCards)
    for (const auto& cell : cells) cell->ReloadImage(cardId);
}

void CardListUI::SetSortFilterText() {
  // Sort ids count from 0 but the text keys from 1: id 0 reads CONTACTS_SORT_TYPE1.
  SetText(sortFilterText,
          LocalizeManager::Get(Format("CONTACTS_SORT_TYPE{0}", sortFilterData.sortId + 1)));
  if (sortIconTransform)
    sortIconTransform->localEulerAngles = {
        0, 0, sortFilterData.isAsc ? -kSortArrowDegrees : kSortArrowDegrees};
}

void CardListUI::ChangeSortFilterType(int sortTypeID, bool isAscFlg, std::vector<int> rareList,
                                      std::vector<int> sinsList) {
  // The order here is sins before rare, the reverse of the parameters. Both are int vectors, so
  // swapping them would still compile.
  sortFilterData = {std::move(sinsList), std::move(rareList), sortTypeID, isAscFlg};
  SetSortFilterText();
  if (nowActiveCardType == TeamEditCardType::NONE) return;
  // A new order starts the list again from its top.
  CreateList(nowActiveCardType, viewType, nowActiveCardSize);
}

void CardListUI::OnSortFilterButton() {
  if (TeamEditControlUI::GetIsNowTeamChange()) return;
  // Taps stay blocked while the sort dialog is open; its closing action below lifts the block.
  TeamEditControlUI::SetActiveBlockTap(true);
  const Ref<GameObject> made = Instantiate(sortFilterTemplate);
  sortFilter = made->GetComponent<SceneContacts::ContactsSortFilterModal>();
  made->SetActive(true);
  sortFilter->Init({this,
                    [this] {
                      TeamEditControlUI::SetActiveBlockTap(false);
                      // A new order has rebuilt the list with fresh cells, so the mark of the
                      // selected card is put on again.
                      TeamEditControlUI::SetActiveSelectMark(
                          TeamEditControlUI::GetSettingsDataFromTeam().cardID);
                      Home::SetLauncherEnable(true);
                      if (sortFilter) Destroy(sortFilter->gameObject());
                      sortFilter = nullptr;
                    }},
                   this);
  sortFilter->Set(sortFilterData.sortId, sortFilterData.isAsc, sortFilterData.rare,
                  sortFilterData.sins, {this, &CardListUI::ChangeSortFilterType});
  sortFilter->ChangeBtnView(nowActiveCardType == TeamEditCardType::CHARA);
}

void CardListUI::OnChangeDisplayButton() {
  if (TeamEditControlUI::GetIsNowTeamChange()) return;
  SePlayer::PlaySE(SeId::Select);
  // Steps to the next display type and wraps from the last back to 0.
  nowChangeDisplayType =
      static_cast<ChangeDisplayType>((ToInt(nowChangeDisplayType) + 1) % kChangeDisplayTypeCount);
  const CardSize size = SizeOf(nowChangeDisplayType);
  const int view = size == CardSize::SIZE_S ? 0 : 1;
  const bool kept = ViewList(nowActiveCardType, view, size);
  if (nowActiveCards[size].empty()) return;
  const bool teamSin = TeamEditControlUI::GetIsFromBattlePrepare();
  // Only a list kept at its size is switched cell by cell; after a change of size ViewList has
  // just built the cells anew.
  if (kept)
    for (const auto& cell : nowActiveCards[size]) {
      if (size == CardSize::SIZE_M)
        cell->ViewType_M(nowChangeDisplayType, teamSin);
      else
        cell->ViewType_S(nowChangeDisplayType, teamSin);
    }
  TeamEditControlUI::SetViewType(nowChangeDisplayType, teamSin);
  // ViewList may have brought in new cells, so the selection and team marks are both set again.
  TeamEditControlUI::SetActiveSelectMark(TeamEditControlUI::GetSettingsDataFromTeam().cardID);
  SetActiveAllTeamMark();
  for (size_t i = 0; i < iconDisplays.size(); ++i)
    SetActive(iconDisplays[i], static_cast<int>(i) == ToInt(nowChangeDisplayType));
}

void CardListUI::OnDestroy() {
  // The controllers go before the pools, because the items they hold have actions that reach into
  // those pools.
  for (auto& [size, lazy] : lazyScrollControllers)
    if (lazy) lazy->Dispose();
  for (auto& [size, pool] : cardPools) pool.Clear();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
