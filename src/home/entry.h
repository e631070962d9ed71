#pragma once

#include <string>
#include <vector>

#include "data/home/app_icon_paths.h"
#include "engine/step/step.h"
#include "engine/ui/graphics/image.h"
#include "net/enums/home.h"
#include "net/records/appeal_card.h"

namespace TAVRO::Data {
class EventData;
}

namespace TAVRO::Home {

// The quick-launch bar, which is placed with the home scene and outlives it. Each call does
// nothing, or answers false, while there is no bar.

bool IsLauncherExist();
/// The bar's button is shown.
bool IsLauncherEnabled();
void SetLauncherEnable(bool enable);
bool IsLauncherOpen();
/// With `enableTapBlock`, taps are held off while the panel slides out.
engine::Step CloseLauncher(bool enableTapBlock);
/// Makes the bar's fixed icons the first time, and its event icon anew each time.
engine::Step InitializeLauncher();
/// Runs the action when one of the bar's icons is pressed: once only with `isPlayOneShot`, and
/// only once the scene has loaded with `sceneLoadedOnly`.
void RegistOnLauncherPress(engine::Action<> action, bool isPlayOneShot, bool sceneLoadedOnly);
void UnRegistOnLauncherPress(const engine::Action<>& action);

/// What the home's phone canvas holds, in order; empty without a home screen. An app's text field
/// lifts these with its own screen when the on-screen keyboard would cover it.
std::vector<engine::Ref<engine::Transform>> PhoneCanvasChildren();

/// Closes the list of a folder's events at once, over the home or an app.
void CloseEventListImmediate();

/// Loads the home. `bLockAnim` shows the lock screen first; `openEventId` is an event whose top
/// view opens after the start (0 for none).
void PlayHomeScene(bool bLockAnim, bool bAddive, bool bActive, int openEventId);
/// The home is up and waits for the player, as it does before an app opens over it.
bool IsHomeWaiting();
/// Marks the home's icon of that app again; nothing while the home is not up.
void UpdateAppIconBadge(Network::HomeIcon icon);
/// Forgets the event whose top view the home was to show.
void ResetViewEvent();
/// The anniversary whose greeting the home shows once the apps over it have closed.
void SetAnniversaryEventId(int eventId);
/// The anniversary whose dialog the home opens as it is next entered.
void SetAnniversaryOnEntry(int eventId);
/// That anniversary; 0 for none.
int AnniversaryEventId();
/// The home character's dress changed: the home dresses its character anew when it next shows.
void MarkVestaireChanged();
/// Shows or hides the home's tab bar above an app; nothing while the home is not up.
void SetUpperTabActive(bool active);
/// Shows or hides the home's own screen below an app: its UI, character and background.
void SetHomeScreenActive(bool active);
/// Shows or hides the home's phone frame, as a full-screen picture over an app does; nothing
/// while the home is not up.
void SetPhoneCanvasActive(bool active);
/// Opens an event's hub over the home, with the home's launcher and badges; false, having done
/// nothing, while the home is not up.
engine::StepOf<bool> OpenEventTopOverHome(Shared<Data::EventData> event, engine::Action<> closeAct);
/// Shows an anniversary's greeting over the home; ends when it has closed.
engine::Step OpenAnniversary(int eventId);
/// Asks the server for the home's data again, as the home does on entry.
engine::Step CallGetHomeDataApi();
/// The name under an app's icon on the home; an event's icon is named after its event.
std::string AppNameText(Network::HomeIcon type, int eventId);
/// The picture of an event's icon on the home.
std::string EventIconTexPath(int eventId);
/// Puts the picture of an event's icon on the image; `onLoaded` is told whether one came.
void SetEventIconTexture(const engine::Ref<engine::Image>& image, int eventId,
                         engine::Action<bool> onLoaded = nullptr);
/// The picture at `path` of the home's icon pictures, once the server's picture cache has it.
void LoadIconPicture(const engine::Ref<engine::Image>& image, const std::string& path);
/// The same for the picture of an app's icon of that texture type.
void SetAppIconTexture(const engine::Ref<engine::Image>& image, AppIconPaths::TexType texType,
                       engine::Action<bool> onLoaded = nullptr);
/// The events whose hub icons the quest map gathers, in the home menu's order.
std::vector<int> QuestMapEventIds();
/// The showcase of a gacha's, or an event's, featured cards under `parent`; `bRevival` shows them
/// as a re-run. Ends when the player has closed it.
engine::Step OpenGachaPickup(Shared<Network::Response::AppealCard> appealCard, bool bRevival,
                             Ref<engine::Transform> parent);
engine::Step OpenEventPickup(Shared<Network::Response::AppealCard> appealCard, bool bRevival,
                             Ref<engine::Transform> parent);

}  // namespace TAVRO::Home
