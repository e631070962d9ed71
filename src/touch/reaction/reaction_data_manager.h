#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "touch/reaction/all_csv_load.h"
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch::ReAction {

/// A row's answer: the grade and the line that goes with it.
struct ReturnInfoFromReActionTable {
  ReactionResult reActionResult = ReactionResult::NONE;
  std::string wordID;
};
/// An event item's answer, which may name a present given back and the line spoken with it.
struct ReturnInfoFromEventItemReActionTable {
  ReactionResult reActionResult = ReactionResult::NONE;
  std::string wordID;
  std::string returnPresentID;
  std::string wordID_returnPresent;
};
/// A special item answers with the same four cells.
using ReturnInfoFromSpecialItemReActionTable = ReturnInfoFromEventItemReActionTable;
/// One line id: two lines in the player's language, their voices and a motion set.
struct WordsAndMotionsRow {
  std::array<std::string, 2> words;
  std::array<std::string, 2> voices;
  std::string motionSetID;
};

using PartAndInput = std::pair<CharaPartType, InputType>;
using ItemKey = std::pair<int, ItemPreference>;
using InputTable = std::map<PartAndInput, ReturnInfoFromReActionTable>;
using ItemTable = std::map<ItemKey, ReturnInfoFromReActionTable>;
using EventItemTable = std::map<ItemKey, ReturnInfoFromEventItemReActionTable>;
using SpecialItemTable = std::map<std::string, ReturnInfoFromSpecialItemReActionTable>;
using WordsTable = std::map<std::string, WordsAndMotionsRow>;

/// All the lookup tables of a visit, built once from the loaded rows.
struct ReactionTables {
  std::array<InputTable, InputTableMax> CharacterReactionTables_Input;
  InputTable CharacterReactionTable_HightTouch;
  ItemTable CharacterReactionTable_Item;
  EventItemTable CharacterReactionTable_EventItem;
  SpecialItemTable CharacterReactionTable_SpecialItem;
  WordsTable CharacterWordsAndMotionsTable;
};

/// Builds the visit's reaction tables from the rows that AllCSVLoad loaded. The reaction system
/// shares them.
class ReActionDataManager : public BehaviourSingleton<ReActionDataManager> {
 public:
  using Rows = Loader::AllCSVLoad::Rows;

  static void Initialize();
  static Shared<const ReactionTables> Tables();
  static const InputTable& GetCharacterReactionTable_Input(InputTableType type);
  static const InputTable& GetCharacterReactionTable_HighTouch();
  static const ItemTable& GetCharacterReactionTable_Item();
  static const EventItemTable& GetCharacterReactionTable_EventItem();
  static const SpecialItemTable& GetCharacterReactionTable_SpecialItem();
  static const WordsTable& GetCharacterWordsAndMotions();
  /// The rows loaded under a file name; none, as the loader keeps no table by name.
  static const Rows* GetLoadedStrings(const std::string& fileName);
  /// Whether the visit's suggestion has high touch.
  static bool isEnableHighTouch();

  /// The tables that these rows give; none for a missing table. `languageId` counts from 1.
  struct Sources {
    const Rows* input = nullptr;
    const Rows* highTouch = nullptr;
    const Rows* item = nullptr;
    const Rows* specialItem = nullptr;
    const Rows* eventItem = nullptr;
    const Rows* words = nullptr;
  };
  static ReactionTables Build(const Sources& sources, int languageId);
  static WordsTable BuildWords(const Rows& rows, int languageId);

 private:
  Shared<const ReactionTables> tables = MakeShared<ReactionTables>();
};

}  // namespace TAVRO::SceneTouch::ReAction
