/*
 * Declares the weekly map's day dialog with its tabs and item entries. The dialog owns the item
 * copies and refills them for each day, while a tab just reports its toggle through OnToggleChange
 * and leaves the choice of day to the dialog. Close or CloseImmediate must follow Open, because
 * they bring back the header's way back that Open hides.
 */
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "net/records/week_quest.h"
#include "ui_common/modal/modal_base.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}
namespace TAVRO::SceneWeekQuest::Header {
class HeaderViewController;
}

namespace TAVRO::SceneWeekQuest::QuestSelect::AttributeModal {

/// A weekday's tab: "open" when the map holds that day, its closed marks otherwise.
class AttributeTab : public UIBase {
 public:
  // Called for turning off as well as on, with the new state.
  Action<bool> OnToggleChange;
  // Set around a change made by the program to keep the select sound quiet.
  bool IsMuteSe = false;

  void Init(bool bOpen);
  void ToggleChanged(bool value);
  bool IsOn() const { return toggle && toggle->isOn(); }
  void SetIsOn(bool on) { SetToggleValue(toggle, on); }
  virtual void SetIsInteractable(bool flag) { SetButtonInteractable(toggle, flag); }
  // The state given to the last Init; it tells of the day, whereas IsOn tells whether the tab is
  // selected.
  bool IsOpen() const { return open; }

 protected:
  void Awake() override;

 private:
  OptionalRef<Toggle> toggle;
  OptionalRef<Text> textOpen;
  std::vector<Ref<GameObject>> goClose;
  FIELDS(AttributeTab, toggle, textOpen, goClose)

  bool open = false;
};

/// One item the day's quests may give.
class AttributeItem : public UIBase {
 public:
  void Init(int itemId);
  int ItemId() const { return itemId; }

 private:
  OptionalRef<Common::Item::ItemSUI> itemS;
  FIELDS(AttributeItem, itemS)

  int itemId = 0;
};

/// The day dialog of the weekly map: a tab per weekday telling whether it is open now, the items
/// its quests can give, and a button that moves the map to it.
class ModalAttribute : public Modal::ModalBase {
 public:
  using WeekQuestMap = Network::Response::WeekQuestMap;

  // Gets the day number just before the dialog starts to close; a closed day's press does not call
  // it.
  Action<int> OnMove;

  using Modal::ModalBase::Open;

  // Finishes when the opening has ended and the buttons are bound, not when the dialog is closed.
  Step Open(Shared<WeekQuestMap> weekQuestMap, int initWeekNo,
            Ref<Header::HeaderViewController> header);
  // Destroys the dialog without awaiting the base class's closing.
  void CloseImmediate();
  void OnClose();
  Step Close() override;
  void OnTapMove();
  void SetTabs(int initWeekNo);
  void SetTab(const Ref<AttributeTab>& tab, int weekNo);
  // Also sets the day that OnTapMove hands on; it does nothing while the master table is missing.
  void OnChangeDay(int weekNo);
  void SetItems(int weekNo);

  int CurrentWeekNo() const { return currentWeekNo; }
  const std::vector<Ref<AttributeTab>>& Tabs() const { return tabs; }
  const std::vector<Ref<AttributeItem>>& Items() const { return items; }
  // Reads the mask itself, so it answers for the day last shown.
  bool IsClosedDayShown() const;

 protected:
  void Awake() override;

 private:
  bool IsOpenDay(int weekNo) const;
  Step AllQuestTimer();
  Step ViewBoost();
  void ShowBackApp();

  Ref<AttributeItem> itemPrefab;
  // The position in the list is the week_no of the day, so the order of the entries matters.
  std::vector<Ref<AttributeTab>> tabs;
  // Stays pressable on a closed day so that the press can bring up the explaining toast.
  OptionalRef<Modal::Button> buttonMove;
  OptionalRef<GameObject> goMoveRoot;
  OptionalRef<GameObject> goMoveDisable;
  OptionalRef<Text> textMove;
  OptionalRef<Text> textMoveDisable;
  OptionalRef<Text> textAttribute;
  OptionalRef<Text> textTime;
  OptionalRef<Text> textAllQuest;
  OptionalRef<Text> textAllQuestTime;
  OptionalRef<ScrollRect> scrollItems;
  OptionalRef<GameObject> goAllDay;
  std::vector<Ref<GameObject>> goBoosts;
  OptionalRef<GameObject> goCloseMask;
  OptionalRef<Button> buttonBack;
  FIELDS(ModalAttribute, itemPrefab, tabs, buttonMove, goMoveRoot, goMoveDisable, textMove,
         textMoveDisable, textAttribute, textTime, textAllQuest, textAllQuestTime, scrollItems,
         goAllDay, goBoosts, goCloseMask, buttonBack)

  Shared<WeekQuestMap> map;
  int currentWeekNo = 0;
  // The copies made for the current day, destroyed and rebuilt by SetItems.
  std::vector<Ref<AttributeItem>> items;
  Ref<Header::HeaderViewController> header;
};

}  // namespace TAVRO::SceneWeekQuest::QuestSelect::AttributeModal
