/*
 * Saves and loads a small encrypted record and checks the returned status, the fields and the
 * files left on disk. Notes supplies the passphrase and the path, and the base class does the
 * rest. Some files are written by hand with TripleDES::Encrypt, which lets a test choose content
 * that Save would not produce.
 */
#include "core/save/local_save_data.h"

#include "core/crypt/triple_des.h"
#include "tests/support/engine_test.h"

namespace {

using Status = OrbisUtil::LocalSaveData::Status;

class Notes : public OrbisUtil::LocalSaveDataOf<Notes> {
 public:
  std::string TDESKEY() const override { return "a passphrase of the notes"; }
  std::filesystem::path SavePath() const override { return DataDir() / "notes" / "n.dat"; }

  int count = 3;
  std::string title = "untitled";
  FIELDS(Notes, count, title)
};

using LocalSaveDataTest = EngineTest;

TEST_F(LocalSaveDataTest, SavesIntoANewFolderAndReadsBackWhatTheFileNames) {
  Notes notes;
  EXPECT_EQ(notes.Load(), Status::FileNotFound);
  EXPECT_EQ(notes.CacheJson, "");
  notes.count = 9;
  EXPECT_EQ(notes.Save(), Status::Success);
  EXPECT_EQ(notes.CacheJson, R"({"count":9,"title":"untitled"})");

  // Written past Save so that the file names count and leaves title out.
  WriteFile(notes.SavePath(), Crypt::TripleDES::Encrypt(notes.TDESKEY(), R"({"count":4})"));
  Notes read;
  read.title = "kept";
  EXPECT_EQ(read.Load(), Status::Success);
  EXPECT_EQ(read.count, 4);
  EXPECT_EQ(read.title, "kept") << "a field the file does not name keeps its value";
}

TEST_F(LocalSaveDataTest, AFileThatCannotBeReadChangesNothingAndIsKeptAside) {
  // The wrongly typed case decrypts properly and fails later, while its JSON is read, so count
  // must still be 3 afterwards.
  const std::pair<std::string, Status> cases[] = {
      {Crypt::TripleDES::Encrypt("a passphrase of the notes", ""), Status::FailedDeserialize},
      {Crypt::TripleDES::Encrypt("another passphrase", R"({"count":4})"), Status::Failed},
      {Crypt::TripleDES::Encrypt("a passphrase of the notes", R"({"count":"many"})"),
       Status::Failed},
      {"cut short", Status::Failed},
  };
  for (const auto& [bytes, status] : cases) {
    Notes notes;
    WriteFile(notes.SavePath(), bytes);
    EXPECT_EQ(notes.Load(), status);
    EXPECT_EQ(notes.count, 3);
    // Load moves the unreadable file to the damaged path byte for byte. The save path is then
    // free, and the next case writes its own file there.
    EXPECT_EQ(ReadFile(notes.DamagedFilePath()), bytes);
    EXPECT_FALSE(std::filesystem::exists(notes.SavePath()));
  }
}

}  // namespace
