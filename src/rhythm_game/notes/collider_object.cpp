#include "rhythm_game/notes/collider_object.h"

#include "engine/ui/graphics/image.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(ColliderObject)

// The engine's boxes only ever report overlaps, so the box is a trigger as it stands.
void ColliderObject::Awake() {
  collider2D = GetComponent<Collider2D>();
  SetEnableDebugRender(false);
}

void ColliderObject::SetEnableCollider(bool enable) {
  if (collider2D) collider2D->SetEnabled(enable);
}

void ColliderObject::SetEnableDebugRender(bool enable) {
  if (imageDebugCollider) imageDebugCollider->gameObject()->SetActive(enable);
}

}  // namespace TAVRO::RhythmGame::Notes
