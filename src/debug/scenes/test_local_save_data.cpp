/*
 * Runs one load, change and save cycle on a single data object, so what one run writes is what the
 * next one starts from.
 */
#include "debug/scenes/test_local_save_data.h"

#if TAVRO_DEVELOPER_SCENES

#include "debug/scenes/test_data.h"

COMPONENT(Test_LocalSaveData)

void Test_LocalSaveData::Run() {
  constexpr int kFirst = 0, kSecond = 1, kStartValue = 10, kStep = 2;
  constexpr float kFloatStep = 0.1f;
  TestData data;
  // Must be set before loading and saving, since the path ends in this name.
  data.FileName = kFileName;
  data.Load();
  data.cls = {.data_int = 2, .data_string = "bbbb"};
  data.list.push_back(data.cls);
  TestData::DataClass entry = data.dic.contains(kFirst) ? data.dic[kFirst] : TestData::DataClass{};
  entry.data_int += 1;
  entry.data_string += "cccc";
  data.dic[kFirst] = entry;
  data.dicClass.data_float += kFloatStep;
  // Without a stored entry the value starts at 10 and is saved as 12; the next run saves 14.
  if (!data.dicClass.dic.contains(kSecond)) data.dicClass.dic[kSecond] = kStartValue;
  data.dicClass.dic[kSecond] += kStep;
  data.Save();
}

#endif  // TAVRO_DEVELOPER_SCENES
