#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "touch/reaction/reaction_data_manager.h"

namespace TAVRO::SceneTouch::ReAction {

/// The lines, voices and the four motion labels of one line id.
struct ReturnInfoFromWordsAndMotionsTable {
  std::vector<std::string> words;
  std::vector<std::string> voice;
  std::vector<std::string> motions;
};

/// How the character answers one input, or a present or the closing.
struct ReActionInfo {
  ReactionResult reActionResult = ReactionResult::NONE;
  std::vector<std::string> words;
  std::vector<std::string> motions;  ///< Facial, action, posture, arm change.
  std::vector<std::string> voicePaths;
  std::string returnPresentID;  ///< Empty: no present.
  std::vector<std::string> words_returnPresent;
  std::vector<std::string> motions_returnPresent;
  std::vector<std::string> voicePaths_returnPresent;
};

/// Answers an input by exact lookups in the visit's tables: no chance involved, so the same input
/// at the same points always gets the same answer. It also picks which of the four input tables
/// applies from the points the visit has gathered.
class ReActionSystem : public BehaviourSingleton<ReActionSystem> {
 public:
  static void Initialize();
  static ReActionInfo GetReAction(const InputAllInfo& info);
  static std::string GetFacialPath(const InputAllInfo& info);
  static int GetRelationPoint(const InputAllInfo& info);
  static ReturnInfoFromWordsAndMotionsTable GetWordsAndMotions(const std::string& wordID);
  static ReActionInfo GetReturnPresentAction();
  static ReActionInfo GetEndReAction(const std::string& word_ID);

  static InputTableType DecideInputTableType();
  static void UpdateCharacterReactionTable_Input();
  static void SetCharacterReactionTable_Input(InputTableType type);
  static const std::map<std::string, InputTableType>& InputTableTypesFromString();
  /// "BAD" to "VERYGOOD"; empty before the first choice.
  static std::string CurrentTableName();

 private:
  /// A missing key stops the visit with a restart dialog. One dialog per visit, however many
  /// lookups of one input fail.
  static void OpenErrorModal();
  /// Any table's answer, in the widest form a row can give.
  std::optional<ReturnInfoFromEventItemReActionTable> Lookup(const InputAllInfo& info);

  Shared<const ReactionTables> tables = MakeShared<ReactionTables>();
  InputTableType currentTable = InputTableType::NONE;
  /// The input table of `currentTable`, inside `tables`; none before the first choice.
  const InputTable* CharacterReactionTable_Input = nullptr;
  bool errorShown = false;
};

}  // namespace TAVRO::SceneTouch::ReAction
