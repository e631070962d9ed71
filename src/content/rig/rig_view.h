#pragma once

#include <vector>

#include "content/rig/rig_data.h"
#include "engine/ui/graphics/image.h"

namespace TAVRO::Rig {

/// Shows a rig's parts as pictures, fitted into this object's rectangle. What moves them is the
/// puppet or still player built on it.
class RigView : public Component {
 public:
  /// Where the fitted rig sits when the rectangle is of another shape: in the middle, standing on
  /// the rectangle's lower edge, or with its eye line on the rectangle's middle, so that a screen
  /// frames a face by where it places this object. A rig without eyes keeps to the middle.
  enum class TransformAlignment { CENTER, BOTTOM, EYES };

  /// Builds the parts; empty takes them away.
  void SetData(const Ref<RigData>& data);
  const OptionalRef<RigData>& data() const { return data_; }
  void Show(const Pose& pose);

  /// Multiplies every part's colour; its alpha fades the whole rig.
  Color tint{1, 1, 1, 1};
  TransformAlignment alignment = TransformAlignment::CENTER;

 protected:
  void OnDestroy() override { SetData(nullptr); }

 private:
  /// The stage's place in the rectangle for the alignment, the rig fitted by `fit`.
  Vec2 StagePlace(const Rect& area, float fit) const;

  OptionalRef<RigData> data_;
  OptionalRef<Transform> stage_;
  /// Each part as big as its whole picture, which holds the picture's inked part.
  std::vector<Ref<Transform>> parts_;
  std::vector<Ref<engine::Image>> images_;
  FIELDS(RigView, tint)
};

}  // namespace TAVRO::Rig
