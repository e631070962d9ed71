// The network log left on the device by the last session, enciphered as it is written, read back
// and merged with the lines of this one.
#include "net/client/network_log.h"

#include <unistd.h>

#include <filesystem>

#include "core/crypt/triple_des.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "fuzz/fuzz_input.h"

namespace {

using TAVRO::Network::NetworkLogList;

// The input is the log's JSON; each input writes the file afresh.
void Read(std::string_view input) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tavro-fuzz-log-" + std::to_string(getpid()));
  engine::WriteFile(file,
                    Crypt::TripleDES::Encrypt(engine::Settings::Get("log_passphrase"), input));
  const NetworkLogList taken = NetworkLogList::LoadFrom(file);
  NetworkLogList current;
  current.Add({.id = 1, .log_time = "2026-12-30 21:00:00", .text = "login"});
  current.Restore(taken.logs);
}

}  // namespace

FUZZ_TARGET("network_log", Read)
