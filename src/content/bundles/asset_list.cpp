/*
 * Downloads and deciphers the server's list of loose files, installs it in one shared instance,
 * and looks up hashes there by path.
 */
#include "content/bundles/asset_list.h"

#include "content/bundles/www.h"
#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace OrbisUtil {
namespace {

using Crashlytics = TAVRO::Util::Ad::Event::Manager;

void Report(const std::string& text) {
  Crashlytics::CrashlyticsLogException(std::runtime_error(text));
}

}  // namespace

AssetList& AssetList::Instance() {
  static AssetList* list = new AssetList;
  return *list;
}

Step AssetList::Load() {
  const Ref<AssetBundles::WWW> request = AssetBundles::WWW::DownloadOnly(
      TAVRO::Network::ServerConfig::AssetUrl() + std::string(fileName));
  co_await request;
  if (request->Error() != AssetBundles::AssetBundleError::None) {
    Report(fmt::format("[AssetList.Load] www error={}", EnumName(request->Error())));
    request->Dispose();
    co_return;
  }
  // Copied out first, because the request is disposed of before the text is used.
  const std::string body = *request->bytes();
  request->Dispose();
  try {
    const std::string json =
        Crypt::TripleDES::Decrypt(engine::Settings::Get(kAssetListPassphrase), body);
    // Parsed into a copy of the present entries and installed only once that succeeds, so a
    // failure to decipher or parse leaves the old list whole.
    AssetListRecord record{Instance().datas};
    engine::FromJsonOverwrite(json, record);
    Instance().datas = std::move(record.datas);
  } catch (const std::exception& error) {
    Crashlytics::CrashlyticsLogException(error);
  }
}

std::string AssetList::GetHash(std::string_view path) {
  // A linear search; if a path is listed twice, the first entry counts.
  for (const Data& data : Instance().datas) {
    if (data.path == path) return data.hash;
  }
  return "";
}

}  // namespace OrbisUtil
