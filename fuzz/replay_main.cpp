// Runs a fuzz target over every file of a folder: the seeds and the findings that were mended.
#include <fmt/format.h>

#include <cstring>
#include <filesystem>

#include "engine/base/files.h"
#include "fuzz/fuzz_input.h"

namespace {

const fuzz::NamedTarget* Find(const char* name) {
  for (const fuzz::NamedTarget* target : engine::Registered<fuzz::NamedTarget>()) {
    if (std::strcmp(target->name, name) == 0) return target;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {} <target> <folder of cases>\n", argv[0]);
    return 2;
  }
  const fuzz::NamedTarget* target = Find(argv[1]);
  if (!target) {
    fmt::print(stderr, "there is no fuzz target \"{}\"\n", argv[1]);
    return 2;
  }
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
    fuzz::Run(target->read, engine::ReadFile(entry.path()).value());
    ++count;
  }
  fmt::print("{}: {} cases\n", target->name, count);
  return count > 0 ? 0 : 1;
}
