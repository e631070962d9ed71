/*
 * Keeps the last master data reply on disk beside a label of its language and version, ordering
 * its writes and deletions so that a label never outlives its reply.
 */
#include "net/client/master_file_cache.h"

#include "core/crypt/md5.h"
#include "core/prelude.h"

namespace TAVRO::Network {

MasterFileCache::MasterFileCache() : localSavePath(DataDir() / Crypt::MD5::Hash("metadata")) {}

bool MasterFileCache::Exists() const {
  std::error_code ignored;
  return std::filesystem::exists(MetaFile(), ignored) &&
         std::filesystem::exists(VersionFile(), ignored);
}

MasterFileCache::Label MasterFileCache::ReadLabel() const {
  const auto text = ReadFile(VersionFile());
  if (!text) return {};
  const auto lines = Split(*text, '\n');
  // The first line is the language's enum name, the second the version. An unknown name gives
  // LanguageId{}, a missing second line an empty version.
  return Label{ParseEnum<LanguageId>(lines[0]).value_or(LanguageId{}),
               lines.size() > 1 ? lines[1] : ""};
}

std::optional<std::string> MasterFileCache::ReadReply() const { return ReadFile(MetaFile()); }

void MasterFileCache::Write(const std::string& reply, const Label& label) const {
  FileWriter meta(MetaFile());
  meta.Append(reply);
  // The old label goes before the new reply is committed: a stop before the last write leaves no
  // "v", so Exists() is false.
  std::filesystem::remove(VersionFile());
  meta.Commit();
  WriteFile(VersionFile(), fmt::format("{}\n{}", EnumName(label.languageId), label.version));
}

void MasterFileCache::Delete() const {
  std::error_code ignored;
  std::filesystem::remove(VersionFile(), ignored);
  std::filesystem::remove(MetaFile(), ignored);
}

}  // namespace TAVRO::Network
