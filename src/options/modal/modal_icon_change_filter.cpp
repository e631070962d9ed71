#include "options/modal/modal_icon_change_filter.h"

#include <stdexcept>

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"

namespace TAVRO::Option::Modal {
namespace {

using Localize::LocalizeManager;

/// The characters from the eighth on have bars of their own after `Other`.
constexpr int kOtherIndex = 8;

bool HasBit(IconFilterType type, int index) {
  return type != IconFilterType::All && (ToInt(type) & (1 << (index - 1))) != 0;
}

}  // namespace

COMPONENT(Option::Modal::FilterBar)
COMPONENT(Option::Modal::ModalIconChangeFilter)

void FilterBar::Awake() {
  UIBase::Awake();
  if (toggle) {
    toggle->onValueChanged.AddListener({this, [this](bool on) {
                                          if (OnChangeToggle) OnChangeToggle(FilterType, on);
                                        }});
  }
}

void FilterBar::SetIsOn(bool on) {
  if (toggle && toggle->isOn() != on) toggle->SetIsOn(on);
}

IconFilterType ModalIconChangeFilter::FilterAt(int index) {
  return index <= 0 ? IconFilterType::All : static_cast<IconFilterType>(1 << (index - 1));
}

int ModalIconChangeFilter::GetIconIndex(IconFilterType type) {
  for (int index = 0; index < kFilterCount; ++index) {
    if (FilterAt(index) == type) return index;
  }
  return -1;
}

void ModalIconChangeFilter::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  closeAction = {this, &ModalIconChangeFilter::StartClose};
  if (std::ssize(filters) > kFilterCount) {
    throw std::length_error(
        fmt::format("{} filter bars for {} filters", filters.size(), kFilterCount));
  }
  for (int index = 0; index < std::ssize(filters); ++index) {
    const Ref<FilterBar> bar = filters[index];
    if (!bar) continue;
    bar->SetLabel(LocalizeManager::Get(fmt::format("OPTION_FILTER_TYPE{}", index)));
    bar->FilterType = FilterAt(index);
    if (index > kOtherIndex) {
      // A character of the later cast has a bar only once the player has met them.
      bar->gameObject()->SetActive(
          static_cast<bool>(TAVRO::Data::CharacterManager::GetById(index - 1)));
    }
  }
  SetText(textTitle, LocalizeManager::Get("OPTION_FILTER_TITLE"));
  SetText(textFilterTitle, LocalizeManager::Get("OPTION_FILTER_FILTER_TITLE"));
  SetText(textFilterSubTitle, LocalizeManager::Get("OPTION_FILTER_FILTER_SUBTITLE"));
  if (buttonReset) buttonReset->Init(LocalizeManager::Get("OPTION_FILTER_FILTER_BUTTON_RESET"), {});
  if (buttonCancel) {
    buttonCancel->Init(LocalizeManager::Get("OPTION_FILTER_FILTER_BUTTON_CANCEL"), {});
  }
  if (buttonOk) buttonOk->Init(LocalizeManager::Get("OPTION_FILTER_FILTER_BUTTON_OK"), {});
}

void ModalIconChangeFilter::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void ModalIconChangeFilter::OnDisable() { BackButtonManager::DelItemBackAction(closeAction); }

Step ModalIconChangeFilter::Open(IconFilterType type) {
  const Ref<ModalIconChangeFilter> self = this;
  SetToggles(type);
  gameObject()->SetActive(true);
  co_await ModalBase::Open();
  if (!self) co_return;
  for (const Ref<FilterBar>& bar : filters) {
    if (bar) bar->OnChangeToggle = {this, &ModalIconChangeFilter::OnChangeToggle};
  }
  if (buttonCancel) buttonCancel->SetButtonListener(closeAction);
  if (buttonBg) buttonBg->SetButtonListener(closeAction);
  if (buttonOk) buttonOk->SetButtonListener({this, &ModalIconChangeFilter::OnOk});
  if (buttonReset) buttonReset->SetButtonListener({this, &ModalIconChangeFilter::OnReset}, false);
}

void ModalIconChangeFilter::SetToggles(IconFilterType type) {
  for (int index = 0; index < std::ssize(filters); ++index) {
    const Ref<FilterBar> bar = filters[index];
    if (!bar) continue;
    if (index == 0) {
      bar->SetIsOn(type == IconFilterType::All);
      bar->SetIsInteractable(type != IconFilterType::All);
    } else {
      bar->SetIsOn(HasBit(type, index));
    }
  }
}

void ModalIconChangeFilter::OnChangeToggle(IconFilterType type, bool on) {
  const Ref<FilterBar> all = filters.empty() ? nullptr : Ref<FilterBar>(filters.front());
  if (type == IconFilterType::All && all) all->SetIsInteractable(!on);
  if (on) {
    if (type == IconFilterType::All) {
      for (size_t index = 1; index < filters.size(); ++index) {
        if (filters[index]) filters[index]->SetIsOn(false);
      }
    } else if (all) {
      all->SetIsOn(false);
    }
    return;
  }
  for (size_t index = 1; index < filters.size(); ++index) {
    if (filters[index] && filters[index]->IsOn()) return;
  }
  if (all) all->SetIsOn(true);
}

// Bars that are hidden keep their bits: a value holding a character the player has not met yet
// comes back as it went.
void ModalIconChangeFilter::OnOk() {
  int result = 0;
  const bool all = !filters.empty() && filters.front() && filters.front()->IsOn();
  for (int index = 1; !all && index < std::ssize(filters); ++index) {
    if (filters[index] && filters[index]->IsOn()) result |= 1 << (index - 1);
  }
  if (OnFilterChange)
    OnFilterChange(all ? IconFilterType::All : static_cast<IconFilterType>(result));
  StartClose();
}

void ModalIconChangeFilter::StartClose() {
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

Step ModalIconChangeFilter::Close() {
  const Ref<ModalIconChangeFilter> self = this;
  co_await ModalBase::Close();
  if (self) Destroy(gameObject());
}

}  // namespace TAVRO::Option::Modal
