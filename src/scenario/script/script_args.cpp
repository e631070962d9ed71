#include "scenario/script/script_args.h"

#include <charconv>

#include "engine/base/strings.h"

namespace TAVRO::Adv {
namespace {

/// A number takes one sign. The digits reader takes a minus but no plus, so a plus is taken off
/// here; one left before a minus stays, and the text does not read.
std::string_view WithoutPlus(std::string_view text) {
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int> ParseInt(std::string_view raw) {
  const std::string trimmed = engine::Trim(raw);
  const std::string_view text = WithoutPlus(trimmed);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::optional<float> ParseFloat(std::string_view raw) {
  const std::string trimmed = engine::Trim(raw);
  const std::string_view text = WithoutPlus(trimmed);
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
