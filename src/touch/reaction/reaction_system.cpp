/*
 * Answers a player's input from tables loaded beforehand: Lookup picks a table and finds the row,
 * and GetReAction turns the row's line ids into words, motions and voices through
 * GetWordsAndMotions. The total of relation points selects the input table, and that choice is
 * kept as a pointer into the shared tables. Initialize therefore has to run before the queries,
 * and the choice has to be renewed when the points change. A missing key opens one restart dialog,
 * and the failed lookup gives back empty values.
 */
#include "touch/reaction/reaction_system.h"

#include "content/localize/localize_manager.h"
#include "content/tables/motion_path_manager.h"
#include "core/scene/scene_manager.h"
#include "touch/scene/scene_touch.h"
#include "touch/system/touch_system.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTouch::ReAction {
namespace {

using Localize::LocalizeManager;
constexpr int kMotionLabels = 4;

const std::map<std::string, InputTableType> kTableTypes = {{"BAD", InputTableType::BAD},
                                                           {"NORMAL", InputTableType::NORMAL},
                                                           {"GOOD", InputTableType::GOOD},
                                                           {"VERYGOOD", InputTableType::VERYGOOD}};

void Restart() { OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneRoot, false, false); }

/// Found and spoken: a line id that is listed and whose first line is not empty.
bool IsSpoken(const ReturnInfoFromWordsAndMotionsTable& lines) {
  return !lines.words.empty() && !lines.words.front().empty();
}

}  // namespace

COMPONENT(ReActionSystem)

void ReActionSystem::Initialize() {
  // The tables are taken before the update, because the update stores a pointer into them.
  // Clearing errorShown allows the dialog once more.
  const Ref<ReActionSystem> self = Instance();
  self->tables = ReActionDataManager::Tables();
  self->errorShown = false;
  UpdateCharacterReactionTable_Input();
}

const std::map<std::string, InputTableType>& ReActionSystem::InputTableTypesFromString() {
  return kTableTypes;
}

std::string ReActionSystem::CurrentTableName() {
  const InputTableType type = Instance()->currentTable;
  return type == InputTableType::NONE ? "" : EnumName(type);
}

InputTableType ReActionSystem::DecideInputTableType() {
  return TableTypeOf(TouchSystem::TotalRelationPoint());
}

void ReActionSystem::UpdateCharacterReactionTable_Input() {
  SetCharacterReactionTable_Input(DecideInputTableType());
}

// The pointer is good only while `tables` holds the same data, so replacing `tables` calls for a
// new choice here. NONE clears it, and Lookup then has no row for plain touches.
void ReActionSystem::SetCharacterReactionTable_Input(InputTableType type) {
  const Ref<ReActionSystem> self = Instance();
  self->currentTable = type;
  self->CharacterReactionTable_Input =
      type == InputTableType::NONE ? nullptr
                                   : &self->tables->CharacterReactionTables_Input.at(ToInt(type));
}

// The flag is set before the dialog opens and cleared only in Initialize. One touch can miss
// twice, since GetFacialPath and GetRelationPoint each repeat the full lookup; the second miss
// returns at the first test.
void ReActionSystem::OpenErrorModal() {
  const Ref<ReActionSystem> self = Instance();
  if (self->errorShown) return;
  self->errorShown = true;
  Modal::ModalManager::Open1Button(Modal::Size::M, "",
                                   LocalizeManager::Get("SKINSHIP_ERROR_MODAL_TEXT"),
                                   LocalizeManager::Get("SKINSHIP_ERROR_MODAL_OK_BUTTON"), Restart);
}

std::optional<ReturnInfoFromEventItemReActionTable> ReActionSystem::Lookup(
    const InputAllInfo& info) {
  const ReactionTables& t = *tables;
  // The liking hangs on the item code, while the rows are keyed by item type and liking. A code
  // with no entry gives nullopt, which findItem treats as a data error.
  const auto preference = [&]() -> std::optional<ItemPreference> {
    const auto& preferences = TouchSystem::GetGetItemPreferenceFromItemCode();
    const auto found = preferences.find(info.itemCode);
    if (found == preferences.end()) return std::nullopt;
    return found->second;
  };
  // An empty table answers nothing without a word; a missing key is a data error.
  const auto find = [&](const auto& table,
                        const auto& key) -> std::optional<ReturnInfoFromEventItemReActionTable> {
    if (table.empty()) return std::nullopt;
    const auto found = table.find(key);
    if (found == table.end()) {
      OpenErrorModal();
      return std::nullopt;
    }
    // Rows of the widest form are copied whole. From the others only the result and the line id
    // are taken, so the present's id stays empty and GetReAction skips the present.
    if constexpr (std::is_same_v<std::decay_t<decltype(found->second)>,
                                 ReturnInfoFromEventItemReActionTable>) {
      return found->second;
    } else {
      return ReturnInfoFromEventItemReActionTable{found->second.reActionResult,
                                                  found->second.wordID};
    }
  };
  const auto findItem =
      [&](const auto& table) -> std::optional<ReturnInfoFromEventItemReActionTable> {
    // Tested before the liking, so that an empty table stays silent even for an item code without
    // a preference.
    if (table.empty()) return std::nullopt;
    const auto liking = preference();
    if (!liking) {
      OpenErrorModal();
      return std::nullopt;
    }
    return find(table, ItemKey{info.itemType, *liking});
  };
  // The order of these tests settles inputs that fit several cases, and a miss does not fall
  // through to the next table. With itemSpecialType 1 the item code alone decides, whatever the
  // item type or body part. An item below EventFood used on HIGHTOUCH is keyed by {HIGHTOUCH,
  // USE_ITEM}, not by the item.
  if (info.itemSpecialType >= 1) return find(t.CharacterReactionTable_SpecialItem, info.itemCode);
  if (info.itemType >= ToInt(Network::ReactionItemType::EventFood))
    return findItem(t.CharacterReactionTable_EventItem);
  if (info.touchedCharaPartType == CharaPartType::HIGHTOUCH)
    return find(t.CharacterReactionTable_HightTouch,
                PartAndInput{info.touchedCharaPartType, info.inputType});
  if (info.inputType == InputType::USE_ITEM) return findItem(t.CharacterReactionTable_Item);
  // Before the first choice no input table is chosen, and none answers as an empty one would.
  if (!CharacterReactionTable_Input) return std::nullopt;
  return find(*CharacterReactionTable_Input,
              PartAndInput{info.touchedCharaPartType, info.inputType});
}

