#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace OrbisUtil::Pf {

/// Why the identity kept on this device cannot be used. Each needs the player, since going on
/// without it would make a new account in place of theirs.
ENUM(IdentityProblem, None = 0, Unreadable = 1, NotAFile = 2, Damaged = 3)

/// The server-issued identity of one server environment, in one file of the data folder.
///
/// The file is enciphered, as the save is, with a passphrase made for this install alone (random
/// bytes kept beside it, 0600, in the private data folder), not with the one the game ships: a
/// copy of the file by itself signs in nowhere. A file from before the install secret is read with
/// the shipped passphrase and written again with the secret.
class IdentityFile {
 public:
  /// Reads the file; a missing one is an empty identity, anything else unusable is a problem.
  explicit IdentityFile(std::string name);

  std::string termId;
  std::string authCode;

  IdentityProblem problem() const { return problem_; }
  std::filesystem::path path() const;

  /// 0 once both values are on disk, else the errno of the failure (ENOSPC for a full disk).
  int Save();
  /// Moves the file aside, kept under a dated name, and starts afresh with an empty identity.
  void SetAside();
  void Delete();

 private:
  struct Record {
    std::string termId;
    std::string authCode;
    FIELDS(Record, termId, authCode)
  };

  void Load();
  bool TryRead(const std::string& bytes, const std::string& passphrase);

  std::string name_;
  IdentityProblem problem_ = IdentityProblem::None;
};

}  // namespace OrbisUtil::Pf
