#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Util::SNS {

// Each sign-in answers with the account's id, or with "" when it failed or was cancelled.

/// On the desktop the account is a local one, which belongs to the data folder, and posts go to
/// logs/posts.log; there is no network application whose key and secret would be handed over.
class TwitterManager : public BehaviourSingleton<TwitterManager> {
 public:
  /// Always begins by signing out.
  static void Login(Action<std::string> callback);
  static void Logout() { Instance()->signedInId.clear(); }
  /// Signs in first if need be, and answers whether the message was posted.
  static void PostMessage(std::string message, Action<bool> callback);

 private:
  Step _Login(Action<std::string> callback);
  Step _PostMessage(std::string message, Action<bool> callback);

  std::string signedInId;
};

/// Signs in through a web page in the web view, when the server names one. The platform's own
/// sign-in service, with its full-screen cover, belongs to phones that the desktop is not.
class SignInWithAppleManager : public BehaviourSingleton<SignInWithAppleManager> {
 public:
  /// With a page, the callback is not called.
  static void Login(Action<std::string> callback);
  /// The answer of the current sign-in. Only the first one reaches its callback.
  static void OnResult(std::string id);

 private:
  bool bExecResult = false;
  Action<std::string> onResultCallback;
};

/// No service stands behind this one: a sign-in always fails.
class FacebookManager : public BehaviourSingleton<FacebookManager> {
 public:
  static void Login(Action<std::string> callback);
  static void Logout(Action<> callback);
};

}  // namespace TAVRO::Util::SNS
