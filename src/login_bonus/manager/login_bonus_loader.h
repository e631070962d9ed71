#pragma once

#include <string_view>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::LoginBonus {

/// The feature's server pictures, under "LoginBonus/<kind>/<name>", all under one tag so that the
/// scene's release drops what is still queued. The picture service refuses names that climb out
/// of their folder.
class LoginBonusLoader : public BehaviourSingleton<LoginBonusLoader> {
 public:
  using Loaded = Action<Ref<Texture>>;

  static constexpr std::string_view loginBonusDirectoryPath = "LoginBonus/";
  static constexpr std::string_view loginBonusTitlePath = "Logo/";
  static constexpr std::string_view loginBonusBackgroundPath = "BG/";
  static constexpr std::string_view loginBonusIconBgPatternPath = "PatternBG/";
  static constexpr std::string_view loginBonusIconBgPath = "IconBG/";
  static constexpr std::string_view loginBonusIconBgRichPath = "IconBG_Rich/";
  static constexpr std::string_view loginBonusImageTag = "LoginBonusImage";

  static void LoadTitleImage(const std::string& name, Loaded loaded);
  static void LoadBackgroundImage(const std::string& name, Loaded loaded);
  /// The pattern repeats; `loaded` also runs, with nothing, when no picture came.
  static void LoadBackgroundPatternImage(const std::string& name, Loaded loaded);
  static void LoadIconBgImage(const std::string& name, Loaded loaded);
  static void LoadRichIconBgImage(const std::string& name, Loaded loaded);
  /// Drops the loads still queued.
  static void Cleanup();

  static std::string PathOf(std::string_view folder, const std::string& name);

 private:
  static void Load(std::string_view folder, const std::string& name, Loaded loaded);
};

}  // namespace TAVRO::LoginBonus
