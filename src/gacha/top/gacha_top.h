#pragma once

#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "data/gacha/gacha_data_manager.h"
#include "net/records/appeal_card.h"

namespace TAVRO::Gacha {
class GachaViewController;
class TabMenuViewController;
}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::UI {

/// The main screen of the gacha app: a column of tabs, one per gacha on offer, beside the draw
/// page of the selected one. Also the skip button and the tap area of the reveal.
class GachaTop : public UIBase {
 public:
  using Gachas = Data::Rows<Data::GachaData>;
  using GachaViewUpdateFunc = Action<Shared<Data::GachaData>, bool>;
  using GachaViewResetFunc = Action<int>;

  /// The gachas of the first run's tutorial draw.
  static bool IsPlayableTutorialData(const Data::GachaData& data);
  /// During the quest tutorial: no events and no re-runs.
  static bool IsPlayableQuestTutorialData(const Data::GachaData& data);
  static bool IsPlayableData(const Data::GachaData& data);
  /// The gachas the top lists at the player's stage of the first run; sorted by their sort
  /// number when `sorted`.
  static Gachas PlayableGachas(bool sorted = true);
  /// The displayed, unended gachas whose pictures the app loads, in sort order; before the quest
  /// tutorial without events and re-runs.
  static Gachas ImageGachas();
  /// The displayed gachas with a master row, in sort order: where a draw's gacha stands.
  static Gachas DisplayedGachas();

  /// Shows a gacha on the page; empty while there is no top.
  static void Call_GahaViewUpdate(Shared<Data::GachaData> data, bool backgroundInit);
  static void Call_GachaViewReset(int gachaId);
  static bool HasView();

  void Init(int gachaId);
  void UpdateGachaView(Shared<Data::GachaData> data, bool backgroundInit);
  void ResetView(int gachaId);
  /// The reveal's skip button; the back key presses it too.
  void StartSkip(Action<> onSkip);
  void EndSkip();
  void OnClick_Skip();

  const Ref<GachaViewController>& GachaView() const { return gachaView; }
  const Ref<TabMenuViewController>& MenuView() const { return tabView; }
  const Ref<EventTrigger>& EventTrigger() const { return eventTrigger; }
  void EventTriggerRaycastTarget(bool flag) { SetRaycastTarget(tapAreaImage, flag); }
  void EnabledTapblocker(bool flag) { SetActive(tapblocker, flag); }
  void SetDirectionActive(bool flag) { SetActive(directionObject, flag); }

  Action<Shared<Network::Response::AppealCard>, bool> OnPickup;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<TabMenuViewController> tabView;
  Ref<GachaViewController> gachaView;
  Ref<GameObject> skipObj;
  Ref<::UI::TextButton> skipButton;
  Ref<Image> tapAreaImage;
  Ref<engine::EventTrigger> eventTrigger;
  Ref<GameObject> tapblocker;
  Ref<GameObject> directionObject;
  Action<> onSkip;
  FIELDS(GachaTop, tabView, gachaView, skipObj, skipButton, tapAreaImage, eventTrigger, tapblocker,
         directionObject)
};

}  // namespace TAVRO::Gacha::UI
