// How the rest of the game opens the chat app.
#pragma once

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
