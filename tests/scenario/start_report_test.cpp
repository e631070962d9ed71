#include "core/scene/scene_manager.h"
#include "net/api/scenario.h"
#include "scenario/manager.h"
#include "tests/scenario/story_test.h"

namespace {

using TAVRO::Network::Response::Parameter;

// A start report the server refuses still starts the play with the parameters the last one
// brought, so that the end report gives them back unchanged.
TEST_F(StoryTest, ARefusedStartReportHandsOnTheParametersOfTheLastOne) {
  const auto start = [&] {
    bool replied = false;
    Shared<Parameter> parameter;
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        TAVRO::Adv::Manager::ScenarioStartApi("main_02_01",
                                              {kNoOwner,
                                               [&](Shared<Parameter> given) {
                                                 parameter = std::move(given);
                                                 replied = true;
                                               }},
                                              false, ""));
    driver.WaitUntil([&] { return replied; }, "the start reply");
    return parameter;
  };
  const auto first = start();
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->list.empty());
  server.Fail("scenario/start", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  const auto second = start();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->list.size(), first->list.size());
  EXPECT_EQ(second->list.front()->id, first->list.front()->id);
  EXPECT_EQ(second->list.front()->code, first->list.front()->code);
}

}  // namespace
