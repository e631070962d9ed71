/*
 * Fills one map from the settings file and then answers from it. Get and Set reach the same
 * SettingValues through Global and hold its mutex while they touch the map, so a value that was
 * set is what later reads give.
 */
#include "engine/base/settings.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

struct SettingValues {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> byName;

  SettingValues() {
    const std::string text = ReadFile(ProjectDir() / "config/settings.ini").value_or("");
    for (const std::string& line : SplitLines(text)) {
      const size_t equals = line.find('=');
      // Only the first "=" splits, so "a = b=c" gives "b=c". A line without one is passed over.
      if (line.starts_with('#') || equals == line.npos) continue;
      const std::string name = Trim(line.substr(0, equals));
      // Only names that have a line in the file are looked up here. A variable set to empty text
      // still wins, since its pointer is not null.
      const char* fromEnvironment = std::getenv(("TAVRO_" + ToUpper(name)).c_str());
      byName[name] = fromEnvironment ? fromEnvironment : Trim(line.substr(equals + 1));
    }
  }
};

}  // namespace

std::string Settings::Get(std::string_view name) {
  auto& values = Global<SettingValues>();
  const std::lock_guard lock(values.mutex);
  const auto found = values.byName.find(name);
  if (found == values.byName.end()) {
    throw std::runtime_error(fmt::format("add a line \"{} = ...\" to config/settings.ini", name));
  }
  // The copy is made before the lock is let go, so a later Set cannot change what the caller
  // holds.
  return found->second;
}

void Settings::Set(std::string_view name, std::string_view value) {
  auto& values = Global<SettingValues>();
  const std::lock_guard lock(values.mutex);
  values.byName[std::string(name)] = value;
}

}  // namespace engine
