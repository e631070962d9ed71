/*
 * Update compares the field's focus with bMoved in each frame: a focus not yet answered leads to
 * Lift, a lost one to Lower, and both move the roots by a short tween. The heights to return to
 * are kept per root in originYs, recorded by SetOriginY or else by the first lift. The keyboard is
 * read through one global reader that all instances share.
 */
#include "core/ui/software_keyboard.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas.h"

namespace OrbisUtil {
namespace {

struct KeyboardReader {
  std::function<SoftwareKeyboard::Keyboard()> read = [] { return SoftwareKeyboard::Keyboard{}; };
};

SoftwareKeyboard::Keyboard ReadKeyboard() { return Global<KeyboardReader>().read(); }

}  // namespace

COMPONENT(SoftwareKeyboard)

void SoftwareKeyboard::SetReader(std::function<Keyboard()> reader) {
  Global<KeyboardReader>().read = std::move(reader);
}

int SoftwareKeyboard::Height() { return ReadKeyboard().height; }

void SoftwareKeyboard::SetOriginY() {
  for (const Ref<Transform>& root : transMoveRoots) originYs[root.get()] = root->anchoredPosition.y;
}

void SoftwareKeyboard::Bind(std::vector<Ref<Transform>> roots, Ref<InputField> field) {
  transMoveRoots = std::move(roots);
  inputField = std::move(field);
  // Makes Update take the new field's transform; otherwise the old field would go on being
  // measured.
  transInput = nullptr;
}

void SoftwareKeyboard::Update() {
  if (transMoveRoots.empty() || !inputField) return;
  if (!transInput) transInput = inputField->transform();
  if (inputField->isFocused() && !bMoved) Lift();
  if (!inputField->isFocused() && bMoved) Lower();
}

void SoftwareKeyboard::Lift() {
  const int height = Height();
  // bMoved stays unset, so Update tries again in each frame until the keyboard has a height.
  if (height < 1) return;
  if (const float lift = LiftFor(height); lift > 0) {
    for (const Ref<Transform>& root : transMoveRoots) {
      // Keeps a height already recorded: a lift that begins while the roots are still being
      // lowered must not take a midway position as the origin.
      originYs.try_emplace(root.get(), root->anchoredPosition.y);
      MoveTo(root, root->anchoredPosition.y + lift);
    }
  }
  // A field already clear of the keyboard is not measured again until it loses the focus.
  bMoved = true;
}

float SoftwareKeyboard::LiftFor(int keyboardHeight) const {
  const Ref<Canvas> canvas = inputField->GetComponentInParent<Canvas>();
  if (!canvas || !canvas->worldCamera) return 0;
  const Camera& camera = *canvas->worldCamera;
  const Vec3 corner = transInput->GetWorldCorners()[0];
  const Vec3 onScreen = camera.WorldToScreenPoint(corner);
  if (onScreen.y >= keyboardHeight) return 0;
  // The point straight above the corner at the keyboard's top edge, at the same depth. For a
  // corner at 100 pixels and a keyboard of 300, the gap of 200 pixels is returned in the field's
  // local units.
  const Vec3 keyboardTop =
      camera.ScreenToWorldPoint({onScreen.x, static_cast<float>(keyboardHeight), onScreen.z});
  return transInput->InverseTransformPoint(keyboardTop).y -
         transInput->InverseTransformPoint(corner).y;
}

void SoftwareKeyboard::Lower() {
  const Keyboard keyboard = ReadKeyboard();
  // bMoved stays set, so Update calls again in the next frame.
  if (keyboard.height > 0) return;  // Still closing.
  if (!keyboard.visible) {
    for (const Ref<Transform>& root : transMoveRoots) {
      if (const auto origin = originYs.find(root.get()); origin != originYs.end())
        MoveTo(root, origin->second);
    }
  }
  bMoved = false;
}

void SoftwareKeyboard::MoveTo(const Ref<Transform>& root, float y) const {
  const Vec3 from(root->anchoredPosition, root->localZ);
  TweenPosition::Begin(root->gameObject(), from, Vec3(root->anchoredPosition.x, y, root->localZ),
                       kMoveSeconds);
}

}  // namespace OrbisUtil
