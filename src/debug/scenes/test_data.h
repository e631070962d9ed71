#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/local_save_data.h"

/// A developers' save file of every kind of field: a record, a list of them and maps, which are
/// stored as a list of keys beside a list of values and rebuilt on reading.
class TestData : public OrbisUtil::LocalSaveDataOf<TestData> {
 public:
  struct DataClass {
    int data_int = 0;
    std::string data_string;
    FIELDS(DataClass, data_int, data_string)
  };
  struct DicClass {
    float data_float = 0;
    std::map<int, int> dic;
    std::vector<int> dicKeys;
    std::vector<int> dicValues;
    FIELDS(DicClass, data_float, dicKeys, dicValues)

    void OnBeforeSerialize();
    void OnAfterDeserialize();
  };

  /// The setting that holds the passphrase.
  static constexpr const char* kPassphraseSetting = "test_data_passphrase";

  std::string TDESKEY() const override;
  /// The data folder's "data" folder, then the file name.
  std::filesystem::path SavePath() const override;

  void OnBeforeSerialize();
  void OnAfterDeserialize();

  DataClass cls;
  std::vector<DataClass> list;
  std::map<int, DataClass> dic;
  DicClass dicClass;
  std::vector<int> dicKeys;
  std::vector<DataClass> dicValues;
  FIELDS(TestData, cls, list, dicClass, dicKeys, dicValues)
};
