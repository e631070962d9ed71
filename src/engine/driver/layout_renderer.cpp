#include "engine/driver/layout_renderer.h"

#include <fmt/ostream.h>

#include <ostream>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/driver/stage.h"
#include "engine/host/host.h"
#include "engine/layout/layout.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

constexpr std::string_view kScenesFolder = "Scenes/";

/// Makes sure that the engine is shut down however the layout ends.
struct FreshEngine {
  FreshEngine() { ShutDown(); }
  ~FreshEngine() { ShutDown(); }
  FreshEngine(const FreshEngine&) = delete;
  FreshEngine& operator=(const FreshEngine&) = delete;
};

/// A scene's top-level objects become roots, as a loaded scene's are, so that each of their
/// canvases takes the whole screen. The object that held them goes.
void PlaceAsScene(const Ref<GameObject>& content) {
  for (const Ref<Transform>& root : std::vector(content->transform()->children())) {
    root->SetParent(nullptr, false);
  }
  DestroyImmediate(content);
}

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
  prepare_();
  const Ref<GameObject> original = Resources::Require<GameObject>(path);
  const Ref<GameObject> copy = Instantiate(original, CreateStage());
  copy->name = original->name;
  const bool scene = path.starts_with(kScenesFolder);
  if (scene) {
    PlaceAsScene(copy);
  } else {
    // A template that its code shows when needed, such as a dialog, is drawn as shown.
    copy->SetActive(true);
  }
  const int frames = scene ? 1 : kSettleFrames;
  for (int frame = 0; frame < frames; ++frame) host_.RunFrame();
  const Path file = outDir_ / (path + ".png");
  Renderer::SaveScreenshot(file);
  fmt::print(log, "{}\n", file.string());
}

}  // namespace engine
