/*
 * Lets the player choose a sort, its direction and two filters, and hands them over on decision.
 * Init wires the controls once, while Set loads the current values at each opening. Clicks change
 * only sortId, isAsc, rare and sins, and DecisionClick passes these to the caller. A filter list
 * holds toggle indexes, and an empty list stands for the all toggle at index 0. Closing restores
 * the phone frame and ends in the caller's close action; the dialog is not destroyed here, so Set
 * can open it again.
 */
#include "ui_common/card/contacts_sort_filter_modal.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "phone_frame/entry.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneContacts {
namespace {

// When the current render type equals this, the frame is left alone both on opening and on
// closing.
constexpr int kNoFrame = -1;
constexpr int kFrameOverApps = 1;

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Sort ids start at 0 but the text keys at 1, so id 0 reads CONTACTS_SORT_TYPE1.
std::string SortName(int sortId) {
  return LocalizeManager::Get(Format("CONTACTS_SORT_TYPE{0}", sortId + 1));
}

// An index outside the list gives null, so a loop over one list can index a companion list that is
// shorter, and a filter value without a toggle does no harm.
template <class T>
Ref<T> At(const std::vector<OptionalRef<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}

}  // namespace

COMPONENT(ContactsSortFilterModal)

void ContactsSortFilterModal::Init(Action<> endAction, Ref<BehaviourBase> host) {
  closeAction = std::move(endAction);
  closeHost = std::move(host);
  SetText(title, LocalizeManager::Get("CONTACTS_SORT_FILTER_TITLE"));
  SetText(filterTitle, LocalizeManager::Get("CONTACTS_FILTER_TITLE"));
  SetText(sortTitle, LocalizeManager::Get("CONTACTS_SORT_TITLE"));
  SetText(filterTitle_sin, LocalizeManager::Get("CONTACTS_FILTER_ATTRIBUTE_TITLE"));
  SetText(filterTitle_rare, LocalizeManager::Get("CONTACTS_FILTER_RATE_TITLE"));
  SetText(DecisionText, LocalizeManager::Get("CONTACTS_SORT_FILTER_EXECUTION"));
  SetText(ResetText, LocalizeManager::Get("CONTACTS_SORT_FILTER_RESET"));
  SetText(CancelText, LocalizeManager::Get("CONTACTS_CANCEL"));
  // Slot 0 is descending and slot 1 ascending in the text, toggle and image lists alike; code that
  // indexes with isAsc ? 1 : 0 depends on this.
  SetText(At(AscText, 0), LocalizeManager::Get("CONTACTS_SORT_DESC"));
  SetText(At(AscText, 1), LocalizeManager::Get("CONTACTS_SORT_ASC"));

  for (int i = 0; i < static_cast<int>(sortButton.size()); ++i) {
    if (const auto button = At(sortButton, i))
      button->OnToggleChange = {this, [this, i](bool) { ClickSortBtn(i); }};
    SetText(At(sortText, i), SortName(i));
  }
  SetToggleListener(At(AscButton, 0), {this, [this](bool) { AscChange(false); }});
  SetToggleListener(At(AscButton, 1), {this, [this](bool) { AscChange(true); }});

  // The first and last toggles have keys of their own. With six toggles, 0 is all, 1 to 4 read
  // CONTACTS_RARE1 to CONTACTS_RARE4, and 5 is the combined UR entry.
  const int lastRare = static_cast<int>(rareFilterButton.size()) - 1;
  for (int r = 0; r <= lastRare; ++r) {
    const auto toggle = At(rareFilterButton, r);
    // Taken out of any toggle group, since a group would allow only one value at a time;
    // ClickFilterBtn keeps the all toggle and the values apart instead.
    if (toggle) toggle->SetGroup(nullptr);
    SetToggleListener(toggle, {this, [this, r](bool value) {
                                 ClickFilterBtn(r, rare, rareFilterButton, rareFilterBtnImage,
                                                value);
                               }});
    const std::string key = r == 0          ? "CONTACTS_ALL"
                            : r == lastRare ? "CONTACTS_RARE_UR_AND_URPLUS"
                                            : Format("CONTACTS_RARE{0}", r);
    SetText(At(rareFilterText, r), LocalizeManager::Get(key));
  }
  for (int s = 0; s < static_cast<int>(sinsFilterButton.size()); ++s) {
    const auto toggle = At(sinsFilterButton, s);
    if (toggle) toggle->SetGroup(nullptr);
    SetToggleListener(toggle, {this, [this, s](bool value) {
                                 ClickFilterBtn(s, sins, sinsFilterButton, sinsFilterBtnImage,
                                                value);
                               }});
    SetText(At(sinsFilterText, s),
            LocalizeManager::Get(s == 0 ? "CONTACTS_ALL" : Format("CONTACTS_PARAM{0}", s)));
  }
  SetButtonListener(DecisionButton, {this, &ContactsSortFilterModal::DecisionClick});
  SetButtonListener(ResetButton, {this, &ContactsSortFilterModal::ResetClick});
  SetButtonListener(CancelButton, {this, &ContactsSortFilterModal::CancelClick});
  SetButtonListener(backGroundButton, {this, &ContactsSortFilterModal::Close});
}

