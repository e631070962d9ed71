/*
 * Compiles the text of a story or a date into numbered commands, with their jumps, the assets they
 * need and their check points. ReadLine and ReadContinuation build up one command in current_, and
 * Finish numbers it and adds it to rows_. Only when all rows are there does LinkBlocks fill in the
 * jumps, since they lead to later rows, and note the check points. CollectAssets comes last,
 * because it moves the commands out of the rows. Fail ends the compile with the file and the line
 * at fault.
 */
#include "tools/pack/scenario/script_compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/base/strings.h"
#include "tools/pack/languages.h"

namespace pack::scenario {
namespace {

using TAVRO::Adv::AssetData;
using TAVRO::Adv::Command;

/// The keywords of the language, with the names of the arguments that continuation lines fill.
struct Keyword {
  // A name's place in the list is the index of the argument it fills: in "message", "text" is
  // argument 1 and "voice" argument 5. An empty name marks an argument that continuation lines
  // cannot fill.
  std::string_view name;
  std::array<std::string_view, Command::ArgNum> args{};
};

constexpr std::array kKeywords = std::to_array<Keyword>({
    {"message", {"name", "text", "", "", "", "voice"}},
    {"text", {"chara", "face", "name", "text", "frame", "voice"}},
    {"text_2character", {"chara", "chara2", "name", "text", "frame", "voice"}},
    {"show_title", {"text"}},
    {"play_bgm"},
    {"stop_bgm"},
    {"pause_bgm"},
    {"unpause_bgm"},
    {"play_se"},
    {"stop_se"},
    {"start_sel_text"},
    {"start_sel_stamp"},
    {"start_sel_time"},
    {"sel_condition"},
    {"sel_text", {"label", "text"}},
    {"sel_stamp"},
    {"sel_time"},
    {"sel_label"},
    {"end_sel"},
    {"if"},
    {"if_or"},
    {"else"},
    {"endif"},
    {"jump"},
    {"label"},
    {"set_parameter"},
    {"exec_script"},
    {"wait"},
    {"wait_tap"},
    {"go_scene"},
    {"set_chara_bond"},
    {"battle_if"},
    {"set_name"},
    {"chara_on"},
    {"chara_off"},
    {"chara_face"},
    {"chara_motion"},
    {"chara_pos"},
    {"chara_color"},
    {"chara_effect"},
    {"chara_aura_on"},
    {"chara_aura_off"},
    {"set_chara_depth"},
    {"set_custom_chara"},
    {"bg"},
    {"bg_switch"},
    {"job_bg"},
    {"share_bg"},
    {"still_on"},
    {"still_off"},
    {"still_anim"},
    {"still_anim_end_loop"},
    {"still_text", {"chara", "", "name", "text", "", "voice"}},
    {"item_on"},
    {"item_off"},
    {"movie_play"},
    {"direction"},
    {"end_direction"},
    {"wait_direction"},
    {"sns_start", {"name"}},
    {"sns_end"},
    {"sns_text", {"chara", "", "name", "text"}},
    {"sns_image", {"chara", "", "name"}},
    {"sns_movie", {"chara", "", "name"}},
    {"sns_stamp", {"chara", "", "name"}},
    {"sns_message", {"text"}},
    {"sns_add_user"},
    {"sns_read_speed"},
    {"sns_readed"},
    {"sns_separator", {"text"}},
    {"phone_start", {"chara", "name"}},
    {"phone_text", {"chara", "", "name", "text", "", "voice"}},
    {"phone_end"},
});

/// The date scripts' own language: the same reader, blocks and check points, other commands.
constexpr std::array kDateKeywords = std::to_array<Keyword>({
    {"if"},           {"if_or"},         {"else"},
    {"endif"},        {"jump"},          {"label"},
    {"set_parameter"}, {"set_randam_parameter"}, {"set_chara_bond"},
    {"exec_script"},  {"wait"},          {"wait_tap"},
    {"prob"},         {"prob_of"},       {"bg"},
    {"fx"},           {"end_fx"},        {"light"},
    {"show_title", {"text"}},            {"movie_play"},
    {"item_on"},      {"item_off"},      {"play_bgm"},
    {"stop_bgm"},     {"pause_bgm"},     {"unpause_bgm"},
    {"play_se"},      {"stop_se"},
    {"text", {"chara", "face", "name", "text", "frame", "voice"}},
    {"text_2character", {"chara", "chara2", "name", "text", "frame", "voice"}},
    {"message", {"name", "text", "", "", "", "voice"}},
    {"end_text"},     {"stamp"},
    {"sel_text", {"label", "text"}},     {"sel_stamp"},
    {"sel_time"},     {"sel_label"},     {"sel_condition"},
    {"start_sel_text"}, {"start_sel_stamp"}, {"start_sel_time"},
    {"end_sel"},      {"direction"},     {"end_direction"},
    {"wait_direction"}, {"chara_on"},    {"chara_off"},
    {"chara_pos"},    {"chara_face"},    {"chara_motion"},
    {"chara_change"}, {"lip_sync"},      {"lip_sync_no_link"},
    {"prob_motion"},  {"wait_motion"},   {"wait_voice"},
});

// The place in this list is the number that is stored: "GEQ" becomes 4. Changing the order changes
// the compiled scripts.
constexpr std::array<std::string_view, 6> kConditionNames = {"None", "Equal", "Greater",
                                                             "Less", "GEQ",   "LEQ"};
// The argument that a "[name]" at the end of a command line fills. In the commands that take a
// voice it is the same argument.
constexpr int kCheckPointArg = 5;
// With this as its first argument, "sel_condition" gives the price of the next answer in its
// second.
constexpr std::string_view kPurchaseCondition = "I1";

// Null for an unknown name, otherwise a pointer into one of the constant tables. The lambda is
// generic because the tables differ in length and so in type.
const Keyword* FindKeyword(ScriptKind kind, std::string_view name) {
  const auto find = [&](const auto& table) -> const Keyword* {
    const auto found = std::ranges::find(table, name, &Keyword::name);
    return found != table.end() ? &*found : nullptr;
  };
  return kind == ScriptKind::Date ? find(kDateKeywords) : find(kKeywords);
}

/// The motion of a motion set: its second part after "/", or the whole.
std::string MotionOfSet(const std::string& set) {
  // "a/b/c" gives "b"; "b" alone stays "b".
  const std::vector<std::string> parts = engine::Split(set, '/');
  return parts.size() >= 2 ? parts[1] : set;
}

/// A text in the stored form: the languages joined by '@' in the game's order, '@' doubled. An
/// empty part would read as a doubled '@', so a language left out takes the English text, and
/// those after the last one written are dropped.
std::string JoinLanguages(const std::map<std::string, std::vector<std::string>>& parts) {
  // With only English "Hi" the result is "Hi@Hi": Japanese comes first and borrows it, and nothing
  // follows English. With a Korean "X" as well it is "Hi@Hi@Hi@X".
  constexpr std::array<std::string_view, 4> kOrder = {"ja", "en", "zh", "ko"};
  const auto textOf = [&](std::string_view language) {
    auto found = parts.find(std::string(language));
    if (found == parts.end()) found = parts.find("en");
    // Without English either, the first language in the map's alphabetical order stands in. The
    // map must not be empty; Finish passes only arguments that have at least one line.
    if (found == parts.end()) found = parts.begin();
    std::string lines;
    for (const std::string& line : found->second) {
      // Several lines of one language are kept in one text, parted by this control character.
      if (!lines.empty()) lines += '\x1F';
      lines += engine::Replace(line, "@", "@@");
    }
    return lines;
  };
  size_t last = 0;
  for (size_t i = 0; i < kOrder.size(); ++i) {
    // Ends as the place of the last language that was written; the loop below stops there.
    if (parts.contains(std::string(kOrder[i]))) last = i;
  }
  std::string joined;
  for (size_t i = 0; i <= last; ++i) joined += (i > 0 ? "@" : "") + textOf(kOrder[i]);
  return joined;
}

bool IsLanguage(std::string_view code) {
  return std::ranges::count(kLanguages, code, &Language::code) > 0;
}

// One command with what is needed until it is finished: its line for messages, and its texts
// before they are joined.
struct Row {
  Command command;
  int line = 0;
  /// Parts of the arguments written on continuation lines, by argument and language.
  std::map<int, std::map<std::string, std::vector<std::string>>> texts;
};

// Serves one script. Its state grows from line to line and Run moves the result out, so a second
// Run would not start afresh.
class Compiler {
 public:
  Compiler(std::string code, std::string file, ScriptKind kind)
      : code_(std::move(code)), file_(std::move(file)), kind_(kind) {}

