// How the foundation opens the gacha app and tells it what to show first. The app's own scene
// class (gacha/scene/scene_gacha.h) is for the features.
#pragma once

namespace TAVRO::SceneGacha::Entry {

/// Opens the app on the gacha `gachaId` (-1, or 0 as older callers pass, for its first tab);
/// false when the app cannot be opened.
bool PlayGachaScene(int gachaId);
/// The gacha that the app shows first the next time it opens.
void SetInitGachaId(int gachaId);
/// A notice announced this gacha: the app asks the server about it before showing its top.
void InitCheckGachaIdListAdd(int gachaId);

}  // namespace TAVRO::SceneGacha::Entry
