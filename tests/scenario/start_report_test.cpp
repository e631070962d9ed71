#include <string>

#include "core/scene/scene_manager.h"
#include "net/api/scenario.h"
#include "scenario/manager.h"
#include "tests/scenario/story_test.h"

namespace {

using TAVRO::Network::Response::Parameter;

// A start report the server refuses, or one that is never sent for a scenario without an id,
// still starts the play with the parameters the last one brought, so that the end report gives
// them back unchanged.
TEST_F(StoryTest, ARefusedOrUnsentStartReportHandsOnTheParametersOfTheLastOne) {
  const auto start = [&](std::string code) {
    bool replied = false;
    Shared<Parameter> parameter;
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        TAVRO::Adv::Manager::ScenarioStartApi(code,
                                              {kNoOwner,
                                               [&](Shared<Parameter> given) {
                                                 parameter = std::move(given);
                                                 replied = true;
                                               }},
                                              false, ""));
    driver.WaitUntil([&] { return replied; }, "the start reply");
    return parameter;
  };
  const auto first = start("main_02_01");
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->list.empty());
  const auto expectSame = [&](const Shared<Parameter>& later) {
    ASSERT_TRUE(later);
    ASSERT_EQ(later->list.size(), first->list.size());
    EXPECT_EQ(later->list.front()->id, first->list.front()->id);
    EXPECT_EQ(later->list.front()->code, first->list.front()->code);
  };
  expectSame(start("no_such_story"));
  server.Fail("scenario/start", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  expectSame(start("main_02_01"));
}

}  // namespace
