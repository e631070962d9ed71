/*
 * Keeps the one table of texts in use and answers lookups from it in the player's language. A
 * table changes only through Install, whether it comes from the built-in resources, from a bundle
 * or is null for none. Lookups read the current table on each call, so a swap takes effect at
 * once, and without a table they return empty results.
 */
#include "content/localize/localize_manager.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/text/text_locale.h"

namespace TAVRO::Localize {
namespace {

Network::LanguageId PlayerLanguage() { return Data::SaveData::Instance().userData.LanguageId(); }

}  // namespace

void LocalizeManager::Install(std::shared_ptr<const LocalizeTable> table) {
  Instance().data = std::move(table);
  // The resolver captures no table: it goes through Get, which reads the current one, so it also
  // works after a later swap or with null.
  TextLocale::SetResolver([](const std::string& key) { return Get(key); });
}

void LocalizeManager::LoadFromResources() {
  const Ref<LocalizeData> builtIn = Resources::Load<LocalizeData>(kResourcePath);
  Install(builtIn ? builtIn->table : nullptr);
}

void LocalizeManager::Unload() { Install(nullptr); }

void LocalizeManager::Load(Action<> done) {
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(LoadFromBundle(std::move(done)));
}

Step LocalizeManager::LoadFromBundle(Action<> done) {
  const std::string bundle = AssetBundle::Utility::GetLocalizeAssetBundleName(kAssetName);
  const Ref<AssetBundles::Operation> operation =
      AssetBundles::Manager::LoadAsset<LocalizeData>(bundle, std::string(kAssetName));
  co_await operation;
  Unload();
  if (operation->Error() == AssetBundles::AssetBundleError::None) {
    const Ref<LocalizeData> downloaded = operation->GetAsset<LocalizeData>();
    Install(downloaded ? downloaded->table : nullptr);
    // The table outlives its asset, which goes at once: a bundle closed without its objects
    // leaves them to their holder, so kept, each title start would keep one more table for good.
    Destroy(downloaded);
    // The table stays usable once its file is closed.
    AssetBundles::Manager::UnloadAsset(bundle, false);
  }
  // The callback gets no result; IsLoaded() tells it whether a table was installed.
  done();
}

std::string LocalizeManager::Get(std::string_view key, bool bPlural) {
  const std::shared_ptr<const LocalizeTable>& table = Instance().data;
  if (!table) return "";
  const Network::LanguageId language = PlayerLanguage();
  // The enumerator's name is the lookup key, so it must be spelled like the table's language name;
  // otherwise the English text is used.
  std::string text = table->Get(key, EnumName(language));
  return bPlural ? ReplacePlural(text, language) : text;
}

std::string LocalizeManager::FormatPlural(std::string_view key, int count) {
  // The plural is chosen while "{0}" is still in the text, since ReplacePlural looks behind the
  // last brace. With the pair item/items and a count of 3, "{0} item" becomes "{0} items" and then
  // "3 items".
  return Format(Get(key, count == 0 || count > 1), count);
}

std::string LocalizeManager::ReplacePlural(std::string_view text, Network::LanguageId languageId) {
  const std::shared_ptr<const LocalizeTable>& table = Instance().data;
  if (languageId == Network::LanguageId::Japanese || !table) return std::string(text);
  const size_t brace = text.rfind('}');
  // In "Item {0} item" the last brace is at 7, so the tail starts at 8 and the first "Item" stays
  // untouched. Without a brace the whole text is the tail.
  const size_t split = brace == text.npos ? 0 : brace + 1;
  const std::string_view tail = text.substr(split);
  const auto plural = table->FindPlural(tail);
  if (!plural) return std::string(text);
  return std::string(text.substr(0, split)) + Replace(tail, plural->first, plural->second);
}

std::vector<std::string> LocalizeManager::GetKeys(const std::string& pattern) {
  const std::shared_ptr<const LocalizeTable>& table = Instance().data;
  return table ? table->GetKeys(pattern) : std::vector<std::string>();
}

RESET_ON_RESTART(Localize, LocalizeManager::LoadFromResources)

}  // namespace TAVRO::Localize
