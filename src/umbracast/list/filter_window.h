#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "umbracast/list/toggle_filter.h"

class CameraBlurEffect;

namespace TAVRO::SceneUmbracast {

/// The category filter: one toggle per category over a blurred list, closed by choosing one, by a
/// tap beside it or by the back key.
class FilterWindow : public UIBase {
 public:
  Action<int> OnSelectCategory;
  Action<> OnClose;

  void Init(int initialCategoryId);
  void Open();
  void Close();
  void RemoveAll();
  bool IsAnim() const { return bAnimating; }
  bool IsOpened() const { return bOpened; }
  const std::vector<Ref<ToggleFilter>>& Items() const { return items; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Select(int categoryId);
  void CloseByBackground();

  Ref<ToggleFilter> toggleTemplate;
  Ref<EventTrigger> eventTriggerClose;
  Ref<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<ScrollRect> scrollRect;
  FIELDS(FilterWindow, toggleTemplate, eventTriggerClose, animInOut, scrollRect)

  std::vector<Ref<ToggleFilter>> items;
  Ref<CameraBlurEffect> blur;
  bool bLauncherEnabled = false;
  bool bOpened = false;
  bool bAnimating = false;
};

/// The button that opens and closes the filter window, with the chosen category's name and an
/// arrow that points the way the window will go.
class FilterButton : public UIBase {
 public:
  void Init(const Ref<FilterWindow>& window);
  void SetListener(Action<> action);
  void SetText(std::string text);
  void SetFilterOn(bool on);
  void SetWindowOpen(bool open);

 private:
  void Toggle();

  Ref<Button> button;
  Ref<Transform> transIconArrow;
  Ref<GameObject> goIconFilterOn;
  Ref<Text> text;
  FIELDS(FilterButton, button, transIconArrow, goIconFilterOn, text)

  Ref<FilterWindow> filterWindow;
};

}  // namespace TAVRO::SceneUmbracast
