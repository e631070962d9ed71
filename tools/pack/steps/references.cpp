// Finds the content that layouts and code name, for the lint.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "content/sound/se_sound.h"
#include "tools/pack/step.h"

namespace pack {
namespace {

using TAVRO::Util::Sound::SeId;

// Its table of effects names the ends of runs of ids, not effects that are played.
constexpr std::string_view kEffectTable = "src/content/sound/se_sound.h";

// memmem stays fast in a build without optimisation, where this reads every source of the game.
std::vector<size_t> Occurrences(const std::string& text, std::string_view word) {
  std::vector<size_t> offsets;
  size_t from = 0;
  while (const void* found =
             memmem(text.data() + from, text.size() - from, word.data(), word.size())) {
    offsets.push_back(static_cast<const char*>(found) - text.data());
    from = offsets.back() + word.size();
  }
  return offsets;
}

bool IsInLineComment(std::string_view code, size_t offset) {
  const size_t lineStart = code.rfind('\n', offset) + 1;
  return code.substr(lineStart, offset - lineStart).find("//") != code.npos;
}

// The first argument of the call whose name ends where `code` starts, if that is one whole literal.
std::string_view LiteralArgument(std::string_view code) {
  const auto skip = [&code](std::string_view mark) {
    code.remove_prefix(std::min(code.find_first_not_of(" \n"), code.size()));
    if (!code.starts_with(mark)) return false;
    code.remove_prefix(mark.size());
    return true;
  };
  if (code.starts_with('<')) code.remove_prefix(code.find('>') + 1);
  if (!skip("(") || !skip("\"")) return {};
  const std::string_view literal = code.substr(0, code.find('"'));
  code.remove_prefix(literal.size());
  return skip("\"") && (skip(")") || skip(",")) ? literal : std::string_view();
}

// An effect named by its id plays a built-in sound or the bundle of its sound.
void NeedEffect(Pack& pack, std::string_view name, const Location& where) {
  const std::optional<SeId> id = engine::ParseEnum<SeId>(name);
  const auto sound = id ? TAVRO::Util::Sound::SoundOf(*id) : std::nullopt;
  if (!sound) return;
  if (sound->bResources) {
    pack.Need(Kind::Resource, "Se/" + sound->soundId, where);
  } else {
    pack.Need(Kind::Bundle, "sound/se/" + sound->soundId, where);
  }
}

std::string_view IdentifierAt(std::string_view code) {
  const auto end = std::ranges::find_if_not(
      code, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  return code.substr(0, end - code.begin());
}

// SeId::Cancel: every effect that the code names may be played.
void ScanEffects(Pack& pack, const SourceFile& file, const std::string& code) {
  constexpr std::string_view kEffect = "SeId::";
  if (file.path == kEffectTable) return;
  for (const size_t offset : Occurrences(code, kEffect)) {
    if (IsInLineComment(code, offset)) continue;
    NeedEffect(pack, IdentifierAt(std::string_view(code).substr(offset + kEffect.size())),
               file.At(LineAt(code, offset)));
  }
}

void ScanCode(Pack& pack, const SourceFile& file) {
  const std::string code = file.Read();
  ScanEffects(pack, file, code);
  for (const CodeReference* reference : engine::Registered<CodeReference>()) {
    for (const size_t offset : Occurrences(code, reference->call)) {
      const std::string_view literal =
          LiteralArgument(std::string_view(code).substr(offset + std::strlen(reference->call)));
      if (literal.empty() || IsInLineComment(code, offset)) continue;
      pack.Need(reference->kind, fmt::format(fmt::runtime(reference->pattern), literal),
                file.At(LineAt(code, offset)));
    }
  }
}

// The values of an attribute, each with its line; not those of a parameter ("${name}").
template <class Use>
void ForEachAttribute(const std::string& layout, std::string_view name, Use use) {
  const std::string attribute = std::string(name) + "=\"";
  for (const size_t offset : Occurrences(layout, attribute)) {
    if (offset == 0 || !std::isspace(static_cast<unsigned char>(layout[offset - 1]))) continue;
    const size_t start = offset + attribute.size();
    const std::string value = layout.substr(start, layout.find('"', start) - start);
    const bool isParameter = value.find_first_of("${") != value.npos;
    if (!value.empty() && !isParameter) use(value, LineAt(layout, offset));
  }
}

void ScanLayout(Pack& pack, const SourceFile& file) {
  const std::string layout = file.Read();
  ForEachAttribute(layout, "key", [&](const std::string& key, int line) {
    pack.Need(Kind::Text, key, file.At(line));
  });
  ForEachAttribute(layout, "seId", [&](const std::string& effect, int line) {
    NeedEffect(pack, effect, file.At(line));
  });
}

void CollectReferences(Pack& pack) {
  for (const SourceFile& file : pack.sources()) {
    if (file.path.starts_with("src/")) ScanCode(pack, file);
    if (file.origin != Origin::Code && file.path.ends_with(".xml")) ScanLayout(pack, file);
  }
}

}  // namespace

REGISTER(PackStep, "references", CollectReferences)

REGISTER(CodeReference, "LocalizeManager::Get", Kind::Text)
REGISTER(CodeReference, "LocalizeManager::FormatPlural", Kind::Text)
REGISTER(CodeReference, "Resources::Load", Kind::Resource)
REGISTER(CodeReference, "Resources::Require", Kind::Resource)
REGISTER(CodeReference, "GeneralImageManager::Load", Kind::Image)
REGISTER(CodeReference, "Manager::LoadAsset", Kind::Bundle)
REGISTER(CodeReference, "Manager::DownloadAsset", Kind::Bundle)
REGISTER(CodeReference, "LoadCsvFromAssetBundle", Kind::Bundle)
REGISTER(CodeReference, "Manager::PlayBGM", Kind::Bundle, "sound/bgm/{}")
REGISTER(CodeReference, "Manager::PlayVoice", Kind::Bundle, "sound/voice/{}")
REGISTER(CodeReference, "Manager::PlaySE", Kind::Bundle, "sound/se/{}")

}  // namespace pack
