/*
 * Keeps a capped list of log lines in order of id and stores it enciphered between runs; a failed
 * load or save costs only the lines, not the game.
 */
#include "net/client/network_log.h"

#include "core/crypt/triple_des.h"
#include "core/prelude.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"

namespace TAVRO::Network {
namespace {

std::string LogPassphrase() { return Settings::Get("log_passphrase"); }

}  // namespace

void NetworkLogList::Add(NetworkLog line) {
  logs.push_back(std::move(line));
  DropExcess();
}

void NetworkLogList::Restore(const std::vector<NetworkLog>& lines) {
  logs.insert(logs.end(), lines.begin(), lines.end());
  // Lines logged during the failed attempt are already here: 7, 8 plus returned 5, 6 become 5, 6,
  // 7, 8. Sorting comes first so that DropExcess() removes the oldest.
  std::ranges::stable_sort(logs, {}, &NetworkLog::id);
  DropExcess();
}

NetworkLogList NetworkLogList::LoadFrom(const Path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return {};
  try {
    NetworkLogList list;
    FromJsonOverwrite(Crypt::TripleDES::Decrypt(LogPassphrase(), *bytes), list);
    list.DropExcess();
    return list;
  } catch (const std::runtime_error&) {
    return {};
  }
}

void NetworkLogList::SaveTo(const Path& file) const {
  try {
    WriteFile(file, Crypt::TripleDES::Encrypt(LogPassphrase(), ToJson(*this)));
  } catch (const FileError&) {
  }
}

void NetworkLogList::DropExcess() {
  // With 1003 lines the first 3 go.
  if (logs.size() > kMostLines) logs.erase(logs.begin(), logs.end() - kMostLines);
}

}  // namespace TAVRO::Network
