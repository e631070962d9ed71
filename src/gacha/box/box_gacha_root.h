#pragma once

#include <vector>

#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data.h"
#include "gacha/box/box_draw_rules.h"

namespace TAVRO::SceneBoxGacha {
class SceneBoxGacha;
namespace UI {
class BoxGachaHeader;
class ButtonExecute;
}  // namespace UI

/// The box gacha's screen: a tab per box gacha of the event, the current box's number, the draw
/// buttons, the skip to the next box, and the opening countdown or the end of the period.
class BoxGachaRoot : public UIBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  Action<> OnReturnApp;
  Action<> OnHome;
  Action<Shared<BoxList>> OnSkip;

  Step Prepare(Ref<SceneBoxGacha> scene, int eventId, int initBoxGachaId);
  /// After a draw or a skip: the stored rows again, on the current tab.
  void UpdateView();
  void ChangeTab(int boxGachaId);
  void SetTabs(int initIndex);
  void SetSkip(const Shared<BoxList>& data);
  void SetEventPeriod(const Shared<BoxList>& data);
  void ExecuteGacha(int times);
  /// The event's help pages that are shown now, one dialog a page; ends when the last has closed.
  Step OpenHelpModal();
  void _OnSkip();

  SkipButtonState SkipState() const { return skipButtonState; }
  const Shared<BoxList>& CurrentGacha() const { return currentGacha; }
  /// The event's stored record; none when the server sent none.
  Shared<Network::Response::BoxGacha> Stored() const;

 private:
  Step _ExecuteGacha(int times);
  Step EventPeriodProc(Shared<BoxList> data);
  void SetEventOpen(bool open);
  int StoredPoint() const;
  void ShowDrawButtons(const BoxList& data);

  OptionalRef<UI::BoxGachaHeader> header;
  OptionalRef<Text> textName;
  OptionalRef<Text> textPeriod;
  OptionalRef<Text> textBox;
  OptionalRef<Text> textBoxNum;
  OptionalRef<Text> textRemaining;
  OptionalRef<::UI::TextButton> buttonSkip;
  OptionalRef<UI::ButtonExecute> buttonExecute1;
  OptionalRef<UI::ButtonExecute> buttonExecute10;
  OptionalRef<GameObject> goEventEndRoot;
  OptionalRef<Text> textEventEnd;
  OptionalRef<GameObject> goPrereleaseRoot;
  OptionalRef<Text> textPrerelease;
  OptionalRef<Text> textPrereleaseTime;
  OptionalRef<Text> textPrereleaseAt;
  OptionalRef<GameObject> goBoxSelectRoot;
  std::vector<OptionalRef<Toggle>> tabs;
  OptionalRef<GameObject> goEmpty;
  Weak<SceneBoxGacha> scene;
  int eventId = 0;
  Shared<Data::EventData> eventData;
  std::vector<Shared<BoxList>> validGachas;
  Shared<BoxList> currentGacha;
  SkipButtonState skipButtonState = SkipButtonState::Disable;
  Coroutine coEventPeriodProc;
  FIELDS(BoxGachaRoot, header, textName, textPeriod, textBox, textBoxNum, textRemaining, buttonSkip,
         buttonExecute1, buttonExecute10, goEventEndRoot, textEventEnd, goPrereleaseRoot,
         textPrerelease, textPrereleaseTime, textPrereleaseAt, goBoxSelectRoot, tabs, goEmpty)
};

}  // namespace TAVRO::SceneBoxGacha
