#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "net/enums/account.h"

namespace TAVRO::SceneBirthday::EmoteChara {

/// What each character of the birthday table does in turn: a set motion, up to two lines of words
/// in the player's language and a voice for each.
class CharaActionDataManager : public BehaviourSingleton<CharaActionDataManager> {
 public:
  struct Action {
    std::string motionSetId;
    std::array<std::string, 2> words;
    std::array<std::string, 2> voices;
  };

  /// Rebuilds the table from the loaded birthday table, in the player's language.
  static void Init();
  /// The same from rows given, the header first, for `language`.
  static void Init(const std::vector<std::vector<std::string>>& rows, Network::LanguageId language);
  static const std::vector<int>& CharaIDs() { return Instance()->charaIDs; }
  /// "" when the character has no row.
  static std::string MotionSetID(int charaID);
  /// The lines that are not empty; an error line for an empty table or an unknown character.
  static std::vector<std::string> Words(int charaID);
  /// The voices that are not empty.
  static std::vector<std::string> VoicePath(int charaID);

 private:
  static const Action* Find(int charaID);

  std::map<int, Action> characterActionsTable;
  std::vector<int> charaIDs;
};

}  // namespace TAVRO::SceneBirthday::EmoteChara
