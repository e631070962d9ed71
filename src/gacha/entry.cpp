/*
 * Thin wrappers that pass a gacha id on to the scene or its options and keep no state themselves.
 */
#include "gacha/entry.h"

#include "gacha/scene/scene_gacha.h"

namespace TAVRO::SceneGacha::Entry {

bool PlayGachaScene(int gachaId) { return SceneGacha::PlayGachaScene(gachaId); }
void SetInitGachaId(int gachaId) { SceneGacha::option().SetInitGachaId(gachaId); }
void InitCheckGachaIdListAdd(int gachaId) { SceneOption::InitCheckGachaIdListAdd(gachaId); }

}  // namespace TAVRO::SceneGacha::Entry
