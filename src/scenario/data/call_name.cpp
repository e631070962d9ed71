/*
 * Turns a tab-separated text asset into a list of names for each character and picks one by the
 * points held with that character. One static map holds the lists: reading refills it, lookups
 * search it and clearing empties it. Lookups do not start a load, so while the map is empty they
 * give "".
 */
#include "scenario/data/call_name.h"

#include <algorithm>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/scene/restart.h"
#include "data/characters/character_manager.h"
#include "engine/base/strings.h"
#include "engine/bundle/text_asset.h"
#include "scenario/script/script_args.h"

namespace TAVRO::Adv::Data {
namespace {

constexpr std::string_view kAssetName = "call_name";

std::map<int, CallName::Table>& Tables() {
  static std::map<int, CallName::Table> tables;
  return tables;
}

}  // namespace

engine::Step CallName::Load() {
  // A failed load leaves the map empty, so the next call tries again.
  if (IsLoaded()) co_return;
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      TAVRO::AssetBundle::Utility::GetAdvCsvAssetBundleName(kAssetName), std::string(kAssetName));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  if (const auto text = operation->GetAsset<engine::TextAsset>()) Read(text->text);
}

void CallName::Read(std::string_view text) {
  Clear();
  for (const std::string& line : engine::Split(text, '\n')) {
    const std::vector<std::string> fields = engine::Split(line, '\t');
    // Blank lines and rows that do not begin with a number are skipped here.
    const auto charaNo = fields.size() >= 2 ? ParseInt(fields[0]) : std::nullopt;
    if (!charaNo) continue;
    Table& table = Tables()[*charaNo];
    table.charaNo = *charaNo;
    // A threshold that is no number loses its pair, and a last field without a partner is ignored.
    for (size_t i = 1; i + 1 < fields.size(); i += 2) {
      if (const auto threshold = ParseInt(fields[i])) {
        table.names.emplace_back(*threshold, engine::Replace(fields[i + 1], "\\n", ""));
      }
    }
  }
  // Get relies on this order. Being stable, the sort lets the later of two equal thresholds win.
  for (auto& [no, table] : Tables()) {
    std::ranges::stable_sort(table.names, {}, &std::pair<int, std::string>::first);
  }
}

void CallName::Clear() { Tables().clear(); }

bool CallName::IsLoaded() { return !Tables().empty(); }

std::string CallName::Get(int charaNo, int lp) {
  const auto found = Tables().find(charaNo);
  if (found == Tables().end() || found->second.names.empty()) return "";
  const auto& names = found->second.names;
  // With thresholds 0, 100 and 300, 100 points give the second name; points below the first
  // threshold still give the first.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (lp < names[i + 1].first) return names[i].second;
  }
  return names.back().second;
}

std::string CallName::GetByNo(int charaNo) {
  const auto record = TAVRO::Data::CharacterManager::GetByNo(charaNo);
  return record ? Get(charaNo, record->Lp()) : "";
}

std::string CallName::GetById(int charaId) {
  const auto record = TAVRO::Data::CharacterManager::GetById(charaId);
  return record ? Get(record->CharaNo(), record->Lp()) : "";
}

RESET_ON_RESTART(CallName, &CallName::Clear)

}  // namespace TAVRO::Adv::Data
