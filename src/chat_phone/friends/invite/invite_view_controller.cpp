/*
 * Fills the invitation page's texts and, on a tap, runs one coroutine that gathers what to share
 * and hands it to the share sheet. When the server names a picture, the coroutine waits for the
 * download, writes a deciphered copy beside the cached file and shares that copy. When no picture
 * can be prepared the path stays empty and the share goes out as text alone. bSharing is held from
 * the tap until the share call returns, so taps made meanwhile do nothing.
 */
#include "chat_phone/friends/invite/invite_view_controller.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/base/files.h"
#include "platform/analytics/event_manager.h"
#include "platform/share/share.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Phone::FriendInvite {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

constexpr std::string_view kTextType = "text/plain";
constexpr std::string_view kImageType = "image/png";

}  // namespace

COMPONENT(Phone::FriendInvite::InviteViewController)

void InviteViewController::Awake() {
  SetText(textTitle, LocalizeManager::Get("PHONE_INVITE_TITLE"));
  SetText(textSentence, LocalizeManager::Get("PHONE_INVITE_TEXT"));
  SetText(textShare, LocalizeManager::Get("PHONE_INVITE_BUTTON"));
  SetButtonListener(buttonShare, {this, [this] { StartCoroutine(Share()); }});
}

Path InviteViewController::SharePathOf(const Path& cachedFile) {
  Path copy = cachedFile;
  // A cached "a/pic.png" gives "a/pic_share.png", so writing the copy leaves the cached file
  // untouched.
  copy.replace_filename(cachedFile.stem().string() + "_share" + cachedFile.extension().string());
  return copy;
}

Step InviteViewController::Share() {
  const Ref<InviteViewController> self = this;
  if (bSharing) co_return;
  bSharing = true;
  Path filePath;
  const std::string image =
      Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::ShareImage);
  if (!image.empty()) {
    LoadingManager::SetSimpleLoading(true);
    filePath = co_await PrepareImage(image);
    LoadingManager::SetSimpleLoading(false);
  }
  OrbisUtil::Share::Share::ShareExecute(
      filePath, Data::ServerSettingManager::GetTextValue(Network::ServerSettingType::DefaultShare),
      filePath.empty() ? kTextType : kImageType);
  bSharing = false;
}

StepOf<Path> InviteViewController::PrepareImage(std::string imagePath) {
  // Both callbacks set the flag, the error one included, so the wait below also ends after a
  // failed download. The texture is ignored: whether the cache file exists decides the outcome.
  const auto done = MakeShared<bool>(false);
  OrbisUtil::GeneralImageManager::Download(
      imagePath, {kNoOwner, [done](Ref<Texture>) { *done = true; }},
      {kNoOwner, [done](AssetBundles::AssetBundleError) { *done = true; }});
  while (!*done) co_await NextFrame();
  const Path cached = OrbisUtil::GeneralImageManager::CacheFileOf(imagePath);
  if (!std::filesystem::exists(cached)) co_return Path();
  try {
    const Path copy = SharePathOf(cached);
    WriteFile(copy, OrbisUtil::GeneralImageManager::DecipherCacheFile(imagePath));
    co_return copy;
  } catch (const std::exception& error) {
    // A failed copy is logged and not passed on, so the invitation still goes out without its
    // picture.
    Util::Ad::Event::Manager::CrashlyticsLogException(error);
    co_return Path();
  }
}

}  // namespace TAVRO::Phone::FriendInvite
