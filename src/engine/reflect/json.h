// JSON by field name. Any thread may use it on records that no other thread touches.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/reflect/fields.h"

namespace engine {

class JsonError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// The text is no JSON at all, as opposed to JSON whose values do not fit the record.
class JsonSyntaxError : public JsonError {
  using JsonError::JsonError;
};

std::string WriteJson(Value value);
void ReadJson(std::string_view text, Value value);

/// Compact, in declared order with base fields first. Enumerations are numbers; an absent text is
/// "", an absent list [] (null for a std::optional list) and an absent record a default one.
template <class T>
std::string ToJson(const T& value) {
  return WriteJson(ValueOf(value));
}

/// Unknown keys are ignored; absent and null ones keep their values. Nested records are
/// overwritten in place, lists are replaced. Throws JsonError for malformed text and for a value
/// of the wrong type, and may then have overwritten a part.
template <class T>
void FromJsonOverwrite(std::string_view text, T& value) {
  ReadJson(text, ValueOf(value));
}

/// Empty for an empty text.
template <class T>
Shared<T> FromJson(std::string_view text) {
  if (text.empty()) return nullptr;
  Shared<T> record = MakeShared<T>();
  FromJsonOverwrite(text, *record);
  return record;
}

/// The text as a JSON string, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace engine
