#pragma once

#include <vector>

#include "card_story/order/card_order.h"
#include "core/animation/animation_in_out.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::SceneCardStory::Modal {

/// A choice of the sort dialog, tappable only while it is off.
class ToggleButton : public UIBase {
 public:
  void SetLabel(std::string label) { SetText(text, std::move(label)); }
  void SetIsInteractable(bool flag);
  const Ref<Toggle>& GetToggle() const { return toggle; }

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> text;
  Ref<Toggle> toggle;
  std::vector<Ref<Graphic>> graphics;
  FIELDS(ToggleButton, text, toggle)
};

/// Which cards the lists show (all, owned, not owned) and in which order. OK applies a changed
/// choice; cancel, the background and the back key drop it.
class SortModal : public UIBase {
 public:
  /// The dialog's whole life.
  Step Open();

  Action<> OnChange;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Finish() { bFinished = true; }
  void OnOk();
  void ShowChoice();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textFilterTitle;
  OptionalRef<Text> textSortTitle;
  Ref<ToggleButton> filterAll;
  Ref<ToggleButton> filterHave;
  Ref<ToggleButton> filterNoHave;
  Ref<Common::Tab::TabToggle> sortRecommend;
  Ref<Common::Tab::TabToggle> sortGetAsc;
  Ref<Common::Tab::TabToggle> sortGetDesc;
  Ref<TAVRO::Modal::Button> buttonCancel;
  Ref<TAVRO::Modal::Button> buttonOk;
  OptionalRef<Button> backGroundButton;
  bool bFinished = false;
  CardOrder::FilterType filterType = CardOrder::FilterType::All;
  CardOrder::SortType sortType = CardOrder::SortType::Recommend;
  FIELDS(SortModal, anmInOut, textTitle, textFilterTitle, textSortTitle, filterAll, filterHave,
         filterNoHave, sortRecommend, sortGetAsc, sortGetDesc, buttonCancel, buttonOk,
         backGroundButton)
};

}  // namespace TAVRO::SceneCardStory::Modal