  CompiledScript Run(const std::string& text) {
    int line = 0;
    for (const std::string& raw : engine::Split(text, '\n')) {
      ++line;
      ReadLine(raw, line);
    }
    // A command is closed by the next one; the last has none after it and is closed here.
    Finish();
    LinkBlocks();
    CollectAssets();
    result_.script.name = code_;
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw SourceError({file_, line}, message);
  }

  void ReadLine(const std::string& raw, int line) {
    const std::string trimmed = engine::Trim(raw);
    // Blank lines and comments do not close a command, so they may stand between its continuation
    // lines.
    if (trimmed.empty() || trimmed.starts_with('#')) return;
    // Looks at the raw line, since trimming has removed the indent.
    const bool isContinuation = raw.starts_with(' ') || raw.starts_with('\t');
    if (isContinuation) return ReadContinuation(trimmed, line);
    // Only now is it certain that the command above gets no more continuation lines.
    Finish();
    std::string rest = trimmed;
    Row row;
    row.line = line;
    // Cut off before the split at '|'. "set_chara_bond 3 | 10 [gift]" puts "gift" in argument 5
    // and leaves "set_chara_bond 3 | 10".
    if (rest.ends_with(']')) {
      const size_t open = rest.rfind('[');
      if (open == rest.npos) Fail(line, "a \"]\" without its \"[\"");
      row.command.args[kCheckPointArg] =
          engine::Trim(rest.substr(open + 1, rest.size() - open - 2));
      rest = engine::Trim(rest.substr(0, open));
    }
    const size_t space = rest.find_first_of(" \t");
    row.command.commandName = rest.substr(0, space);
    // Checked here, so that ReadContinuation can use the pointer it looks up without a test for
    // null.
    if (!FindKeyword(kind_, row.command.commandName)) {
      Fail(line, fmt::format("unknown keyword \"{}\"", row.command.commandName));
    }
    if (space != rest.npos) {
      const std::vector<std::string> args = engine::Split(rest.substr(space + 1), '|');
      if (args.size() > Command::ArgNum) Fail(line, "more than seven arguments");
      for (size_t i = 0; i < args.size(); ++i) {
        const std::string arg = engine::Trim(args[i]);
        // An empty argument is skipped, so that it does not wipe out a check point set from the
        // brackets above.
        if (!arg.empty()) row.command.args[i] = arg;
      }
    }
    current_ = std::move(row);
  }

