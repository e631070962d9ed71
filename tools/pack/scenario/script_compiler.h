// Turns the readable form of a story into the stored script and the server's check points.
//
//   # A line of its own is a comment.
//   chara_pos C1 | 1 | 0              keyword, then arguments separated by "|"
//   text C1 | smile | Aurend
//     en: You're late.                a text in each language; a second line of one language
//     ja: 遅いぞ。                     is a second window line
//     name.ja: オーレンド              any argument by its name, in a language
//   sel_condition I1 | 300
//   sel_text tea [pick_tea]            "[...]" at the end is the row's check point
//
// Rows are numbered from 1 in order. The compiler fills the jumps of if, else, choice labels and
// choice blocks, and the asset list.
#pragma once

#include <string>
#include <vector>

#include "scenario/script/script_data.h"
#include "tools/pack/diagnostics.h"

namespace pack::scenario {

/// A row that costs or gives something, or a parameter that the script reads or sets: what the
/// server must know of.
struct CheckPoint {
  std::string scenario_code;
  std::string kind;  // "select", "lp_point" or "parameter"
  std::string code;
  int cost_hc = 0;
  int reward_lp = 0;
  int chara_no = 0;
  FIELDS(CheckPoint, scenario_code, kind, code, cost_hc, reward_lp, chara_no)
};

/// The stories, chats and calls, or the room dates, whose commands are their own.
enum class ScriptKind { Story, Date };

struct NeededAsset {
  std::string bundle;
  int line = 0;
};

struct CompiledScript {
  TAVRO::Adv::ScriptData script;
  std::vector<CheckPoint> checkPoints;
  /// Bundles that must exist; their absence is the caller's to report.
  std::vector<NeededAsset> needs;
  /// Sub-scripts that must exist.
  std::vector<NeededAsset> subScripts;
  /// Server pictures that must exist, by path.
  std::vector<NeededAsset> pictures;
  /// Of a date: the motion clips, props and screen effects it names, which the game must hold.
  std::vector<NeededAsset> motions;
  std::vector<NeededAsset> props;
  std::vector<NeededAsset> directions;
};

/// Throws SourceError, at `file` and the offending line, for an unknown keyword, a jump to no
/// label, an unbalanced if or choice block, or a malformed line.
CompiledScript CompileScript(const std::string& code, const std::string& text,
                             const std::string& file, ScriptKind kind = ScriptKind::Story);

}  // namespace pack::scenario
