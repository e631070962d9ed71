/*
 * Fills and runs the drop-down of boxes. Init makes one button per box from a hidden template and
 * ends in Select, which writes the heading, reports the id through OnSelect and folds the list.
 * Folding and unfolding go through the toggle, whose change event reaches OnToggle, so the arrows,
 * the window and the tap catcher stay in step with it. InitBoxPicker is the way in for callers
 * that hold just the picker object.
 */
#include "gacha/box/box_select.h"

#include "content/localize/localize_manager.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/toggle.h"
#include "gacha/entry.h"

namespace TAVRO::SceneBoxGacha::UI {
namespace {

using Localize::LocalizeManager;

/// Where the folded list waits, well away from the screen.
constexpr Vec3 kFoldedAway{10000, 0, 0};

}  // namespace

COMPONENT(BoxSelectButton)
COMPONENT(BoxSelect)

void BoxSelectButton::Awake() {
  UIBase::Awake();
  if (button)
    button->onClick.AddListener({this, [this] {
                                   if (OnSelect) OnSelect(BoxId());
                                 }});
}

void BoxSelectButton::Init(Shared<Box> shown, const Shared<MasterBox>& /*master*/, int index,
                           bool bNow, bool bLoop, bool bEnd, bool bLastBox) {
  box = std::move(shown);
  SetText(textTitle, LocalizeManager::Get(bLastBox ? "BOXGACHA_DETAIL_LIST_LAST_TITLE"
                                                   : "BOXGACHA_DETAIL_LIST_TITLE"));
  // The last box is named by its title alone; the others show index + 1, so index 0 reads 1 and
  // index 999 reads 1,000.
  SetActive(textBoxNum, !bLastBox);
  if (!bLastBox) SetText(textBoxNum, Format("{0:#,0}", index + 1));
  SetActive(goMarkLoop, bLoop);
  SetActive(goMarkEnd, bEnd);
  SetNow(bNow);
}

void BoxSelect::Awake() {
  UIBase::Awake();
  SetActive(buttonPrefab, false);
  if (goWindowRoot) {
    // The laid-out position has to be read before the window is moved away, since OnToggle brings
    // the window back to it.
    posSelectWindow = goWindowRoot->localPosition();
    goWindowRoot->SetLocalPosition(kFoldedAway);
  }
  if (toggleSelect) toggleSelect->onValueChanged.AddListener({this, &BoxSelect::OnToggle});
  if (eventTriggerClose)
    eventTriggerClose->onClick = {this, [this](const engine::PointerEventData&) {
                                    if (toggleSelect) toggleSelect->SetIsOn(false);
                                  }};
}

void BoxSelect::OnToggle(bool on) {
  SetActive(goArrowTop, !on);
  SetActive(goArrowBottom, on);
  if (goWindowRoot) goWindowRoot->SetLocalPosition(on ? posSelectWindow : kFoldedAway);
  // The catcher of taps beside the list covers the whole screen: left up while the list is folded,
  // it would take every tap meant for the dialog below.
  SetActive(eventTriggerClose ? eventTriggerClose->gameObject() : nullptr, on);
}

bool BoxSelect::IsOpen() const { return toggleSelect && toggleSelect->isOn(); }

void BoxSelect::Clear() {
  for (const Ref<BoxSelectButton>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

void BoxSelect::Init(Shared<BoxList> shown, int boxId) {
  data = std::move(shown);
  Clear();
  if (!data) return;
  if (boxId < 1) boxId = data->box_id;
  const auto master = data->Master();
  const int count = static_cast<int>(data->box.size());
  // Found in a pass of its own, because the done mark below compares each box with it. With boxes
  // 4, 5, 6 and 5 chosen it is 1, so box 4 counts as done even if prizes remain in it. Without a
  // match it stays -1 and only emptied boxes are marked.
  int chosenAt = -1;
  for (int i = 0; i < count; ++i) {
    if (data->box[i] && data->box[i]->box_id == boxId) chosenAt = i;
  }
  for (int i = 0; i < count; ++i) {
    const auto& box = data->box[i];
    if (!box || !buttonPrefab) continue;
    // Placed under the template's own parent, so the copies line up in the same list.
    const Ref<GameObject> made = Instantiate(buttonPrefab, buttonPrefab->transform()->parent());
    made->name = Format("Box{0}", i + 1);
    made->SetActive(true);
    const auto button = made->GetComponent<BoxSelectButton>();
    if (!button) continue;
    const bool last = i == count - 1;
    const bool loop = master && master->IsLoop() && last;
    const bool done = data->GetBoxRemainingNum(box->box_id) == 0 || i < chosenAt;
    button->Init(box, master ? master->GetBox(box->box_id) : nullptr, i, box->box_id == boxId, loop,
                 done, last);
    button->OnSelect = {this, &BoxSelect::Select};
    items.push_back(button);
  }
  Select(boxId);
}

void BoxSelect::Select(int boxId) {
  if (data) {
    const int number = data->GetBoxNum(boxId);
    // Box numbers count from 1, so of three boxes number 2 is below 3 and shows its number, while
    // number 3 gets the last-box title and, in a looping box gacha, the loop mark.
    const bool notLast = number < static_cast<int>(data->box.size());
    SetText(textBoxSelectTitle, LocalizeManager::Get(notLast ? "BOXGACHA_DETAIL_LIST_TITLE"
                                                             : "BOXGACHA_DETAIL_LIST_LAST_TITLE"));
    SetActive(textBoxSelectNum, notLast);
    if (notLast) SetText(textBoxSelectNum, std::to_string(number));
    const auto master = data->Master();
    SetActive(goMarkLoop, !notLast && master && master->IsLoop());
  }
  if (OnSelect) OnSelect(boxId);
  if (toggleSelect) toggleSelect->SetIsOn(false);
}

}  // namespace TAVRO::SceneBoxGacha::UI

namespace TAVRO::SceneBoxGacha {

void InitBoxPicker(const Ref<GameObject>& picker, Shared<UI::BoxSelect::BoxList> data, int boxId,
                   Action<int> onSelect) {
  const auto boxes = picker ? picker->GetComponent<UI::BoxSelect>() : nullptr;
  if (!boxes) return;
  // Has to be set before Init, which ends by calling Select and so reports the starting box at
  // once. For a boxId below 1 the callback receives the record's current box_id instead.
  boxes->OnSelect = std::move(onSelect);
  boxes->Init(std::move(data), boxId);
}

}  // namespace TAVRO::SceneBoxGacha
