#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Network::Api {
struct QuestEndBattle;
}

namespace TAVRO::SceneBattle {

/// The report of the battle to the server and what it answered. The answer belongs to this
/// battle: after a failed report there is none, never the previous battle's.
class BattleReport {
 public:
  /// Forgets the last battle's answer.
  static void Reset();
  /// Sends "quest/endBattle" with the outcome and waits for it.
  static Step Send();
  /// A tip of this battle's answer; "" without one.
  static std::string Tips();
  /// The answer, when the report went through.
  static Ref<Network::Api::QuestEndBattle> Reply();
};

}  // namespace TAVRO::SceneBattle
