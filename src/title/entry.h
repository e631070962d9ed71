#pragma once

#include "core/prelude.h"

namespace TAVRO::SplashScreen {

/// The splash picture that an app opens behind; NONE for the loading overlay alone.
ENUM(TextureType, NONE = -1, PHONE = 0, CHAT = 1, VESTAIRE = 2, MAIL = 3, SHOP = 4, JOBS = 5,
     CARD_STORY = 6, MISSION = 7, EVENT = 8, CARD = 9, GACHA = 10, QUEST = 11, WANDERLING = 12,
     UMBRACAST = 13, WEEKQUEST = 14)

/// The tapped icon's world position, where the next app-opening transition starts.
void ImagePosWorld(Vec3 position);
/// Covers the screen for an app that opens: the splash grows from the tapped icon into the app's
/// picture of `texType` (a `TextureType`; one without a picture, -1 included, covers with the
/// loading overlay alone), then calls back. A transition asked for while one runs plays after it.
void FadeInScreen(int texType, Action<> callback);
/// Uncovers the screen once the app is up, then calls back.
void FadeOutScreen(Action<> callback);

}  // namespace TAVRO::SplashScreen
