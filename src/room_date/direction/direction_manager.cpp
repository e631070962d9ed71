/*
 * Loads effect prefabs by number, hangs each under a parent that suits it, and tracks the running
 * ones in a map keyed by that number. Start adds the entry and ties the effect's finish callback
 * to the manager, so an effect that reports its own end takes the same path as one ended from
 * outside. End removes the entry, then runs the effect's Finish step on the date's step host, and
 * the callback given to that step destroys the object.
 */
#include "room_date/direction/direction_manager.h"

#include "engine/anim/clip_event_call.h"

#include <array>

#include "room_date/chara/character_manager.h"
#include "room_date/engine/coroutine_manager.h"
#include "room_date/engine/main.h"
#include "room_date/room/ui_controller_base.h"
#include "room_date/video/room_image_controller.h"

namespace TAVRO::RoomDate::Direction {
namespace {

constexpr std::string_view kEffectPath = "RoomDateDirection/";
// IsOneShot alone reads this list; Start handles these numbers like any other.
constexpr std::array kOneShots = {1, 2, 3, 4, 5, 6, 7, 8, 22, 23, 24, 25, 26, 28, 30};
constexpr std::array kUiEffects = {21, 31, 32, 33, 34, 35, 36, 37};

}  // namespace

COMPONENT(RoomDate::Direction::RoomDateDirectionBase)
CLIP_EVENT(::TAVRO::RoomDate::Direction::RoomDateDirectionBase, OnFinish)

void RoomDateDirectionBase::Init(DirectionId id, float seconds, Color color, bool bgOnly, float blur,
                                 Ref<Main> engine, int screen) {
  directionId = id;
  time = seconds;
  directionColor = color;
  bBgOnly = bgOnly;
  blurSize = blur;
  main = std::move(engine);
  screenNum = screen;
}

// This body waits for nothing: it runs the callback and ends within the same step.
Step RoomDateDirectionBase::Finish(Action<> callback) {
  if (callback) callback();
  co_return;
}

void RoomDateDirectionBase::OnFinish() {
  if (OnFinished) OnFinished(directionId);
}

bool DirectionManager::IsOneShot(DirectionId id) {
  return std::ranges::find(kOneShots, static_cast<int>(id)) != kOneShots.end();
}

bool DirectionManager::IsUi(DirectionId id) {
  return std::ranges::find(kUiEffects, static_cast<int>(id)) != kUiEffects.end();
}

// The first parent that fits wins: the call's tiles, then the canvas for interface effects, then
// the scene effect root, then the characters. In a room, 31 goes to the canvas and 5 to the scene
// effect root. Null makes Start create nothing.
Ref<Transform> DirectionManager::ParentFor(const Ref<Main>& engine, DirectionId id,
                                           int screenNum) const {
  const Ref<RoomDate::PlaySetting> setting = engine->PlaySetting;
  if (setting && setting->roomImageController) {
    return setting->roomImageController->GetDirectionRoot(screenNum, IsUi(id));
  }
  if (IsUi(id) && engine->uiController) return engine->uiController->getCanvas();
  // The effects are 2D panels measured in screen pixels. Under the character manager, outside
  // every canvas, the room's camera would draw them as objects of the 3D room, far wider than
  // the room, instead of over the screen: they lie over the room's picture, below the interface.
  if (engine->uiController && engine->uiController->SceneEffectRoot()) {
    return engine->uiController->SceneEffectRoot();
  }
  if (setting && setting->charaManager) return setting->charaManager->transform();
  return nullptr;
}

void DirectionManager::Start(Ref<Main> engine, DirectionId id, float time, Color color, bool bBgOnly,
                             float blurSize, int screenNum) {
  // A repeated start is dropped together with its new time and colour; the running effect goes on
  // unchanged.
  if (IsExecute(id)) return;
  const Ref<GameObject> prefab =
      Resources::Load<GameObject>(std::string(kEffectPath) + std::to_string(static_cast<int>(id)));
  const Ref<Transform> parent = prefab ? ParentFor(engine, id, screenNum) : nullptr;
  if (!parent) return;
  const Ref<GameObject> made = Instantiate(prefab, parent);
  const Ref<RoomDateDirectionBase> effect = made->GetComponent<RoomDateDirectionBase>();
  if (!effect) {
    Destroy(made);
    return;
  }
  effect->Init(id, time, color, bBgOnly, blurSize, engine, screenNum);
  effect->OnFinished = {this, &DirectionManager::OnFinished};
  objects[id] = effect;
}

void DirectionManager::End(DirectionId id) {
  const auto found = objects.find(id);
  if (found == objects.end()) return;
  const Ref<RoomDateDirectionBase> effect = found->second;
  // Erased before Finish runs, so a second End finds nothing and the number can start again while
  // the old effect is still finishing.
  objects.erase(found);
  if (!effect) return;
  RoomDateCoroutineManager::Run(effect->Finish({effect, [effect] {
    if (effect) Destroy(effect->gameObject());
  }}));
}

void DirectionManager::EndAll() {
  // The numbers are copied first because End erases from the map, which would invalidate the
  // iterator of a loop over it.
  std::vector<DirectionId> running;
  for (const auto& [id, effect] : objects) running.push_back(id);
  for (const DirectionId id : running) End(id);
}

}  // namespace TAVRO::RoomDate::Direction
