#pragma once

#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/ui/ui_base.h"
#include "core/util/object_pool.h"
#include "wanderling/wanderling_rows.h"

namespace TAVRO::SceneWanderling {

class WanderlingFilterToggleUI;
class WanderlingTabToggleUI;
class WanderlingTabWidUI;

/// The re-run app's screen: a row of event tabs for the chosen year above two detail panels that
/// take turns, turned by the tabs, the arrows or a swipe; the year filter and the help pages.
class WanderlingUI : public UIBase {
 public:
  /// `openAct` opens the start dialog; `setYear` tells it the year filter of each list build.
  void Init(OpenAction openAct, Action<int> setYear);
  /// Rebuilds the tabs for a year; 0 for all years.
  void SetList(int year);
  /// The shown panel asks for its detail again.
  void Reload();
  /// A panel started the event's re-run.
  void ChangeOpen(int eventId);
  /// A tab was selected: its event goes to the panel that comes next.
  void SetEvent(MasterEventRow eventData, RevivalRow revival);
  void SelectLeft();
  void SelectRight();
  void FilterOff();
  void CreateFilter();
  Step FirstSelect(int eventId);
  Step CreateTutorialModal(bool isTutorial);
  Vec3 GetItemPos(int index) const;
  Ref<Component> AddItem(MasterEventRow eventData, RevivalRow revival, int index, Vec3 pos);
  /// Running and past re-runs first, by their end; then the others, the latest to open first.
  static bool SortEvent(const RevivalRow& a, const RevivalRow& b);
  /// Whether a row is listed under the year (0: every year).
  static bool IsInYear(const Network::Response::RevivalEvent::List& row,
                       const Network::Response::MasterEvent::List& event, int year);
  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);

  int selectEventId() const { return selectEventId_; }
  const std::vector<int>& Years() const { return years; }
  /// The tabs made for the current list, in the order they were made.
  const std::vector<Ref<WanderlingTabToggleUI>>& Tabs() const { return pool.All(); }
  /// The panel that shows the selected event.
  Ref<WanderlingTabWidUI> CurrentView() const { return isFirstSelect ? view01 : view02; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ToggleFilter();
  void OpenFilter();
  void SetArrow(float degrees);
  /// Plays the slide-out on the current panel and the slide-in on the next, which becomes current.
  void TurnPage(std::string_view outClip, std::string_view inClip);
  /// The created tab of that event, or none.
  int TabIndexOf(int eventId) const;
  void SelectTab(int index);

  Ref<Text> itineraryText;
  Ref<WanderlingTabWidUI> view01;
  Ref<WanderlingTabWidUI> view02;
  Ref<Animation> viewAnim01;
  Ref<Animation> viewAnim02;
  OptionalRef<EventTrigger> eventTrigger;
  Ref<ScrollRect> scrollRect;
  Ref<ToggleGroup> toggleRoot;
  Ref<GameObject> togglePrefab;
  Ref<Button> rightButton;
  Ref<Button> leftButton;
  Ref<Button> filterButton;
  Ref<Text> filterButtonText;
  Ref<Transform> filterButtonArrowImageTransform;
  Ref<Button> helpButton;
  Ref<GameObject> filterObj;
  Ref<WanderlingFilterToggleUI> filterPrefab;
  Ref<EventTrigger> filterCloseObj;
  FIELDS(WanderlingUI, itineraryText, view01, view02, viewAnim01, viewAnim02, eventTrigger,
         scrollRect, toggleRoot, togglePrefab, rightButton, leftButton, filterButton,
         filterButtonText, filterButtonArrowImageTransform, helpButton, filterObj, filterPrefab,
         filterCloseObj)

  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<WanderlingTabToggleUI> pool;
  std::vector<Ref<WanderlingFilterToggleUI>> filters;
  Action<int> setYear;
  std::vector<int> years;
  int selectEventId_ = 0;
  bool bChecked = false;
  bool isFirstSelect = true;
  bool isMove = false;
};

}  // namespace TAVRO::SceneWanderling
