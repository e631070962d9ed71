#pragma once

#include "core/save/local_save_data.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace TAVRO::Util {

/// An enciphered record in the data folder, for what a phone's system would keep for the game.
template <class Self>
class DeviceFile : public OrbisUtil::LocalSaveDataOf<Self> {
 public:
  static Self Open(std::string name) {
    Self file;
    file.FileName = std::move(name);
    file.Load();
    return file;
  }

  std::string TDESKEY() const override { return engine::Settings::Get("save_passphrase"); }
  std::filesystem::path SavePath() const override {
    return engine::DataDir() / "device" / this->FileName;
  }
};

}  // namespace TAVRO::Util