  void ReadContinuation(const std::string& text, int line) {
    if (!current_) Fail(line, "an indented line belongs below a command");
    // Split at the first colon, so the text itself may hold more of them.
    const size_t colon = text.find(':');
    if (colon == text.npos) Fail(line, "an indented line reads \"en: text\" or \"name.en: text\"");
    // "en: Hello" fills "text"; "name.en: Guard" fills "name".
    std::string slot = "text";
    std::string language = engine::Trim(text.substr(0, colon));
    if (const size_t dot = language.find('.'); dot != language.npos) {
      slot = language.substr(0, dot);
      language = language.substr(dot + 1);
    }
    if (!IsLanguage(language)) Fail(line, fmt::format("unknown language \"{}\"", language));
    const Keyword& keyword = *FindKeyword(kind_, current_->command.commandName);
    const auto arg = std::ranges::find(keyword.args, slot);
    // The test for an empty slot is needed: unused places in the table have an empty name, and a
    // line such as ".en: x" would match one of them.
    if (slot.empty() || arg == keyword.args.end()) {
      Fail(line, fmt::format("\"{}\" has no argument \"{}\"", keyword.name, slot));
    }
    const int index = static_cast<int>(arg - keyword.args.begin());
    // A language given again adds a line to its text and does not replace it.
    current_->texts[index][language].push_back(engine::Trim(text.substr(colon + 1)));
  }

