#include "core/save/local_save_data.h"

#include "core/crypt/triple_des.h"
#include "engine/base/files.h"

namespace OrbisUtil {

LocalSaveData::Status LocalSaveData::Load() {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(SavePath(), ignored)) return Status::FileNotFound;
  const Status status = ReadFields();
  // Left in place, the file would be replaced by the defaults at the next Save, and a save that
  // failed only to be read this once would be lost for good.
  if (status != Status::Success) std::filesystem::rename(SavePath(), DamagedFilePath(), ignored);
  return status;
}

LocalSaveData::Status LocalSaveData::ReadFields() {
  try {
    CacheJson = Crypt::TripleDES::Decrypt(TDESKEY(), engine::ReadFile(SavePath()).value());
    if (CacheJson.empty()) return Status::FailedDeserialize;
    FieldsFromJson(CacheJson);
    return Status::Success;
  } catch (const std::exception&) {
    return Status::Failed;
  }
}

LocalSaveData::Status LocalSaveData::Save() {
  try {
    CacheJson = FieldsToJson();
    engine::WriteFile(SavePath(), Crypt::TripleDES::Encrypt(TDESKEY(), CacheJson));
    return Status::Success;
  } catch (const std::exception&) {
    return Status::Failed;
  }
}

void LocalSaveData::Delete() const {
  std::error_code ignored;
  std::filesystem::remove(SavePath(), ignored);
}

std::filesystem::path LocalSaveData::DamagedFilePath() const {
  return SavePath().concat(".damaged");
}

}  // namespace OrbisUtil
