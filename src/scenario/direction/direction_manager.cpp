/*
 * Creates, tracks and removes the visual effects of a play. Starting one instantiates its numbered
 * template under the background, the interface or the direction root, hands it the row's values
 * and records it by id. Whether a script ends the effect or the effect reports its own end,
 * control reaches the same private handler, which drops the record, runs the effect's finishing
 * step on the play's host and destroys its object. Effects share cameras through a counter kept on
 * each camera's object.
 */
#include "scenario/direction/direction_manager.h"

#include <algorithm>
#include <array>

#include "scenario/play_setting.h"
#include "scenario/script_runner.h"
#include "scenario/stage/adv_coroutine_manager.h"
#include "scenario/stage/bg_manager.h"

namespace TAVRO::Adv::Direction {
namespace {

/// The effects drawn with the background, and those drawn over the interface.
constexpr std::array directionBgList = {14, 15, 16, 17, 18, 19, 20, 21, 31, 32, 33, 34, 35, 36};
constexpr std::array directionUiList = {22};
constexpr int kAdvBgLayer = 19;
constexpr int kUiLayer = 5;

// The layer is set object by object, so the whole tree is walked; changing the root alone would
// leave its children on the template's layers.
void SetLayer(const Ref<GameObject>& object, int layer) {
  object->layer = layer;
  const Ref<Transform> transform = object->transform();
  for (int i = 0; i < transform->childCount(); ++i)
    SetLayer(transform->GetChild(i)->gameObject(), layer);
}

/// Where an effect is made; none (the scene's root) when the play lacks that place.
Ref<Transform> ParentOf(const Ref<PlaySetting>& setting, bool onBackground, bool onUi) {
  if (!setting) return nullptr;
  if (onBackground) return setting->bgManager ? setting->bgManager->transform() : nullptr;
  return onUi ? setting->transUIRoot : setting->transDirectionRoot;
}

}  // namespace

COMPONENT(Adv::Direction::PostProcessingUsers)
COMPONENT(Adv::Direction::Object::Base)

void PostProcessingUsers::Add(const Ref<Camera>& camera) {
  if (!camera) return;
  const Ref<PostProcessingUsers> users =
      camera->gameObject()->GetOrAddComponent<PostProcessingUsers>();
  ++users->count;
  camera->renderPostProcessing = true;
}

// With two users the first removal leaves 1 and the camera keeps its look; the second reaches 0
// and switches it off. A call without a matching Add changes nothing.
void PostProcessingUsers::Remove(const Ref<Camera>& camera) {
  if (!camera) return;
  const Ref<PostProcessingUsers> users = camera->GetComponent<PostProcessingUsers>();
  if (!users || users->count == 0) return;
  if (--users->count == 0) camera->renderPostProcessing = false;
}

namespace Object {

// Overrides call this first, since they go on to read the time, colour and filter stored here.
// Without a setting the filter stays empty, so they test it before use.
void Base::Init(Adv::DirectionId id, float givenTime, Color color, bool bgOnly, float blur,
                CharaDisplayPos pos, Ref<Main> runner) {
  directionId = id;
  time = givenTime;
  directionColor = color;
  bBgOnly = bgOnly;
  blurSize = blur;
  charaPos = pos;
  main = runner;
  const Ref<PlaySetting> setting = Setting();
  if (!setting) return;
  screenFilter = setting->screenFilter;
}

void Base::Start() { StartCoroutine(Run()); }

// Returns without reporting an end, so an effect that keeps this version stays until the manager
// ends it.
Step Base::Run() { co_return; }

// An override must still get `callback` called, usually by ending with this version: the manager
// destroys the effect's object there.
Step Base::Finish(Action<> callback) {
  if (callback) callback();
  co_return;
}

void Base::OnFinish() {
  if (OnFinished) OnFinished(directionId);
}

// Its share of the cameras' post-processing goes with it however it ends: kept, it would hold a
// camera's look on for good after every effect that wanted it was gone.
void Base::OnDestroy() {
  EndPostProcessing();
  UIBase::OnDestroy();
}

Ref<PlaySetting> Base::Setting() const {
  const Ref<Main> runner = main;
  return runner ? runner->PlaySetting : nullptr;
}

void Base::UsePostProcessing(const Ref<Camera>& camera) {
  // A second request for the same camera is ignored, so this effect holds one share of it and
  // gives one back.
  if (!camera || std::ranges::any_of(postProcessed, [&](const Weak<Camera>& used) {
        return Ref<Camera>(used) == camera;
      }))
    return;
  postProcessed.emplace_back(camera);
  PostProcessingUsers::Add(camera);
}

void Base::EndPostProcessing(const Ref<Camera>& camera) {
  const auto used = std::ranges::find_if(
      postProcessed, [&](const Weak<Camera>& held) { return Ref<Camera>(held) == camera; });
  if (!camera || used == postProcessed.end()) return;
  postProcessed.erase(used);
  PostProcessingUsers::Remove(camera);
}

void Base::EndPostProcessing() {
  // The list is emptied before the loop, so a later call, such as the one in OnDestroy, cannot
  // return the same shares twice.
  for (const Weak<Camera>& held : std::exchange(postProcessed, {})) {
    PostProcessingUsers::Remove(Ref<Camera>(held));
  }
}

}  // namespace Object

// These ranges follow the numbers of DirectionId, so a new effect that ends by itself has to be
// added here.
bool Manager::IsOneShot(DirectionId id) {
  const int value = static_cast<int>(id);
  return (value >= 1 && value <= 8) || (value >= 22 && value <= 26) || value == 28 || value == 30;
}

void Manager::Start(Ref<Main> runner, DirectionId id, float time, Color color, bool bBgOnly,
                    float blurSize, CharaDisplayPos pos) {
  main = runner;
  // A running effect with this number carries on unchanged, and the new row's values are dropped.
  if (IsExecute(id)) return;
  const int number = static_cast<int>(id);
  const Ref<GameObject> templateObject =
      Resources::Load<GameObject>(fmt::format("Direction/{}", number));
  if (!templateObject) return;
  const Ref<PlaySetting> setting = runner ? runner->PlaySetting : nullptr;
  // Cinema is the one effect whose place depends on the row; the others go by the lists above.
  const bool onBackground = (id == DirectionId::Cinema && bBgOnly) ||
                            std::ranges::find(directionBgList, number) != directionBgList.end();
  const bool onUi = std::ranges::find(directionUiList, number) != directionUiList.end();
  const Ref<Transform> parent = ParentOf(setting, onBackground, onUi);
  const Ref<GameObject> made = Instantiate(templateObject, parent);
  made->name = templateObject->name;
  if (onBackground) SetLayer(made, kAdvBgLayer);
  if (onBackground && parent) {
    const Vec3 parentScale = parent->localScale;
    // Cancels the parent's scale: under a parent scaled by 2 the effect gets 0.5 and keeps its
    // intended size.
    made->transform()->localScale = Vec3(1 / parentScale.x, 1 / parentScale.y, 1 / parentScale.z);
  }
  if (onUi) SetLayer(made, kUiLayer);
  const Ref<Base> effect = made->GetComponent<Base>();
  if (!effect) {
    Destroy(made);
    return;
  }
  effect->Init(id, time, color, bBgOnly, blurSize, pos, runner);
  effect->OnFinished = {this, &Manager::OnFinished};
  objects[id] = effect;
}

void Manager::End(DirectionId id) { OnFinished(id); }

void Manager::EndAll() {
  // The ids are copied first because OnFinished erases from `objects`, which would invalidate the
  // iterator of a loop over it.
  std::vector<DirectionId> running;
  for (const auto& [id, effect] : objects) running.push_back(id);
  for (const DirectionId id : running) OnFinished(id);
}

void Manager::OnFinished(DirectionId id) {
  const auto found = objects.find(id);
  if (found == objects.end()) return;
  const Ref<Base> effect = found->second;
  // Erased before finishing, so a second report of the same end finds nothing, and the same number
  // can start again while this one finishes.
  objects.erase(found);
  if (!effect) return;
  const Ref<Main> runner = main;
  const Ref<AdvCoroutineManager> host = runner ? runner->host : nullptr;
  // A play that has ended has no host to finish on: the effect goes at once rather than standing
  // on the screen for good.
  if (!host) {
    Destroy(effect->gameObject());
    return;
  }
  host->StartCoroutine(effect->Finish({effect, [effect] { Destroy(effect->gameObject()); }}));
}

}  // namespace TAVRO::Adv::Direction
