// A type lists its fields once. The table reads and writes JSON, binds layouts, is animated by
// clips, and copies objects for Instantiate.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/math.h"
#include "engine/base/shared.h"
#include "engine/object/object.h"
#include "engine/reflect/type_info.h"

/// Inside a class, under any access: lists its own fields. Those of its bases come first by
/// themselves. A final "_" is not part of a field's name, which lets `friend_` be "friend".
/// Nothing is instantiated until the table is used.
#define FIELDS(Self, ...)                                                                    \
  friend struct ::engine::detail::FieldCollector;                                            \
  template <class Excluded>                                                                  \
  requires(!std::is_same_v<Excluded, Self>) [[maybe_unused]] friend Self* NearestFieldOwner( \
      Self*, Excluded*) {                                                                    \
    return nullptr;                                                                          \
  }                                                                                          \
  template <class Collector>                                                                 \
  void ListFields(Collector& fieldCollector_) {                                              \
    fieldCollector_.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                            \
  }

/// In place of FIELDS, for a record that only joins two others.
#define FIELDS_OF_BASES(Self, First, Second)                          \
  template <std::same_as<void> Excluded>                              \
  [[maybe_unused]] friend Self* NearestFieldOwner(Self*, Excluded*) { \
    return nullptr;                                                   \
  }                                                                   \
  template <class Collector>                                          \
  void ListFields(Collector& collector) {                             \
    collector.template Collect<void>(static_cast<First&>(*this));     \
    collector.template Collect<void>(static_cast<Second&>(*this));    \
  }

namespace engine {

// Declared ahead of the templates in detail, which take its address. The definition has to wait
// until the Describe overloads are known.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

/// The nearest class with FIELDS among `T` and its bases, other than `Excluded`.
template <class T, class Excluded>
using FieldOwner = std::remove_pointer_t<decltype(NearestFieldOwner(std::declval<T*>(),
                                                                    std::declval<Excluded*>()))>;

// When neither T nor a base lists fields, or two equally near bases do, NearestFieldOwner does not
// resolve, and the concept is false instead of a compile error.
template <class T, class Excluded = void>
concept HasFields = std::is_class_v<T> && requires {
  typename FieldOwner<T, Excluded>;
};

// Walks a live record and notes where its listed fields lie. Collect finds the classes, the
// ListFields of each calls back into Add, and AddAll turns names and addresses into table entries.
// FIELDS makes this struct a friend, so ListFields may be private.
struct FieldCollector {
  struct Member {
    const void* address;
    TypeInfoGetter type;
  };

  // Excluded is the class just handled: its own overload drops out, and the search moves on to its
  // bases. Take Dog derived from Animal, both with FIELDS. Excluding void finds Dog, excluding Dog
  // finds Animal, and excluding Animal finds nothing. Then Animal lists its fields, and Dog after
  // it.
  template <class Excluded, class T>
  void Collect(T& part) {
    if constexpr (HasFields<T, Excluded>) {
      using Owner = FieldOwner<T, Excluded>;
      Owner& owner = part;
      // Has to come before ListFields, as this order is what puts base fields first in the table.
      Collect<Owner>(owner);
      owner.ListFields(*this);
    }
  }
  // A template only to pair each member's address with the getter of its type. The names arrive as
  // one string, in the same order as the members. The getter is stored and not called, so a
  // field's type is described only when someone asks.
  template <class... Types>
  void Add(std::string_view names, Types&... members) {
    AddAll(names, {Member{&members, &TypeOf<Types>}...});
  }
  void AddAll(std::string_view names, std::initializer_list<Member> members);

