/*
 * Gives three sign-in managers one way of answering, a callback that gets an account id or an
 * empty string. The first derives a local id from the device id, the second opens a web page and
 * waits for OnResult, and the third gives an empty answer a frame later. The first and third run
 * as coroutines on the singleton, so Login returns before the answer comes.
 */
#include "platform/identity/social_sign_in.h"

#include "data/service/server_setting_manager.h"
#include "platform/analytics/log_file.h"
#include "platform/identity/kov_plugin.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Util::SNS {

namespace {

using Common::Loading::LoadingManager;

// Reads the first 12 characters of the device id as a hexadecimal number, so the same device id
// gives the same account. Twelve digits are 48 bits and fit stoull: "ffffffffffff" gives
// "281474976710655", and leading zeros vanish.
std::string LocalAccountId() {
  constexpr size_t kHexDigits = 12;
  return std::to_string(
      std::stoull(OrbisUtil::Pf::KovPlugin::UUID().substr(0, kHexDigits), nullptr, 16));
}

template <class... Answer>
Step AnswerNextFrame(Action<Answer...> callback) {
  // The callback is a by-value parameter, so the coroutine still owns it after this wait.
  co_await NextFrame();
  callback(Answer()...);
}

}  // namespace

COMPONENT(TwitterManager)
COMPONENT(FacebookManager)
COMPONENT(SignInWithAppleManager)

void TwitterManager::Login(Action<std::string> callback) {
  StartCoroutineByInstance(Instance()->_Login(std::move(callback)));
}

void TwitterManager::PostMessage(std::string message, Action<bool> callback) {
  StartCoroutineByInstance(Instance()->_PostMessage(std::move(message), std::move(callback)));
}

Step TwitterManager::_Login(Action<std::string> callback) {
  Logout();
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await NextFrame();
  signedInId = LocalAccountId();
  LoadingManager::SetSimpleLoading(false, false, true, false);
  callback(signedInId);
}

Step TwitterManager::_PostMessage(std::string message, Action<bool> callback) {
  // Waits for the whole sign-in, so signedInId is set before it is tested again.
  if (signedInId.empty()) co_await _Login({});
  if (signedInId.empty()) {
    callback(false);
    co_return;
  }
  LogFile("posts.log").Write(message);
  callback(true);
}

void SignInWithAppleManager::Login(Action<std::string> callback) {
  const Ref<SignInWithAppleManager> self = Instance();
  self->bExecResult = false;
  // Stored before the address is looked up, because with an empty one OnResult runs inside this
  // call and needs it.
  self->onResultCallback = std::move(callback);
  LoadingManager::SetTouchBlock(false);
  const std::string url =
      Data::ServerSettingManager::GetUrl(Network::ServerSettingType::SignInWithApple);
  if (url.empty()) {
    OnResult("");
    return;
  }
  Modal::ModalManager::OpenWebView(url, true);
}

void SignInWithAppleManager::OnResult(std::string id) {
  const Ref<SignInWithAppleManager> self = Instance();
  // The exchange marks the sign-in as answered before the callback runs, so a second result is
  // dropped until Login resets the flag.
  if (std::exchange(self->bExecResult, true)) return;
  if (self->onResultCallback) self->onResultCallback(std::move(id));
}

void FacebookManager::Login(Action<std::string> callback) {
  StartCoroutineByInstance(AnswerNextFrame(std::move(callback)));
}

void FacebookManager::Logout(Action<> callback) {
  StartCoroutineByInstance(AnswerNextFrame(std::move(callback)));
}

}  // namespace TAVRO::Util::SNS
