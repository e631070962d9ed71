/*
 * Provides the process-wide local save, and the file name, path and passphrase its base class
 * works with.
 */
#include "data/save/save_data.h"

#include "core/crypt/md5.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"

namespace TAVRO::Data {
namespace {

// Loading here and not in SaveData's constructor lets DeleteData assign a fresh SaveData without
// reading the file.
struct LoadedSave {
  LoadedSave() { save.Load(); }
  SaveData save;
};

}  // namespace

SaveData& SaveData::Instance() { return engine::Global<LoadedSave>().save; }

void SaveData::DeleteData() {
  Instance().Delete();
  Instance() = SaveData();
}

SaveData::SaveData() {
  FileName = Crypt::MD5::Hash("save_data");
  _savePath = engine::DataDir() / FileName;
}

std::string SaveData::TDESKEY() const { return engine::Settings::Get("save_passphrase"); }

std::filesystem::path SaveData::SavePath() const {
  return FileName.empty() ? _savePath : _savePath / FileName;
}

}  // namespace TAVRO::Data
