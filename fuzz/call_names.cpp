// The story's table of what each character calls the player, and the look-ups over it.
#include "fuzz/fuzz_input.h"
#include "scenario/data/call_name.h"

namespace {

using TAVRO::Adv::Data::CallName;

constexpr int kCharacters[] = {0, 1, 9};
constexpr int kBondPoints[] = {-1, 0, 100, 1000000};

void Read(std::string_view input) {
  CallName::Clear();
  CallName::Read(input);
  for (const int chara : kCharacters) {
    for (const int points : kBondPoints) CallName::Get(chara, points);
  }
}

}  // namespace

FUZZ_TARGET("call_names", Read)
