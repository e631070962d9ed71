/*
 * Declares a list screen whose single object serves four tabs, so much of its interface takes a
 * tab number. That number selects an entry in the per-tab sort settings and scroll controllers,
 * while two pairs of pools supply the two kinds of cell. The owner hands over its screen, the
 * modal layer, a way home and a starting view through Init, and the stored contactsUI reference is
 * what later marks the object as initialized. Scene references are kept apart from this working
 * state: the former are named in the FIELDS list, the latter are not.
 */
#pragma once

#include <array>
#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "data/cards/card_data_manager.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Common::Tab {
class TabToggle;
class TabViewController;
}  // namespace TAVRO::Common::Tab

namespace TAVRO::SceneContacts {

class CardListCardIcon;
class FragmentIcon;
class ContactsUI;
class ContactsModalUI;

/// The first view of the card app: four tabs of character cards, memory cards and their
/// fragments, each with its own sort and filter. Only the cells in view exist; they come from
/// pools and go back as they leave.
class CardListUI : public UIBase {
 public:
  // Sizes both sortFilterDatas and lazyScrollController, so valid tab numbers run from 0 to 3.
  // Raising it enlarges those two arrays but not the pools, the toggles or the badge members,
  // which are declared one by one.
  static constexpr int kTabCount = 4;
  /// Rows of the fragment jump's scroll, as the list assumes.
  static constexpr int kCellsPerRow = 6;

  // The choice made for one tab. Empty vectors, sort id 0 and descending order are the state of a
  // new object.
  struct SortFilterData {
    std::vector<int> sins;
    std::vector<int> rare;
    int sortId = 0;
    bool isAsc = false;
    // Assigning a fresh value resets every member to its default, including members added later,
    // so there is no list of resets to keep in step.
    void Init() { *this = {}; }
  };

  // Tests only contactsUI, so an Init given an empty reference there would still count as not
  // initialized.
  bool IsInitialized() const { return static_cast<bool>(contactsUI); }
  void Init(Ref<ContactsUI> contacts, Ref<ContactsModalUI> modal, Action<> goHome, int setViewType);
  void ReloadList();
  void Reload();
  /// The card before or after this one in the tab's order, wrapping at both ends.
  int ChnageCardId(int cardId, bool isChara, bool isNext);
  int viewType() const { return viewType_; }
  // The tab must lie between 0 and kTabCount - 1, as nothing checks it here; a negative number
  // would turn into a huge index through the cast. The result refers to the stored settings, so a
  // later change to that tab shows through it. Copy it to keep an earlier choice.
  const SortFilterData& SortFilter(int tab) const {
    return sortFilterDatas[static_cast<size_t>(tab)];
  }
  void ChangeSortFilterType(int sortTypeID, bool isAscFlg, std::vector<int> rareList,
                            std::vector<int> sinsList);
  void SortFilterSelect();

  void ViewCharaList();
  void ViewMemoryList();
  void ViewFragmentListByChara();
  void ViewFragmentListByMemory();

  /// Where the cell of entry `index` sits in a tab's content.
  Vec3 GetItemPos(int index, int tab, Vec2 size, float x0) const;
  /// The number of badge that a count of new or composable entries shows, and its plus mark.
  static std::string BadgeText(int count);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Data::Rows<Data::CharaCardData> CharaList(bool useTeamDataSin) const;
  Data::Rows<Data::MemoryCardData> MemoryList(bool useTeamDataSin) const;
  Data::Rows<Data::CardFragmentData> FragmentList(int tab) const;
  void CreateCardList(int tab);
  void CreateFragmentList(bool isChara);
  // Cell is deduced from both the pool and the clone, and Entry from both the list and tapOf, so a
  // mismatched pair does not compile. Only the declaration stands here, so the body has to be
  // visible wherever a new combination is instantiated.
  template <class Cell, class Entry>
  void PlaceItems(int tab, const Data::Rows<Entry>& list, OrbisUtil::ObjectPool<Cell>& pool,
                  const Ref<Cell>& clone, Func<Action<>, Shared<Entry>> tapOf);
  Ref<Common::Tab::TabToggle> TabToggleOf(int tab) const;
  void SetBadge(int tab, int count);
  void SetCount(int count, int tab);
  void SetSclollSize(int count, int tab, Vec2 size, float shift);
  void ResetScroll(int tab);
  void ShowTab(int tab);
  void SetSortFilterText();
  void DestroyCells(int tab);
  void OnFragmentTap(Shared<Data::CardFragmentData> fragment);
  Step TargetAccessModal(Shared<Data::CardFragmentData> fragment);
  void OpenComposite();
  Step SelectCardParts();
  Step ContactsTutorial();
  void GoToTeamChange();
  void UpdateBirthday();