void ContactsSortFilterModal::SetFilter(std::vector<int>& list, const std::vector<int>& values,
                                        const std::vector<OptionalRef<Toggle>>& toggles,
                                        const std::vector<OptionalRef<Image>>& images) {
  list.clear();
  if (const auto all = At(toggles, 0)) all->SetIsOn(true);
  for (const int value : values) {
    list.push_back(value);
    if (const auto toggle = At(toggles, value)) toggle->SetIsOn(true);
  }
  // While no value is set, the all toggle takes no taps, so the player cannot switch it off and
  // leave nothing ticked.
  SetRaycastTarget(At(images, 0), !values.empty());
}

void ContactsSortFilterModal::Set(int sortTypeID, bool isAscFlg, const std::vector<int>& rareList,
                                  const std::vector<int>& sinsList, Decision action) {
  sortId = sortTypeID;
  if (const auto button = At(sortButton, sortId)) button->SetIsOn(true);
  // The sort in use takes no taps, as choosing it again would change nothing.
  SetRaycastTarget(At(sortBtnImage, sortId), false);
  isAsc = isAscFlg;
  if (const auto toggle = At(AscButton, isAsc ? 1 : 0)) toggle->SetIsOn(true);
  SetRaycastTarget(At(AscBtnImage, isAsc ? 1 : 0), false);
  SetFilter(rare, rareList, rareFilterButton, rareFilterBtnImage);
  SetFilter(sins, sinsList, sinsFilterButton, sinsFilterBtnImage);
  decisionAct = std::move(action);
  // The frame is drawn as over an app while the dialog shows, and as before once it closes. This
  // is done at each opening, not once at set-up: the card app sets its dialog up once and opens
  // it many times, and switched only then, the frame would stand in front of every later opening.
  prevPhoneRenderType = PhoneFrame::CurrentRenderType();
  // The old type has to be read before this switch, or CloseProc would put back the over-app type.
  if (prevPhoneRenderType != kNoFrame) PhoneFrame::SetRenderType(kFrameOverApps);
  // Registered at each opening because Close removes it.
  BackButtonManager::SetBackAction({this, &ContactsSortFilterModal::Close});
  // The out clip of the last close left the dialog faded out; reopened, it would show nothing.
  if (anim) anim->In();
}

// The argument's type picks the overload: true shows the chara buttons here, while 1 goes to the
// int version, which hides them.
void ContactsSortFilterModal::ChangeBtnView(bool isCharaView) {
  SetActive(charaSortBtnRoot, isCharaView);
}

// Type 0 shows all three groups, 1 the level and treet ones, 2 only the chara one, and any other
// value none.
void ContactsSortFilterModal::ChangeBtnView(int type) {
  SetActive(charaSortBtnRoot, type == 0 || type == 2);
  SetActive(levelSortBtnRoot, type == 0 || type == 1);
  SetActive(treetBtnRoot, type == 0 || type == 1);
}

