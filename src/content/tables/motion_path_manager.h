#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/tables/csv_loader.h"

namespace TAVRO::Voice {

/// Which puppet labels go with a line, per character: the expression and gesture tables of
/// "csv/motion_path", keyed by the character's `japanese_title`.
class MotionPathManager {
 public:
  /// The four labels of one set motion; each empty until set.
  struct SetMotionPath {
    std::string fecialPath;   // Expression, main slot 1.
    std::string actionPath;   // Gesture, difference slot 2.
    std::string posturePath;  // Posture, main slot 2.
    std::string armPattern;   // Arm pattern, main slot 3.
  };
  // The count of kinds is `Max`: the system headers own the name PATH_MAX.
  enum class SetMotionType { Feical = 0, Action = 1, Posture = 2, Arm = 3, Max = 4, Invalid = -1 };

  static constexpr std::string_view fileNameFeicalPaths = "feical_paths";
  static constexpr std::string_view fileNameSetMotionPaths = "motionset_paths";
  static constexpr std::string_view fileNameServerTypePaths = "servertype_paths";

  /// A table that does not load keeps what it held.
  static Step Load();
  static std::optional<SetMotionPath> GetMotionPathFromCharaID(int charaId, const std::string& key);
  /// `motionType` is a value of Network::MotionType.
  static std::optional<SetMotionPath> GetMotionPathFromServerType(int motionType, int charaId);
  static std::string GetFeicalPathFromCharaID(int charaId, const std::string& key);

  static void BuildFeicalPaths(const Loader::CSVLoader::Rows& rows);
  /// `columns` are the file's columns.
  static void BuildSetMotionPaths(const Loader::CSVLoader::Rows& columns);
  static void BuildServerTypePaths(const Loader::CSVLoader::Rows& rows);

 private:
  struct Tables {
    std::map<std::string, std::map<std::string, std::string>> feicalPaths;
    std::map<std::string, std::map<std::string, SetMotionPath>> setMotionPaths;
    std::map<std::string, std::string> serverTypePaths;
  };
  static Tables& tables();
};

}  // namespace TAVRO::Voice
