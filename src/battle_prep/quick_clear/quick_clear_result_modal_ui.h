#pragma once

#include <vector>

#include "core/scroll/scroll_bar_auto_hide.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scrollbar.h"

namespace TAVRO::Data {
class EventData;
}

namespace TAVRO::SceneQuest::UI {

class QuickClearResultInfoUI;

/// What a quick clear brought: one row per run, opened one after the other while the list
/// scrolls along. A tap or the back key skips to the end.
class QuickClearResultModalUI : public UIBase {
 public:
  static constexpr float kScrollSeconds = 0.2f;
  static constexpr float kSkipScrollSeconds = 0.16f;
  /// Between two rows, as the layout spaces them.
  static constexpr float kRowSpacing = 16;

  void Initialize(int clearCount, Action<> closeEvent);
  void SkipAction();
  /// The bar hides itself when idle only with `enabledBarAutoHide`; it shows now or not at all.
  void SetActiveScrollBar(bool enabledBarAutoHide, bool barActive);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  /// Some clear dropped the event's hunt item while a hunt boost applies.
  bool IsHantBoost() const;
  Step PlayOpen();
  Step AutoScroll(int count, float scrollSpeed, bool isSkip);
  Step ResultSkip();
  Step AutoScrollSkip();
  Step TapWait();
  void ShowEnd();
  void ShowRow(const Ref<QuickClearResultInfoUI>& row);

  Ref<GameObject> rowTemplate;
  Ref<ButtonExtention> backGroundButton;
  Ref<ButtonExtention> okButton;
  Ref<Transform> resultInfoParent;
  Ref<Transform> contentRect;
  OptionalRef<::UI::ScrollBarAutoHide> scrollBarAutoHide;
  OptionalRef<Scrollbar> scrollbar;
  std::vector<Ref<QuickClearResultInfoUI>> quickClearResultInfoUIs;
  Shared<Data::EventData> eventData;
  bool isDropHantItem = false;
  int clearCount = 0;
  float rowSize = 0;
  float scrollRimitY = 0;
  Coroutine coResultProc;
  Coroutine coResultTapWait;
  Action<> CloseAction;
  Ref<Canvas> canvas;
  FIELDS(QuickClearResultModalUI, canvas, rowTemplate, backGroundButton, okButton, resultInfoParent,
         contentRect, scrollBarAutoHide, scrollbar)
};

}  // namespace TAVRO::SceneQuest::UI