  // Closes the current command, if there is one: joins its texts, gives it its id and moves it to
  // rows_.
  void Finish() {
    if (!current_) return;
    Row& row = *current_;
    for (auto& [index, parts] : row.texts) {
      // What the command line itself gives is the English text.
      std::string& written = row.command.args[index];
      // If an "en" line was written too, that line counts and the text on the command line is
      // dropped.
      if (!written.empty() && !parts.contains("en")) parts["en"] = {written};
      written = JoinLanguages(parts);
    }
    // Ids count from 1 and follow the rows: the row at index i has the id i + 1. Jumps and assets
    // refer to commands by them.
    row.command.id = static_cast<int>(rows_.size()) + 1;
    if (row.command.commandName == "if" || row.command.commandName == "if_or") {
      std::string& cond = row.command.args[1];
      const auto named = std::ranges::find(kConditionNames, cond);
      // Only a known name is replaced; anything else, such as a number, stays as written.
      if (named != kConditionNames.end()) cond = std::to_string(named - kConditionNames.begin());
    }
    rows_.push_back(std::move(row));
    // An optional that was moved from still holds a value, so without this the next call would add
    // an empty row.
    current_.reset();
  }

  /// Fills the jumps of conditions and the numbers and jumps of choice blocks.
  void LinkBlocks() {
    // An "if" that still waits for its "endif". Rows are kept by index.
    struct OpenIf {
      size_t ifRow;
      std::optional<size_t> elseRow;
    };
    // A choice block that still waits for its "end_sel". `labels` are the "sel_label" rows whose
    // jump is filled there; `answers` are the labels its answers have named so far.
    struct OpenBlock {
      size_t start;
      int number;
      std::vector<size_t> labels;
      std::set<std::string> answers;
      int line;
    };
    // Both lists are stacks with the innermost at the back, which is how nested conditions and
    // blocks find their own ends.
    std::vector<OpenIf> ifs;
    std::vector<OpenBlock> blocks;
    int blockCount = 0;
    std::string pendingPrice;
    for (size_t i = 0; i < rows_.size(); ++i) {
      Command& cmd = rows_[i].command;
      const std::string& name = cmd.commandName;
      const int line = rows_[i].line;
      if (name == "if") {
        ifs.push_back({i, {}});
      } else if (name == "else") {
        if (ifs.empty() || ifs.back().elseRow) Fail(line, "\"else\" without its \"if\"");
        ifs.back().elseRow = i;
        // With "if", "else" and "endif" at ids 1, 3 and 5, the "if" jumps to 3 and the "else" to
        // 5. Without an "else" the "if" jumps to 5. An "if_or" opens no level of its own.
        rows_[ifs.back().ifRow].command.jumpId = cmd.id;
      } else if (name == "endif") {
        if (ifs.empty()) Fail(line, "\"endif\" without its \"if\"");
        const OpenIf open = ifs.back();
        ifs.pop_back();
        if (open.elseRow) {
          rows_[*open.elseRow].command.jumpId = cmd.id;
        } else {
          rows_[open.ifRow].command.jumpId = cmd.id;
        }
      } else if (name.starts_with("start_sel_")) {
        // Blocks are numbered from 1 in the order they start, nested ones included; "end_sel"
        // takes the number of its own block.
        cmd.choiceNumber = ++blockCount;
        blocks.push_back({i, blockCount, {}, {}, line});
      } else if (name == "sel_text" || name == "sel_stamp") {
        if (blocks.empty()) Fail(line, fmt::format("\"{}\" outside a choice block", name));
        blocks.back().answers.insert(cmd.args[0]);
        // The size after the insert is the answer's number, from 1. A label that the block already
        // has does not raise it.
        cmd.choiceWordNumber = static_cast<int>(blocks.back().answers.size());
        NoteCheckPoint(cmd, "select", pendingPrice, line);
        // A price holds for one answer only.
        pendingPrice.clear();
      } else if (name == "sel_condition") {
        if (cmd.args[0] == kPurchaseCondition) pendingPrice = cmd.args[1];
      } else if (name == "sel_label") {
        if (blocks.empty()) Fail(line, "\"sel_label\" outside a choice block");
        // An open block means that an earlier row started it, so i - 1 is in range.
        const std::string& before = rows_[i - 1].command.commandName;
        if (blocks.back().labels.empty() && before != "sel_text" && before != "sel_stamp") {
          Fail(line, "the last answer of a block stands right before its first \"sel_label\"");
        }
        // Knows only the answers read so far, so an answer has to stand before the label that
        // belongs to it.
        if (!blocks.back().answers.contains(cmd.args[0])) {
          Fail(line, fmt::format("no answer of this block has the label \"{}\"", cmd.args[0]));
        }
        blocks.back().labels.push_back(i);
      } else if (name == "end_sel") {
        if (blocks.empty()) Fail(line, "\"end_sel\" without its start");
        const OpenBlock block = blocks.back();
        blocks.pop_back();
        cmd.choiceNumber = block.number;
        // Each "sel_label" of the block jumps to its "end_sel", whose id is known only now.
        for (const size_t label : block.labels) rows_[label].command.jumpId = cmd.id;
      } else if (name == "set_chara_bond") {
        NoteCheckPoint(cmd, "lp_point", "", line);
      } else if ((name == "sns_image" || name == "sns_movie") &&
                 !cmd.args[kCheckPointArg].empty()) {
        // A chat picture or movie with a check point is sold at the price of its fifth argument.
        NoteCheckPoint(cmd, name == "sns_image" ? "photo" : "movie", cmd.args[4], line);
      }
      // Not part of the chain above, because an "if" has already been handled there and its
      // parameter must be noted as well.
      if (name == "set_parameter" || name == "if" || name == "if_or")
        NoteParameter(cmd.args[0], line);
    }
    // Names the innermost one left open.
    if (!ifs.empty()) Fail(rows_[ifs.back().ifRow].line, "\"if\" without its \"endif\"");
    if (!blocks.empty()) Fail(blocks.back().line, "a choice block without its \"end_sel\"");
    CheckJumps();
  }

