/*
 * Supplies the platform folder name and the prefixes and builders that turn an item's name into a
 * bundle name. A prefix ending in a slash is a folder, and its builder appends the item name to
 * it; the few without a slash are complete names, returned as they are by builders that take no
 * argument. Everything is constexpr or static, so no object is needed and no order of calls
 * matters. A caller passes the resulting string on as the bundle's name.
 */
#pragma once

#include <string>
#include <string_view>

namespace AssetBundles::Utility {

/// The server's folder of bundles for this platform. This desktop has no folder of its own, so it
/// reads those made for Android: with none, no bundle URL would reach a server folder and no
/// content would load.
constexpr std::string_view GetPlatformName() { return "Android"; }

}  // namespace AssetBundles::Utility

namespace TAVRO::AssetBundle {

/// How every feature names a bundle: a folder for its kind and the item's name in lower case.
class Utility {
 public:
  // The folder constants must keep their closing slash, since the builders put nothing between
  // base and name: without it "ch01" would give "battle/charach01".
  static constexpr std::string_view BattleCharaAssetBundleNameBase = "battle/chara/";
  // The folder is "abnormal", which the constant's name does not show.
  static constexpr std::string_view BattleCharaSkillChangeAssetBundleNameBase = "battle/abnormal/";
  static constexpr std::string_view BattleCutinCardAssetBundleNameBase = "battle/cutin/card/";
  static constexpr std::string_view BattleCutinCharaAssetBundleNameBase = "battle/cutin/chara/";
  // Parent of the three sound folders below, so the general sound builder given "bgm/x" yields the
  // same name as the BGM builder given "x".
  static constexpr std::string_view SoundAssetBundleNameBase = "sound/";
  static constexpr std::string_view BgmAssetBundleNameBase = "sound/bgm/";
  static constexpr std::string_view SeAssetBundleNameBase = "sound/se/";
  static constexpr std::string_view VoiceAssetBundleNameBase = "sound/voice/";
  static constexpr std::string_view EmoteAssetBundleNameBase = "emote/";
  static constexpr std::string_view LocalizeAssetBundleNameBase = "localize/";
  static constexpr std::string_view ScriptAssetBundleNameBase = "script/";
  static constexpr std::string_view TouchItemIconAssetBundleNameBase = "touch/itemicon/";
  // Lies under "adv/", unlike the collection and vestaire backgrounds, which have folders of their
  // own.
  static constexpr std::string_view BgAssetBundleNameBase = "adv/bg/";
  static constexpr std::string_view CardAssetBundleNameBase = "card/";
  static constexpr std::string_view CardStoryAssetBundleNameBase = "cardstory/";
  static constexpr std::string_view EnhanceTreeAssetBundleNameBase = "csv/enhance_tree/";
  static constexpr std::string_view QuestMapAssetBundleNameBase = "questmap/";
  static constexpr std::string_view CsvHomeAssetBundleNameBase = "csv/home/";
  // A complete bundle name rather than a folder: no slash ends it and no item name is added.
  static constexpr std::string_view CsvMotionPathAssetBundleName = "csv/motion_path";
  // The closing 2 is part of the bundle's name.
  static constexpr std::string_view CsvVoicePathAssetBundleName = "csv/voice_path2";
  // Complete as it stands, as is the birthday one below, although both are called a base.
  static constexpr std::string_view CsvTouchAssetBundleNameBase = "csv/touch";
  static constexpr std::string_view CsvUserBirthdayAssetBundleNameBase = "csv/user_birthday";
  // A folder again, with its slash; its builder appends the asset name unfolded.
  static constexpr std::string_view CsvAdvAssetBundleNameBase = "csv/adv/";
  static constexpr std::string_view UserIconAssetBundleNameBase = "usericon/";
  // A sibling of "usericon/", not a folder inside it.
  static constexpr std::string_view UserIconFrameAssetBundleNameBase = "usericon_frame/";
  static constexpr std::string_view MovieAssetBundleNameBase = "movie/";
  static constexpr std::string_view CollectionBgAssetBundleNameBase = "collection/bg/";
  static constexpr std::string_view SplashScreenAssetBundleNameBase = "splash/";
  static constexpr std::string_view VestaireBgAssetBundleNameBase = "vestaire/bg/";
  static constexpr std::string_view StillAssetBundleNameBase = "still/";
  // Sits under "vestaire/", not under "collection/" beside the collection backgrounds.
  static constexpr std::string_view CollectionStillAssetBundleNameBase = "vestaire/still/";

  // Like the other builders that take one name, except the adv CSV one, this lowers the name's
  // ASCII letters: "CH01" gives "battle/chara/ch01".
  static std::string GetBattleCharaAssetBundleName(std::string_view name);
  static std::string GetBattleCharaSkillChangeAssetBundleName(std::string_view name);
  static std::string GetBattleCutinCardAssetBundleName(std::string_view name);
  static std::string GetBattleCutinCharaAssetBundleName(std::string_view name);
  static std::string GetSoundAssetBundleName(std::string_view name);
  static std::string GetBgmAssetBundleName(std::string_view name);
  static std::string GetSeAssetBundleName(std::string_view name);
  static std::string GetVoiceAssetBundleName(std::string_view name);
  static std::string GetEmoteAssetBundleName(std::string_view name);
  static std::string GetLocalizeAssetBundleName(std::string_view name);
  static std::string GetScriptAssetBundleName(std::string_view name);
  static std::string GetTouchItemIconAssetBundleName(std::string_view name);
  static std::string GetBgAssetBundleName(std::string_view bgId);
  static std::string GetCardAssetBundleName(std::string_view name);
  static std::string GetCardStoryAssetBundleName(std::string_view name);
  static std::string GetEnhanceTreeAssetBundleName(std::string_view name);
  static std::string GetQuestMapAssetBundleName(std::string_view name);
  static std::string GetHomeCsvAssetBundleName(std::string_view name);
  static std::string GetMotionPathCsvAssetBundleName() {
    // Copies the constant into a string that the caller owns.
    return std::string(CsvMotionPathAssetBundleName);
  }
  static std::string GetVoicePathCsvAssetBundleName() {
    return std::string(CsvVoicePathAssetBundleName);
  }
  static std::string GetTouchCsvAssetBundleName() {
    // The whole name, "csv/touch"; appending an item to it would run the two together.
    return std::string(CsvTouchAssetBundleNameBase);
  }
  static std::string GetUserBirthdayCsvAssetBundleName() {
    return std::string(CsvUserBirthdayAssetBundleNameBase);
  }
  /// Keeps the asset name's capitals.
  static std::string GetAdvCsvAssetBundleName(std::string_view assetName);
  static std::string GetUserIconAssetBundleName(std::string_view name);
  static std::string GetUserIconFrameAssetBundleName(std::string_view name);
  static std::string GetMovieAssetBundleName(std::string_view name);
  static std::string GetCollectionBgAssetBundleName(std::string_view name);
  static std::string GetSplashScreenAssetBundleName(std::string_view name);
  static std::string GetVestaireBgAssetBundleName(std::string_view name);
  // Takes the code and image number already joined by an underscore, and adds neither.
  static std::string GetStillAssetBundleName(std::string_view cardCodeAndImageNo);
  // Does the joining itself. The number is written in plain decimal without padding, so image 2
  // ends in "_2", never "_02".
  static std::string GetStillAssetBundleName(std::string_view cardCode, int imageNo);
  // Shares no folder with the two still builders above: "A1" gives "vestaire/still/a1" here and
  // "still/a1" there.
  static std::string GetCollectionStillAssetBundleName(std::string_view name);
};

}  // namespace TAVRO::AssetBundle
