#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/fields.h"
#include "tools/pack/pack.h"

namespace pack {

struct WrittenFile {
  std::string path;
  std::string key;   // Of the artifact.
  std::string hash;  // Of the bytes.
  int64_t size = 0;
  int64_t modified = 0;
  FIELDS(WrittenFile, path, key, hash, size, modified)
};

// The packed folder, and its record of what the last run left there.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root);

  // Whether the last run succeeded on sources with this fingerprint and its files are untouched.
  bool IsCurrent(const std::string& fingerprint) const;
  const std::vector<std::string>& lastWarnings() const { return last_.warnings; }

  // Makes, in parallel, the outputs that are not there already.
  void Write(const std::map<std::string, Output>& outputs, Diagnostics& diagnostics);
  // The outputs of this run so far, by path.
  const std::map<std::string, WrittenFile>& files() const { return files_; }
  int madeCount() const { return madeCount_; }

  // Deletes what is no longer made and saves the record, which is then the last run's.
  void Commit(const std::string& fingerprint, const Diagnostics& diagnostics);
  // The last run's record and the files it lists.
  std::vector<std::filesystem::path> Kept() const;

 private:
  struct Record {
    std::string fingerprint;
    std::vector<WrittenFile> files;
    std::vector<std::string> warnings;
    FIELDS(Record, fingerprint, files, warnings)
  };

  bool IsUntouched(const WrittenFile& file) const;
  WrittenFile Make(const std::string& path, const Artifact& artifact) const;

  std::filesystem::path root_;
  Record last_;
  std::map<std::string, WrittenFile> lastFiles_;
  std::map<std::string, WrittenFile> files_;
  int madeCount_ = 0;
};

}  // namespace pack
