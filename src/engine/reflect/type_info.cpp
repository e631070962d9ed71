/*
 * Works on values known only through their TypeInfo: parses text into them, copies them, and finds
 * or empties the references inside. The functions choose by kind and recurse through the fields of
 * records and the elements of lists. AddAll supplies the names and offsets that those walks over
 * records depend on.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/reflect/fields.h"

namespace engine {
namespace {

// T comes from the parser's result and must be the type stored at the address. A failed parse
// leaves the value alone.
template <class T>
bool StoreParsed(Value value, const std::optional<T>& parsed) {
  if (parsed) value.As<T>() = *parsed;
  return parsed.has_value();
}

/// One number stands for all components; with fewer than all, the rest keep their values.
bool ParseFloats(Value value, std::string_view text) {
  if (value.type == &TypeOf<Color>() && StoreParsed(value, Color::Parse(text))) return true;
  const std::vector<std::string> words = SplitWords(text);
  // For a Vec3, "2" sets all three components to 2, while "1 2" sets x and y only.
  const size_t count = words.size() == 1 ? value.type->componentCount : words.size();
  if (words.empty() || std::cmp_greater(count, value.type->componentCount)) return false;
  for (size_t i = 0; i < count; ++i) {
    // With a single word the index stays at 0, which repeats it. Components before a word that is
    // no number have already been stored when false is returned.
    const std::optional<float> number = ParseFloat(words[std::min(i, words.size() - 1)]);
    if (!number) return false;
    static_cast<float*>(value.address)[i] = *number;
  }
  return true;
}

bool ParseList(Value list, std::string_view text) {
  // A semicolon lets items contain blanks: "1 2; 3 4" is two Vec2 items. Without one, each word is
  // an item of its own.
  const std::vector<std::string> items = Contains(text, ";") ? Split(text, ';') : SplitWords(text);
  list.Resize(items.size());
  // True for a std::array with fewer places than there are items; its elements have been reset by
  // then.
  if (list.Size() < items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!ParseValue(list.At(i), Trim(items[i]))) return false;
  }
  return true;
}

bool HoldsReferences(const TypeInfo& type) {
  return type.kind == TypeKind::Reference || type.kind == TypeKind::Transient ||
         (type.kind == TypeKind::List && HoldsReferences(type.element()));
}

/// Visits the fields of a record or the elements of a list.
template <class Visit>
void ForEachPart(Value value, Visit visit) {
  if (value.type->kind == TypeKind::Record) {
    for (const FieldInfo& field : value.Fields()) visit(value.Field(field));
  } else if (value.type->kind == TypeKind::List) {
    for (size_t i = 0; i < value.Size(); ++i) visit(value.At(i));
  }
}

}  // namespace

// The first match wins, so a base field comes before one of the same name in a derived class.
std::optional<Value> Value::FindField(std::string_view name) const {
  for (const FieldInfo& field : Fields()) {
    if (field.name == name) return Field(field);
  }
  return std::nullopt;
}

bool ParseValue(Value value, std::string_view text) {
  switch (value.type->kind) {
    case TypeKind::Bool:
      return StoreParsed(value, ParseBool(text));
    case TypeKind::Int:
      return StoreParsed(value, ParseInt(text));
    case TypeKind::Long:
      return StoreParsed(value, ParseLong(text));
    case TypeKind::Float:
      return StoreParsed(value, ParseFloat(text));
    case TypeKind::Double:
      return StoreParsed(value, ParseDouble(text));
    case TypeKind::String:
      value.As<std::string>() = text;
      return true;
    case TypeKind::OptionalString:
      // The value is present afterwards, even for an empty text.
      value.As<std::optional<std::string>>() = text;
      return true;
    case TypeKind::Enum:
      return StoreParsed(value, EnumFromString(value.type->enumeration, text));
    case TypeKind::Floats:
      return ParseFloats(value, text);
    case TypeKind::Parsed:
      return value.type->parse(value.address, text);
    case TypeKind::List:
      return ParseList(value, text);
    default:
      return false;
  }
}

// Both values must be of the same type, since the offsets and functions of the source are used on
// the target. Transient values have no assign and are skipped; a Pointer is assigned, so both
// sides share the row.
void CopyValue(Value to, Value from) {
  if (from.type->kind == TypeKind::Record) {
    for (const FieldInfo& field : from.Fields()) CopyValue(to.Field(field), from.Field(field));
  } else if (from.type->kind == TypeKind::List) {
    if (from.type->isNull && from.type->isNull(from.address)) {
      to.type->reset(to.address);
      return;
    }
    if (from.Size() > 0 || to.Size() > 0) to.Resize(from.Size());
    for (size_t i = 0; i < from.Size(); ++i) CopyValue(to.At(i), from.At(i));
  } else if (from.type->assign) {
    from.type->assign(to.address, from.address);
  }
}

// A list of references is reset as a whole rather than entry by entry. Rows behind a Pointer are
// not entered, as ForEachPart visits only records and lists.
void DropReferences(Value value) {
  if (HoldsReferences(*value.type)) {
    value.type->reset(value.address);
  } else {
    ForEachPart(value, DropReferences);
  }
}

// Appends to what is already in found. The entries are addresses inside the value, empty
// references included, so they hold only while the lists that contain them keep their storage.
void CollectReferences(Value value, std::vector<Value>& found) {
  if (value.type->kind == TypeKind::Reference) found.push_back(value);
  ForEachPart(value, [&](Value part) { CollectReferences(part, found); });
}

void detail::FieldCollector::AddAll(std::string_view names, std::initializer_list<Member> members) {
  const std::vector<std::string> nameList = Split(names, ',');
  auto name = nameList.begin();
  // Names and members run in parallel, so a listed expression must not contain a comma of its own.
  for (const Member& member : members) {
    std::string_view written = *name++;
    if (written.ends_with('_')) written.remove_suffix(1);
    // When none of these characters occurs, find_last_of gives npos, and adding 1 wraps it to 0,
    // which keeps the whole name. " Base::speed_" ends up as "speed".
    const size_t start = written.find_last_of(" >:") + 1;  // Drops "this->" and "Base::".
    fields.push_back({std::string(written.substr(start)),
                      static_cast<const char*>(member.address) - static_cast<const char*>(record),
                      member.type});
  }
}

}  // namespace engine
