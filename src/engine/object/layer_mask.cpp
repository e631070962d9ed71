/*
 * Collects the registered layer names into one table of 32 slots and answers lookups between
 * names, numbers and bit masks from it. The table's constructor checks the lists, so a bad
 * registration throws there. GetMask and ParseLayer both rest on NameToLayer, and Parse on
 * ParseLayer; an unknown name makes GetMask throw but leaves the parsers with an empty optional.
 */
#include "engine/object/layer_mask.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/registry.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

struct LayerTable {
  std::array<std::string, LayerMask::kLayerCount> names;

  LayerTable() {
    for (const LayerNames* registered : Registered<LayerNames>()) {
      for (const Enumerator& entry : Enumerators(registered->declaration)) Add(entry);
    }
  }

  void Add(const Enumerator& entry) {
    if (entry.value < 0 || entry.value >= LayerMask::kLayerCount) {
      throw std::logic_error(
          fmt::format("layer {} \"{}\" is out of range", entry.value, entry.name));
    }
    const auto named = std::ranges::find(names, entry.name);
    std::string& slot = names[entry.value];
    // Repeating "UI = 5" passes. "UI = 6" clashes because the name already sits in slot 5, and
    // "Menu = 5" because that slot holds "UI".
    const bool clashes =
        (named != names.end() && &*named != &slot) || (!slot.empty() && slot != entry.name);
    if (clashes) {
      // With an empty slot the clash can only come from `named`, so it is not the end iterator and
      // may be dereferenced.
      throw std::logic_error(fmt::format("layer {} is named both \"{}\" and \"{}\"", entry.value,
                                         slot.empty() ? *named : slot, entry.name));
    }
    slot = entry.name;
  }
};

const LayerTable& Table() { return Global<LayerTable>(); }

}  // namespace

REGISTER(LayerNames, {"Default = 0, TransparentFX = 1, Ignore_Raycast = 2, Water = 4, UI = 5"})

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Table().names;
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? Table().names[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) throw std::invalid_argument(fmt::format("unknown layer \"{}\"", name));
    // Layers 4 and 5 give 16 | 32 = 48.
    mask |= 1 << layer;
  }
  return mask;
}

std::optional<int> LayerMask::ParseLayer(std::string_view text) {
  // Layouts once named layers as theme values; "@Modal" still means "Modal".
  if (text.starts_with('@')) text.remove_prefix(1);
  if (const std::optional<int> number = ParseInt(text)) {
    if (*number >= 0 && *number < kLayerCount) return number;
    return std::nullopt;
  }
  const int layer = NameToLayer(text);
  return layer < 0 ? std::nullopt : std::optional(layer);
}

std::optional<LayerMask> LayerMask::Parse(std::string_view text) {
  LayerMask mask;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<int> layer = ParseLayer(word);
    if (!layer) return std::nullopt;
    mask.value |= 1 << *layer;
  }
  return mask;
}

}  // namespace engine
