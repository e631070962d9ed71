/*
 * Finds and reads files of the packed world under `packedDir_`: content files in cdn, tables in
 * one server folder per language. Digest draws on both kinds and joins them with the calendar's
 * day into one fingerprint. Nothing here changes the World.
 */
#include "devserver/world.h"

#include "devserver/secrets.h"

namespace devserver {

std::optional<std::string> World::ContentFile(const std::string& name) const {
  if (!IsSafeRelativePath(name)) return std::nullopt;
  const Path file = packedDir_ / "cdn" / name;
  std::error_code ignored;
  // With an error code, a failed look-up counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  return ReadFile(file);
}

std::string World::Digest() const {
  // A missing file adds nothing, so Digest works with nothing packed.
  std::string content = ContentFile("assetlist.dat").value_or("") +
                        ContentFile("Android/Android_manifest").value_or("");
  for (const LanguageId language : EnumValues<LanguageId>()) {
    content += ReadFile(TableFile(language, "master")).value_or("");
  }
  // The same files seen on another day are other content.
  return Fingerprint(content + std::to_string(calendar_.days()));
}

Path World::TableFile(LanguageId language, const std::string& name) const {
  return packedDir_ / "server" / EnumName(language) / (name + ".json");
}

LanguageId ToLanguage(int languageId) {
  return IsDefined<LanguageId>(languageId) ? LanguageId{languageId} : LanguageId::English;
}

}  // namespace devserver
