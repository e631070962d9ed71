// The rivals that have no card art of their own dance as generic dancers, one for each sin. No
// table names them: the battle makes their numbers from a rival card's strongest sin, so the lint
// is told here what each of them needs.

#include <fmt/format.h>

#include <algorithm>

#include "dance_battle/sound/battle_voice_names.h"
#include "dance_battle/system/battle_rules.h"
#include "tools/pack/step.h"

namespace pack {
namespace {

namespace Voices = TAVRO::SceneBattle::BattleVoiceNames;
using TAVRO::SceneBattle::kGenericCharaBase;
using TAVRO::SceneBattle::kGenericCharaCount;

constexpr std::string_view kRules = "src/dance_battle/system/battle_rules.h";

// The cut-in of a skill, the little face of the skill words and the pause dialog, and every line.
void NeedGenericDancer(Pack& pack, int chara, const Location& where) {
  pack.Need(Kind::Bundle, fmt::format("battle/cutin/chara/{:03d}", chara), where);
  pack.Need(Kind::Image, fmt::format("LittleCharaIcon/icon_chara_little_ch{:03d}", chara), where);
  for (int line = 0; line < Voices::kVoiceIdCount; ++line) {
    const int variants = Voices::VariantCount(line);
    for (int variant = variants == 0 ? 0 : 1; variant <= variants; ++variant) {
      pack.Need(Kind::Bundle, "sound/voice/" + Voices::VoiceFileName(line, chara, variant), where);
    }
  }
}

// Only a tree that holds the battle's code needs its dancers.
void NeedGenericDancers(Pack& pack) {
  const bool hasBattle = std::ranges::any_of(
      pack.sources(), [](const SourceFile& file) { return file.path == kRules; });
  if (!hasBattle) return;
  const Location where{std::string(kRules), 1};
  for (int sin = 1; sin <= kGenericCharaCount; ++sin) {
    NeedGenericDancer(pack, kGenericCharaBase + sin, where);
  }
}

}  // namespace

REGISTER(PackStep, "rivals", NeedGenericDancers)

}  // namespace pack
