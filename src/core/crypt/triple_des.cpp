/*
 * Enciphers and deciphers whole strings in memory. Both directions derive the key and the first
 * chaining block from the passphrase in the same way, and both go through one block runner that
 * knows nothing of padding. Encrypting pads the source and runs over it in place, on one thread.
 * Decrypting shares slices of the ciphertext among threads, waits for them all, and only then
 * checks and strips the padding.
 */
#include "core/crypt/triple_des.h"

#include <openssl/evp.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <future>
#include <istream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace Crypt {
namespace {

constexpr size_t kKeySize = 24;
constexpr size_t kBlockSize = 8;
constexpr size_t kLeastBytesPerThread = 128 * 1024;
constexpr size_t kMostBytesPerCall = size_t{1} << 30;  // OpenSSL counts bytes in an int.

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* AsBytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// Runs whole blocks through the cipher, chained to the block `previous`. `out` may be `blocks`.
void RunChain(Direction direction, std::string_view key, std::string_view previous,
              std::string_view blocks, char* out) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, AsBytes(key),
                                     AsBytes(previous), static_cast<int>(direction))) {
    throw CipherError("TripleDES is not available");
  }
  // With OpenSSL's own padding on, deciphering would hold the last block back for a final call
  // that is not made here, and a slice from the middle has no padding to check.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  for (size_t at = 0; at < blocks.size(); at += kMostBytesPerCall) {
    // The limit divides by 8, so each call takes whole blocks and writes as many bytes as it
    // reads; `out + at` stays in step.
    const std::string_view part = blocks.substr(at, kMostBytesPerCall);
    int written = 0;
    if (!EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out + at), &written,
                          AsBytes(part), static_cast<int>(part.size()))) {
      throw CipherError("TripleDES failed");
    }
  }
}

size_t BytesPerThread(size_t size) {
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t threads = std::clamp<size_t>(size / kLeastBytesPerThread, 1, cores);
  // Blocks are divided rounding up, so there are no more slices than threads: 300,000 bytes on
  // four cores make 2 threads with 18,750 blocks, or 150,000 bytes, each.
  return (size / kBlockSize + threads - 1) / threads * kBlockSize;
}

void RemovePadding(std::string& plain) {
  const size_t padding = static_cast<unsigned char>(plain.back());
  // The last byte gives the count, and that many bytes at the end must all hold it. The text has
  // at least one block here, so the start of the search cannot fall below zero.
  if (padding == 0 || padding > kBlockSize ||
      plain.find_first_not_of(plain.back(), plain.size() - padding) != std::string::npos) {
    throw CipherError("the deciphered data has bad padding");
  }
  plain.resize(plain.size() - padding);
}

}  // namespace

std::string TripleDES::GenerateKey(std::string_view key, size_t length) {
  if (key.empty()) throw std::out_of_range("the passphrase is empty");
  const auto units = icu::UnicodeString::fromUTF8(key);
  std::string derived(length, '\0');
  for (size_t i = 0; i < length; ++i) {
    // The passphrase repeats, each unit is raised by its position, and only the low byte is kept:
    // "ab" over 4 bytes gives "acce".
    derived[i] = static_cast<char>(units.charAt(static_cast<int32_t>(i % units.length())) + i);
  }
  return derived;
}

std::string TripleDES::Encrypt(std::string_view key, std::string_view source) {
  // Always 1 to 8 bytes: a source of 5 gets 3, and one of 8 gets a whole extra block, so that the
  // last byte is a count in every case.
  const size_t padding = kBlockSize - source.size() % kBlockSize;
  std::string blocks;
  blocks.reserve(source.size() + padding);
  blocks.append(source).append(padding, static_cast<char>(padding));
  RunChain(Direction::Encipher, GenerateKey(key, kKeySize), GenerateKey(key, kBlockSize), blocks,
           blocks.data());
  return blocks;
}

std::string TripleDES::Decrypt(std::string_view key, std::string_view sources) {
  const std::string derivedKey = GenerateKey(key, kKeySize);
  if (sources.empty() || sources.size() % kBlockSize != 0) {
    throw CipherError("the ciphertext is not a whole number of blocks");
  }

  // A CBC block depends only on the ciphertext before it, so slices decipher independently.
  std::string plain(sources.size(), '\0');
  const size_t slice = BytesPerThread(sources.size());
  std::vector<std::future<void>> others;
  for (size_t at = slice; at < sources.size(); at += slice) {
    // The tasks write to separate ranges of `plain`. They hold references to locals declared
    // before `others`, so if something throws, the futures are destroyed first, and each waits for
    // its task.
    others.push_back(std::async(std::launch::async, [&, at] {
      RunChain(Direction::Decipher, derivedKey, sources.substr(at - kBlockSize, kBlockSize),
               sources.substr(at, slice), plain.data() + at);
    }));
  }
  RunChain(Direction::Decipher, derivedKey, GenerateKey(key, kBlockSize), sources.substr(0, slice),
           plain.data());
  // Rethrows here what a task threw, before the padding is looked at.
  for (auto& other : others) other.get();

  RemovePadding(plain);
  return plain;
}

std::string TripleDES::Decrypt(std::string_view key, std::istream& sourceStream) {
  return Decrypt(key, std::string(std::istreambuf_iterator<char>(sourceStream), {}));
}

}  // namespace Crypt
