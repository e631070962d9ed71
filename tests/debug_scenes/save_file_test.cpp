// The developers' save file: its maps survive a round trip as lists of keys and values, and the
// save scene grows the file one step a run.
#include <gmock/gmock.h>

#include "core/crypt/triple_des.h"
#include "debug/scenes/test_data.h"
#include "debug/scenes/test_local_save_data.h"
#include "engine/base/settings.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

using SaveFileTest = DeveloperScenesTest;

// Loads the file the save scene wrote. A failed load is recorded with EXPECT, since ASSERT cannot
// be used in a function that returns a value; the caller then gets the data as the load left it.
TestData Read() {
  TestData data;
  data.FileName = Test_LocalSaveData::kFileName;
  EXPECT_EQ(data.Load(), OrbisUtil::LocalSaveData::Status::Success);
  return data;
}

TEST_F(SaveFileTest, MapsComeBackWholeAndTheirListsEmpty) {
  TestData written;
  written.FileName = "round_trip";
  written.dic[3] = {.data_int = 7, .data_string = "seven"};
  // A negative key and an empty string have to survive the trip as well.
  written.dic[-1] = {.data_int = 1, .data_string = ""};
  written.dicClass.dic = {{1, 10}, {4, 40}};
  written.dicClass.data_float = 0.5f;
  ASSERT_EQ(written.Save(), OrbisUtil::LocalSaveData::Status::Success);
  EXPECT_EQ(written.SavePath().parent_path().filename(), "data");
  EXPECT_NE(written.CacheJson.find("dicValues"), std::string::npos)
      << "the entries travel in the lists";

  // A fresh object, so whatever it holds after Load came from the file.
  TestData read;
  read.FileName = "round_trip";
  ASSERT_EQ(read.Load(), OrbisUtil::LocalSaveData::Status::Success);
  // Checked first, because operator[] below would add a missing key with default values instead of
  // failing.
  ASSERT_EQ(read.dic.size(), 2u);
  EXPECT_EQ(read.dic[3].data_string, "seven");
  EXPECT_EQ(read.dic[-1].data_int, 1);
  EXPECT_EQ(read.dicClass.dic, (std::map<int, int>{{1, 10}, {4, 40}}));
  // The lists only carry the entries through the JSON; after loading, the maps hold them and the
  // lists are empty again.
  EXPECT_TRUE(read.dicKeys.empty() && read.dicValues.empty());
  EXPECT_TRUE(read.dicClass.dicKeys.empty() && read.dicClass.dicValues.empty());
  // The file is enciphered, under the passphrase of the settings file: none of it reads as text.
  const std::string file = ReadFile(written.SavePath()).value_or("");
  EXPECT_EQ(file.find("seven"), std::string::npos);
  EXPECT_EQ(Crypt::TripleDES::Decrypt(engine::Settings::Get(TestData::kPassphraseSetting), file),
            written.CacheJson);
}

TEST_F(SaveFileTest, EachRunOfTheSceneGrowsTheFileByOneStep) {
  Open("Test_LocalSaveData", "Test_LocalSaveData/Exit");
  // Open was the first run and this is the second, which builds on the file the first one left.
  // The values below are those after exactly two runs.
  Scenes::Load("Test_LocalSaveData", LoadSceneMode::Single);
  driver.Frames(5);
  const TestData data = Read();
  ASSERT_TRUE(data.dic.contains(0));
  EXPECT_EQ(data.dic.at(0).data_int, 2);
  EXPECT_EQ(data.dic.at(0).data_string, "cccccccc");
  EXPECT_EQ(data.dicClass.dic.at(1), 14);
  // Compared with a tolerance, since 0.2 has no exact binary form.
  EXPECT_NEAR(data.dicClass.data_float, 0.2f, 1e-6);
  ASSERT_EQ(data.list.size(), 2u);
  EXPECT_EQ(data.list[1].data_string, "bbbb");
  EXPECT_EQ(data.cls.data_int, 2);
}

}  // namespace
