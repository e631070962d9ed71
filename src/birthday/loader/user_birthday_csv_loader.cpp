/*
 * Fetches the birthday table's text asset from its bundle and parses it into the rows that the
 * singleton holds.
 */
#include "birthday/loader/user_birthday_csv_loader.h"

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"
#include "engine/base/tab_table.h"
#include "engine/bundle/text_asset.h"

namespace TAVRO::SceneBirthday::Loader {

COMPONENT(::TAVRO::SceneBirthday::Loader::UserBirthdayCSVLoader)

Step UserBirthdayCSVLoader::Load() {
  const Ref<UserBirthdayCSVLoader> self = Instance();
  co_await self->StartCoroutine(self->LoadTable());
}

Step UserBirthdayCSVLoader::LoadTable() {
  const Ref<AssetBundles::Operation> operation = AssetBundles::Manager::LoadAsset(
      std::string(AssetBundle::Utility::CsvUserBirthdayAssetBundleNameBase), kAssetName);
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  const Ref<TextAsset> text = operation->GetAsset<TextAsset>();
  // A load without an error can still yield no text asset, so this is tested apart from the error
  // and the rows are replaced only after both tests.
  if (!text) co_return;
  csvData = engine::ReadTabTable(text->text);
}

}  // namespace TAVRO::SceneBirthday::Loader