  // Start of the whole record. Offsets of base members are measured from here too, not from the
  // start of their base.
  const void* record;
  std::vector<FieldInfo> fields;
};

// Builds the table once per T, on the first call; later calls ignore their argument. The record
// must be a live T, because the addresses of its members are taken. C++ makes the initialization
// of a local static thread-safe, so two threads may ask first at once.
template <class T>
const std::vector<FieldInfo>& FieldsOf(void* record) {
  static const std::vector<FieldInfo> fields = [record] {
    FieldCollector collector{record};
    collector.Collect<void>(*static_cast<T*>(record));
    return collector.fields;
  }();
  return fields;
}

template <class T>
void Reset(void* value) {
  *static_cast<T*>(value) = T();
}

// For values that one assignment copies whole.
template <class T>
constexpr TypeInfo Plain(TypeKind kind) {
  return {kind, &Reset<T>,
          [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
}

// The names must follow the order of the floats in memory, since the JSON reader and writer step a
// float pointer along with them. A type of 12 bytes gets a count of 12 / 4 = 3 and needs three
// names.
template <class T>
constexpr TypeInfo Floats(std::string_view componentNames) {
  TypeInfo info = Plain<T>(TypeKind::Floats);
  info.componentNames = componentNames;
  info.componentCount = sizeof(T) / sizeof(float);
  return info;
}

// Leaves assign null, because CopyValue copies a list element by element. The element getter is
// only stored, so a record can hold a list of its own type without its description needing itself.
template <class List>
constexpr TypeInfo ListOf(void (*resize)(void*, size_t)) {
  TypeInfo info{TypeKind::List, &Reset<List>};
  info.element = &TypeOf<typename List::value_type>;
  info.size = [](const void* list) -> size_t { return static_cast<const List*>(list)->size(); };
  info.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
  info.resize = resize;
  return info;
}

// The value is reset and copied as a RefBase whatever T is; T lives on only in target and accepts.
// A null object is not accepted, since dynamic_cast gives null for it.
template <class T>
constexpr TypeInfo ReferenceTo(bool isOptional) {
  TypeInfo info = Plain<RefBase>(TypeKind::Reference);
  info.target = &typeid(T);
  info.accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
  info.isOptional = isOptional;
  return info;
}

// A hook counts as present if the call compiles from this function, so one that is private is
// passed over without an error.
template <class T>
constexpr TypeInfo RecordOf() {
  TypeInfo info{TypeKind::Record};
  info.fields = &FieldsOf<T>;
  if constexpr (requires(T record) { record.OnBeforeSerialize(); }) {
    info.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
  }
  if constexpr (requires(T record) { record.OnBeforeDeserialize(); }) {
    info.beforeRead = [](void* record) { static_cast<T*>(record)->OnBeforeDeserialize(); };
  }
  if constexpr (requires(T record) { record.OnAfterDeserialize(); }) {
    info.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
  }
  return info;
}

// Carries a type as an argument, so that overload resolution picks the most specialized Describe
// without constructing a T.
template <class T>
using Tag = std::type_identity<T>;

constexpr TypeInfo Describe(Tag<bool>) { return Plain<bool>(TypeKind::Bool); }
constexpr TypeInfo Describe(Tag<int>) { return Plain<int>(TypeKind::Int); }
constexpr TypeInfo Describe(Tag<int64_t>) { return Plain<int64_t>(TypeKind::Long); }
constexpr TypeInfo Describe(Tag<float>) { return Plain<float>(TypeKind::Float); }
constexpr TypeInfo Describe(Tag<double>) { return Plain<double>(TypeKind::Double); }
constexpr TypeInfo Describe(Tag<std::string>) { return Plain<std::string>(TypeKind::String); }
constexpr TypeInfo Describe(Tag<std::optional<std::string>>) {
  return Plain<std::optional<std::string>>(TypeKind::OptionalString);
}
constexpr TypeInfo Describe(Tag<Vec2>) { return Floats<Vec2>("x y"); }
constexpr TypeInfo Describe(Tag<Vec3>) { return Floats<Vec3>("x y z"); }
constexpr TypeInfo Describe(Tag<Vec4>) { return Floats<Vec4>("x y z w"); }
constexpr TypeInfo Describe(Tag<Color>) { return Floats<Color>("r g b a"); }
constexpr TypeInfo Describe(Tag<Rect>) { return Floats<Rect>("x y width height"); }

template <class T>
constexpr TypeInfo Describe(Tag<Ref<T>>) {
  return ReferenceTo<T>(false);
}

template <class T>
constexpr TypeInfo Describe(Tag<OptionalRef<T>>) {
  return ReferenceTo<T>(true);
}

// Assigns a new vector instead of resizing the old one, so elements start from their defaults even
// when the length stays the same.
template <class T>
constexpr TypeInfo Describe(Tag<std::vector<T>>) {
  return ListOf<std::vector<T>>(
      [](void* list, size_t size) { *static_cast<std::vector<T>*>(list) = std::vector<T>(size); });
}

template <class T>
constexpr TypeInfo Describe(Tag<Array<T>>) {
  return ListOf<Array<T>>(
      [](void* list, size_t size) { *static_cast<Array<T>*>(list) = std::vector<T>(size); });
}

/// A list that a peer reads apart from an empty one when it is left out: absent, it is written
/// as null.
template <class T>
constexpr TypeInfo Describe(Tag<std::optional<std::vector<T>>>) {
  using List = std::optional<std::vector<T>>;
  TypeInfo info{TypeKind::List, &Reset<List>};
  info.element = &TypeOf<T>;
  info.isNull = [](const void* list) { return !static_cast<const List*>(list)->has_value(); };
  // An absent list counts as empty, so a loop up to the size never reaches the accessor below,
  // which needs a present list.
  info.size = [](const void* list) -> size_t {
    const List& items = *static_cast<const List*>(list);
    return items ? items->size() : 0;
  };
  info.at = [](void* list, size_t index) -> void* { return &(**static_cast<List*>(list))[index]; };
  // A size of 0 gives a present, empty list, which is not the same as an absent one.
  info.resize = [](void* list, size_t size) { *static_cast<List*>(list) = std::vector<T>(size); };
  return info;
}

// The length is fixed: the wanted size is ignored and the N elements go back to their defaults. A
// caller that may have more than N values has to check the size afterwards, as ReadList and
// ParseList do.
template <class T, size_t N>
constexpr TypeInfo Describe(Tag<std::array<T, N>>) {
  return ListOf<std::array<T, N>>([](void* list, size_t) { Reset<std::array<T, N>>(list); });
}

// A pointee without fields cannot be looked into, so such a pointer is only ever reset.
template <class T>
constexpr TypeInfo Describe(Tag<Shared<T>>) {
  if constexpr (!HasFields<T>) {
    return {TypeKind::Transient, &Reset<Shared<T>>};
  } else {
    TypeInfo info = Plain<Shared<T>>(TypeKind::Pointer);
    info.element = &TypeOf<T>;
    info.size = [](const void* row) -> size_t {
      return *static_cast<const Shared<T>*>(row) ? 1 : 0;
    };
    // Null for an empty pointer, so callers check the size first.
    info.at = [](void* row, size_t) -> void* { return static_cast<Shared<T>*>(row)->get(); };
    // Makes a new row even where one exists; other holders of the old row keep it unchanged.
    info.resize = [](void* row, size_t size) {
      *static_cast<Shared<T>*>(row) = size > 0 ? MakeShared<T>() : nullptr;
    };
    info.withDefault = [](void* context, void (*visit)(void*, Value)) {
      T record{};
      visit(context, {&record, &TypeOf<T>()});
    };
    return info;
  }
}

// Takes the types that have no overload of their own. The order of the tests decides: a class with
// both FIELDS and Parse is a Record.
template <class T>
constexpr TypeInfo Describe(Tag<T>) {
  if constexpr (std::is_enum_v<T>) {
    // The value is accessed through an int pointer, so another width would touch neighbouring
    // bytes or miss some.
    static_assert(sizeof(T) == sizeof(int), "an enumeration field must be as wide as int");
    TypeInfo info = Plain<int>(TypeKind::Enum);
    info.enumeration = {""};
    if constexpr (NamedEnum<T>) info.enumeration = DescribeEnum(T{});
    return info;
  } else if constexpr (HasFields<T> || std::is_base_of_v<Object, T>) {
    return RecordOf<T>();
  } else if constexpr (requires {
                         { T::Parse(std::string_view()) } -> std::same_as<std::optional<T>>;
                       }) {
    TypeInfo info = Plain<T>(TypeKind::Parsed);
    info.parse = [](void* value, std::string_view text) {
      std::optional<T> parsed = T::Parse(text);
      // A text that does not parse leaves the old value in place.
      if (parsed) *static_cast<T*>(value) = std::move(*parsed);
      return parsed.has_value();
    };
    return info;
  } else {
    // Without this check a short or unsigned field would become Transient and silently drop out of
    // JSON and copies.
    static_assert(!std::is_arithmetic_v<T>, "a number field is int, int64_t, float or double");
    return {TypeKind::Transient, &Reset<T>};
  }
}

}  // namespace detail

// There is one constant per type, so its address identifies the type; ParseFloats relies on this
// to recognize Color. The qualified call to Describe is looked up here and not at instantiation,
// so a new overload must be declared above this point.
template <class T>
const TypeInfo& TypeOf() {
  static constexpr TypeInfo kInfo = detail::Describe(detail::Tag<T>());
  return kInfo;
}

// A Value has no const form, so const is cast away, and T and const T share one TypeInfo.
template <class T>
Value ValueOf(T& value) {
  return {const_cast<std::remove_const_t<T>*>(&value), &TypeOf<std::remove_const_t<T>>()};
}

}  // namespace engine
