// What every fuzz target shares. Only a crash, a sanitizer report or a hang is a finding: refusing
// bad input with an exception is what the code should do.
//
// Built for fuzzing, each target file is a fuzzer of its own. Otherwise all of them go into one
// program that runs the kept cases, so that the tests catch a finding coming back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/registry.h"

namespace fuzz {

using Target = void (*)(std::string_view input);

struct NamedTarget {
  const char* name;
  Target read;
};

inline void Run(Target read, std::string_view input) {
  // A refused row or record is reported as an error; printing each one would only slow the runs.
  static const engine::ErrorListener quiet([](std::string_view) {});
  try {
    read(input);
  } catch (const std::exception&) {
  }
}

}  // namespace fuzz

#ifdef TAVRO_FUZZER
#define FUZZ_TARGET(name, read)                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {       \
    fuzz::Run(read, std::string_view(reinterpret_cast<const char*>(data), size)); \
    return 0;                                                                     \
  }
#else
#define FUZZ_TARGET(name, read) REGISTER(fuzz::NamedTarget, name, read)
#endif