  // Collects all labels before it looks at a jump, so that a jump may lead forward as well as
  // back.
  void CheckJumps() const {
    std::set<std::string> labels;
    for (const Row& row : rows_) {
      if (row.command.commandName == "label") labels.insert(row.command.args[0]);
    }
    for (const Row& row : rows_) {
      if (row.command.commandName == "jump" && !labels.contains(row.command.args[0])) {
        Fail(row.line, fmt::format("no label \"{}\" to jump to", row.command.args[0]));
      }
    }
  }

  // Adds the check point named in the command's argument 5, if it has one. Without a name a free
  // answer is passed over, but a price or a bond gain is an error, as there would be nothing to
  // record it under.
  void NoteCheckPoint(const Command& cmd, const std::string& kind, const std::string& price,
                      int line) {
    const std::string& checkPoint = cmd.args[kCheckPointArg];
    if (checkPoint.empty()) {
      if (!price.empty()) Fail(line, "a priced answer needs a check point: [name]");
      if (kind == "lp_point") Fail(line, "\"set_chara_bond\" needs a check point: [name]");
      return;
    }
    CheckPoint point{code_, kind, checkPoint};
    if (kind != "lp_point" && !price.empty()) point.cost_hc = std::stoi(price);
    if (kind == "lp_point") {
      // "set_chara_bond 3 | 10 [gift]" gives a reward of 10 for character 3. A missing amount
      // counts as 0, and a first argument that starts with 'C' gives character number 0.
      point.reward_lp = std::stoi(cmd.args[1].empty() ? "0" : cmd.args[1]);
      point.chara_no = cmd.args[0].starts_with('C') ? 0 : std::stoi(cmd.args[0]);
    }
    result_.checkPoints.push_back(point);
  }

  /// The server gives each parameter an id, by which the end report names it.
  void NoteParameter(const std::string& name, int line) {
    if (name.size() < 2) Fail(line, "a parameter is named with a mark and its code: \"Ptrust\"");
    const std::string code = name.substr(1);
    // Each code is noted once per script. The mark is cut off first, so names that differ only in
    // their mark share one entry.
    if (!parameters_.insert(code).second) return;
    result_.checkPoints.push_back({code_, "parameter", code});
  }