  OptionalRef<Button> sortFilterButton;
  OptionalRef<Button> teamChangeButton;
  OptionalRef<Common::Tab::TabToggle> charaTabToggle;
  OptionalRef<Common::Tab::TabToggle> memoryTabToggle;
  OptionalRef<Common::Tab::TabToggle> fragmentCharaTabToggle;
  OptionalRef<Common::Tab::TabToggle> fragmentMemoryTabToggle;
  OptionalRef<Text> charaTabText;
  OptionalRef<Text> memoryTabText;
  OptionalRef<Text> fragmentCharaTabText;
  OptionalRef<Text> fragmentMemoryTabText;
  OptionalRef<Common::Tab::TabViewController> tabVC;
  OptionalRef<Text> sortFilterText;
  OptionalRef<Text> teamChangeText;
  Ref<Text> numText;
  Ref<Text> noneText;
  OptionalRef<Text> charaCardBadgeText;
  OptionalRef<Text> memoryCardBadgeText;
  OptionalRef<Text> charaFragmentBadgeText;
  OptionalRef<Text> memoryFragmentBadgeText;
  OptionalRef<GameObject> charaCardBadgeObj;
  OptionalRef<GameObject> memoryCardBadgeObj;
  OptionalRef<GameObject> charaFragmentBadgeObj;
  OptionalRef<GameObject> memoryFragmentBadgeObj;
  OptionalRef<GameObject> charaCardBadgePlusObj;
  OptionalRef<GameObject> memoryCardBadgePlusObj;
  OptionalRef<GameObject> charaFragmentBadgePlusObj;
  OptionalRef<GameObject> memoryFragmentBadgePlusObj;
  OptionalRef<GameObject> birthday;
  OptionalRef<Transform> sortIconTransform;
  Ref<CardListCardIcon> cardClone;
  Ref<FragmentIcon> fragmentClone;
  std::vector<Ref<ScrollRect>> rootObj;
  std::vector<Ref<engine::GridLayoutGroup>> cardRootObj;

  Ref<ContactsUI> contactsUI;
  Ref<ContactsModalUI> modalUI;
  Action<> reloadAct;
  Action<> goHome;
  // Indexed by tab number, which lets each tab keep its own choice while another is shown.
  std::array<SortFilterData, kTabCount> sortFilterDatas;
  std::array<Ref<UI::LazyScrollController>, kTabCount> lazyScrollController;
  // Two pools for card cells and two for fragment cells, against four tabs: a tab number of 2 or 3
  // is out of range here and has to be mapped to 0 or 1 first.
  std::array<OrbisUtil::ObjectPool<CardListCardIcon>, 2> cardPool;
  std::array<OrbisUtil::ObjectPool<FragmentIcon>, 2> fragmentPool;
  int viewType_ = 0;
  // A scene reference added above needs its name here too. The members from contactsUI to
  // viewType_ are not listed.
  FIELDS(CardListUI, sortFilterButton, teamChangeButton, charaTabToggle, memoryTabToggle,
         fragmentCharaTabToggle, fragmentMemoryTabToggle, charaTabText, memoryTabText,
         fragmentCharaTabText, fragmentMemoryTabText, tabVC, sortFilterText, teamChangeText,
         numText, noneText, charaCardBadgeText, memoryCardBadgeText, charaFragmentBadgeText,
         memoryFragmentBadgeText, charaCardBadgeObj, memoryCardBadgeObj, charaFragmentBadgeObj,
         memoryFragmentBadgeObj, charaCardBadgePlusObj, memoryCardBadgePlusObj,
         charaFragmentBadgePlusObj, memoryFragmentBadgePlusObj, birthday, sortIconTransform,
         cardClone, fragmentClone, rootObj, cardRootObj)
};

}  // namespace TAVRO::SceneContacts
