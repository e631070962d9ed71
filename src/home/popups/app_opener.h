#pragma once

#include "net/enums/home.h"

namespace TAVRO::Popup {

/// Says in a toast that the app is not part of this version yet.
void SayAppNotBuilt(Network::HomeIcon app);
/// Opens the app over the home when it is part of the game, and says so when it is not. False
/// when nothing opened. `splash` is the splash picture it opens behind (a
/// `SplashScreen::TextureType`); -1 for none.
bool OpenHomeApp(Network::HomeIcon app, int splash = -1);

}  // namespace TAVRO::Popup
