/*
 * Builds a small scene for a layout: a camera with a plain background and a canvas object whose
 * transform is returned. Each call adds another camera and canvas, but an event system only while
 * none is current.
 */
#include "engine/driver/stage.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {

Ref<Transform> CreateStage() {
  constexpr int kUiLayer = 5;
  if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  const Ref<Camera> camera = GameObject::Create("StageCamera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::FromBytes(0x17, 0x13, 0x2B);
  const Ref<GameObject> stage = GameObject::Create("Stage");
  stage->layer = kUiLayer;
  stage->AddComponent<Canvas>();
  return stage->transform();
}

}  // namespace engine
