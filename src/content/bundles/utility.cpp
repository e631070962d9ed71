/*
 * Joins a fixed folder prefix and an item name into a bundle name. Most builders are one-line
 * members made by a macro, and they share one helper that folds the item name to lower case. Two
 * are written out by hand: the adv CSV one, which skips the fold, and the still one that appends
 * an image number. No state is kept.
 */
#include "content/bundles/utility.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace TAVRO::AssetBundle {
namespace {

// Letters outside ASCII keep their case.
std::string Named(std::string_view base, std::string_view name) {
  // Only the name is folded. The base is joined as written, so a capital in a base constant would
  // stay in the result. An empty name gives the bare folder, such as "sound/bgm/".
  return std::string(base) + engine::ToLower(name);
}

}  // namespace

// Base needs no class prefix because a member function's body is looked up in class scope. A
// Builder that the class does not declare fails to compile.
#define TAVRO_BUNDLE_NAME(Builder, Base) \
  std::string Utility::Builder(std::string_view name) { return Named(Base, name); }

TAVRO_BUNDLE_NAME(GetBattleCharaAssetBundleName, BattleCharaAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetBattleCharaSkillChangeAssetBundleName,
                  BattleCharaSkillChangeAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetBattleCutinCardAssetBundleName, BattleCutinCardAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetBattleCutinCharaAssetBundleName, BattleCutinCharaAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetSoundAssetBundleName, SoundAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetBgmAssetBundleName, BgmAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetSeAssetBundleName, SeAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetVoiceAssetBundleName, VoiceAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetEmoteAssetBundleName, EmoteAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetLocalizeAssetBundleName, LocalizeAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetScriptAssetBundleName, ScriptAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetTouchItemIconAssetBundleName, TouchItemIconAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetBgAssetBundleName, BgAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetCardAssetBundleName, CardAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetCardStoryAssetBundleName, CardStoryAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetEnhanceTreeAssetBundleName, EnhanceTreeAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetQuestMapAssetBundleName, QuestMapAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetHomeCsvAssetBundleName, CsvHomeAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetUserIconAssetBundleName, UserIconAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetUserIconFrameAssetBundleName, UserIconFrameAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetMovieAssetBundleName, MovieAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetCollectionBgAssetBundleName, CollectionBgAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetSplashScreenAssetBundleName, SplashScreenAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetVestaireBgAssetBundleName, VestaireBgAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetStillAssetBundleName, StillAssetBundleNameBase)
TAVRO_BUNDLE_NAME(GetCollectionStillAssetBundleName, CollectionStillAssetBundleNameBase)

#undef TAVRO_BUNDLE_NAME

std::string Utility::GetAdvCsvAssetBundleName(std::string_view assetName) {
  // No fold here: "Ev_01A" becomes "csv/adv/Ev_01A", where the shared helper would end it in
  // "ev_01a".
  return std::string(CsvAdvAssetBundleNameBase) + std::string(assetName);
}

std::string Utility::GetStillAssetBundleName(std::string_view cardCode, int imageNo) {
  // Code "C012" with image 3 gives "still/c012_3", just as "C012_3" does through the one-argument
  // overload.
  return fmt::format("{}_{}", Named(StillAssetBundleNameBase, cardCode), imageNo);
}

}  // namespace TAVRO::AssetBundle
