#pragma once

#include <array>

#include "ui_common/modal/modal_base.h"

namespace TAVRO::Option::Modal {

/// Which icons a list shows: `All`, or a set of the category bits. `All` is known by equality
/// only: its bits do not name the categories it stands for.
ENUM(IconFilterType, All = 255, Chara1 = 1, Chara2 = 2, Chara3 = 4, Chara4 = 8, Chara5 = 16,
     Chara6 = 32, Chara7 = 64, Other = 128, Chara8 = 256, Chara9 = 512, Chara10 = 1024,
     Chara11 = 2048, Chara12 = 4096)

/// One choice of the filter dialog.
class FilterBar : public UIBase {
 public:
  bool IsOn() const { return toggle && toggle->isOn(); }
  /// Tells `OnChangeToggle` when it changes the toggle.
  void SetIsOn(bool on);
  void SetIsInteractable(bool flag) { SetButtonInteractable(toggle, flag); }
  void SetLabel(std::string text) { SetText(textFilter, std::move(text)); }

  IconFilterType FilterType = IconFilterType::All;
  Action<IconFilterType, bool> OnChangeToggle;

 protected:
  void Awake() override;

 private:
  OptionalRef<Text> textFilter;
  OptionalRef<Toggle> toggle;
  FIELDS(FilterBar, textFilter, toggle)
};

/// Chooses the characters whose icons a list shows, the other icons, or all of them. It always
/// holds either `All` alone or some categories; OK tells the choice, every other way out nothing.
class ModalIconChangeFilter : public TAVRO::Modal::ModalBase {
 public:
  static constexpr int kFilterCount = 14;

  /// The place of a value among the bars, or -1 for a set of several.
  static int GetIconIndex(IconFilterType type);
  static IconFilterType FilterAt(int index);

  using ModalBase::Open;
  /// Ends once the dialog is in view.
  Step Open(IconFilterType type);
  /// Ends with the dialog destroyed.
  Step Close() override;

  Action<IconFilterType> OnFilterChange;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetToggles(IconFilterType type);
  void OnChangeToggle(IconFilterType type, bool on);
  void OnOk();
  void OnReset() { SetToggles(IconFilterType::All); }
  void StartClose();

  OptionalRef<Text> textTitle;
  OptionalRef<Text> textFilterTitle;
  OptionalRef<Text> textFilterSubTitle;
  std::vector<OptionalRef<FilterBar>> filters;  // Indexed as the order of FilterAt.
  OptionalRef<TAVRO::Modal::Button> buttonReset;
  OptionalRef<TAVRO::Modal::Button> buttonCancel;
  OptionalRef<TAVRO::Modal::Button> buttonOk;
  FIELDS(ModalIconChangeFilter, textTitle, textFilterTitle, textFilterSubTitle, filters,
         buttonReset, buttonCancel, buttonOk)

  Action<> closeAction;
  bool bClosing = false;
};

}  // namespace TAVRO::Option::Modal
