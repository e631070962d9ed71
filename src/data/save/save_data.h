#pragma once

#include "core/save/local_save_data.h"
#include "data/save/execute_time_app_data_manager.h"
#include "data/save/home_app_layout_manager.h"
#include "data/save/in_game_notice_manager.h"
#include "data/save/user_data.h"
#include "data/scenario/adv_data.h"
#include "data/scenario/chat_data.h"

namespace TAVRO::Data {

/// What only the device needs to remember; everything the player owns lives on the server.
class SaveData : public OrbisUtil::LocalSaveDataOf<SaveData> {
 public:
  /// Read from disk on first use. A missing or damaged file leaves the defaults.
  static SaveData& Instance();
  /// Removes the file and puts every field back to its default.
  static void DeleteData();

  SaveData();

  std::string TDESKEY() const override;
  std::filesystem::path SavePath() const override;

  UserData userData;
  Adv::Data::AdvData advData;
  Adv::Data::ChatData chatData;
  ExecuteTimeAppDataManager exeAppDataMng;
  HomeAppLayoutManager layoutMng;
  InGameNoticeManager noticeMng;
  FIELDS(SaveData, userData, advData, chatData, exeAppDataMng, layoutMng, noticeMng)

 private:
  std::filesystem::path _savePath;
};

}  // namespace TAVRO::Data
