// Finds the content that layouts and code name, for the lint.

#include <fmt/format.h>

#include <cctype>
#include <cstring>

#include "tools/pack/step.h"

namespace pack {
namespace {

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

void ScanCode(Pack& pack, const SourceFile& file) {
  const std::string code = file.Read();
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

void ScanLayout(Pack& pack, const SourceFile& file) {
  constexpr std::string_view kAttribute = "key=\"";
  const std::string layout = file.Read();
  for (const size_t offset : Occurrences(layout, kAttribute)) {
    if (offset == 0 || !std::isspace(static_cast<unsigned char>(layout[offset - 1]))) continue;
    const size_t start = offset + kAttribute.size();
    const std::string key = layout.substr(start, layout.find('"', start) - start);
    const bool isParameter = key.find_first_of("${") != key.npos;
    if (!key.empty() && !isParameter) pack.Need(Kind::Text, key, file.At(LineAt(layout, offset)));
  }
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

}  // namespace pack
