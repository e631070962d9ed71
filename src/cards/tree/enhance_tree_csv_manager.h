#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::SceneContacts {

/// Loads the layout of a card's enhance tree: where each node sits on the board and which nodes
/// lead to it. It is also the host of the tree's steps that must outlive a scene.
class EnhanceTreeCsvManager : public BehaviourSingleton<EnhanceTreeCsvManager> {
 public:
  /// One line of a layout.
  struct EnhanceTreePosData {
    struct PrePos {
      int Id = 0;
      std::string name;
    };

    int Id = 0;
    std::string name;
    float x = 0;
    float y = 0;  ///< Grows downward: the node is drawn at (x, -y).
    std::vector<PrePos> pres;
    std::string iconName;
    /// While this node is not released, the nodes after it stay hidden.
    bool lockMass = false;

    /// False when a field that must be a number is not one, or a line is too short.
    bool Set(const std::vector<std::string>& fields);
  };
  using Rows = std::vector<EnhanceTreePosData>;

  static constexpr std::string_view resourcesPath = "test/CSV/SceneContacts/";
  static constexpr std::string_view winCSVFolderPath = "/../EnhanceTreeCSV/CSV_Data/";
  static constexpr std::string_view kBundlePrefix = "csv/enhance_tree/";

  /// The rows of the layout loaded last; none until a load succeeds.
  static const std::optional<Rows>& enhanceTreePosData();
  static void Reset();

  static Step LoadCsv(std::string code, bool isAssetBundle);
  Step _LoadCsv(std::string fileName, bool isAssetBundle);

  /// The rows of a layout's text, its first line skipped; none when any line is malformed.
  static std::optional<Rows> Parse(std::string_view text);
  /// The rows of cells as a table reader gives them, the header already dropped.
  static std::optional<Rows> Build(const std::vector<std::vector<std::string>>& lines);
};

}  // namespace TAVRO::SceneContacts
