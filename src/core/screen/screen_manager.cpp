/*
 * Awake measures the native screen, lowers the resolution scale if it is too wide and, if no
 * canvas was registered yet, collects the root canvases from the scenes. From then on Update polls
 * the orientation, and a change starts a delayed reading of the safe area, which SafeAreaBounds
 * applies to its active components. Rotation listeners sit in a global hook, apart from the
 * instance.
 */
#include "core/screen/screen_manager.h"

#include <algorithm>

#include "core/screen/safe_area_bounds.h"

namespace {

constexpr float kWidestRendering = 1920;

struct RotationHook {
  Action<> action;
};

}  // namespace

COMPONENT(ScreenManager)

void ScreenManager::AddTargetCanvasScaler(const Ref<Canvas>& scaler) {
  auto& scalers = Instance()->m_canvasScalerList;
  if (std::ranges::none_of(scalers,
                           [&](const Weak<Canvas>& listed) { return listed.Lock() == scaler; }))
    scalers.push_back(scaler);
}

void ScreenManager::RemoveTargetCanvasScaler(const Ref<Canvas>& scaler) {
  std::erase_if(Instance()->m_canvasScalerList,
                [&](const Weak<Canvas>& listed) { return listed.Lock() == scaler; });
}

// By scale rather than by size, because the window may have been resized since the start.
void ScreenManager::ChangeResolution(float ratio) {
  Instance()->m_baseResolutionRatio = ratio;
  Screen::SetResolutionScale(ratio);
}

// A desktop has no rotation sensor, so the automatic rotation needs no limit to the two portrait
// or the two landscape ways round.
void ScreenManager::ChangeRotate(bool portrait, bool force) {
  // m_portrait starts false, so a first call for landscape does nothing and calls no listener
  // unless forced.
  if (portrait == IsPoartrait() && !force) return;
  Screen::SetOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
  Instance()->m_portrait = portrait;
  onChangeEvent()();
}

Action<>& ScreenManager::onChangeEvent() { return Global<RotationHook>().action; }

void ScreenManager::Awake() {
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
  m_screenSize = Screen::nativeSize();
  // A screen 3840 wide gets 1920 / 3840 = 0.5; at 1920 or less no scale is set here.
  if (m_screenSize.x > kWidestRendering) ChangeResolution(kWidestRendering / m_screenSize.x);
  if (!m_canvasScalerList.empty()) return;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
      if (canvas->isRootCanvas()) m_canvasScalerList.push_back(canvas);
    }
  }
}

void ScreenManager::Update() {
  if (m_deviceOrientation == Screen::orientation()) return;
  m_deviceOrientation = Screen::orientation();
  StartCoroutine(UpdateSafeArea());
}

Step ScreenManager::UpdateSafeArea() {
  // Two changes within the wait start two routines; the second applies nothing unless the area has
  // changed again since the first read it.
  co_await Seconds(cfAPPLY_SAFEAREA_WAIT);
  if (SafeAreaBounds::SetSafeAreaCache()) SafeAreaBounds::ApplyAllSafeArea();
}
