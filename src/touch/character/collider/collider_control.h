#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/graphics/image.h"

namespace TAVRO::SceneTouch::Character::Collider {

/// One collider piece of a body part: its 2D collider (whose object carries the part's tag), and a
/// fill and a label that show it while debugging.
class ColliderParts : public UIBase {
 public:
  Ref<GameObject> ColliderObj() const;
  Ref<Transform> ColliderRect() const { return rectCol; }
  void SetEnableCollider(bool enable);
  void SetEnableRenderer(bool enable);
  void SetEnableText(bool enable);

 private:
  OptionalRef<Image> colRenderer;
  OptionalRef<Collider2D> collider;
  OptionalRef<Transform> rectCol;
  OptionalRef<Text> text;
  FIELDS(ColliderParts, colRenderer, collider, rectCol, text)
};

/// One outline of a body part, for one costume kind.
class ColliderPartsTypeManager : public UIBase {
 public:
  const std::vector<Ref<ColliderParts>>& PartsList();
  void SetEnableCollider(bool enable);
  void SetEnableRenderer(bool enable);
  void SetEnableText(bool enable);

 protected:
  void Awake() override;

 private:
  void Collect();

  std::vector<Ref<ColliderParts>> partsList;
  bool collected = false;
};

/// A body part: its priority among overlapping parts and its outlines, of which one is shown.
class ColliderPartsManager : public UIBase {
 public:
  int Priority() const { return priority; }
  /// Counted from 1; a number outside the outlines is ignored.
  void SetPartsTypeIndex(int index);
  int PartsTypeIndex() const { return usePartsTypeIndex; }
  /// The pieces of the shown outline; empty when none is shown.
  std::vector<Ref<ColliderParts>> PartsList() const;
  Ref<Transform> GetColliderRect() const;
  void SetEnableRenderer(bool enable);
  void SetEnableText(bool enable);
  void SetEnableCollider(bool enable);

 protected:
  void Awake() override;

 private:
  Ref<ColliderPartsTypeManager> Active() const;
  void Collect();

  int priority = -1;
  bool collected = false;
  std::vector<Ref<ColliderPartsTypeManager>> partsTypeList;
  int usePartsTypeIndex = 0;
  FIELDS(ColliderPartsManager, priority)
};

/// The touchable areas laid over a character: one part manager per body part.
class ColliderControl : public UIBase {
 public:
  NESTED_ENUM(ColliderPartsType, PARTS_UNKNOWN = -1, PARTS_TOP = 0, PARTS_FACE = 1, PARTS_BODY = 2,
              PARTS_RIGHT_ARM = 3, PARTS_LEFT_ARM = 4, PARTS_RIGHT_HIGHTOUCH = 5,
              PARTS_LEFT_HIGHTOUCH = 6, PARTS_TYPE_MAX = 7)

  static ColliderPartsType ConvertPartsType(std::string_view partsTagName);

  void Initialize(int parts_type);
  void Initialize(int topType, int faceType, int bodyType, int rightArmType, int leftArmType,
                  int rightHighTouchType, int leftHighTouchType);
  int GetPartsPriority(ColliderPartsType type) const;
  void SetActiveParts(ColliderPartsType type, bool active);
  void SetActiveHighTouch(bool bOthersParts, bool left, bool right);
  void SetEnableCollider(ColliderPartsType type, bool enable);
  void SetEnablePartsRenderer(ColliderPartsType type, bool enable);
  void SetEnableRenderer(bool enable);
  void SetEnableText(bool enable);
  Ref<Transform> GetPartsColliderRect(ColliderPartsType type) const;
  void PlayHighTouchFx(bool left, bool right);
  void ReleaseHighTouchFx();

 private:
  Ref<ColliderPartsManager> Part(ColliderPartsType type) const;
  void AddHighTouchFx(ColliderPartsType type);

  OptionalRef<GameObject> fxHighTouchObj;
  OptionalRef<ColliderPartsManager> partsTop;
  OptionalRef<ColliderPartsManager> partsFace;
  OptionalRef<ColliderPartsManager> partsBody;
  OptionalRef<ColliderPartsManager> partsRightArm;
  OptionalRef<ColliderPartsManager> partsLeftArm;
  OptionalRef<ColliderPartsManager> partsRightHighTouch;
  OptionalRef<ColliderPartsManager> partsLeftHighTouch;
  std::vector<Ref<GameObject>> fxHighTouchList;
  FIELDS(ColliderControl, fxHighTouchObj, partsTop, partsFace, partsBody, partsRightArm,
         partsLeftArm, partsRightHighTouch, partsLeftHighTouch)
};

}  // namespace TAVRO::SceneTouch::Character::Collider
