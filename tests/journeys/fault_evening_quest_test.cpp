// The evening on the quest map under faults: a story part read again from its panel.
#include <gmock/gmock.h>

#include "data/quests/quest_clear_data_manager.h"
#include "devserver/player/quest_progress.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/scene/scene_quest.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

using OrbisUtil::Scene::SceneManager;

// The fifth part of the main story's first chapter: a story alone, which costs no AP.
constexpr int kStoryAlonePart = 1105;

class StoryPartFaultTest : public FaultEveningTest {
 protected:
  // Serves both waits in Play, before the story and after it. The map counts as ready only when it
  // rests in MAIN with no sequence change, no story scene loaded, input on and no loading overlay.
  static bool OnTheQuestMap() {
    using TAVRO::SceneQuest::QuestState;
    // Found anew on each call; while the object or its component is missing the answer is just
    // false.
    const Ref<GameObject> root = GameObject::Find("SceneQuest");
    const auto map = root ? root->GetComponent<TAVRO::SceneQuest::SceneQuest>() : nullptr;
    return map && map->CurrentState() == QuestState::MAIN && !map->IsSequenceChange() &&
           !SceneManager::IsLoaded(SceneId::SceneAdv) && EventSystemInstance::Enabled() &&
           !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
  }
  void Play() override {
    using TAVRO::SceneQuest::Coma::ComaDataManager;
    OpenApp("Icon_Quest");
    Await(&OnTheQuestMap, "the quest map");
    Pause(0.5f);
    const auto panel = ComaDataManager::Instance()->ComaOf(kStoryAlonePart);
    ASSERT_TRUE(panel);
    Press(panel->gameObject()->name, "the part's panel");
    // This wait must precede PlayUntil, which tests its condition before the first tap: on the map
    // SceneAdv is not loaded yet, so it would return at once with the story unread.
    Await([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the part's story");
    PlayUntil([] { return !SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story's end");
    Await(&OnTheQuestMap, "the map after the story");
    Settle();
  }
  std::vector<std::string> Changes() const override { return {"quest/startPart", "quest/endPart"}; }
  Ledger OnTheServer() override {
    // Stays 0 when the player's progress has no row for the part.
    int plays = 0;
    OnServer([&](devserver::Call& call) {
      for (const auto& part : call.Get<devserver::QuestProgress>().parts) {
        if (part->id == kStoryAlonePart) plays = part->play_count;
      }
    });
    return {{"plays", plays}};
  }
  Ledger Shown() override {
    const auto part = TAVRO::Data::QuestClearDataManager::GetPartClearInfo(kStoryAlonePart);
    // A missing record gives -1, which cannot be mistaken for the 0 that OnTheServer reports for a
    // part without a row.
    return {{"plays", part ? part->play_count : -1}};
  }
};

TEST_P(StoryPartFaultTest, CountsOnePlay) { Run(); }
INSTANTIATE_TEST_SUITE_P(, StoryPartFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening
