#pragma once

#include <string>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "umbracast/list/toggle_filter.h"

namespace TAVRO::SceneUmbracast {

/// The player's small list of choices, for subtitles or quality: choosing one closes it.
class UmbracastPlayerOption : public UIBase {
 public:
  struct OptionItem {
    std::string text;
    bool bOn = false;
  };

  /// Ends once the list is shown.
  Step Open(std::string title, std::vector<OptionItem> items, Action<int> onSelect);
  void Close();
  void RemoveAllItems();
  const std::vector<Ref<ToggleFilter>>& Items() const { return items; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Step CloseStep();

  Ref<ToggleFilter> toggleTemplate;
  Ref<Button> buttonClose;
  Ref<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<Text> textTitle;
  Ref<ScrollRect> scrollRect;
  FIELDS(UmbracastPlayerOption, toggleTemplate, buttonClose, animInOut, textTitle, scrollRect)

  std::vector<Ref<ToggleFilter>> items;
  Action<int> onSelect;
  bool bClosing = false;
};

}  // namespace TAVRO::SceneUmbracast
