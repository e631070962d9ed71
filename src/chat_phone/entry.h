// How the rest of the game opens the chat app, the phone app and a call.
#pragma once

#include "core/prelude.h"
#include "net/master/master_chat.h"

namespace TAVRO::Adv {
class MenuManager;
}

namespace TAVRO::SceneChat {

/// Opens the chat app over the apps already open, on its room list.
void OpenChatApp();
/// Opens the chat app on the room that holds this chat; the room list when no room does.
void PlayChat(int collectionId);
/// The chat that the app opens on the next time it opens; 0 for its room list.
void SetStartCollectionId(int collectionId);

}  // namespace TAVRO::SceneChat

namespace TAVRO::ScenePhone {

/// Opens the phone app over the apps already open, on its list of calls.
void OpenPhoneApp();
/// The next opening of the phone app starts on the friend list, or with `search` on the friend
/// search.
void StartOnFriends(bool search);

}  // namespace TAVRO::ScenePhone

namespace TAVRO::Phone {

/// Who rings: the character calls the player and waits for the answer, or the player calls and
/// the character answers by itself.
ENUM(PhoneType, Incoming = 0, Call = 1)

/// The call of a master phone row on a screen loaded under `parent`, as the home's incoming calls
/// and the contacts dialog play it. With `bRegisterNotification` an incoming call stops ringing by
/// itself after a while, and one left unanswered raises the missed-call notice. Gives whether the
/// player answered; false, doing nothing, when the row, its character or its scenario is missing.
StepOf<bool> PlayCall(PhoneType type, Shared<Network::Response::MasterPhone::List> phoneData,
                      Ref<Transform> parent, Ref<Adv::MenuManager> menu, bool bRegisterNotification,
                      Action<> willClose);

}  // namespace TAVRO::Phone
