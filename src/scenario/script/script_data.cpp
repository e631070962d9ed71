/*
 * Looks up rows in a stored script and moves its `Progress` from row to row. The jumps set
 * `Progress` to the position of the row found and leave it alone when there is none; the runner
 * adds one after the row that jumped, so play goes on below the target. Rows are handed out as
 * pointers into `commands`, which hold only until that list is changed. Ids and positions are
 * different numbers, and GetById and IndexOf lead from one to the other.
 */
#include "scenario/script/script_data.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"

namespace TAVRO::Adv {
namespace {

// IsSameChara looks past these rows; a keyword that is neither here nor a speaking one ends its
// search with false.
constexpr std::array kSilentKeywords = {"item_on",
                                        "item_off",
                                        "chara_aura_on",
                                        "chara_aura_off",
                                        "set_custom_chara",
                                        "still_anim",
                                        "still_anim_end_loop",
                                        "chara_face",
                                        "chara_color",
                                        "chara_motion",
                                        "chara_effect",
                                        "chara_pos",
                                        "set_chara_depth",
                                        "set_chara_bond",
                                        "set_parameter",
                                        "job_bg",
                                        "label",
                                        "play_bgm",
                                        "stop_bgm",
                                        "pause_bgm",
                                        "unpause_bgm",
                                        "play_se",
                                        "stop_se"};

constexpr std::array kApiWaitKeywords = {"sns_image",       "sns_movie",      "if",
                                         "start_sel_time",  "if_or",          "set_chara_bond",
                                         "start_sel_stamp", "start_sel_text", "set_parameter",
                                         "sns_start"};

bool IsOneOf(std::string_view keyword, const auto& keywords) {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace

const std::string& Command::Arg(size_t index) const {
  // Static, so that the reference returned for a missing slot stays valid.
  static const std::string none;
  return index < args.size() ? args[index] : none;
}

std::string Command::ToString() const {
  std::string text = std::to_string(id) + "," + commandName;
  // Every slot, also those past the last one that a stored row kept.
  for (size_t i = 0; i < ArgNum; ++i) text += "," + engine::Replace(Arg(i), "\x1F", "<br>");
  return text + ", cond=" + std::to_string(jumpId) + ", choice=" + std::to_string(choiceNumber) +
         ", word=" + std::to_string(choiceWordNumber);
}

// `IsExecuted` is left out, so a row that has run still equals its stored copy, and slots past
// `ArgNum` are not compared.
bool Command::Equal(const Command& other) const {
  // Rows stored with fewer slots than a fresh one still equal it: a missing slot is an empty one.
  const auto sameArgs = [&] {
    for (size_t i = 0; i < ArgNum; ++i) {
      if (Arg(i) != other.Arg(i)) return false;
    }
    return true;
  };
  return id == other.id && commandName == other.commandName && sameArgs() &&
         jumpId == other.jumpId && choiceNumber == other.choiceNumber &&
         choiceWordNumber == other.choiceWordNumber;
}

Command* ScriptData::Get(int index) {
  return index >= 0 && index < CommandCount() ? &commands[index] : nullptr;
}

void ScriptData::Init() {
  // A sub-script can be played again from the same rows; with the marks left on, those run ahead
  // the first time would be stepped over.
  for (Command& cmd : commands) cmd.IsExecuted = false;
}

Command* ScriptData::GetById(int id) {
  const auto found = std::ranges::find(commands, id, &Command::id);
  return found != commands.end() ? &*found : nullptr;
}

int ScriptData::IndexOf(const Command* cmd) const {
  // The subtraction counts rows only for a pointer into this list, so one past the last row gives
  // -1 too.
  if (commands.empty() || cmd < commands.data() || cmd >= commands.data() + commands.size()) {
    return -1;
  }
  return static_cast<int>(cmd - commands.data());
}

int ScriptData::Search(int startIndex, std::string_view keyword, int dir) const {
  // Steps are of one row whatever `dir` says, 5 counting as 1; with 0 just the start row is
  // tested.
  dir = std::clamp(dir, -1, 1);
  if (startIndex < 0 || startIndex >= CommandCount()) return -1;
  for (int i = startIndex; i >= 0 && i < CommandCount(); i += dir) {
    if (commands[i].commandName == keyword) return i;
    if (dir == 0) break;
  }
  return -1;
}

void ScriptData::JumpByLabel(std::string_view label, std::string_view keyword, int labelArg) {
  const auto matches = [&](int index) {
    const Command& cmd = commands[index];
    return cmd.commandName == keyword && labelArg >= 0 &&
           labelArg < static_cast<int>(cmd.args.size()) && cmd.args[labelArg] == label;
  };
  // Both sides are tried at a growing distance: from position 10, matches at 7 and 13 are both 3
  // away, and 13 wins. The current row is not tried, and the loop ends once both sides have left
  // the list.
  for (int d = 1;; ++d) {
    const int ahead = Progress + d;
    const int behind = Progress - d;
    if (ahead >= CommandCount() && behind < 0) return;
    if (ahead < CommandCount() && matches(ahead)) {
      Progress = ahead;
      return;
    }
    if (behind >= 0 && behind < CommandCount() && matches(behind)) {
      Progress = behind;
      return;
    }
  }
}

bool ScriptData::JumpById(int id) {
  const Command* target = GetById(id);
  if (!target) return false;
  Progress = IndexOf(target);
  return true;
}

void ScriptData::JumpByChoiceNumber(int choiceNumber) {
  // The first row from the top with the number wins, so a jump may lead backward.
  const auto found = std::ranges::find(commands, choiceNumber, &Command::choiceNumber);
  if (found != commands.end()) Progress = static_cast<int>(found - commands.begin());
}

bool ScriptData::IsSameChara(std::string_view keyword, std::string_view id) const {
  for (int i = Progress + 1; i < CommandCount(); ++i) {
    const Command& cmd = commands[i];
    if (IsOneOf(cmd.commandName, kSilentKeywords)) continue;
    if (cmd.commandName == "text" || cmd.commandName == "message") {
      return cmd.commandName == keyword && cmd.Arg(0) == id;
    }
    if (cmd.commandName != "still_text") return false;
    // Asked for another keyword, the walk goes on past a `still_text` row.
    if (cmd.commandName == keyword) return cmd.Arg(0) == id;
  }
  return false;
}

bool ScriptData::IsSelectStartCommand(std::string_view keyword) {
  return keyword == "start_sel_stamp" || keyword == "start_sel_text" || keyword == "start_sel_time";
}

bool ScriptData::IsApiWaitCommand(const Command* cmd) {
  return cmd && IsOneOf(cmd->commandName, kApiWaitKeywords);
}

void ScriptData::AddParameterCodes(std::vector<std::string>& codes) const {
  for (const Command& cmd : commands) {
    // An empty name holds no code: cutting its leading character would throw.
    if (cmd.commandName != "set_parameter" || cmd.Arg(0).empty()) continue;
    // "@love" gives "love", the same cut as in Condition::ParameterCode. `codes` may come in with
    // entries from another script, and these are not doubled.
    std::string code = cmd.Arg(0).substr(1);
    if (std::ranges::find(codes, code) == codes.end()) codes.push_back(std::move(code));
  }
}

}  // namespace TAVRO::Adv
