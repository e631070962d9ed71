#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/driver/driver.h"
#include "engine/host/headless_host.h"

/// A fresh engine on a headless 1920x1080 screen, with an empty data folder of its own. The test
/// fails if an error is reported and not taken, or if an object is left over once the fixture's
/// own members are gone. An override of TearDown calls this one.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void TearDown() override;

  /// Runs frames until the step ends, and gives its value. Its exception is thrown again here.
  void Run(Step step);
  template <class T>
  T Run(StepOf<T> step) {
    auto result = std::make_shared<std::optional<T>>();
    Run(Store(std::move(step), result));
    return std::move(result->value());
  }
  /// Starts a step that goes on while the test runs frames.
  Coroutine Start(detail::StepBase step);

  /// Lets every scene of the game load by its number, as the game's start does.
  static void ListGameScenes();
  /// A canvas on the UI layer, with a camera that sees every layer and an event system.
  Ref<Transform> Stage();
  /// Copies a layout onto the stage and runs a frame.
  Ref<GameObject> Show(const std::string& layoutPath);
  template <class T>
  Ref<T> Show(const std::string& layoutPath) {
    return Show(layoutPath)->GetComponentInChildren<T>(true);
  }
  /// The same for a layout written in the test.
  Ref<GameObject> ShowXml(const std::string& xml);
  /// The component `T` of the first active object of that name. Throws when there is none.
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return GameObject::Find(name)->GetComponent<T>();
  }

  /// Saves `name`.png in the folder that TAVRO_SHOTS names. Without it nothing is drawn.
  void Shot(const std::string& name);

  /// The errors reported since the last call, which then no longer fail the test.
  std::vector<std::string> TakeErrors();

  /// Ends the client without warning and leaves a fresh engine on the same data folder.
  void Relaunch();
  /// The same on an emptied data folder, as on a device that never ran the game.
  void Reinstall();

  const Path& dataDir() const { return dataDir_; }

  HeadlessHost host;
  Driver driver{host};

 private:
  template <class T>
  static Step Store(StepOf<T> step, std::shared_ptr<std::optional<T>> result) {
    result->emplace(co_await step);
  }

  Path scratchDir_;
  Path dataDir_;
  size_t liveAtStart_ = Object::LiveCount();
  int inlineLayouts_ = 0;
  Weak<Transform> stage_;
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
  ErrorListener errorListener_;
};
