/*
 * Opens a list of options above the rest of the screen and closes it again. Show makes a backdrop
 * under the root canvas, copies the template, fills the copy with rows and then places it.
 * Choosing a row closes the list and sets the value, while a tap on the backdrop or Escape only
 * closes it. `popup_` holds the backdrop and doubles as the open flag; PlaceList makes the list
 * its child, so that Hide removes both.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace engine {
namespace {

constexpr int kDropdownSortingOrder = 30000;
constexpr char kDropdownBackdropName[] = "DropdownBackdrop";
/// The least room between the open list and the screen's edge.
constexpr float kScreenMargin = 32;

/// The bounds of `object` in the space of `space`, which it is drawn within.
Rect RectWithin(const Ref<Transform>& object, const Ref<Transform>& space) {
  const std::array<Vec3, 4> corners = object->GetWorldCorners();
  const Vec2 min(space->InverseTransformPoint(corners[0]));
  const Vec2 max(space->InverseTransformPoint(corners[2]));
  return Rect::FromCorners(glm::min(min, max), glm::max(min, max));
}

/// Takes the key before any Update sees it, so that the screen behind the list stays open.
void CloseDropdownOnEscape() {
  if (!Input::GetKeyDown(Key::Escape)) return;
  const Ref<GameObject> backdrop = GameObject::Find(kDropdownBackdropName);
  if (!backdrop) return;
  Input::ConsumeKey(Key::Escape);
  // The backdrop's listener is Dropdown::Hide, so Escape closes the list just as a tap beside it
  // does.
  backdrop->GetComponent<Button>()->onClick.Invoke();
}

}  // namespace

COMPONENT(Dropdown)
FRAME_SYSTEM(Phase::Input, CloseDropdownOnEscape)

void Dropdown::SetValue(int value) {
  // Compares what was shown, not what was stored. If `value_` is 5 and only three options remain,
  // 2 is shown, and setting 2 fires nothing.
  const int before = this->value();
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::Show() {
  if (popup_ || options.empty() || !isActiveAndEnabled()) return;
  popup_ = CreateBackdrop();
  const Ref<Transform> list = Instantiate(listTemplate, transform());
  list->gameObject()->name = "List";
  list->gameObject()->SetActive(true);
  FillList(list);
  PlaceList(list);
}

// `popup_` is emptied in the same step, so Show can open a new list at once.
void Dropdown::Hide() { Destroy(std::exchange(popup_, nullptr)); }

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
  // The list hangs under the root canvas, not under this object, so it would otherwise stay on the
  // screen.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::LateUpdate() {
  Selectable::LateUpdate();
  captionText->text =
      options.empty() ? std::string_view(placeholder) : std::string_view(options[value()]);
}

int Dropdown::Constrain(int value) const {
  // Without options the upper bound is -1, so the maximum with 0 has to be taken last.
  return std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
}

// Below the outermost canvas, so that no mask around the dropdown clips the list.
Ref<GameObject> Dropdown::CreateBackdrop() {
  const Ref<Canvas> nearest = GetComponentInParent<Canvas>();
  const Ref<GameObject> backdrop =
      GameObject::Create(kDropdownBackdropName, nearest->rootCanvas()->transform());
  backdrop->layer = gameObject()->layer;
  backdrop->transform()->anchorMin = Vec2(0);
  backdrop->transform()->anchorMax = Vec2(1);

  Ref<Canvas> sorter = nearest;
  // Climbs to the canvas that decides the sorting here, since a nested one that does not sort
  // itself has no say in the layer.
  while (!sorter->isRootCanvas() && !sorter->sortsItself()) {
    sorter = sorter->transform()->parent()->GetComponentInParent<Canvas>();
  }
  const Ref<Canvas> canvas = backdrop->AddComponent<Canvas>();
  canvas->worldCamera = nearest->drawingCamera();
  canvas->sortingLayerName = sorter->sortingLayerName;
  canvas->sortingOrder = kDropdownSortingOrder;

  backdrop->AddComponent<Image>()->color = Color::Clear();
  backdrop->AddComponent<Button>()->onClick.AddListener({this, &Dropdown::Hide});
  return backdrop;
}

void Dropdown::FillList(const Ref<Transform>& list) {
  const Ref<ScrollRect> scroll = list->GetComponentInChildren<ScrollRect>();
  const Ref<Toggle> pattern = scroll->content->GetComponentInChildren<Toggle>();
  const float rowHeight = pattern->transform()->rect().height;
  for (int index = 0; index < std::ssize(options); ++index) {
    const Ref<Toggle> row = Instantiate(pattern, scroll->content);
    row->gameObject()->name = "Item" + std::to_string(index);
    row->transform()->anchoredPosition.y -= rowHeight * index;
    row->GetComponentInChildren<Text>()->text = options[index];
    row->SetIsOnWithoutNotify(index == value());
    // Either state of the toggle closes the list, so tapping the present option works too. Hiding
    // first means that listeners of `onValueChanged` find the list closed.
    row->onValueChanged.AddListener({this, [this, index](bool) {
                                       Hide();
                                       SetValue(index);
                                     }});
  }
  // Only after the loop, as copies of an inactive pattern would be inactive too.
  pattern->gameObject()->SetActive(false);

  scroll->content->SetHeight(rowHeight * options.size());
  const float hidden = scroll->content->rect().height - scroll->viewRect()->rect().height;
  // Three rows of 60 in a view of 300 leave 120 unused, and the list shrinks by that much.
  if (hidden < 0) list->sizeDelta.y += hidden;
  // Brings the chosen row to the middle where possible. With 20 rows of 50, a view of 300 and
  // value 10, `centred` is 375 and `hidden` 700, which gives a position of about 0.46.
  const float centred = rowHeight * (value() + 0.5f) - scroll->viewRect()->rect().height / 2;
  scroll->SetVerticalNormalizedPosition(hidden > 0 ? 1 - Clamp01(centred / hidden) : 1);
}

// Hangs the list below the field as the template places it, or above when it does not fit below
// and there is more room above, and keeps it clear of the screen's edges.
void Dropdown::PlaceList(const Ref<Transform>& list) const {
  // Read before the parent changes, because stretching anchors would take their size from the new
  // parent.
  const Vec2 size = list->rect().size();
  list->SetParent(popup_->transform());
  list->SetSize(size);
  const Ref<Transform> screen = popup_->transform();
  const Rect room = screen->rect();
  const Rect field = RectWithin(transform(), screen);
  const Rect placed = RectWithin(list, screen);
  const float gap = field.y - placed.max().y;
  const float below = field.y - gap - (room.y + kScreenMargin);
  const float above = room.max().y - kScreenMargin - (field.max().y + gap);
  float bottom = placed.y;
  // On a screen from 0 to 1000, take a field from 200 to 260 and a list 300 high with a gap of 10.
  // There is room for 158 below and 698 above, so the bottom goes to 270.
  if (placed.height > below && above > below) bottom = field.max().y + gap;
  bottom = std::min(bottom, room.max().y - kScreenMargin - placed.height);
  // The lower edge is applied last, so a list taller than the room runs over at the top.
  bottom = std::max(bottom, room.y + kScreenMargin);
  list->anchoredPosition.y += bottom - placed.y;
}

}  // namespace engine
