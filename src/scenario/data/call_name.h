#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/step/step.h"

namespace TAVRO::Adv::Data {

/// The names by which each character calls the player, by bond points.
class CallName {
 public:
  struct Table {
    int charaNo = 0;
    /// (threshold, name), ascending by threshold.
    std::vector<std::pair<int, std::string>> names;
  };

  /// Reads the text of the "call_name" table: a character number, then pairs of a threshold and
  /// the name from that threshold on, separated by tabs.
  static void Read(std::string_view text);
  /// Loads the table from the story tables' bundle while it is empty; the title loads it once. A
  /// table that cannot be loaded stays empty, and every lookup gives "".
  static engine::Step Load();
  static void Clear();
  static bool IsLoaded();
  /// "" for a character without names.
  static std::string Get(int charaNo, int lp);
  /// At the player's bond points with that character; "" without a record of him.
  static std::string GetByNo(int charaNo);
  static std::string GetById(int charaId);
};

}  // namespace TAVRO::Adv::Data
