/*
 * Manages the touch areas over a character in three levels: the control finds a body part by its
 * type, the part shows one of its outlines, and the outline passes calls on to its pieces.
 * Outlines and pieces are gathered from direct children, so the child order decides their numbers.
 * Until Initialize has chosen an outline, a part has none shown and calls on its pieces do
 * nothing. The control also hangs high-touch effects on the hands' pieces and keeps them in a list
 * until they are released.
 */
#include "touch/character/collider/collider_control.h"

namespace TAVRO::SceneTouch::Character::Collider {

COMPONENT(ColliderParts)
COMPONENT(ColliderPartsTypeManager)
COMPONENT(ColliderPartsManager)
COMPONENT(ColliderControl)

Ref<GameObject> ColliderParts::ColliderObj() const {
  return collider ? collider->gameObject() : nullptr;
}

void ColliderParts::SetEnableCollider(bool enable) {
  // Switches the component alone; the object stays active, so the fill and the label are not
  // affected.
  if (collider) collider->SetEnabled(enable);
}

void ColliderParts::SetEnableRenderer(bool enable) {
  if (colRenderer) colRenderer->SetEnabled(enable);
}

void ColliderParts::SetEnableText(bool enable) {
  if (text) text->SetEnabled(enable);
}

void ColliderPartsTypeManager::Awake() {
  UIBase::Awake();
  Collect();
}

// A copy wakes before the components of its children are made, so the lists are also taken on
// first use.
void ColliderPartsTypeManager::Collect() {
  if (collected) return;
  collected = true;
  // Looks at direct children only and keeps their order; children without the component are
  // skipped.
  for (const Ref<Transform>& child : transform()->children()) {
    if (const auto piece = child->gameObject()->GetComponent<ColliderParts>())
      partsList.push_back(piece);
  }
}

const std::vector<Ref<ColliderParts>>& ColliderPartsTypeManager::PartsList() {
  Collect();
  return partsList;
}

void ColliderPartsTypeManager::SetEnableCollider(bool enable) {
  // Goes through PartsList and not the field, so that the pieces are gathered before they are
  // switched.
  for (const auto& piece : PartsList()) piece->SetEnableCollider(enable);
}
void ColliderPartsTypeManager::SetEnableRenderer(bool enable) {
  for (const auto& piece : PartsList()) piece->SetEnableRenderer(enable);
}
void ColliderPartsTypeManager::SetEnableText(bool enable) {
  for (const auto& piece : PartsList()) piece->SetEnableText(enable);
}

void ColliderPartsManager::Awake() {
  UIBase::Awake();
  Collect();
}

void ColliderPartsManager::Collect() {
  if (collected) return;
  for (const Ref<Transform>& child : transform()->children()) {
    const auto variant = child->gameObject()->GetComponent<ColliderPartsTypeManager>();
    if (!variant) continue;
    // Set only once an outline has been found. A call that comes before the children have their
    // components leaves it false, and the next call looks again.
    collected = true;
    // All outlines start hidden; SetPartsTypeIndex later shows the chosen one.
    child->gameObject()->SetActive(false);
    partsTypeList.push_back(variant);
  }
}

void ColliderPartsManager::SetPartsTypeIndex(int index) {
  Collect();
  // With three outlines, 1 to 3 are accepted, while 0 or 4 leaves the shown outline as it was.
  if (index < 1 || index > static_cast<int>(partsTypeList.size())) return;
  // The old outline must be hidden before the index changes, because Active finds it by that
  // index. Choosing the same number again hides it and shows it once more.
  if (const auto shown = Active()) shown->gameObject()->SetActive(false);
  usePartsTypeIndex = index;
  Active()->gameObject()->SetActive(true);
}

Ref<ColliderPartsTypeManager> ColliderPartsManager::Active() const {
  if (usePartsTypeIndex < 1) return nullptr;
  // The index is 0 or a number that SetPartsTypeIndex has checked against the list, so no further
  // test is needed here. Index 2 gives partsTypeList[1].
  return partsTypeList[usePartsTypeIndex - 1];
}

// Returns a copy of the list, so changing it does not change the outline; the pieces themselves
// are shared.
std::vector<Ref<ColliderParts>> ColliderPartsManager::PartsList() const {
  const auto shown = Active();
  return shown ? shown->PartsList() : std::vector<Ref<ColliderParts>>{};
}

Ref<Transform> ColliderPartsManager::GetColliderRect() const {
  const auto pieces = PartsList();
  // The first piece stands for the whole outline, so the order of the children matters here.
  return pieces.empty() ? nullptr : pieces.front()->ColliderRect();
}

void ColliderPartsManager::SetEnableRenderer(bool enable) {
  // Reaches the shown outline only. The others keep their own state, so the setting has to be made
  // again after another outline is chosen. The same holds for the text and the collider below.
  if (const auto shown = Active()) shown->SetEnableRenderer(enable);
}
void ColliderPartsManager::SetEnableText(bool enable) {
  if (const auto shown = Active()) shown->SetEnableText(enable);
}
void ColliderPartsManager::SetEnableCollider(bool enable) {
  if (const auto shown = Active()) shown->SetEnableCollider(enable);
}

// The match is exact, including case. Any other tag gives PARTS_UNKNOWN, for which Part returns
// null, so the calls that take a type then do nothing or return their empty value.
ColliderControl::ColliderPartsType ColliderControl::ConvertPartsType(std::string_view tag) {
  if (tag == "Top") return ColliderPartsType::PARTS_TOP;
  if (tag == "Face") return ColliderPartsType::PARTS_FACE;
  if (tag == "Body") return ColliderPartsType::PARTS_BODY;
  if (tag == "RightArm") return ColliderPartsType::PARTS_RIGHT_ARM;
  if (tag == "LeftArm") return ColliderPartsType::PARTS_LEFT_ARM;
  if (tag == "RightHighTouch") return ColliderPartsType::PARTS_RIGHT_HIGHTOUCH;
  if (tag == "LeftHighTouch") return ColliderPartsType::PARTS_LEFT_HIGHTOUCH;
  return ColliderPartsType::PARTS_UNKNOWN;
}

Ref<ColliderPartsManager> ColliderControl::Part(ColliderPartsType type) const {
  switch (type) {
    case ColliderPartsType::PARTS_TOP:
      return partsTop;
    case ColliderPartsType::PARTS_FACE:
      return partsFace;
    case ColliderPartsType::PARTS_BODY:
      return partsBody;
    case ColliderPartsType::PARTS_RIGHT_ARM:
      return partsRightArm;
    case ColliderPartsType::PARTS_LEFT_ARM:
      return partsLeftArm;
    case ColliderPartsType::PARTS_RIGHT_HIGHTOUCH:
      return partsRightHighTouch;
    case ColliderPartsType::PARTS_LEFT_HIGHTOUCH:
      return partsLeftHighTouch;
    // Takes in PARTS_UNKNOWN and PARTS_TYPE_MAX. Callers test for null in any case, since a part
    // may also be left unassigned.
    default:
      return nullptr;
  }
}

void ColliderControl::Initialize(int parts_type) {
  Initialize(parts_type, parts_type, parts_type, parts_type, parts_type, parts_type, parts_type);
}

void ColliderControl::Initialize(int topType, int faceType, int bodyType, int rightArmType,
                                 int leftArmType, int rightHighTouchType, int leftHighTouchType) {
  // The order must follow the values of ColliderPartsType, because the loop uses one index for
  // both: i = 3 is PARTS_RIGHT_ARM and takes rightArmType. A new part needs its place here, in
  // Part and below PARTS_TYPE_MAX.
  const std::array<int, 7> types = {topType,     faceType,           bodyType,         rightArmType,
                                    leftArmType, rightHighTouchType, leftHighTouchType};
  for (int i = 0; i < ToInt(ColliderPartsType::PARTS_TYPE_MAX); ++i) {
    if (const auto part = Part(static_cast<ColliderPartsType>(i)))
      part->SetPartsTypeIndex(types[i]);
  }
}

int ColliderControl::GetPartsPriority(ColliderPartsType type) const {
  const auto part = Part(type);
  // A missing part gives -1, the same as a part whose priority was never set.
  return part ? part->Priority() : -1;
}

void ColliderControl::SetActiveParts(ColliderPartsType type, bool active) {
  // Switches the part's own object and leaves the choice of outline alone, so the same outline is
  // back when the part is made active again.
  if (const auto part = Part(type)) part->gameObject()->SetActive(active);
}

// The five parts other than the hands share one flag, while each hand has its own. All seven are
// set on every call, so nothing remains from an earlier one.
void ColliderControl::SetActiveHighTouch(bool bOthersParts, bool left, bool right) {
  for (const auto type :
       {ColliderPartsType::PARTS_TOP, ColliderPartsType::PARTS_FACE, ColliderPartsType::PARTS_BODY,
        ColliderPartsType::PARTS_LEFT_ARM, ColliderPartsType::PARTS_RIGHT_ARM}) {
    SetActiveParts(type, bOthersParts);
  }
  SetActiveParts(ColliderPartsType::PARTS_LEFT_HIGHTOUCH, left);
  SetActiveParts(ColliderPartsType::PARTS_RIGHT_HIGHTOUCH, right);
}

void ColliderControl::SetEnableCollider(ColliderPartsType type, bool enable) {
  // Unlike SetActiveParts, this leaves the part's objects active and only switches the colliders
  // of its shown outline.
  if (const auto part = Part(type)) part->SetEnableCollider(enable);
}

void ColliderControl::SetEnablePartsRenderer(ColliderPartsType type, bool enable) {
  if (const auto part = Part(type)) part->SetEnableRenderer(enable);
}

void ColliderControl::SetEnableRenderer(bool enable) {
  for (int i = 0; i < ToInt(ColliderPartsType::PARTS_TYPE_MAX); ++i) {
    if (const auto part = Part(static_cast<ColliderPartsType>(i))) part->SetEnableRenderer(enable);
  }
}

void ColliderControl::SetEnableText(bool enable) {
  for (int i = 0; i < ToInt(ColliderPartsType::PARTS_TYPE_MAX); ++i) {
    if (const auto part = Part(static_cast<ColliderPartsType>(i))) part->SetEnableText(enable);
  }
}

Ref<Transform> ColliderControl::GetPartsColliderRect(ColliderPartsType type) const {
  const auto part = Part(type);
  return part ? part->GetColliderRect() : nullptr;
}

void ColliderControl::AddHighTouchFx(ColliderPartsType type) {
  const auto part = Part(type);
  // Without a chosen outline there are no pieces to hang an effect on.
  if (!part || part->PartsTypeIndex() < 1) return;
  // One copy for each piece that has a collider, so a hand made of two such pieces gets two
  // effects.
  for (const auto& piece : part->PartsList()) {
    const auto object = piece->ColliderObj();
    if (!object) continue;
    // The effect waits hidden in the set, so that it shows nowhere of its own; a copy left hidden
    // would never be seen on the hand.
    const Ref<GameObject> fx = Instantiate(fxHighTouchObj, object->transform());
    fx->SetActive(true);
    fxHighTouchList.push_back(fx);
  }
}

void ColliderControl::PlayHighTouchFx(bool left, bool right) {
  // The only test of the template: AddHighTouchFx copies it without asking. Each call adds further
  // copies to those already in the list.
  if (!fxHighTouchObj) return;
  if (right) AddHighTouchFx(ColliderPartsType::PARTS_RIGHT_HIGHTOUCH);
  if (left) AddHighTouchFx(ColliderPartsType::PARTS_LEFT_HIGHTOUCH);
}

void ColliderControl::ReleaseHighTouchFx() {
  for (auto it = fxHighTouchList.rbegin(); it != fxHighTouchList.rend(); ++it) {
    // A copy hangs under a collider's object and may have gone with it, so the entry is tested
    // first. The newest copies are destroyed first.
    if (*it) Destroy(*it);
  }
  fxHighTouchList.clear();
}

}  // namespace TAVRO::SceneTouch::Character::Collider
