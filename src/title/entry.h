#pragma once

#include <optional>
#include <string>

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
/// loading overlay alone), then calls back. A transition asked for while one runs is dropped with
/// its callback.
void FadeInScreen(int texType, Action<> callback);
/// Uncovers the screen once the app is up, then calls back.
void FadeOutScreen(Action<> callback);

}  // namespace TAVRO::SplashScreen

namespace TAVRO::SceneTitle {

/// Asks the player's consent to tracking across apps, after the explanation in `modalAttPrefab`,
/// on phones that ask for it; ends once answered.
Step RequestTrackingAuthorization(Ref<GameObject> modalAttPrefab);

}  // namespace TAVRO::SceneTitle

namespace TAVRO::ScenePrologue {

/// After the first tutorial call: the notice about notifications, then the prologue's second part.
Step TutorialPushNotification();

}  // namespace TAVRO::ScenePrologue

namespace SceneTitle_QN {

/// The panels of the open test's rule dialog: its rule pages, the choice of chart and tap layout,
/// and the window after a play.
ENUM(E_Display, Tutorial = 0, DifficultySelect, WindowSelect)

/// Shows the rule dialog `menu`, one that a scene places, on `display`. With a play's `resultLog`
/// it is the window after that play, and its questionnaire carries the log.
void ShowTutorialMenu(const Ref<GameObject>& menu, E_Display display,
                      std::optional<std::string> resultLog);
/// Shows the questionnaire dialog `dialog`, one that a scene places, over everything on the game's
/// own page with `resultLog`; ends once it has closed.
Step ShowQuestionnaire(Ref<GameObject> dialog, std::string resultLog);

}  // namespace SceneTitle_QN
