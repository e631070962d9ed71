/*
 * Holds the state of a scrolling card list that shows one kind of card at a time in one of two
 * cell sizes. The size in use is the key into the maps of live cells, scroll controllers and
 * pools, so whoever wants the visible cells goes through nowActiveCardSize. Kind, view and size
 * travel together through ViewList, whose result tells whether the existing list could be kept.
 * The sort and filter choice, the display mode and the goTree callback live here and not in the
 * cells, because a pooled cell passes from one card to another.
 */
#pragma once

#include <map>
#include <vector>

#include "battle_prep/team_edit/edit_card_ui.h"
#include "battle_prep/team_edit/team_edit_types.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace TAVRO::SceneContacts {
class ContactsSortFilterModal;
}

namespace TAVRO::SceneQuest::UI::TeamEdit {

/// The lower half of the editor: the player's cards of the selected slot's kind, the remove cell
/// first. Only the cells near the viewport exist; they come from a pool per cell size.
class CardListUI : public UIBase {
 public:
  using CardSize = EditCardUI::CardSize;
  // A default-built value has sortId 0, which is not kInitialSortId, so the initial order is in
  // force only once it has been assigned.
  struct SortFilterData {
    std::vector<int> sins;
    std::vector<int> rare;
    int sortId = 0;
    bool isAsc = false;
  };
  static constexpr int kInitialSortId = 4;

  void Initialize(TeamEditCardType selectCardType, int battleType, Action<> goTree);
  void ChangeViewCardType(TeamEditCardType nowCardTypeOnTeam);
  void SetActiveSelectMark(int selectCardID);
  void SetActiveAllTeamMark();
  void SetAllToggleOff();
  void SetAllEnabledAnimator();
  void ReloadImage(int cardId);
  void ChangeSortFilterType(int sortTypeID, bool isAscFlg, std::vector<int> rareList,
                            std::vector<int> sinsList);
  ChangeDisplayType NowChangeDisplayType() const { return nowChangeDisplayType; }
  void OnSortFilterButton();
  void OnChangeDisplayButton();
  /// The cells that exist now, of the size in use.
  const std::vector<Ref<EditCardUI>>& ActiveCards() { return nowActiveCards[nowActiveCardSize]; }

 protected:
  void OnDestroy() override;

 private:
  // The scene references of one cell size, picked from the _S or _M fields, so that list code can
  // be written once for both sizes. The default of 1 column keeps a division by it defined.
  struct SizeParts {
    Ref<ScrollRect> scrollRect;
    Ref<GridLayoutGroup> grid;
    Ref<EditCardUI> templateCell;
    Ref<ToggleGroup> toggleGroup;
    Ref<Transform> root;
    int columns = 1;
  };
  SizeParts Parts(CardSize size) const;
  void CreateList(TeamEditCardType kind, int view, CardSize size);
  /// False when the list had to be built anew for the size.
  bool ViewList(TeamEditCardType kind, int view, CardSize size);
  Vec3 GetItemPos(int index, CardSize size) const;
  void SetSortFilterText();

  Ref<GameObject> sortFilterTemplate;
  Ref<SceneContacts::ContactsSortFilterModal> sortFilter;
  Ref<ScrollRect> scrollRect_S;
  Ref<ScrollRect> scrollRect_M;
  Ref<GridLayoutGroup> gridLayoutGroup_S;
  Ref<GridLayoutGroup> gridLayoutGroup_M;
  Ref<EditCardUI> cardClone_S;
  Ref<EditCardUI> cardClone_M;
  Ref<ToggleGroup> toggleGroup_S;
  Ref<ToggleGroup> toggleGroup_M;
  std::vector<Ref<Transform>> rootObj;
  Ref<ButtonExtention> sortFilterButton;
  Ref<ButtonExtention> changeDisplayButton;
  Ref<Text> sortFilterText;
  Ref<Text> changeDisplayButtonText;
  Ref<Text> noneText;
  Ref<Transform> sortIconTransform;
  std::vector<Ref<GameObject>> iconDisplays;

  SortFilterData sortFilterData;
  int viewType = 0;
  TeamEditCardType nowActiveCardType = TeamEditCardType::NONE;
  CardSize nowActiveCardSize = CardSize::SIZE_S;
  ChangeDisplayType nowChangeDisplayType = ChangeDisplayType::TOTAL_POWER;
  // ActiveCards() looks up with operator[], so asking for a size that has no entry adds an empty
  // vector instead of failing, and that is why it cannot be const.
  std::map<CardSize, std::vector<Ref<EditCardUI>>> nowActiveCards;
  std::map<CardSize, Ref<::UI::LazyScrollController>> lazyScrollControllers;
  // Kept apart per size because the cells of a pool are copies of one template, and the two sizes
  // have different templates.
  std::map<CardSize, OrbisUtil::ObjectPool<EditCardUI>> cardPools;
  int battleType = 0;
  Action<> goTree;
  FIELDS(CardListUI, sortFilterTemplate, scrollRect_S, scrollRect_M, gridLayoutGroup_S,
         gridLayoutGroup_M, cardClone_S, cardClone_M, toggleGroup_S, toggleGroup_M, rootObj,
         sortFilterButton, changeDisplayButton, sortFilterText, changeDisplayButtonText, noneText,
         sortIconTransform, iconDisplays)
};

}  // namespace TAVRO::SceneQuest::UI::TeamEdit
