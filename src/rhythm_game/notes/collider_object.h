/*
 * Passes the overlap events of one collider to a single callback, tagged as enter, stay or exit.
 * The owner hands that callback over through Initialize; until then Raise finds none and the
 * events are dropped.
 */
#pragma once

#include "core/prelude.h"
#include "engine/physics/collider_2d.h"

namespace engine {
class Image;
}

namespace TAVRO::RhythmGame::Notes {

/// The hit box between runners and obstacles. Its owner hears when another box enters, stays
/// in or leaves it.
class ColliderObject : public Component, public TriggerListener {
 public:
  NESTED_ENUM(TriggerType, None = -1, Enter = 0, Stay = 1, Exit = 2)
  using TriggerAction = Action<TriggerType, const Ref<Collider2D>&>;

  // Replaces the callback set before, so one owner at a time is told of overlaps.
  void Initialize(TriggerAction callback) { OnTriggerAction = std::move(callback); }
  void SetEnableCollider(bool enable);
  void SetEnableDebugRender(bool enable);

 protected:
  void Awake() override;
  void OnTriggerEnter2D(const Ref<Collider2D>& other) override { Raise(TriggerType::Enter, other); }
  void OnTriggerStay2D(const Ref<Collider2D>& other) override { Raise(TriggerType::Stay, other); }
  void OnTriggerExit2D(const Ref<Collider2D>& other) override { Raise(TriggerType::Exit, other); }

 private:
  void Raise(TriggerType type, const Ref<Collider2D>& other) {
    if (OnTriggerAction) OnTriggerAction(type, other);
  }

  OptionalRef<Image> imageDebugCollider;
  // Looked up in Awake and empty until then, so SetEnableCollider has no effect before Awake has
  // run.
  OptionalRef<Collider2D> collider2D;
  TriggerAction OnTriggerAction;
  FIELDS(ColliderObject, imageDebugCollider)
};

}  // namespace TAVRO::RhythmGame::Notes
