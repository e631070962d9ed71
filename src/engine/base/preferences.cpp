/*
 * Keeps a map of texts in memory and mirrors it in one file. The first call loads the file through
 * Global; reads then come from the map, and a change rewrites the whole file. Numbers are stored
 * as text, so their getters and setters go through GetString and SetString.
 */
#include "engine/base/preferences.h"

#include <fmt/format.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

struct PreferenceFile {
  // Settled when the state is made, so SetDataDir has to come before the first use of a preference
  // to affect it.
  Path path = DataDir() / "preferences";
  std::map<std::string, std::string, std::less<>> values;

  PreferenceFile() {
    std::istringstream stream(ReadFile(path).value_or(""));
    // Reading stops at the first incomplete pair and keeps those before it; a repeated key takes
    // its last value.
    for (std::string key, value; stream >> std::quoted(key) >> std::quoted(value);)
      values[key] = value;
  }

  void Save() const {
    std::ostringstream stream;
    for (const auto& [key, value] : values) {
      stream << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    }
    Guarded([&] { WriteFile(path, stream.str()); });
  }
};

}  // namespace

bool Preferences::HasKey(std::string_view key) {
  return Global<PreferenceFile>().values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  return ParseFloat(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto& values = Global<PreferenceFile>().values;
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) {
  SetString(key, fmt::to_string(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  // HasKey is needed because a missing key reads as empty text, so storing an empty value would
  // otherwise pass for no change.
  if (HasKey(key) && GetString(key) == value) return;
  auto& file = Global<PreferenceFile>();
  file.values[std::string(key)] = value;
  file.Save();
}

void Preferences::DeleteKey(std::string_view key) {
  auto& file = Global<PreferenceFile>();
  if (file.values.erase(std::string(key)) > 0) file.Save();
}

void Preferences::DeleteAll() {
  auto& file = Global<PreferenceFile>();
  file.values.clear();
  file.Save();
}

}  // namespace engine