ReActionInfo ReActionSystem::GetReAction(const InputAllInfo& info) {
  ReActionInfo answer;
  const auto entry = Instance()->Lookup(info);
  if (!entry) return answer;
  // The present is resolved first. If its line has no words, the answer carries just
  // returnPresentID and the result stays NONE, even when the row also names a main line.
  if (!entry->returnPresentID.empty()) {
    answer.returnPresentID = entry->returnPresentID;
    const auto present = GetWordsAndMotions(entry->wordID_returnPresent);
    if (!IsSpoken(present)) return answer;
    answer.words_returnPresent = present.words;
    answer.motions_returnPresent = present.motions;
    answer.voicePaths_returnPresent = present.voice;
  }
  const auto lines = GetWordsAndMotions(entry->wordID);
  // Present parts filled in above are kept here, while the result stays NONE and the main lists
  // stay empty.
  if (!IsSpoken(lines)) return answer;
  answer.reActionResult = entry->reActionResult;
  answer.words = lines.words;
  answer.motions = lines.motions;
  answer.voicePaths = lines.voice;
  return answer;
}

// Empty both when there is no answer and when the line's motion set is not found.
std::string ReActionSystem::GetFacialPath(const InputAllInfo& info) {
  const auto answer = GetReAction(info);
  return answer.motions.empty() ? "" : answer.motions.front();
}

int ReActionSystem::GetRelationPoint(const InputAllInfo& info) {
  return TouchSystem::GetUpeerRelationValue(GetReAction(info).reActionResult);
}

// An empty table and an unknown id both give three empty lists, but only the unknown id opens the
// dialog.
ReturnInfoFromWordsAndMotionsTable ReActionSystem::GetWordsAndMotions(const std::string& wordID) {
  ReturnInfoFromWordsAndMotionsTable lines;
  const WordsTable& words = Instance()->tables->CharacterWordsAndMotionsTable;
  if (words.empty()) return lines;
  const auto found = words.find(wordID);
  if (found == words.end()) {
    OpenErrorModal();
    return lines;
  }
  lines.words.assign(found->second.words.begin(), found->second.words.end());
  lines.voice.assign(found->second.voices.begin(), found->second.voices.end());
  // Blank labels go in first, so a found line has four entries even without a motion set, and
  // front() in GetFacialPath then yields an empty string.
  lines.motions.assign(kMotionLabels, "");
  if (const auto set = Voice::MotionPathManager::GetMotionPathFromCharaID(
          SceneTouch::CharaID(), found->second.motionSetID)) {
    lines.motions = {set->fecialPath, set->actionPath, set->posturePath, set->armPattern};
  }
  return lines;
}

// Reads no table: the present's lines come from TouchSystem and move into the main fields, with
// the result fixed at GOOD.
ReActionInfo ReActionSystem::GetReturnPresentAction() {
  const auto present = TouchSystem::GetReturnPresentActionInfo();
  ReActionInfo answer;
  answer.reActionResult = ReactionResult::GOOD;
  answer.words = present.words_returnPresent;
  answer.motions = present.motions_returnPresent;
  answer.voicePaths = present.voicePaths_returnPresent;
  return answer;
}

// The result is GOOD even if the line is not found; the lists are then empty.
ReActionInfo ReActionSystem::GetEndReAction(const std::string& word_ID) {
  const auto lines = GetWordsAndMotions(word_ID);
  ReActionInfo answer;
  answer.reActionResult = ReactionResult::GOOD;
  answer.words = lines.words;
  answer.motions = lines.motions;
  answer.voicePaths = lines.voice;
  return answer;
}

}  // namespace TAVRO::SceneTouch::ReAction
