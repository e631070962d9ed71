#include "quest/entry.h"

#include "net/api/quest.h"

namespace TAVRO::Quest {

engine::Step QuestSystem::EndPartScenario(int partId, int tutorialType, int tutorialStep) {
  if (partId == 0) co_return;
  auto request = engine::New<Network::Api::QuestEndPart>();
  request->post_data.part_id = partId;
  request->post_data.tutorial_type = tutorialType;
  request->post_data.tutorial_step = tutorialStep;
  co_await request->Send(true);
}

}  // namespace TAVRO::Quest
