#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Glintly {

/// One effect in the choice dialog; a locked one is dimmed and cannot be chosen.
class EffectSelectItem : public UIBase {
 public:
  void Init(bool isSelect, bool unlock, int id, Action<Ref<EffectSelectItem>> onSelect);
  void OnSelect();
  void SetSelect(bool isSelect);

  bool IsSelect() const { return m_isSelect; }
  bool IsLock() const { return m_lockMark->activeSelf(); }
  int Id() const { return m_id; }

 protected:
  void Awake() override;

 private:
  std::string m_effectIcon;
  Color m_lockColor{0.45f, 0.45f, 0.5f, 1};
  Ref<RawImage> m_image;
  Ref<GameObject> m_lockMark;
  std::vector<Ref<GameObject>> m_selectMark;
  OptionalRef<Button> m_button;
  FIELDS(EffectSelectItem, m_effectIcon, m_lockColor, m_image, m_lockMark, m_selectMark, m_button)

  int m_id = 0;
  bool m_isSelect = false;
  Action<Ref<EffectSelectItem>> m_onSelect;
};

/// The dialog in which the player chooses the effect that the effect button fires. It stays open
/// after a choice; a tap beside it closes it.
class EffectSelectWindow : public UIBase {
 public:
  static constexpr float kHideDelaySeconds = 0.22f;

  void Init(int select, Action<int> onSelectEvent);
  void InitList();
  void OnSelect(Ref<EffectSelectItem> item);
  void In();
  void OnClose(const PointerEventData& data);
  void Hide() { gameObject()->SetActive(false); }

  const std::vector<Ref<EffectSelectItem>>& Items() const { return m_selectItemList; }

 protected:
  void Awake() override;

 private:
  Step HideLater();

  OptionalRef<Animation> m_animation;
  Ref<EventTrigger> m_closeEvent;
  Ref<ScrollRect> m_scrollRect;
  Ref<EffectSelectItem> m_itemTemplate;
  FIELDS(EffectSelectWindow, m_animation, m_closeEvent, m_scrollRect, m_itemTemplate)

  Action<int> m_onSelectEvent;
  int m_selectId = 0;
  std::vector<Ref<EffectSelectItem>> m_selectItemList;
};

}  // namespace TAVRO::Glintly
