#include "core/ui/canvas_extension.h"

#include "core/behaviour/layer.h"
#include "core/scene/scene_manager.h"

void CanvasExtension::SetCanvasCamera(const Ref<Canvas>& canvas, int layer) {
  using OrbisUtil::Scene::SceneManager;
  if (!canvas) return;
  Ref<Camera> camera = SceneManager::GetCurrentCamera(layer);
  // An app's scene draws with the home's cameras, and only a scene's dialog camera sees dialogs:
  // from the active scene alone, an app's dialog would get no camera and not be drawn.
  if (!camera) camera = Camera::ForLayer(layer);
  if (!camera) camera = SceneManager::GetCurrentCamera(ToInt(OrbisUtil::Layer::UI));
  if (camera) canvas->worldCamera = camera;
}

void CanvasExtension::SetCanvasCamera(const Ref<Canvas>& canvas) {
  if (canvas) SetCanvasCamera(canvas, canvas->gameObject()->layer);
}
