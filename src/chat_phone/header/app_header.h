// What the chat's header and the phone's share: the common header with its home button over the
// title bar, and the bond list's button on the bar.
#pragma once

#include <string>

#include "core/scene/scene_id.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::ChatPhone {

/// The app's first screen: its title, the way back to the app before it, which runs `onPrevApp`
/// once, no peek mark, the bond list's button shown closed and no paid currency.
void SetAppTop(Common::Header::TitleBase& title, Common::Header::HeaderCommon& headerCommon,
               Common::Header::BondsListButton& bonds, std::string titleKey, SceneId app,
               Action<> onPrevApp);

}  // namespace TAVRO::ChatPhone
