/*
 * Draws one node of the tree board and the lines that link nodes to their predecessors. Init and
 * Reload store a node's record and go through NodeView to ViewIcon and then ViewParts; the order
 * matters, because a covered node's icon must replace the one its kind chose. A tap hands the
 * record back to the action given in Init. A line gets its start from Init, its length and angle
 * from SetEndPos and its look from RouteType, which takes the follower's status.
 */
#include "cards/tree/enhance_node.h"

#include <cmath>
#include <map>

#include "cards/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "engine/base/format.h"
#include "net/response_cache.h"

namespace TAVRO::SceneContacts {
namespace {

using Localize::LocalizeManager;
using Status = EnhanceTreeOption::UnlockStatus;
using Kind = EnhanceTreeOption::NodeType;

// Both numbers are padded to two digits: kind 2 with variant 3 gives
// "Contacts/icon_mass/Mass_Tree_02_03".
constexpr std::string_view kIconFormat = "Contacts/icon_mass/Mass_Tree_{0:D2}_{1:D2}";
constexpr int kCoveredKind = 6;
constexpr int kFirstVariant = 1;
constexpr int kLastUnshiftedReward = 7;
constexpr float kDegreesPerRadian = 57.29578f;

bool HasStatus(int value, Status status) { return value == ToInt(status); }

}  // namespace

COMPONENT(EnhanceNode)
COMPONENT(EnhanceTreeRoute)

// A board redraws its icons on every status pass: each path is written once.
Ref<Texture> EnhanceNode::LoadIcon(int kind, int variant) {
  static std::map<std::pair<int, int>, std::string> paths;
  // An existing entry is left untouched and added is false, so only a new pair pays for
  // formatting. The map holds paths alone; the texture is asked of Resources at each call.
  auto [at, added] = paths.try_emplace({kind, variant});
  if (added) at->second = Format(kIconFormat, kind, variant);
  return Resources::Load<Texture>(at->second);
}

std::string EnhanceNode::RewardMassKey(int collectionType) {
  // Types up to 7 keep their number and later ones move up by one: 7 gives MASS7, 8 gives MASS9.
  // No reward therefore takes MASS8, the label that ViewIcon gives to item nodes.
  const int number = collectionType <= kLastUnshiftedReward ? collectionType : collectionType + 1;
  return "CONTACTS_TREE_REWARD_MASS" + std::to_string(number);
}

std::pair<int, int> EnhanceNode::IconOf(const Network::Response::CardTree::Tree& node) {
  switch (static_cast<Kind>(node.node_type)) {
    case Kind::start:
      return {ToInt(Kind::start), kFirstVariant};
    case Kind::enhance:
      // Kind 0 also tells ViewIcon that there is no first bonus to read.
      if (node.sin_bonus.empty() || !node.sin_bonus[0]) return {0, 0};
      return {ToInt(Kind::enhance), node.sin_bonus[0]->sin};
    case Kind::reward: {
      const auto collection = Network::ResponseCache::GetMasterCollection(node.collection_id);
      return {ToInt(Kind::reward), collection ? collection->collection_type : 0};
    }
    case Kind::rankup:
    case Kind::blooming:
    case Kind::item:
      return {node.node_type, kFirstVariant};
    default:
      return {0, 0};
  }
}

void EnhanceNode::Init(Action<Node> tapAction, Node node) {
  action = std::move(tapAction);
  nodeInfo = std::move(node);
  SetActive(rootObj, false);
  // A widget taken again may be caught mid-pulse: its resting scale is the one it was made with.
  if (anim && !hasRestingScale) {
    animScale = anim->transform()->localScale;
    hasRestingScale = true;
  }
  // Must come after the scale is taken: drawing a node that does not pulse writes animScale back
  // to the transform.
  NodeView();
  SetButtonListener(button, {this, &EnhanceNode::Tap});
}

// Keeps the tap action and the button listener, so a widget needs one Init before any Reload.
void EnhanceNode::Reload(Node node) {
  nodeInfo = std::move(node);
  NodeView();
}

void EnhanceNode::ViewIcon() {
  const auto& node = *nodeInfo;
  const auto [kind, variant] = IconOf(node);
  // Kind 0 clears the texture, so a pooled widget does not keep the icon of its last node.
  SetTexture(iconImage, kind > 0 ? LoadIcon(kind, variant) : nullptr);
  switch (static_cast<Kind>(node.node_type)) {
    case Kind::start:
      SetText(nodeNameText, "");
      break;
    case Kind::enhance:
      // A kind above 0 proves that IconOf found a non-null first bonus, which makes this access
      // valid.
      if (kind > 0) SetText(nodeNameText, "+" + std::to_string(node.sin_bonus[0]->bonus_count));
      break;
    case Kind::reward:
      // For a reward the variant is the collection type, so one number picks both icon and label.
      SetText(nodeNameText, LocalizeManager::Get(RewardMassKey(variant)));
      break;
    case Kind::rankup:
      SetText(nodeNameText, LocalizeManager::Get("CONTACTS_TREE_RANKUP_MASS"));
      break;
    case Kind::blooming:
      SetText(nodeNameText, LocalizeManager::Get("CONTACTS_TREE_BLOOMING_MASS"));
      break;
    case Kind::item:
      SetText(nodeNameText, LocalizeManager::Get("CONTACTS_TREE_REWARD_MASS8"));
      break;
    default:
      break;
  }
}

void EnhanceNode::NodeView() {
  // ViewIcon and ViewParts read the record without a check of their own; this guard serves both.
  if (!nodeInfo) return;
  ViewIcon();
  ViewParts(nodeInfo->unlock_status, nodeInfo->node_type);
}

void EnhanceNode::ViewParts(int status, int kind) {
  const auto& node = *nodeInfo;
  const bool released = HasStatus(status, Status::released);
  const bool covered = HasStatus(status, Status::notShow);
  const bool releaseable = HasStatus(status, Status::releaseable);
  if (covered) SetTexture(iconImage, LoadIcon(kCoveredKind, kFirstVariant));
  // The card level wins over the skill level: a node needing level 20 and skill level 3 shows only
  // the level. A covered node gets its text too, but the object around it stays hidden.
  if (node.need_level >= 1 && !released) {
    SetActive(needLvObj, !covered);
    SetText(needLvText, Format(LocalizeManager::Get("CONTACTS_TREE_NEED_LEVEL"), node.need_level));
  } else if (node.need_skill_level >= 1 && !released) {
    SetActive(needLvObj, !covered);
    SetText(needLvText,
            Format(LocalizeManager::Get("CONTACTS_TREE_NEED_SKILL_LEVEL"), node.need_skill_level));
  } else {
    SetActive(needLvObj, false);
  }
  SetActive(itemObj, !released && kind == ToInt(Kind::rankup) && !node.reward.empty());
  // A released reward shows getObj_move in place of getObj, and the start node shows neither.
  SetActive(getObj, released && kind != ToInt(Kind::start) && kind != ToInt(Kind::reward));
  SetActive(getObj_move, released && kind == ToInt(Kind::reward));
  SetPulse(releaseable);
  // A released node has neither lock image; any other has exactly one, and a covered node counts
  // as locked.
  SetActive(lockImage, !releaseable && !released);
  SetActive(unlockImage, releaseable);
  // A released reward stays tappable, to replay what it granted.
  SetButtonInteractable(button, !covered && (!released || kind == ToInt(Kind::reward)));
  SetActive(nodeNameObj, !covered && kind != ToInt(Kind::start));
}

void EnhanceNode::SetPulse(bool on) {
  if (!anim) return;
  if (on) {
    // A clip already running is left alone, since several status passes may redraw the same node.
    if (!anim->isPlaying()) anim->Play();
    return;
  }
  anim->Stop();
  anim->transform()->localScale = animScale;
}

void EnhanceNode::SetPos(Vec3 position) { pos->anchoredPosition = {position.x, position.y}; }

void EnhanceNode::Tap() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  if (action && nodeInfo && !HasStatus(nodeInfo->unlock_status, Status::notShow)) action(nodeInfo);
}

