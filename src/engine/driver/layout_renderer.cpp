#include "engine/driver/layout_renderer.h"

#include <fmt/ostream.h>

#include <ostream>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/host/host.h"
#include "engine/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"

namespace engine {
namespace {

constexpr int kUiLayer = 5;
constexpr std::string_view kScenesFolder = "Scenes/";

/// A canvas on the UI layer, before a camera that sees every layer.
Ref<Transform> MakeStage() {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  const Ref<Camera> camera = GameObject::Create("StageCamera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::FromBytes(0x17, 0x13, 0x2B);
  const Ref<GameObject> stage = GameObject::Create("Stage");
  stage->layer = kUiLayer;
  stage->AddComponent<Canvas>();
  return stage->transform();
}

/// Makes sure that the engine is shut down however the layout ends.
struct FreshEngine {
  FreshEngine() { ShutDown(); }
  ~FreshEngine() { ShutDown(); }
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;
};

}  // namespace

int LayoutRenderer::Render(const std::string& pathOrAll, std::ostream& log) {
  const std::vector<std::string> paths =
      pathOrAll == "all" ? AllLayouts() : std::vector<std::string>{pathOrAll};
  int failures = 0;
  for (const std::string& path : paths) {
    try {
      RenderOne(path, log);
    } catch (const std::exception& error) {
      fmt::print(log, "{}: {}\n", path, error.what());
      ++failures;
    }
  }
  return failures;
}

void LayoutRenderer::RenderOne(const std::string& path, std::ostream& log) {
  const FreshEngine engine;
  // A layout whose code asks for a server or a store it cannot have here is still worth seeing.
  const ErrorListener warnings(
      [&](std::string_view message) { fmt::print(log, "{}: warning: {}\n", path, message); });
  const Ref<GameObject> original = Resources::Require<GameObject>(path);
  const Ref<GameObject> copy = Instantiate(original, MakeStage());
  copy->name = original->name;
  const int frames = path.starts_with(kScenesFolder) ? 1 : kSettleFrames;
  for (int frame = 0; frame < frames; ++frame) host_.RunFrame();
  const Path file = outDir_ / (path + ".png");
  Renderer::SaveScreenshot(file);
  fmt::print(log, "{}\n", file.string());
}

}  // namespace engine
