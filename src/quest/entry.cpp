#include "quest/entry.h"

#include "content/localize/localize_manager.h"
#include "net/api/quest.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Quest {

engine::Step QuestSystem::EndPartScenario(int partId, int tutorialType, int tutorialStep) {
  if (partId == 0) co_return;
  auto request = engine::New<Network::Api::QuestEndPart>();
  request->post_data.part_id = partId;
  request->post_data.tutorial_type = tutorialType;
  request->post_data.tutorial_step = tutorialStep;
  co_await request->Send(true);
}

void SayQuestNotBuilt() {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("HOME_APP_QUEST")));
}

}  // namespace TAVRO::Quest
