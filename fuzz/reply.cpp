// A server reply: first as enciphered bytes, then as the JSON of the operations whose records are
// the largest and most nested.
#include "core/crypt/triple_des.h"
#include "fuzz/fuzz_input.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/scenario.h"
#include "net/api/user.h"

namespace {

using namespace TAVRO::Network::Api;

// Any passphrase will do: the cipher's padding and block checks are what is under test.
constexpr std::string_view kPassphrase = "fuzz-passphrase-fuzz-passphrase";

template <class... Operations>
void ReadAs(std::string_view json) {
  (
      [&] {
        try {
          Operations().Reader()(json);
        } catch (const std::exception&) {
        }
      }(),
      ...);
}

void Read(std::string_view input) {
  try {
    Crypt::TripleDES::Decrypt(kPassphrase, input);
  } catch (const std::exception&) {
  }
  ReadAs<UserLogin, InfoGetHomeData, ScenarioStart, CharacterGetChat, QuestGetChapter, CardGet>(
      input);
}

}  // namespace

FUZZ_TARGET("reply", Read)
