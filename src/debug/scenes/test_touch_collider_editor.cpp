/*
 * Starts one character's setup and publishes the editor through a weak global reference, from
 * which the static getters read their values.
 */
#include "debug/scenes/test_touch_collider_editor.h"

#if TAVRO_DEVELOPER_SCENES

#include "touch/character/touch_character.h"

namespace {

/// The scene's editor; it reads as none once destroyed.
struct EditorInstance {
  Weak<Test_TouchColliderEditor> instance;
};
Weak<Test_TouchColliderEditor>& Instance() { return Global<EditorInstance>().instance; }

}  // namespace

COMPONENT(Test_TouchColliderEditor)

int Test_TouchColliderEditor::ColliderType() { return Instance()->colliderType; }

int Test_TouchColliderEditor::BodyType() { return Instance()->bodyType; }

void Test_TouchColliderEditor::Start() {
  // Set before the setup coroutine starts, so code reached during that setup can already read the
  // statics.
  Instance() = this;
  StartCoroutine(Run());
}

Step Test_TouchColliderEditor::Run() { co_await touchCharacter->Initialize(charaId, {}); }

#endif  // TAVRO_DEVELOPER_SCENES
