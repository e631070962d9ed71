#pragma once

#include "core/prelude.h"

namespace TAVRO::Network::Api {
struct QuestEndBattle;
}

namespace TAVRO::SceneBattle {

/// The server's answer to this battle's report. After a failed report there is none, never the
/// previous battle's, so that no stale tips, rewards or meeting are shown.
class BattleReport {
 public:
  /// Forgets the last battle's answer.
  static void Reset();
  /// Keeps the answer of a report that went through.
  static void Keep(Ref<Network::Api::QuestEndBattle> reply);
  /// The answer, when the report went through.
  static Ref<Network::Api::QuestEndBattle> Reply();
  /// The meeting the answer started; 0 without one.
  static int StartSuggestionId();
};

}  // namespace TAVRO::SceneBattle
