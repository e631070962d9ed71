#include "core/boot/boot_strap.h"

#include "core/screen/safe_area_bounds.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

COMPONENT(BootStrap)

// The engine writes no log of its own, so there is none to switch off.
void BootStrap::AwakeChild() {
  constexpr int kFramesPerSecond = 60;
  Screen::SetTargetFrameRate(kFramesPerSecond);
  for (const Ref<GameObject>& original : m_agoCreateObject) {
    if (original) Instantiate(original, transform());
  }
  Scenes::MakePersistent(gameObject());
}

// The rectangles that woke before the area was known kept their anchors (nothing is applied to an
// empty area), so they are fitted now; cached only, they would wait for the next turn of the
// device.
void BootStrap::Start() {
  if (SafeAreaBounds::SetSafeAreaCache()) SafeAreaBounds::ApplyAllSafeArea();
}
