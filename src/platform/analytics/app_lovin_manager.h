#pragma once

namespace TAVRO::Util::Ad {

/// The advert network's loader. This build is connected to no advert network, so there is never
/// an advert to fetch ahead of the rewarded videos (see Placement::Manager).
class AppLovinManager {
 public:
  /// Fetches the adverts that are not loaded yet.
  static void RequestAdsIfNeed() {}
};

}  // namespace TAVRO::Util::Ad
