// Loading the master data must cost little more than one core's deciphering of it: the deciphering
// is split across cores, which leaves the time for parsing.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "net/api/meta.h"

namespace TAVRO::Network {
namespace {

constexpr size_t kMasterBytes = 10 << 20;

std::string Passphrase() { return Settings::Get("body_passphrase"); }

/// About 10 MB of enciphered master data, as the servers send it.
const std::string& EncipheredMaster() {
  static const std::string bytes = [] {
    std::string json = R"({"api_status":{"api_status":1},"master_item":{"list":[)";
    for (int id = 1; json.size() < kMasterBytes; ++id) {
      json += fmt::format(
          R"({{"item_id":{},"item_code":"item{:06}","item_type":{},"title":"Item number {}",)"
          R"("detail":"A thing that the sample world gives out now and then."}},)",
          id, id, id % 16, id);
    }
    json.back() = ']';
    json += "}}";
    return Crypt::TripleDES::Encrypt(Passphrase(), json);
  }();
  return bytes;
}

/// The yardstick: the same bytes through the cipher on one core.
void DecipherOnOneCore(benchmark::State& state) {
  const std::string key = Crypt::TripleDES::GenerateKey(Passphrase(), 24);
  const std::string vector = Crypt::TripleDES::GenerateKey(Passphrase(), 8);
  const std::string& bytes = EncipheredMaster();
  std::string plain(bytes.size(), '\0');
  for (auto _ : state) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(context, EVP_des_ede3_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(vector.data()));
    int written = 0;
    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
                      reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size()));
    EVP_CIPHER_CTX_free(context);
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecipherOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What the loader's worker does with the file: decipher, then read every table.
void LoadMasterData(benchmark::State& state) {
  const std::string& bytes = EncipheredMaster();
  const auto read = New<Api::MetaGetData>()->Reader();
  for (auto _ : state) {
    benchmark::DoNotOptimize(read(Crypt::TripleDES::Decrypt(Passphrase(), bytes)));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadMasterData)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace TAVRO::Network
