// What JSON, layouts, clips and Instantiate know of a value whose type they cannot see.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/enum.h"

namespace engine {

class Object;
struct TypeInfo;
struct Value;

using TypeInfoGetter = const TypeInfo& (*)();

enum class TypeKind {
  Bool,
  Int,
  Long,
  Float,
  Double,
  String,
  OptionalString,
  Enum,
  Floats,     ///< Vec2, Vec3, Vec4, Color or Rect.
  Parsed,     ///< Has `static std::optional<T> Parse(std::string_view)`; layouts only.
  Record,     ///< Has FIELDS.
  Pointer,    ///< Shared<T>.
  List,       ///< Array<T>, std::vector<T> or std::array<T, N>.
  Reference,  ///< Ref<T> or OptionalRef<T>.
  Transient,  ///< Anything else. Never read, written or copied; only reset with its destroyed
              ///< owner.
};

struct FieldInfo {
  std::string name;
  std::ptrdiff_t offset;
  TypeInfoGetter type;
};

/// Members beyond the first three are set only for the kinds that their comments name.
struct TypeInfo {
  TypeKind kind;
  /// Null for Record, which is handled field by field.
  void (*reset)(void* value) = nullptr;
  /// Null for Record and Transient.
  void (*assign)(void* to, const void* from) = nullptr;

  /// Enum.
  EnumDeclaration enumeration{};
  /// Floats: the components' names, separated by blanks, and their number.
  std::string_view componentNames;
  int componentCount = 0;
  /// Parsed.
  bool (*parse)(void* value, std::string_view text) = nullptr;

  /// Record: base fields first. The offsets are measured on the first record it is given.
  const std::vector<FieldInfo>& (*fields)(void* record) = nullptr;
  /// Record: its OnBeforeSerialize, OnBeforeDeserialize and OnAfterDeserialize, where it has
  /// them. OnBeforeDeserialize runs before JSON is read into it, so that it can mark the fields
  /// that the JSON leaves out.
  void (*beforeWrite)(void* record) = nullptr;
  void (*beforeRead)(void* record) = nullptr;
  void (*afterRead)(void* record) = nullptr;

  /// Pointer and List. A pointer is a list of at most one; `resize` to a new length gives fresh
  /// default elements in storage that is shared with nobody.
  TypeInfoGetter element = nullptr;
  /// List: whether the list is absent, which JSON writes as null; null for a list type that is
  /// never absent.
  bool (*isNull)(const void* list) = nullptr;
  size_t (*size)(const void* list) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;
  void (*resize)(void* list, size_t size) = nullptr;
  /// Pointer: shows `visit` a default record that lives for the call.
  void (*withDefault)(void* context, void (*visit)(void* context, Value record)) = nullptr;

  /// Reference. The value is a RefBase; `accepts` tells whether it may point at the object.
  const std::type_info* target = nullptr;
  bool (*accepts)(Object* object) = nullptr;
  bool isOptional = false;
};

/// A value of any described type.
struct Value {
  void* address = nullptr;
  const TypeInfo* type = nullptr;

  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }

  const std::vector<FieldInfo>& Fields() const { return type->fields(address); }
  Value Field(const FieldInfo& field) const {
    return {static_cast<char*>(address) + field.offset, &field.type()};
  }
  std::optional<Value> FindField(std::string_view name) const;

  size_t Size() const { return type->size(address); }
  Value At(size_t index) const { return {type->at(address, index), &type->element()}; }
  void Resize(size_t size) const { type->resize(address, size); }
};

/// Reads a scalar, Floats or Parsed value, or a list of those separated by blanks, from the text
/// form of layouts and tables. False when the text does not fit.
bool ParseValue(Value value, std::string_view text);

/// Copies field by field; lists get storage of their own, Shared rows and references stay shared.
void CopyValue(Value to, Value from);

/// Empties every reference and transient value inside, leaving plain data readable.
void DropReferences(Value value);

/// Every reference inside, including those in lists and nested records.
void CollectReferences(Value value, std::vector<Value>& found);

}  // namespace engine