// Until its end is known the line has no length, so that a widget taken again shows nothing of
// the line it drew before.
void EnhanceTreeRoute::Init(Vec3 start, int preNode, int nextNode) {
  startPos = start;
  preNodeId = preNode;
  nextNodeId = nextNode;
  rootObj->anchoredPosition = {startPos.x, startPos.y};
  rootObj->SetWidth(0);
}

// From the follower towards its predecessor; the tree keeps the lines beneath the nodes.
void EnhanceTreeRoute::SetEndPos(Vec3 endPos) {
  rootObj->anchoredPosition = {startPos.x, startPos.y};
  // From (0, 0) to (300, -400) the length is 500 and the angle about -53.13 degrees. atan2 also
  // copes with a vertical line, where the x difference is 0.
  const float length = std::hypot(endPos.x - startPos.x, endPos.y - startPos.y);
  rootObj->SetWidth(length);
  // Has to follow SetWidth, or the overlay would copy the earlier length.
  if (onObj) onObj->transform()->SetSize(rootObj->rect().size());
  const float angle = std::atan2(endPos.y - startPos.y, endPos.x - startPos.x) * kDegreesPerRadian;
  rootObj->localEulerAngles = {0, 0, angle};
}

void EnhanceTreeRoute::RouteType(int status) {
  // Every other status, released included, takes the plain lock sprite; a released line is told
  // apart by onObj, switched on below.
  const char* name = HasStatus(status, Status::releaseable) ? "Root_Tree_Lock_Open"
                     : HasStatus(status, Status::notShow)   ? "Root_Tree_DashedLine"
                                                            : "Root_Tree_Lock";
  if (const auto sprite = Resources::Load<Sprite>(std::string("Contacts/") + name))
    SetSprite(image, sprite);
  SetActive(onObj, HasStatus(status, Status::released));
}

}  // namespace TAVRO::SceneContacts
