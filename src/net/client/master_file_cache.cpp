#include "net/client/master_file_cache.h"

#include "core/crypt/md5.h"
#include "core/prelude.h"

namespace TAVRO::Network {

MasterFileCache::MasterFileCache() {
  const Path folder = DataDir() / Crypt::MD5::Hash("metadata");
  metaFile_ = folder / "m";
  versionFile_ = folder / "v";
}

std::optional<MasterFileCache::Label> MasterFileCache::ReadLabel() const {
  std::error_code ignored;
  const auto text = ReadFile(versionFile_);
  if (!text || !std::filesystem::exists(metaFile_, ignored)) return std::nullopt;
  const auto lines = Split(*text, '\n');
  return Label{ParseEnum<LanguageId>(lines[0]).value_or(LanguageId{}),
               lines.size() > 1 ? lines[1] : ""};
}

std::optional<std::string> MasterFileCache::ReadReply() const { return ReadFile(metaFile_); }

void MasterFileCache::Write(const std::string& reply, const Label& label) const {
  FileWriter meta(metaFile_);
  meta.Append(reply);
  std::filesystem::remove(versionFile_);
  meta.Commit();
  WriteFile(versionFile_, fmt::format("{}\n{}", EnumName(label.languageId), label.version));
}

void MasterFileCache::Delete() const {
  std::error_code ignored;
  std::filesystem::remove(versionFile_, ignored);
  std::filesystem::remove(metaFile_, ignored);
}

}  // namespace TAVRO::Network
