#pragma once

namespace TAVRO::SceneVestaire {

/// Opens the dress-up app on collection `collectionId` of character `charaId`; 0 for either lets
/// the app choose.
void PlayScene(int collectionId, int charaId);

}  // namespace TAVRO::SceneVestaire
