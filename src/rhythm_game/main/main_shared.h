// What the files of the rhythm game's Main share: cue numbers, clip names and short names.
#pragma once

#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::RhythmGame::MainShared {

using ResultType = OnBeatNotesResult::ResultType;
using ComboResult = OnBeatNotesResult::ComboResult;
using TextEffect = EffectUIManager::TextEffectType;
using Slot = EffectUIManager::RunningCharacterType;

inline constexpr int kMusicCue = 0;
inline constexpr const char* kUiIn = "BattleUI_In";
inline constexpr const char* kUiOut = "BattleUI_Out";
inline constexpr float kStartFadeSeconds = 0.5f;

namespace Cue {
inline constexpr int kEmptyTap = 0;
inline constexpr int kHoldLoop = 3;
inline constexpr int kHit = 5;
inline constexpr int kHoldEnd = 9;
inline constexpr int kPresent = 19;
}  // namespace Cue

}  // namespace TAVRO::RhythmGame::MainShared
