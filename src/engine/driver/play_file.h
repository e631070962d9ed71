#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Driver;

/// A list of driver commands, one a line. docs/playing.md describes them.
class PlayFile {
 public:
  /// Both throw, naming the file and line, on a command that makes no sense.
  static PlayFile Load(const std::filesystem::path& path);
  static PlayFile Parse(std::string_view text, const std::string& name);

  /// Throws `DriverError`, naming the line, when a command fails. `dump` prints to `out`.
  void Run(Driver& driver, std::ostream& out) const;

 private:
  struct Line {
    std::string place;  ///< "file:line: text"
    std::function<void(Driver&, std::ostream&)> run;
  };

  std::vector<Line> lines_;
};

}  // namespace engine
