#pragma once

#include "core/prelude.h"

namespace TAVRO::Title {

// Stands in until the app-opening splash is built: it covers and uncovers at once.
class SplashScreenManager {
 public:
  /// `texType` -1 shows no picture.
  static void FadeInScreen(int /*texType*/, Action<> callback) { callback(); }
  static void FadeOutScreen(Action<> callback) { callback(); }
};

}  // namespace TAVRO::Title

namespace TAVRO::SplashScreen {

/// The splash picture that an app opens behind; NONE for the loading overlay alone.
ENUM(TextureType, NONE = -1, PHONE = 0, CHAT = 1, VESTAIRE = 2, MAIL = 3, SHOP = 4, JOBS = 5,
     CARD_STORY = 6, MISSION = 7, EVENT = 8, CARD = 9, GACHA = 10, QUEST = 11, WANDERLING = 12,
     UMBRACAST = 13, WEEKQUEST = 14)

/// The tapped icon's world position, where the next app-opening transition starts.
void ImagePosWorld(Vec3 position);

}  // namespace TAVRO::SplashScreen
