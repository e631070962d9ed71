/*
 * Downloads a movie into its cache file and records the hash that later decides whether the copy
 * is still current.
 */
#include "content/movie/movie_download.h"

#include "content/bundles/www.h"
#include "content/movie/movie_player.h"

namespace OrbisUtil {

StepOf<AssetBundles::AssetBundleError> MovieDownload::Fetch(std::string url, std::string file,
                                                            engine::Hash128 hash) {
  const Ref<AssetBundles::WWW> request = AssetBundles::WWW::Download(url, file, hash);
  co_await request;
  const AssetBundles::AssetBundleError error = request->Error();
  request->Dispose();
  // Written only after success, because IsNeedDownload compares this record with the asset list.
  if (error == AssetBundles::AssetBundleError::None) MoviePlayer::WriteHash(url, file);
  co_return error;
}

}  // namespace OrbisUtil
