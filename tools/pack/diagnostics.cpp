#include "tools/pack/diagnostics.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {

std::string Location::ToString() const {
  return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

void Diagnostics::Error(const Location& where, const std::string& message) {
  Add(errors_, fmt::format("{}: error: {}", where.ToString(), message));
}

void Diagnostics::Warn(const Location& where, const std::string& message) {
  Add(warnings_, fmt::format("{}: warning: {}", where.ToString(), message));
}

// One fault in a template is met again in every picture that uses it; it is told once.
void Diagnostics::Add(std::vector<std::string>& lines, std::string line) {
  const std::scoped_lock lock(mutex_);
  if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
}

}  // namespace pack
