#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "wanderling/wanderling_rows.h"

namespace TAVRO::SceneWanderling {

/// One event's tab in the re-run list: its icon, name and marks for a running re-run and a free
/// start. The free mark goes by itself when the offer ends.
class WanderlingTabToggleUI : public UIBase {
 public:
  using SelectAction = Action<MasterEventRow, RevivalRow>;

  void Init(MasterEventRow eventData, RevivalRow revival, SelectAction selectAct);
  /// Turns the tab on without its own listener and shows its event.
  void Select();
  /// The event's re-run has started.
  void Revival();
  Step FirstFreeCloseCount();

  int eventId() const { return eventData ? eventData->id : 0; }

 protected:
  void OnEnable() override;

 private:
  void OnToggle(bool isOn);
  void LoadIcon();

  Ref<Text> reproduceText;
  Ref<Text> eventNameText;
  Ref<Text> freeText;
  Ref<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<RawImage> iconTex;
  Ref<GameObject> iconTexDefault;
  Ref<GameObject> reproduceMark;
  Ref<GameObject> freeMark;
  Ref<Toggle> toggle;
  Ref<Graphic> toggleImage;
  FIELDS(WanderlingTabToggleUI, reproduceText, eventNameText, freeText, anim, iconTex,
         iconTexDefault, reproduceMark, freeMark, toggle, toggleImage)

  MasterEventRow eventData;
  RevivalRow revival;
  SelectAction selectAct;
  Coroutine freeWatch;
};

}  // namespace TAVRO::SceneWanderling
