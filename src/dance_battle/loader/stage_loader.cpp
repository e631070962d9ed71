/*
 * Loads and caches the resources of a battle stage, picking the reduced background or the 3D stage
 * with its curtain by the player's display setting. Loading is synchronous, and a damaged file
 * comes back as a message instead of an exception.
 */
#include "dance_battle/loader/stage_loader.h"

#include <fmt/format.h>

#include "data/save/save_data.h"

namespace TAVRO::SceneBattle::Loader {

// Pads the number to four digits, so 7 gives "test_stage0007"; the two background paths below pad
// to three.
std::string StageLoader::GetStageModelPathName(int stageSins) {
  return fmt::format("Battle/Stage/test_stage{:04d}", stageSins);
}

std::string StageLoader::GetStageBGCurtainPath(int stageSins) {
  return fmt::format("Battle/Stage/BG/Battle_BackGround_Curtain_{:03d}_0", stageSins);
}

std::string StageLoader::GetStageRedutionBGPath(int stageSins) {
  return fmt::format("Battle/Stage/BG/Reduction/Battle_BG_{:03d}", stageSins);
}

std::optional<std::string> StageLoader::LoadStage(int stageSins, int /*boss*/) {
  // The key is the stage number alone, so the display setting at the first load decides which
  // slots are filled, and a later change does not reload them.
  if (stageResourcesCaches.contains(stageSins)) return std::nullopt;
  StageResourceCache cache;
  using Setting = Data::UserData::BattleSettingType;
  try {
    if (Data::SaveData::Instance().userData.BattleSetting() == Setting::Simple) {
      cache.texturestageBg = Resources::Load<Texture>(GetStageRedutionBGPath(stageSins));
    } else {
      cache.stagePrefab = Resources::Load<GameObject>(GetStageModelPathName(stageSins));
      cache.stageCurtainTex = Resources::Load<Texture>(GetStageBGCurtainPath(stageSins));
    }
  } catch (const FileError& error) {
    return error.what();
  }
  // Stored only after everything loaded, so a failure halfway leaves no partly filled entry
  // behind.
  stageResourcesCaches[stageSins] = cache;
  return std::nullopt;
}

const StageResourceCache* StageLoader::Find(int stageSins) const {
  const auto found = stageResourcesCaches.find(stageSins);
  return found == stageResourcesCaches.end() ? nullptr : &found->second;
}

}  // namespace TAVRO::SceneBattle::Loader
