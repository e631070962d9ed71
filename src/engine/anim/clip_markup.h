// Reading the attributes of *.clips and *.controllers elements.
#pragma once

#include <fmt/format.h>

#include "engine/layout/markup.h"
#include "engine/layout/theme.h"
#include "engine/reflect/fields.h"

namespace engine {

/// Leaves `value` as it is when the attribute is missing; fails naming file and line when it does
/// not parse.
template <class T>
void TakeClipAttribute(Markup& element, std::string_view name, T& value) {
  const std::optional<std::string> text = element.Take(name);
  if (text && !ParseValue(ValueOf(value), Theme::Resolve(*text))) {
    element.Fail(fmt::format("{} cannot be \"{}\"", name, *text));
  }
}

/// Takes an attribute for each field of the record that has FIELDS.
template <class T>
void TakeClipAttributes(Markup& element, T& record) {
  const Value value = ValueOf(record);
  for (const FieldInfo& field : value.Fields()) {
    const std::optional<std::string> text = element.Take(field.name);
    if (text && !ParseValue(value.Field(field), Theme::Resolve(*text))) {
      element.Fail(fmt::format("{} cannot be \"{}\"", field.name, *text));
    }
  }
}

/// Fails on an attribute that no one took.
inline void RequireAllTaken(const Markup& element) {
  if (element.attributes.empty()) return;
  element.Fail(
      fmt::format("<{}> has no attribute {}", element.tag, element.attributes.front().name));
}

}  // namespace engine
