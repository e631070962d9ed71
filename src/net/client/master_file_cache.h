#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"
#include "net/enums/account.h"

namespace TAVRO::Network {

/// The master data on disk: "m" is the reply as received, "v" its language and version. A "v" is
/// only ever there beside the "m" that it describes.
class MasterFileCache {
 public:
  struct Label {
    LanguageId languageId{};
    std::string version;
    bool operator==(const Label&) const = default;
  };

  static constexpr std::string_view metaFilename = "m";
  static constexpr std::string_view versionFilename = "v";

  MasterFileCache();

  /// Both files are there.
  bool Exists() const;
  /// No language and no version when "v" cannot be read or holds no such lines.
  Label ReadLabel() const;
  std::optional<std::string> ReadReply() const;
  /// Throws FileError.
  void Write(const std::string& reply, const Label& label) const;
  void Delete() const;

 private:
  engine::Path MetaFile() const { return localSavePath / metaFilename; }
  engine::Path VersionFile() const { return localSavePath / versionFilename; }

  engine::Path localSavePath;
};

}  // namespace TAVRO::Network
