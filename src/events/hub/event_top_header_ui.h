#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas_group.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
}

namespace TAVRO::SceneQuest::UI::Event {

/// The event hub's header: its title, the currency counters, a back button whose label names
/// where it leads, and the home button.
class EventTopHeaderUI : public UIBase {
 public:
  void Initialize(Action<> closeEvent, Action<> toHomeEvent, bool isFromQuestMap,
                  bool isFromAnniversary);
  void OnCloseButton();
  Step OnHomeButton();
  void LoadPrevAppScene();
  void SetTouchBlockRaycast(bool flag);

 protected:
  /// Shown again after a hide, the header takes back the back key it gave up.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void backHome() { StartCoroutine(OnHomeButton()); }
  /// Chooses the back label and what the back button and key run.
  void SetBackAction();

  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<Button> backAppButton;
  OptionalRef<Text> backAppButtonText;
  OptionalRef<Button> homeButton;
  OptionalRef<Text> titleText;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  FIELDS(EventTopHeaderUI, canvasGroup, backAppButton, backAppButtonText, homeButton, titleText,
         headerCommon)

  Action<> closeEvent;
  Action<> toHomeEvent;
  Action<> BackAction;
  bool isFromQuestMap = false;
  bool isFromAnniversary = false;
};

}  // namespace TAVRO::SceneQuest::UI::Event
