/*
 * Gives each test an engine on a scratch folder and turns what goes wrong inside it into test
 * failures. The constructor makes the folder and launches, the test then runs frames through the
 * driver, and TearDown shuts the engine down before it reads the error list. That list is filled
 * by the listener and emptied by TakeErrors, both under one mutex. The destructor comes last and
 * compares the number of live objects with the number at the start.
 */
#include "tests/support/engine_test.h"

#include <fmt/ranges.h>

#include <cstdlib>

#include "core/scene/scene_id.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"

namespace {

// Every test draws the same chances, so that one that depends on a draw fails every time.
constexpr uint32_t kRandomSeed = 20261228;

Path MakeScratchFolder() {
  // mkdtemp writes the unique ending over the six X's in this same buffer, so `name` is the real
  // path afterwards.
  std::string name = std::filesystem::temp_directory_path() / "tavro-test-XXXXXX";
  if (!mkdtemp(name.data())) throw FileError("Cannot make the folder " + name);
  return name;
}

struct TestSteps {
  StepHost host;
};

// Both parameters are taken by value, so the coroutine keeps them alive across frames. The
// exception is parked for Run to throw again in the test's own call.
Step CatchInto(Step step, std::shared_ptr<std::exception_ptr> error) {
  try {
    co_await step;
  } catch (...) {
    *error = std::current_exception();
  }
}

}  // namespace

EngineTest::EngineTest()
    : scratchDir_(MakeScratchFolder()),
      dataDir_(scratchDir_ / "data"),
      errorListener_([this](std::string_view message) {
        const std::scoped_lock lock(errorsMutex_);
        errors_.emplace_back(message);
      }) {
  std::filesystem::create_directory(dataDir_);
  Relaunch();
}

EngineTest::~EngineTest() {
  EXPECT_EQ(Object::LiveCount(), liveAtStart_)
      << fmt::format("Objects left over: {}", fmt::join(Object::LiveObjects(), ", "));
  std::error_code ignored;
  // With an error code the removal does not throw, which would end the process from a destructor.
  std::filesystem::remove_all(scratchDir_, ignored);
}

void EngineTest::TearDown() {
  ShutDown();
  // Read after the shutdown, so errors reported while shutting down count too.
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Reported error: " << error;
}

void EngineTest::Run(Step step) {
  const auto error = std::make_shared<std::exception_ptr>();
  const Coroutine running = Start(CatchInto(std::move(step), error));
  driver.WaitUntil([&] { return !running.IsRunning(); }, "the step to end");
  if (*error) std::rethrow_exception(*error);
}

Coroutine EngineTest::Start(detail::StepBase step) {
  return Global<TestSteps>().host.Start(std::move(step));
}

void EngineTest::ListGameScenes() {
  std::vector<std::string> names;
  for (int index = 0; index < ToInt(SceneId::Max); ++index)
    names.push_back(EnumName(static_cast<SceneId>(index)));
  Scenes::SetBuildList(std::move(names));
}

Ref<Transform> EngineTest::Stage() {
  if (stage_) return stage_;
  if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  const Ref<Camera> camera = GameObject::Create("StageCamera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::FromBytes(0x17, 0x13, 0x2B);
  const Ref<GameObject> stage = GameObject::Create("Stage");
  constexpr int kUiLayer = 5;
  stage->layer = kUiLayer;
  stage->AddComponent<Canvas>();
  stage_ = stage->transform();
  return stage_;
}

Ref<GameObject> EngineTest::Show(const std::string& layoutPath) {
  const Ref<GameObject> original = Resources::Require<GameObject>(layoutPath);
  const Ref<GameObject> copy = Instantiate(original, Stage());
  // Lets a test find the copy by the name its layout gives it.
  copy->name = original->name;
  driver.Frames();
  return copy;
}

Ref<GameObject> EngineTest::ShowXml(const std::string& xml) {
  // The counter keeps layouts apart: the first is Inline1/Inline1.xml, found by the name Inline1
  // once its folder is added.
  const std::string name = fmt::format("Inline{}", ++inlineLayouts_);
  WriteFile(scratchDir_ / name / (name + ".xml"), xml);
  Resources::AddFolder(scratchDir_ / name);
  return Show(name);
}

void EngineTest::Shot(const std::string& name) {
  const char* folder = std::getenv("TAVRO_SHOTS");
  if (!folder) return;
  // The driver saves only into a folder that exists; the one a test run names is made for it.
  CreatePrivateFolders(folder);
  driver.Shot(Path(folder) / (name + ".png"));
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::scoped_lock lock(errorsMutex_);
  return std::exchange(errors_, {});
}

void EngineTest::Relaunch() {
  ShutDown();
  SetDataDir(dataDir_);
  // Seeded at every launch, so draws after a relaunch repeat as well.
  engine::Random::Seed(kRandomSeed);
}

void EngineTest::Reinstall() {
  ShutDown();
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directory(dataDir_);
  Relaunch();
}
