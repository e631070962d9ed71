/*
 * Parses JSON text into a simdjson tree and stores it in a value through its TypeInfo. ReadJson
 * parses, then ReadElement chooses by kind; ReadRecord and ReadList call it again for what they
 * hold. A mismatch is thrown where it is found, and each ReadRecord on the way out puts its key in
 * front of the message.
 */
#include <fmt/format.h>
#include <simdjson.h>

#include <cmath>
#include <utility>

#include "engine/base/strings.h"
#include "engine/reflect/json.h"

namespace engine {
namespace {

using JsonElement = simdjson::dom::element;

void ReadElement(JsonElement json, Value value);

template <class T>
T Expect(JsonElement json, std::string_view wanted) {
  T result;
  if (json.get(result) != simdjson::SUCCESS) throw JsonError(fmt::format("is not {}", wanted));
  return result;
}

// Goes through 64 bits so that a number such as 3000000000 is reported instead of being cut down
// to an int.
int ReadInt(JsonElement json) {
  const auto number = Expect<int64_t>(json, "an integer");
  if (!std::in_range<int>(number)) throw JsonError("does not fit 32 bits");
  return static_cast<int>(number);
}

float ReadFloat(JsonElement json) { return static_cast<float>(Expect<double>(json, "a number")); }

void ReadFloats(JsonElement json, Value value) {
  const auto object = Expect<simdjson::dom::object>(json, "an object");
  auto* component = static_cast<float*>(value.address);
  // The pointer advances even when a component is absent, to stay in step with the names: for a
  // Vec3, an object with only z skips two floats and sets the third.
  for (const std::string& name : SplitWords(value.type->componentNames)) {
    if (JsonElement number; object[name].get(number) == simdjson::SUCCESS)
      *component = ReadFloat(number);
    ++component;
  }
}

/// Keys usually come in declared order, so the search starts after the last match.
const FieldInfo* FindFieldFrom(const std::vector<FieldInfo>& fields, std::string_view key,
                               size_t& next) {
  // At most one full round, so an unknown key ends the search where it began. With next at 2 of 4
  // fields, the order tried is 2, 3, 0, 1.
  for (size_t tried = 0; tried < fields.size(); ++tried) {
    if (next == fields.size()) next = 0;
    const FieldInfo& field = fields[next++];
    if (field.name == key) return &field;
  }
  return nullptr;
}

void ReadRecord(JsonElement json, Value record) {
  const std::vector<FieldInfo>& fields = record.Fields();
  const auto object = Expect<simdjson::dom::object>(json, "an object");
  // Runs only once the JSON is known to be an object, and before any field is stored. If a field
  // throws, the hook after reading does not run.
  if (record.type->beforeRead) record.type->beforeRead(record.address);
  size_t next = 0;
  for (const auto [key, member] : object) {
    const FieldInfo* field = FindFieldFrom(fields, key, next);
    if (!field || member.is_null()) continue;
    try {
      ReadElement(member, record.Field(*field));
    } catch (const JsonError& error) {
      // Nested records build up a path: a text in the field count of the field item gives "item"
      // "count" is not an integer.
      throw JsonError(fmt::format("\"{}\" {}", key, error.what()));
    }
  }
  if (record.type->afterRead) record.type->afterRead(record.address);
}

void ReadList(JsonElement json, Value list) {
  const auto array = Expect<simdjson::dom::array>(json, "an array");
  // Elements start from defaults, so keys missing in an item do not take over values of the old
  // list.
  list.Resize(array.size());
  size_t index = 0;
  for (const JsonElement item : array) {
    // Resize does not lengthen a std::array, so this check keeps the loop from writing past its
    // end.
    if (index == list.Size()) throw JsonError("has too many elements");
    ReadElement(item, list.At(index++));
  }
}

void ReadElement(JsonElement json, Value value) {
  switch (value.type->kind) {
    case TypeKind::Bool:
      // An integer also serves as a bool: 0 is false, any other that fits 32 bits is true.
      value.As<bool>() = json.is_int64() ? ReadInt(json) != 0 : Expect<bool>(json, "true or false");
      break;
    case TypeKind::Int:
    case TypeKind::Enum:
      value.As<int>() = ReadInt(json);
      break;
    case TypeKind::Long:
      value.As<int64_t>() = Expect<int64_t>(json, "an integer");
      break;
    case TypeKind::Float:
      value.As<float>() = ReadFloat(json);
      break;
    case TypeKind::Double:
      value.As<double>() = Expect<double>(json, "a number");
      break;
    case TypeKind::String:
    case TypeKind::OptionalString:
      ParseValue(value, Expect<std::string_view>(json, "a text"));
      break;
    case TypeKind::Floats:
      ReadFloats(json, value);
      break;
    case TypeKind::Record:
      ReadRecord(json, value);
      break;
    case TypeKind::List:
      ReadList(json, value);
      break;
    case TypeKind::Pointer:
      // An existing row is overwritten in place, which its other holders see too; only an empty
      // pointer gets a new one.
      if (value.Size() == 0) value.Resize(1);
      ReadElement(json, value.At(0));
      break;
    default:
      break;
  }
}

}  // namespace

void ReadJson(std::string_view text, Value value) {
  // Owns the parsed tree that root points into, so it has to live until ReadElement returns.
  simdjson::dom::parser parser;
  JsonElement root;
  // A copy with spare bytes after the end, which simdjson needs because it reads in wide blocks.
  const simdjson::padded_string padded(text);
  if (const simdjson::error_code error = parser.parse(padded).get(root)) {
    throw JsonSyntaxError(fmt::format("malformed JSON: {}", simdjson::error_message(error)));
  }
  ReadElement(root, value);
}

}  // namespace engine
