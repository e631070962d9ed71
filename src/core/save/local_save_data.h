#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/json.h"

namespace OrbisUtil {

/// A record kept in one file as enciphered JSON. Derive through LocalSaveDataOf.
class LocalSaveData {
 public:
  enum class Status { Success = 0, Failed = 1, FileNotFound = 2, FailedDeserialize = 3 };

  virtual ~LocalSaveData() = default;

  /// The passphrase of the file.
  virtual std::string TDESKEY() const = 0;
  virtual std::filesystem::path SavePath() const = 0;

  /// Overwrites the fields that the file names; on any status but Success no field changes. A file
  /// that cannot be used moves to DamagedFilePath, so that the next Save does not destroy it.
  virtual Status Load();
  /// Replaces the file in one step: an interrupted save leaves the old or the new contents.
  virtual Status Save();
  void Delete() const;

  std::filesystem::path DamagedFilePath() const;

  /// For subclasses to build their path from.
  std::string FileName;
  /// The text last deciphered by Load or produced by Save.
  std::string CacheJson;

 private:
  Status ReadFields();

  virtual std::string FieldsToJson() = 0;
  /// Throws, leaving every field as it was, when the text does not parse.
  virtual void FieldsFromJson(const std::string& json) = 0;
};

/// Stores the FIELDS of `Self`.
template <class Self>
class LocalSaveDataOf : public LocalSaveData {
 private:
  std::string FieldsToJson() final { return engine::ToJson(static_cast<Self&>(*this)); }

  void FieldsFromJson(const std::string& json) final {
    Self trial;
    engine::FromJsonOverwrite(json, trial);
    engine::FromJsonOverwrite(json, static_cast<Self&>(*this));
  }
};

}  // namespace OrbisUtil
