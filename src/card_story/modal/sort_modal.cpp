/*
 * Runs the dialog that picks the filter and sort of the card lists. Open copies the shared choice
 * into the dialog, shows it and waits frame by frame until a button or the back key sets
 * bFinished; taps in between change only the copies. OnOk writes the copies back to CardOrder and
 * reports a change through OnChange. The back key's action is pushed by Open and given up in
 * OnDisable.
 */
#include "card_story/modal/sort_modal.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneCardStory::Modal {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Filter = CardOrder::FilterType;
using Sort = CardOrder::SortType;

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::Modal::ToggleButton)
COMPONENT(::TAVRO::SceneCardStory::Modal::SortModal)

void ToggleButton::Awake() {
  UIBase::Awake();
  for (const Ref<Graphic>& graphic : gameObject()->GetComponentsInChildren<Graphic>(true)) {
    // Keeps only the graphics that took touches to begin with, so that switching the button on
    // again does not make its decorations catch taps.
    if (graphic->raycastTarget) graphics.push_back(graphic);
  }
}

void ToggleButton::SetIsInteractable(bool flag) {
  for (const Ref<Graphic>& graphic : graphics) SetRaycastTarget(graphic, flag);
}

void SortModal::Awake() {
  UIBase::Awake();
  SetText(textTitle, LocalizeManager::Get("CARDSTORY_MODAL_TITLE"));
  SetText(textFilterTitle, LocalizeManager::Get("CARDSTORY_FILTER_TEXT"));
  SetText(textSortTitle, LocalizeManager::Get("CARDSTORY_SORT_TEXT"));
  const std::tuple<Ref<ToggleButton>, Filter, const char*> filters[] = {
      {filterAll, Filter::All, "CARDSTORY_FILTER_ALL"},
      {filterHave, Filter::Have, "CARDSTORY_FILTER_HAVE"},
      {filterNoHave, Filter::NoHave, "CARDSTORY_FILTER_NOHAVE"}};
  for (const auto& [button, value, label] : filters) {
    button->SetLabel(LocalizeManager::Get(label));
    // The listener holds its own copies of the button and value, because the array is gone once
    // Awake returns. Being switched off only makes the button tappable again; being switched on
    // also records the choice.
    AddToggleListener(button->GetToggle(), {this, [this, button, value](bool on) {
                                              button->SetIsInteractable(!on);
                                              if (!on) return;
                                              SePlayer::PlaySE(SeId::Select);
                                              filterType = value;
                                            }});
  }
  const std::pair<Ref<Common::Tab::TabToggle>, Sort> sorts[] = {
      {sortRecommend, Sort::Recommend}, {sortGetAsc, Sort::GetAsc}, {sortGetDesc, Sort::GetDesc}};
  for (const auto& [tab, value] : sorts) {
    tab->SetTabText(CardOrder::GetSortText(value));
    tab->OnToggleChange = {this, [this, tab, value](bool on) {
                             tab->SetIsInteractable(!on);
                             if (on) sortType = value;
                           }};
  }
  buttonCancel->Init(LocalizeManager::Get("CARDSTORY_MODAL_CANCEL"), {this, &SortModal::Finish},
                     false);
  buttonOk->Init(LocalizeManager::Get("CARDSTORY_MODAL_OK"), {this, &SortModal::OnOk}, false);
  SetButtonListener(backGroundButton, {this, &SortModal::Finish});
}

void SortModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::BackStop(true);
}

void SortModal::OnDisable() {
  const Action<> finish{this, &SortModal::Finish};
  // Taken off only when it is the newest action. If the dialog is disabled before Open has pushed
  // it, the last entry belongs to another screen and must stay.
  if (BackButtonManager::IsExistInstance() && !BackButtonManager::backActions().empty() &&
      BackButtonManager::backActions().back() == finish) {
    BackButtonManager::DelBackAction(finish);
  }
  UIBase::OnDisable();
}

// Sets the tappable state of each choice itself, so that the display is right whether or not
// setting a value calls the listeners.
void SortModal::ShowChoice() {
  const std::pair<Ref<ToggleButton>, Filter> filters[] = {
      {filterAll, Filter::All}, {filterHave, Filter::Have}, {filterNoHave, Filter::NoHave}};
  for (const auto& [button, value] : filters) {
    SetToggleValue(button->GetToggle(), value == filterType);
    button->SetIsInteractable(value != filterType);
  }
  const std::pair<Ref<Common::Tab::TabToggle>, Sort> sorts[] = {
      {sortRecommend, Sort::Recommend}, {sortGetAsc, Sort::GetAsc}, {sortGetDesc, Sort::GetDesc}};
  for (const auto& [tab, value] : sorts) {
    tab->SetOn(value == sortType, true);
    tab->SetIsInteractable(value != sortType);
  }
}

Step SortModal::Open() {
  const Ref<SortModal> self = this;
  filterType = CardOrder::CurrentFilterType;
  sortType = CardOrder::CurrentSortType;
  // Must come before ShowChoice: a ToggleButton collects its graphics in Awake, and until then
  // SetIsInteractable has nothing to switch.
  gameObject()->SetActive(true);
  ShowChoice();
  if (anmInOut) co_await anmInOut->In(nullptr, false, 1);
  // The dialog can be destroyed during a wait, so self is tested before the members are used
  // again.
  if (!self) co_return;
  // Pushing the dialog's own action lifts the stop that held the back key while it opened.
  BackButtonManager::SetBackAction({this, &SortModal::Finish});
  // Still true from the previous closing; left so, the wait below would end at once.
  bFinished = false;
  while (self && !bFinished) co_await NextFrame();
  if (!self) co_return;
  if (anmInOut) co_await anmInOut->Out(nullptr, false, 1);
  if (self) gameObject()->SetActive(false);
}

void SortModal::OnOk() {
  Finish();
  // Compares the final choice, not the taps: going from All to Have and back to All closes the
  // dialog without calling OnChange.
  if (filterType == CardOrder::CurrentFilterType && sortType == CardOrder::CurrentSortType) return;
  CardOrder::CurrentFilterType = filterType;
  CardOrder::CurrentSortType = sortType;
  if (OnChange) OnChange();
}

}  // namespace TAVRO::SceneCardStory::Modal
