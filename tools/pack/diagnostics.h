#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// A place in the sources. Line 0 means the file as a whole.
struct Location {
  std::string file;
  int line = 0;

  std::string ToString() const;
};

// Thrown for a malformed source.
class SourceError : public std::runtime_error {
 public:
  SourceError(Location where, const std::string& message)
      : std::runtime_error(message), where(std::move(where)) {}

  Location where;
};

// What a run has to say, as lines of "file:line: error: message". Safe on any thread.
class Diagnostics {
 public:
  void Error(const Location& where, const std::string& message);
  void Warn(const Location& where, const std::string& message);

  // Runs `work`; whatever it throws becomes an error, at `where` unless it names a better place.
  template <class Work>
  void Catching(const Location& where, Work work) {
    try {
      work();
    } catch (const SourceError& error) {
      Error(error.where, error.what());
    } catch (const std::exception& error) {
      Error(where, error.what());
    }
  }

  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  void Add(std::vector<std::string>& lines, std::string line);

  std::mutex mutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace pack
