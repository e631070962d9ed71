/*
 * Runs patterns through ICU's regular expressions, loaded at run time. The constructor compiles a
 * pattern once and notes the number of each named group; after that the compiled state is only
 * read. Match, Matches and both forms of Replace all end in Find, which searches with a clone of
 * the pattern and copies what it finds into RegexMatch values.
 */
#include "engine/text/regex.h"

#include <fmt/format.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <cstdint>
#include <stdexcept>

#include "engine/text/icu_i18n_library.h"

namespace engine {
namespace {

// Counts named groups alone, from 0, so it is not the group's number: in "(a)(?<x>b)" the group x
// has the alias g0 and the number 2.
std::string GroupAlias(size_t index) { return fmt::format("g{}", index); }

// ICU allows only letters and digits in group names, so every named group gets an alias.
std::string AliasGroupNames(std::string_view pattern, std::vector<std::string>& names) {
  constexpr std::string_view kOpening = "(?<";
  std::string result;
  while (!pattern.empty()) {
    // Lookbehinds begin the same way but name nothing. An opening without '>' is passed on as it
    // is, for ICU to judge.
    const bool isNamedGroup = pattern.starts_with(kOpening) && !pattern.starts_with("(?<=") &&
                              !pattern.starts_with("(?<!") && pattern.find('>') != pattern.npos;
    if (isNamedGroup) {
      const size_t end = pattern.find('>');
      result += fmt::format("{}{}", kOpening, GroupAlias(names.size()));
      names.emplace_back(pattern.substr(kOpening.size(), end - kOpening.size()));
      // The '>' stays and is copied by the next pass: "(?<group_name>a)" becomes "(?<g0>a)".
      pattern.remove_prefix(end);
    } else {
      // A backslash takes the next byte with it, so an escaped parenthesis does not open a group.
      const std::string_view piece = pattern.substr(0, pattern.front() == '\\' ? 2 : 1);
      result += piece;
      pattern.remove_prefix(piece.size());
    }
  }
  return result;
}

// ICU calls do nothing once their status holds a failure, so a chain of them needs one check at
// the end.
void CheckRegexStatus(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw std::runtime_error(fmt::format("Pattern matching failed: {}", u_errorName(status)));
  }
}

void CloseRegex(URegularExpression* regex) { icu_i18n::I18n().uregex_close(regex); }

/// A pattern, or a matcher of it, which a search has for itself so that threads can share the
/// pattern.
using OpenRegex = std::unique_ptr<URegularExpression, decltype(&CloseRegex)>;

}  // namespace

struct Regex::Compiled {
  OpenRegex pattern{nullptr, &CloseRegex};
  // Keyed by the names as written in the pattern; a name used twice keeps its later group.
  std::map<std::string, int> groupNumbers;
};

Regex::Regex(std::string_view pattern) {
  std::vector<std::string> names;
  const auto source = icu::UnicodeString::fromUTF8(AliasGroupNames(pattern, names));
  const icu_i18n::Functions& i18n = icu_i18n::I18n();
  auto compiled = std::make_shared<Compiled>();
  UErrorCode status = U_ZERO_ERROR;
  compiled->pattern.reset(
      i18n.uregex_open(source.getBuffer(), source.length(), 0, nullptr, &status));
  for (size_t i = 0; i < names.size() && U_SUCCESS(status); ++i) {
    const auto alias = icu::UnicodeString::fromUTF8(GroupAlias(i));
    compiled->groupNumbers[names[i]] = i18n.uregex_groupNumberFromName(
        compiled->pattern.get(), alias.getBuffer(), alias.length(), &status);
  }
  if (U_FAILURE(status)) {
    throw std::invalid_argument(fmt::format("Bad pattern '{}': {}", pattern, u_errorName(status)));
  }
  compiled_ = std::move(compiled);
}

std::vector<RegexMatch> Regex::Find(std::string_view text, size_t limit) const {
  const icu_i18n::Functions& i18n = icu_i18n::I18n();
  UErrorCode status = U_ZERO_ERROR;
  // Reads the caller's bytes without a copy. Declared before the matcher, so it is closed after
  // it.
  const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), ssize(text), &status));
  const OpenRegex matcher(i18n.uregex_clone(compiled_->pattern.get(), &status), &CloseRegex);
  i18n.uregex_setUText(matcher.get(), input.getAlias(), &status);
  CheckRegexStatus(status);

  // The offsets are the input's own, bytes of UTF-8.
  std::vector<RegexMatch> matches;
  const int groups = i18n.uregex_groupCount(matcher.get(), &status);
  // An error also ends the loop, and the check after it throws. ICU steps past an empty match by
  // itself, so the search still moves on.
  while (matches.size() < limit && i18n.uregex_findNext(matcher.get(), &status)) {
    RegexMatch& match = matches.emplace_back();
    match.offset = i18n.uregex_start(matcher.get(), 0, &status);
    for (int group = 0; group <= groups; ++group) {
      const int start = i18n.uregex_start(matcher.get(), group, &status);
      const int length = i18n.uregex_end(matcher.get(), group, &status) - start;
      match.groups.emplace_back(start < 0 ? "" : text.substr(start, length));
    }
    for (const auto& [name, number] : compiled_->groupNumbers) {
      match.namedGroups[name] = match.groups[number];
    }
  }
  CheckRegexStatus(status);
  return matches;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
  std::vector<RegexMatch> matches = Find(text, 1);
  if (matches.empty()) return std::nullopt;
  return std::move(matches.front());
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const { return Find(text, SIZE_MAX); }

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [replacement](const RegexMatch&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replace) const {
  std::string result;
  // Bytes of the text already dealt with. With "b" replaced by "-", "abcb" gives "a-" with 2 done,
  // then "a-c-" with 4, and the rest is empty.
  size_t copied = 0;
  for (const RegexMatch& match : Matches(text)) {
    result += text.substr(copied, match.offset - copied);
    result += replace(match);
    copied = match.offset + match.value().size();
  }
  return result += text.substr(copied);
}

}  // namespace engine
