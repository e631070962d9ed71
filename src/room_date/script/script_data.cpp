/*
 * Scans a script's rows without moving through it, to tell whether two scripts share props,
 * whether the next speech continues the current one, and whether a row must wait for a reply.
 */
#include "room_date/script/script_data.h"

#include <algorithm>
#include <array>
#include <set>

namespace TAVRO::RoomDate {
namespace {

constexpr std::array kSilentKeywords = {"chara_face", "chara_motion", "chara_pos", "play_bgm",
                                        "pause_bgm",  "unpause_bgm",  "stop_bgm",  "play_se",
                                        "stop_se",    "set_parameter", "label"};

constexpr std::array kApiWaitKeywords = {"if",           "if_or",          "set_chara_bond",
                                         "set_parameter", "start_sel_text", "start_sel_stamp",
                                         "start_sel_time"};

bool IsOneOf(std::string_view keyword, const auto& keywords) {
  return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace

std::string ScriptData::ProbList() const {
  // The set sorts and removes repeats, so rows naming "b", "a", "b" give "ab". Positions and
  // motions do not count.
  std::set<std::string> props;
  for (const Command& cmd : commands) {
    if (cmd.commandName == "prob" || cmd.commandName == "prob_motion") props.insert(cmd.Arg(0));
  }
  std::string joined;
  for (const std::string& prop : props) joined += prop;
  return joined;
}

bool ScriptData::IsSameChara(std::string_view keyword, std::string_view id) const {
  // The search starts after the current row. For id "1", a "chara_face" row followed by a
  // "message" by "1" matches "message"; a row that is neither silent nor speech ends the search
  // with false.
  for (int i = Progress + 1; i < CommandCount(); ++i) {
    const Command& cmd = commands[i];
    if (IsOneOf(cmd.commandName, kSilentKeywords)) continue;
    if (cmd.commandName != "message" && cmd.commandName != "text") return false;
    return cmd.commandName == keyword && cmd.Arg(0) == id;
  }
  return false;
}

bool ScriptData::IsApiWaitCommand(const Command* cmd) {
  return cmd && IsOneOf(cmd->commandName, kApiWaitKeywords);
}

}  // namespace TAVRO::RoomDate