void ContactsSortFilterModal::ClickSortBtn(int id) {
  sortId = id;
  // Every sort but the chosen one can be tapped: with id 2, only image 2 stops taking taps.
  for (int i = 0; i < static_cast<int>(sortBtnImage.size()); ++i)
    SetRaycastTarget(At(sortBtnImage, i), i != id);
}

void ContactsSortFilterModal::AscChange(bool isAscFlg) {
  // Only marks that a sound is due; Update plays it.
  isSe = true;
  isAsc = isAscFlg;
  SetRaycastTarget(At(AscBtnImage, isAsc ? 0 : 1), true);
  SetRaycastTarget(At(AscBtnImage, isAsc ? 1 : 0), false);
}

// The all toggle and the single values exclude each other; unticking the last value ticks all.
void ContactsSortFilterModal::ClickFilterBtn(int id, std::vector<int>& list,
                                             const std::vector<OptionalRef<Toggle>>& toggles,
                                             const std::vector<OptionalRef<Image>>& images,
                                             bool value) {
  isSe = true;
  // Assumes that a value remains set; the paths that end with all ticked turn this off again.
  SetRaycastTarget(At(images, 0), true);
  if (!value) {
    // From {2, 3}, unticking 2 leaves {3}; unticking 3 as well empties the list, and all is ticked
    // again.
    std::erase(list, id);
    if (list.empty()) {
      if (const auto all = At(toggles, 0)) all->SetIsOn(true);
      SetRaycastTarget(At(images, 0), false);
    }
    return;
  }
  if (id != 0) {
    // Added before the all toggle goes off. Should that change call back in here with id 0, the
    // list is no longer empty and all is not ticked again.
    list.push_back(id);
    if (const auto all = At(toggles, 0)) all->SetIsOn(false);
    return;
  }
  list.clear();
  SetRaycastTarget(At(images, 0), false);
  for (int i = 1; i < static_cast<int>(toggles.size()); ++i)
    if (const auto toggle = At(toggles, i)) toggle->SetIsOn(false);
}

void ContactsSortFilterModal::DecisionClick() {
  SePlayer::PlaySE(SeId::DecideSmall);
  // The lists arrive in the order the values were ticked, not sorted, and are empty where all is
  // chosen.
  decisionAct(sortId, isAsc, rare, sins);
  Close();
}

// Resets the dialog alone. The caller's settings stay as they are until the player decides.
void ContactsSortFilterModal::ResetClick() {
  SePlayer::PlaySE(SeId::Cancel);
  sortId = 0;
  isAsc = false;
  rare.clear();
  sins.clear();
  if (const auto button = At(sortButton, 0)) button->SetIsOn(true);
  if (const auto toggle = At(AscButton, 0)) toggle->SetIsOn(true);
  if (const auto toggle = At(rareFilterButton, 0)) toggle->SetIsOn(true);
  if (const auto toggle = At(sinsFilterButton, 0)) toggle->SetIsOn(true);
}

// Drops the edits: decisionAct is not called, and the next Set overwrites them.
void ContactsSortFilterModal::CancelClick() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

// With a host, the closing step runs on it and not on this dialog.
void ContactsSortFilterModal::Close() {
  BackButtonManager::DelBackAction({this, &ContactsSortFilterModal::Close});
  (closeHost ? closeHost : Ref<BehaviourBase>(this))->StartCoroutine(CloseProc());
}

Step ContactsSortFilterModal::CloseProc() {
  const Ref<ContactsSortFilterModal> self = this;
  // Put back before the wait, so the frame changes as the out-animation starts and not after it.
  if (prevPhoneRenderType != kNoFrame) PhoneFrame::SetRenderType(prevPhoneRenderType);
  if (blur) blur->Close();
  if (anim) co_await anim->Out();
  // Runs after the animation, and only if the dialog still exists.
  if (self) closeAction();
}

// However many toggles changed in a frame, the select sound plays once.
void ContactsSortFilterModal::Update() {
  if (!isSe) return;
  SePlayer::PlaySE(SeId::Select);
  isSe = false;
}

}  // namespace TAVRO::SceneContacts
