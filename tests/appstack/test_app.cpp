#include "tests/appstack/test_app.h"

#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"

namespace AppStackTest {

COMPONENT(TestApp)
COMPONENT(TestHome)

std::vector<std::string> TakeLog() { return std::exchange(Global<std::vector<std::string>>(), {}); }

void Note(std::string entry) { Global<std::vector<std::string>>().push_back(std::move(entry)); }

Shared<TAVRO::SceneHome::RestoreSceneStateBase> TestApp::RestoreState() {
  auto record = MakeShared<PageRecord>();
  record->page = page;
  return record;
}

// Takes no frame unless it is the step held, as an app that has nothing to do in a step must not.
Step TestApp::Heard(std::string step) {
  Note(name() + "." + step);
  while (holdsIn == step) co_await NextFrame();
}

Step TestApp::Prepare() {
  Note(name() + ".Prepare");
  if (failsToPrepare) throw std::runtime_error("the app could not be prepared");
  while (holdsIn == "Prepare") co_await NextFrame();
}

Step TestApp::Restore(Shared<TAVRO::SceneHome::RestoreSceneStateBase> option) {
  const auto record = option.As<PageRecord>();
  page = record ? record->page : -1;
  Note(fmt::format("{}.Restore page {}", name(), page));
  co_return;
}

void TestHome::OnEnable() {
  TAVRO::BackButtonManager::SetBackAction(&OrbisUtil::Scene::SceneManager::quitAppli);
}

}  // namespace AppStackTest
