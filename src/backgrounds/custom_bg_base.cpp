/*
 * Settles how a built template looks and moves: whether the veil shows in the current scene, and
 * which clip a pattern drifts with. MotionOf only turns a row's numbers into a clip name and a
 * direction; SetAnim applies the result.
 */
#include "backgrounds/custom_bg_base.h"

#include "core/scene/scene_manager.h"

namespace TAVRO::SceneVestaire::UI::BG {

COMPONENT(CustomBgBase)
COMPONENT(BlurOffBg)
COMPONENT(BlurOnBg)
COMPONENT(PatternBg)

void BlurOnBg::Awake() {
  const bool inVestaire =
      OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneVestaire;
  if (uiFx) uiFx->SetActive(!inVestaire);
}

std::optional<PatternBg::Motion> PatternBg::MotionOf(
    const Network::Response::MasterHomeImage::List& home_image) {
  if (home_image.animation_list.IsNull() || home_image.animation_list.empty()) return std::nullopt;
  const auto& first = home_image.animation_list[0];
  if (!first || first->direction_type == 0 || first->speed_type == 0) return std::nullopt;
  constexpr int kForwardDirections = 4;
  const bool backward = first->direction_type > kForwardDirections;
  // Direction 6 at speed 2 becomes index 2 backward, so "BG_Home_Diagonal_L_Speed_2" is played in
  // reverse. Direction 9 becomes index 5, past the table, and gives no motion.
  const int index = backward ? first->direction_type - kForwardDirections : first->direction_type;
  if (index < 1 || index >= static_cast<int>(moveType.size())) return std::nullopt;
  return Motion{
      fmt::format(fmt::runtime(std::string(animName)), moveType[index], first->speed_type),
      backward};
}

void PatternBg::SetAnim(const Shared<Network::Response::MasterHomeImage::List>& home_image) {
  if (!anim) return;
  // Stopped before the row is judged, so a row without motion, or with a clip the animation lacks,
  // leaves the pattern still.
  anim->Stop();
  const auto motion = home_image ? MotionOf(*home_image) : std::nullopt;
  if (!motion) return;
  const Ref<AnimationState> state = anim->State(motion->clip);
  if (!state) return;
  state->speed = motion->backward ? -1.0f : 1.0f;
  anim->Play(motion->clip);
}

}  // namespace TAVRO::SceneVestaire::UI::BG
