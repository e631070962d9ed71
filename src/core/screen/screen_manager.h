#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/canvas.h"

/// Caps the rendering resolution, turns the screen, and keeps the safe area up to date.
class ScreenManager : public BehaviourSingleton<ScreenManager> {
 public:
  static bool IsPoartrait() { return Instance()->m_portrait; }
  /// The screen's size when the manager woke.
  static Vec2 DefaultScreenSize() { return Instance()->m_screenSize; }
  static float BaseResolutionRatio() { return Instance()->m_baseResolutionRatio; }

  // A root canvas is its own scaler.
  static void AddTargetCanvasScaler(const Ref<Canvas>& scaler);
  static void RemoveTargetCanvasScaler(const Ref<Canvas>& scaler);

  static void ChangeResolution(float ratio);
  static void ChangeRotate(bool portrait, bool force = false);
  /// Called after every ChangeRotate that took effect.
  static Action<>& onChangeEvent();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static constexpr float cfAPPLY_SAFEAREA_WAIT = 0.5f;

  Step UpdateSafeArea();

  std::vector<Weak<Canvas>> m_canvasScalerList;
  bool m_portrait = false;
  Vec2 m_screenSize{};
  float m_baseResolutionRatio = 1;
  ScreenOrientation m_deviceOrientation = Screen::orientation();
};
