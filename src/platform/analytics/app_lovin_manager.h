#pragma once

#include <string>

#include "core/prelude.h"

namespace TAVRO::Util::Ad::Placement {

/// What a rewarded video pays for.
ENUM(Kind, ApRecovery = 0, ChallengeRecovery = 1)

/// The advert network's adapter. This build is connected to no advert network: nothing is ever
/// loaded, and every rewarded video counts as watched to its end the moment it is asked for.
class AppLovinManager {
 public:
  /// `didInitialized` would run once the network is ready, which it never is here.
  static void Init(Action<> didInitialized);
  static void SetUserId(const std::string&) {}
  /// Fetches the adverts that are not loaded yet.
  static void RequestAdsIfNeed() {}
  static void LoadAd(const std::string&) {}
  static bool IsInitialized() { return false; }
  static bool IsLoaded(Kind) { return false; }
  static bool HasVideo(Kind) { return false; }
  static bool IsLoadSucceedVideo(Kind) { return false; }

  static Step Show(Kind kind);
  static bool IsLastContentSucceed();
  static void SetLastContentSucceed(bool succeeded);
};

}  // namespace TAVRO::Util::Ad::Placement
