// The cues of the sheets "SE" and "Voice", by number.
#pragma once

#include "engine/reflect/enum.h"

namespace DURNE::SE {

// The order gives the numbers, so a cue inserted before others would shift those after it.
ENUM(Cue, jump, adv_se_0012, adv_se_0015, long_loop, adv_se_0056, hit, adv_se_0065, adv_se_0120,
     adv_se_0123, long_loop_end, battle013, meeting004, get_item, adv_se_0006, adv_se_0054,
     adv_se_0058, battle006, adv_se_0108, battle008, battle024, common001, menu006)
using SE = Cue;

}  // namespace DURNE::SE

namespace DURNE::Voice {

// PlayVoice spells the first four as strings of its own, so the compiler does not notice if one is
// renamed here.
ENUM(Cue, VO002_home001_01, VO002_home001_02, VO002_home001_03, VO002_home001_04, Common_TitleCall,
     RhythmGame_Start, RhythmGame_Result_FullCombo, RhythmGame_Result_RankS,
     RhythmGame_Result_RankA, RhythmGame_Result_RankB, RhythmGame_Result_RankC,
     RhythmGame_Result_RankD)
using Voice = Cue;

}  // namespace DURNE::Voice
