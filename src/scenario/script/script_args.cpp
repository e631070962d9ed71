#include "scenario/script/script_args.h"

#include <charconv>

#include "engine/base/strings.h"

namespace TAVRO::Adv {

std::optional<int> ParseInt(std::string_view raw) {
  const std::string trimmed = engine::Trim(raw);
  std::string_view text = trimmed;
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::optional<float> ParseFloat(std::string_view raw) {
  const std::string trimmed = engine::Trim(raw);
  std::string_view text = trimmed;
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string lower = engine::ToLower(engine::Trim(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return {};
}

}  // namespace TAVRO::Adv
