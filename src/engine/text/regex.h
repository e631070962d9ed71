#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RegexMatch {
  // A group that took no part in the match is empty. An unknown group throws.
  const std::string& Group(size_t number) const { return groups.at(number); }
  const std::string& Group(const std::string& name) const { return namedGroups.at(name); }
  const std::string& value() const { return groups.front(); }

  size_t offset = 0;                // In bytes.
  std::vector<std::string> groups;  // The whole match, then the groups from left to right.
  std::map<std::string, std::string> namedGroups;
};

// A Perl-style regular expression over UTF-8. `(?<group_name>...)` names a group and `(?s)` lets
// '.' match line feeds. Copies share the compiled pattern, and any thread may use it.
class Regex {
 public:
  // Throws std::invalid_argument when the pattern is malformed.
  explicit Regex(std::string_view pattern);

  // These search anywhere in the text; anchor the pattern to match all of it.
  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  std::optional<RegexMatch> Match(std::string_view text) const;
  std::vector<RegexMatch> Matches(std::string_view text) const;

  // Replaces every match. The replacement is literal.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text,
                      const std::function<std::string(const RegexMatch&)>& replace) const;

 private:
  struct Compiled;

  std::vector<RegexMatch> Find(std::string_view text, size_t limit) const;

  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace engine
