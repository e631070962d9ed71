/*
 * Loads rhythm charts by name from the chart bundle, parses their JSON and keeps them in two
 * separate lists, general and practice. Lookups search just the lists, so a chart can be found
 * once LoadAsync has got past it; before that, or after a failed load, they return null.
 */
#include "rhythm_game/music_score/music_score_manager.h"

#include "content/bundles/manager.h"
#include "content/bundles/operation.h"
#include "engine/bundle/text_asset.h"
#include "engine/reflect/json.h"
#include "ui_common/loading/download_retry.h"

namespace TAVRO::RhythmGame {

COMPONENT(MusicScoreManager)

namespace {

// The match is exact and the first one wins. Entries are read without a null check, so the lists
// must not hold null.
Shared<MusicScoreSO> FindByName(const std::vector<Shared<MusicScoreSO>>& list,
                                std::string_view name) {
  for (const Shared<MusicScoreSO>& chart : list) {
    if (chart->name == name) return chart;
  }
  return nullptr;
}

}  // namespace

// Compares the pointers, not the names: the same object is kept once, but two objects with one
// name both enter.
void MusicScoreManager::AddData(const Shared<MusicScoreSO>& asset) {
  if (asset && std::ranges::find(musicScores, asset) == musicScores.end())
    musicScores.push_back(asset);
}

Shared<MusicScoreSO> MusicScoreManager::GetMusicScore(int index) const {
  if (index >= ScoresCount()) return nullptr;
  return musicScores.at(index);
}

Shared<MusicScoreSO> MusicScoreManager::GetMusicScore(std::string_view name) const {
  return FindByName(musicScores, name);
}

Shared<MusicScoreSO> MusicScoreManager::GetMusicScoreForOpenTest(std::string_view name) const {
  return FindByName(musicScoresForOpenTest, name);
}

// The names are taken by value because the coroutine still reads them after it suspends, when the
// caller's own list may be gone. Charts load one after another, in the order given.
Step MusicScoreManager::LoadAsync(std::vector<std::string> names, bool forOpenTest) {
  for (const std::string& name : names) {
    // Without its chart the play cannot begin.
    const Ref<AssetBundles::Operation> operation = co_await Common::Loading::LoadAskingAgain(
        ChartBundle,
        [name] { return AssetBundles::Manager::LoadAsset<TextAsset>(ChartBundle, name); });
    const Ref<TextAsset> text = operation->GetAsset<TextAsset>();
    if (!text) {
      ReportError(Format("[MusicScoreManager.LoadAsync] no chart \"{0}\" ({1})", name,
                         EnumName(operation->Error())));
      continue;
    }
    auto chart = MakeShared<MusicScoreSO>();
    // The chart joins a list only after the whole text has been read, so one left half filled by
    // an error is dropped.
    try {
      FromJsonOverwrite(text->text, *chart);
    } catch (const std::exception& error) {
      ReportError(Format("[MusicScoreManager.LoadAsync] the chart \"{0}\" does not read: {1}", name,
                         error.what()));
      continue;
    }
    // Set after the JSON is read, so the lookup name is the asset's name whatever the text put
    // there.
    chart->name = name;
    if (forOpenTest) {
      musicScoresForOpenTest.push_back(chart);
    } else {
      AddData(chart);
    }
  }
}

void MusicScoreManager::OnDestroy() { AssetBundles::Manager::UnloadAsset(ChartBundle, true); }

}  // namespace TAVRO::RhythmGame
