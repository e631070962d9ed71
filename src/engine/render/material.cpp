/*
 * Builds materials from text files and keeps their numbers by name. LoadMaterialFile splits a file
 * into words and hands each name and value to SetProperty. A value that does not suit its name
 * fails the whole load, so no half-filled material is returned.
 */
#include "engine/render/material.h"

#include "engine/assets/resources.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

/// False when the value does not suit the property.
bool SetProperty(Material& material, std::string_view name, const std::string& value) {
  if (name == "_Color") {
    const std::optional<Color> color = Color::Parse(value);
    if (color) material.color = *color;
    return color.has_value();
  }
  if (name == "_MainTex") {
    material.mainTexture = Resources::Load<Texture>(value);
    return material.mainTexture != nullptr;
  }
  const std::optional<float> number = ParseFloat(value);
  if (!number) return false;
  // The flag is set besides the stored number: `_Transparent 1` turns it on, and GetFloat then
  // finds 1 too.
  if (name == "_Transparent") material.transparent = *number != 0;
  material.SetFloat(name, *number);
  return true;
}

Ref<Material> LoadMaterialFile(const Path& file) {
  const FileError broken(file.string() + " must hold a shader's name, then names and numbers");
  const std::vector<std::string> words = SplitWords(ReadFile(file).value_or(""));
  // A shader's name and whole pairs make an odd count: one pair gives three words. Zero words
  // count as even, so words[0] is not read for an empty file.
  const std::optional<Shader> shader =
      words.size() % 2 ? ParseEnum<Shader>(words[0]) : std::nullopt;
  if (!shader) throw broken;
  Ref<Material> material = New<Material>(*shader);
  for (size_t i = 1; i < words.size(); i += 2) {
    if (!SetProperty(*material, words[i], words[i + 1])) throw broken;
  }
  return material;
}

}  // namespace

RESOURCE_LOADER(Material, ".material", LoadMaterialFile)

Ref<Material> Material::Clone() const {
  // A field added to Material must be copied here too, or clones keep its default.
  Ref<Material> copy = New<Material>(shader);
  copy->mainTexture = mainTexture;
  copy->maskTexture = maskTexture;
  copy->maskMatrix = maskMatrix;
  copy->color = color;
  copy->transparent = transparent;
  copy->floats_ = floats_;
  return copy;
}

void Material::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? fallback : found->second;
}

}  // namespace engine
