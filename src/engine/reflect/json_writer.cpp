/*
 * Builds compact JSON in one growing string by walking a value through its TypeInfo. WriteJson
 * makes a writer for a single call; Write chooses by kind, and the record, list and pointer
 * methods call it again for what they hold. They share the output string, whose last character
 * tells WriteKey whether a comma is due, and a counter that limits nested default records.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"
#include "engine/reflect/json.h"

namespace engine {
namespace {

// A record that points at its own type would otherwise be filled with defaults without end.
constexpr int kDeepestDefaultRecord = 8;

// A list is judged by its elements, at any depth of lists, so a list of references is left out
// together with its key and not written as a row of nulls.
bool IsWrittenToJson(const TypeInfo& type) {
  if (type.kind == TypeKind::List) return IsWrittenToJson(type.element());
  return type.kind != TypeKind::Parsed && type.kind != TypeKind::Reference &&
         type.kind != TypeKind::Transient;
}

class JsonWriter {
 public:
  std::string out;

  void Write(Value value) {
    switch (value.type->kind) {
      case TypeKind::Bool:
        out += value.As<bool>() ? "true" : "false";
        break;
      case TypeKind::Int:
      case TypeKind::Enum:
        out += fmt::to_string(value.As<int>());
        break;
      case TypeKind::Long:
        out += fmt::to_string(value.As<int64_t>());
        break;
      case TypeKind::Float:
        WriteReal(value.As<float>());
        break;
      case TypeKind::Double:
        WriteReal(value.As<double>());
        break;
      case TypeKind::String:
        out += JsonQuote(value.As<std::string>());
        break;
      case TypeKind::OptionalString:
        out += JsonQuote(value.As<std::optional<std::string>>().value_or(""));
        break;
      case TypeKind::Floats:
        WriteFloats(value);
        break;
      case TypeKind::Record:
        WriteRecord(value);
        break;
      case TypeKind::Pointer:
        WritePointer(value);
        break;
      case TypeKind::List:
        WriteList(value);
        break;
      default:
        out += "null";
    }
  }

 private:
  // A template so that a float is printed with the digits a float needs: 0.1f gives 0.1, not the
  // longer expansion of its double value. Infinity and NaN, which JSON cannot express, become 0.
  template <class Real>
  void WriteReal(Real number) {
    const std::string text = fmt::to_string(std::isfinite(number) ? number : 0);
    out += text;
    // Marks the number as real: 1 becomes 1.0, while 0.5 and 1e+20 stay as they are.
    if (text.find_first_of(".e") == text.npos) out += ".0";
  }

  void WriteKey(std::string_view key) {
    // Right after the opening brace no comma is needed. No written value ends in that brace, so
    // the test cannot mistake a value for the start of an object.
    if (out.back() != '{') out += ',';
    out.append("\"").append(key).append("\":");
  }

  void WriteFloats(Value value) {
    out += '{';
    const float* component = static_cast<const float*>(value.address);
    for (const std::string& name : SplitWords(value.type->componentNames)) {
      WriteKey(name);
      WriteReal(*component++);
    }
    out += '}';
  }

  void WriteRecord(Value record) {
    // The hook may change fields, so it has to run before the first of them is written.
    if (record.type->beforeWrite) record.type->beforeWrite(record.address);
    out += '{';
    for (const FieldInfo& field : record.Fields()) {
      if (!IsWrittenToJson(field.type())) continue;
      WriteKey(field.name);
      Write(record.Field(field));
    }
    out += '}';
  }

  void WritePointer(Value pointer) {
    if (pointer.Size() > 0) return Write(pointer.At(0));
    // Only defaults written for empty pointers count here. For a type that points at itself, eight
    // default records nest, and the pointer in the eighth is written as an empty object.
    if (defaultDepth_ == kDeepestDefaultRecord) {
      out += "{}";
      return;
    }
    ++defaultDepth_;
    // The callback is a plain function pointer that cannot capture, so the writer travels as the
    // context.
    pointer.type->withDefault(
        this, [](void* writer, Value record) { static_cast<JsonWriter*>(writer)->Write(record); });
    --defaultDepth_;
  }

  void WriteList(Value list) {
    if (list.type->isNull && list.type->isNull(list.address)) {
      out += "null";
      return;
    }
    out += '[';
    for (size_t i = 0; i < list.Size(); ++i) {
      if (i > 0) out += ',';
      Write(list.At(i));
    }
    out += ']';
  }

  int defaultDepth_ = 0;
};

}  // namespace

std::string JsonQuote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < ' ') {
          quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          quoted += c;
        }
    }
  }
  return quoted + '"';
}

std::string WriteJson(Value value) {
  JsonWriter writer;
  writer.Write(value);
  // A member is not moved on return by itself; without the move the whole text would be copied.
  return std::move(writer.out);
}

}  // namespace engine
