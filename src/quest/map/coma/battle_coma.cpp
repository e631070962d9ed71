/*
 * Adds to the shared panel a battle's lock, its stars and the way to the battle preparation.
 * Initialize gathers the star objects by number and sets the lock; SetBattleResultStar later
 * lights them from the progress row. A tap starts BootBattle, which checks that the stage exists
 * and that the part is open, then fetches the stage's data before the preparation opens.
 */
#include "quest/map/coma/battle_coma.h"

#include "battle_prep/entry.h"
#include "core/input/event_system_instance.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/api/quest.h"
#include "net/network_manager.h"
#include "quest/api_manager.h"
#include "quest/ui/battle_result_star_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(BattleComa)

namespace {

constexpr std::string_view kStarPrefix = "Star0";

}  // namespace

void BattleComa::Initialize(PartType type, int id, MapType map, const Ref<Texture>& picture) {
  BaseComa::Initialize(type, id, map, picture);
  SetText(textStageNum_BossBattle.get(), gameObject()->name);
  if (picture)
    SetTexture(
        type == PartType::BATTLE_BOSS ? lockImage_BossBattle.get() : lockImage_NormalBattle.get(),
        picture);
  if (allStar) {
    for (const Ref<UI::BattleResultStarUI>& star :
         allStar->GetComponentsInChildren<UI::BattleResultStarUI>(false)) {
      const std::string& name = star->gameObject()->name;
      if (star->gameObject() == allStar.get() || !name.starts_with(kStarPrefix)) continue;
      // What follows the prefix is the star's number: "Star02" gives 2. A second object with the
      // same number is left out, so the first one found is kept.
      const int number = std::atoi(name.substr(kStarPrefix.size()).c_str());
      if (starList.contains(number)) continue;
      star->gameObject()->SetActive(true);
      star->SetStarOnOffChange(false);
      starList[number] = star;
    }
  }
  SetActiveLockObj();
}

void BattleComa::SetActiveLockObj() {
  const bool locked = IsLocked();
  if (ComaType() == PartType::BATTLE_BOSS) {
    ShowBossLock(locked);
  } else if (lockImage_NormalBattle) {
    lockImage_NormalBattle->gameObject()->SetActive(locked);
  }
}

void BattleComa::ShowBossLock(bool locked) {
  // The two objects are swapped as a pair; if either is missing, neither is touched.
  if (!lockObj_BossBattle || !unLockObj_BossBattle) return;
  lockObj_BossBattle->SetActive(locked);
  unLockObj_BossBattle->SetActive(!locked);
}

Step BattleComa::PlayLockOpenAnim() {
  // The lock must stay visible while its clip plays, so the swap to the unlocked object comes
  // after it.
  co_await BaseComa::PlayLockOpenAnim();
  if (ComaType() == PartType::BATTLE_BOSS) ShowBossLock(false);
}

void BattleComa::SetBattleResultStar() {
  SetEnableRankSMark(false);
  // Left unlit, the stars would say nothing of what the part earned: a part cleared with three
  // would look unplayed. They light as far as the part's progress row has earned, as the quick
  // clear's do, each time the map is built.
  const auto row = Data::QuestClearDataManager::GetNowModeClearInfo(MyID());
  const int earned = row ? row->star : 0;
  for (const auto& [number, star] : starList) {
    // With two stars earned, numbers 1 and 2 are lit and 3 is put out; with no progress row all
    // those numbered from 1 go out.
    if (star) star->SetStarOnOffChange(number <= earned);
  }
}

void BattleComa::OnButton() {
  BaseComa::OnButton();
  StartCoroutine(BootBattle());
}

// The tutorial's event runs first, even if the part then proves closed. Existence is tested before
// the lock, so that a part without stage data gets its own message and not a star or item
// condition.
Step BattleComa::BootBattle() {
  RunTutorialTapEvent();
  if (!IsExistPartInMasterBattleStageData(MyID())) {
    co_await CreateNotExistPartModal();
    co_return;
  }
  if (!CheckPartOpenRequirement()) {
    co_await CreateNextOpenRequireModal();
    co_return;
  }
  using Common::Loading::LoadingManager;
  // Input goes off before the first request, so a second tap cannot start another fetch. This
  // coroutine turns it on again only when the fetch fails.
  EventSystemInstance::SetEnabled(false);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const Network::Status status = co_await ApiManager::QuestBattleReward(MyID(), false);
  // Chapter requests still in the queue are waited for as well, so the loading display stays up
  // until they are through.
  co_await While(
      [] { return Network::NetworkManager::ExistQueue<Network::Api::QuestGetChapter>(); });
  LoadingManager::SetSimpleLoading(false, false, true, false);
  // The stage held after a failure is another part's: the preparation would show its rewards.
  if (status != Network::Status::Success) {
    EventSystemInstance::SetEnabled(true);
    co_return;
  }
  co_await UI::BattlePrepareModalSetting::CreateBattlePrepareModal(MyID());
}

}  // namespace TAVRO::SceneQuest::Coma
