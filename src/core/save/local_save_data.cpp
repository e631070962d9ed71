#include "core/save/local_save_data.h"

#include "core/crypt/triple_des.h"
#include "engine/base/files.h"
#include "platform/analytics/event_manager.h"

namespace OrbisUtil {

LocalSaveData::Status LocalSaveData::Load() {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(SavePath(), ignored)) return Status::FileNotFound;
  const Status status = ReadFields();
  if (status == Status::Success) return status;
  std::filesystem::rename(SavePath(), DamagedFilePath(), ignored);
  TAVRO::Util::Ad::Event::Manager::CrashlyticsLog(fmt::format(
      "[LocalSaveData] the save {} {}: the defaults are used, and it is kept as {}",
      SavePath().string(), status == Status::FailedDeserialize ? "holds nothing" : "does not read",
      DamagedFilePath().string()));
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
