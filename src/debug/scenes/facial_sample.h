#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "debug/developer_scenes.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// A developers' scene that steps a face through its expressions with the left and right arrow
/// keys, blending from one to the next.
class FacialSample : public Component {
 public:
  static constexpr std::array<std::string_view, 9> m_blendShapeName = {
      "face_blendShape.bl_eyeclose", "face_blendShape.bl_laugh", "face_blendShape.bl_fun",
      "face_blendShape.bl_excite",   "face_blendShape.bl_sad",   "face_blendShape.bl_anger",
      "face_blendShape.bl_suprise",  "face_blendShape.bl_fear",  "face_blendShape.bl_embarrass"};
  /// Weight units a second.
  static constexpr float kChangeSpeed = 400;
  static constexpr float kFullWeight = 100;
  /// At this place of the list the eyes widen.
  static constexpr int kWideEyesIndex = 5;
  static constexpr std::string_view kFaceSuffix = "_head";
  static constexpr std::string_view kEyeSuffix = "_eye_ball";

  /// Moves by `step` places, wrapping at both ends.
  void MoveBy(int step);
  int Index() const { return m_blendShapeIndex; }
  /// The face's shapes of the names found, in the order of the names.
  const std::vector<int>& ShapeIndexes() const { return m_blendShapeIndexList; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ChangeTo(int position);
  Step Change(int position);

  /// The character whose face is shown; its face and eye meshes are found by name.
  Ref<GameObject> model;
  FIELDS(FacialSample, model)

  Ref<SkinnedMeshRenderer> m_face;
  Ref<SkinnedMeshRenderer> m_eye;

  int m_blendShapeIndex = 0;
  Coroutine m_change;
  std::vector<int> m_blendShapeIndexList;
};
