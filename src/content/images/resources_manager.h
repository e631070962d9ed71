#pragma once

#include <array>
#include <string_view>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/ui/graphics/image.h"

namespace OrbisUtil {

/// The part-time jobs app's marker icons, which are server pictures under "Jobs/".
class ResourcesManager : public BehaviourSingleton<ResourcesManager> {
 public:
  NESTED_ENUM(CallOutType, UnSetCharas = 0, Workings = 1, FinishedWorks = 2)

  static constexpr std::string_view IconPlusPath = "Mark_Plus_JOBS";
  static constexpr std::string_view IconChangePath = "Mark_Change_JOBS";
  static constexpr std::array<std::string_view, 3> IconCallOutPaths = {"01_Hukidasi", "02_Hukidasi",
                                                                       "03_Hukidasi"};
  static constexpr std::string_view ResourcesPath = "JOBS/";

  /// `loaded_action` runs once the icon is shown; not when it could not be loaded.
  static void LoadPlusIcon(Ref<engine::Image> image, Action<> loaded_action);
  static void LoadChangeIcon(Ref<engine::Image> image, Action<> loaded_action);
  /// A type outside the three loads nothing.
  static void LoadCallOutIcon(Ref<engine::Image> image, CallOutType type, Action<> loaded_action);
  /// The server path of an icon.
  static std::string PathOf(std::string_view icon) { return "Jobs/" + std::string(icon); }
  /// Shows the built-in picture ResourcesPath + `path` in `image`, cut to the image's size, and
  /// calls `loaded_action` whether or not there was one.
  static void LoadFromResources(std::string path, Ref<engine::Image> image, Action<> loaded_action);

 private:
  Step LoadIcon(std::string path, Ref<engine::Image> image, Action<> loaded_action);
  Step LoadBuiltIn(std::string path, Ref<engine::Image> image, Action<> loaded_action);
};

}  // namespace OrbisUtil
