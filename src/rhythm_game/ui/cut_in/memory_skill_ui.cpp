/*
 * Each move of the banner is a named clip on the one `animationMain`, run in a coroutine by
 * `PlayClipAndWait`, which is handed the caller's `onEnd`.
 */
#include "rhythm_game/ui/cut_in/memory_skill_ui.h"

#include "engine/anim/animation.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "rhythm_game/ui/cut_in/cut_in_clip.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(MemorySkillUI)

void MemorySkillUI::Initialize(const Shared<Network::Response::MasterMemoryCard::List>& /*card*/) {}

void MemorySkillUI::SetCardIconTexture(const Ref<Texture>& texture) {
  imageMemoryCardIcon->texture = texture;
}

void MemorySkillUI::FadeIn(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, "Memory_In", std::move(onEnd), true));
}

void MemorySkillUI::Down() {
  // Unlike the fades, this passes an empty action, so the caller is not told when the move is
  // over.
  StartCoroutine(PlayClipAndWait(animationMain, "Memory_Down", {}, true));
}

void MemorySkillUI::FadeOut(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, "Memory_Out", std::move(onEnd), true));
}

}  // namespace TAVRO::RhythmGame::UI
