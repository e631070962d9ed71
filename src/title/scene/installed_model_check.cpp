// Before the title: the 3D models that came with the game are looked over, cheaply, so that one a
// disk has damaged is named now rather than found by a scene that stops over it. They are part of
// the installed game and cannot be fetched again, so the player is told where they are.
#include <fmt/format.h>

#include "content/localize/localize_manager.h"
#include "core/boot/scene_root.h"
#include "engine/assets/resources.h"
#include "engine/model/model_check.h"
#include "engine/step/background.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

constexpr std::string_view kModelExtension = ".glb";

struct DamagedModel {
  /// As the player finds it below the game's folder, as "Battle/Stage/Mesh/test_stage0001.glb".
  std::string name;
  /// The whole path and what is wrong, for the log.
  std::string damage;
};

std::vector<DamagedModel> FindDamagedModels() {
  std::vector<DamagedModel> damaged;
  for (const std::string& path : Resources::List(kModelExtension)) {
    const std::optional<Path> file = Resources::FindFile(path, kModelExtension);
    if (!file) continue;
    if (auto damage = FindModelFileDamage(*file))
      damaged.push_back({path + std::string(kModelExtension), std::move(*damage)});
  }
  return damaged;
}

Step CheckInstalledModels() {
  const std::vector<DamagedModel> damaged = co_await InBackground(&FindDamagedModels);
  if (damaged.empty()) co_return;
  std::vector<std::string> names;
  for (const DamagedModel& model : damaged) {
    Util::Ad::Event::Manager::CrashlyticsLog(
        fmt::format("[InstalledModelCheck] the installed model {} is damaged", model.damage));
    names.push_back(model.name);
  }
  using Localize::LocalizeManager;
  const Ref<Modal::ModalCommon> dialog =
      Modal::ModalManager::Open1ButtonM("",
                                        Format(LocalizeManager::Get("TITLE_MODEL_DAMAGED_TEXT"),
                                               fmt::format("{}", fmt::join(names, ", "))),
                                        LocalizeManager::Get("TITLE_MODEL_DAMAGED_GO_ON"), {});
  co_await Until([dialog] { return !dialog; });
}

}  // namespace

REGISTER(SceneRoot::StartupCheck, &CheckInstalledModels)

}  // namespace TAVRO::SceneTitle