  // Records a bundle twice: with its line in `needs`, for the lint, and with the command's id in
  // the script's own asset list.
  void Need(std::string bundle, int commandId, int line) {
    bundle = engine::ToLower(bundle);
    result_.needs.push_back({bundle, line});
    result_.script.AssetList.push_back({AssetData::AssetType::AssetBundle, bundle, commandId});
  }

  /// What a date's rows need: sounds by bundle, and the motions, props and screen effects that
  /// the game itself holds.
  void CollectDateAssets(const Row& row) {
    const Command& cmd = row.command;
    const std::string& name = cmd.commandName;
    if (name == "play_bgm") {
      Need("sound/bgm/" + cmd.args[0], cmd.id, row.line);
    } else if (name == "play_se") {
      Need("sound/se/" + cmd.args[0], cmd.id, row.line);
    } else if (name == "chara_motion" && !cmd.args[1].empty()) {
      // Here the argument is a motion set, of which only the motion is looked up; "prob_motion"
      // below gives the motion's name itself.
      result_.motions.push_back({MotionOfSet(cmd.args[1]), row.line});
    } else if (name == "prob" || name == "prob_motion") {
      result_.props.push_back({cmd.args[0], row.line});
      if (name == "prob_motion" && !cmd.args[1].empty()) result_.motions.push_back({cmd.args[1], row.line});
    } else if (name == "direction") {
      result_.directions.push_back({cmd.args[0], row.line});
    } else if (name == "item_on" && !cmd.args[0].empty()) {
      // For a date this is only noted; a story also lists the picture among the script's assets.
      result_.pictures.push_back({cmd.args[0], row.line});
    }
  }

  void CollectAssets() {
    for (Row& row : rows_) {
      Command& cmd = row.command;
      const std::string& name = cmd.commandName;
      // Takes every row of a date, so the branches below are for stories only: a date's "bg" or
      // "exec_script" asks for no bundle.
      if (kind_ == ScriptKind::Date) {
        CollectDateAssets(row);
      } else if ((name == "bg" || name == "bg_switch") && !cmd.args[0].empty()) {
        Need("adv/bg/" + cmd.args[0], cmd.id, row.line);
      } else if (name == "job_bg" && !cmd.args[1].empty()) {
        Need("adv/bg/" + cmd.args[1], cmd.id, row.line);
      } else if (name == "play_bgm") {
        Need("sound/bgm/" + cmd.args[0], cmd.id, row.line);
      } else if (name == "play_se") {
        Need("sound/se/" + cmd.args[0], cmd.id, row.line);
      } else if (name == "still_on" && !cmd.args[0].empty()) {
        Need("still/" + cmd.args[0], cmd.id, row.line);
      } else if (name == "item_on" && !cmd.args[0].empty()) {
        result_.pictures.push_back({cmd.args[0], row.line});
        result_.script.AssetList.push_back(
            {AssetData::AssetType::GeneralImage, cmd.args[0], cmd.id});
      } else if ((name == "sns_image" || name == "sns_stamp") && !cmd.args[3].empty()) {
        // The picture is argument 3; a price and a check point, if given, follow in 4 and 5.
        result_.pictures.push_back({cmd.args[3], row.line});
        result_.script.AssetList.push_back(
            {AssetData::AssetType::GeneralImage, cmd.args[3], cmd.id});
      } else if (name == "exec_script") {
        // In lower case to match the name under which the other script's bundle is packed. It does
        // not go into the asset list.
        result_.subScripts.push_back({"script/" + engine::ToLower(cmd.args[0]), row.line});
      }
      // Must come last in the loop: `name` refers into the command, and the row is an empty shell
      // afterwards.
      result_.script.commands.push_back(std::move(cmd));
    }
    // Stable, so that assets of the same command keep the order in which they were added.
    std::ranges::stable_sort(result_.script.AssetList, {}, &AssetData::commandId);
  }

  std::string code_;
  std::string file_;
  ScriptKind kind_;
  // The command that continuation lines still add to; empty only before the first command and
  // after Finish.
  std::optional<Row> current_;
  std::vector<Row> rows_;
  std::set<std::string> parameters_;
  CompiledScript result_;
};

}  // namespace

CompiledScript CompileScript(const std::string& code, const std::string& text,
                             const std::string& file, ScriptKind kind) {
  return Compiler(code, file, kind).Run(text);
}

}  // namespace pack::scenario
