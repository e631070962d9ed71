#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"
#include "net/records/card_growth.h"

namespace TAVRO::SceneContacts {

/// One node of the tree's board: its icon, name and requirement, drawn by its status and kind.
class EnhanceNode : public UIBase {
 public:
  using Node = Shared<Network::Response::CardTree::Tree>;

  void Init(Action<Node> tapAction, Node node);
  void NodeView();
  void Reload(Node node);
  void SetPos(Vec3 position);
  Ref<Transform> GetPos() const { return pos; }
  void Tap();
  int nodeNo() const { return nodeInfo ? nodeInfo->node_no : 0; }
  const Node& NodeInfo() const { return nodeInfo; }

  /// The icon of a node kind and variant, as the release dialog also shows it.
  static Ref<Texture> LoadIcon(int kind, int variant);
  /// The icon's kind and variant of a node; kind 0 for a node drawn without one.
  static std::pair<int, int> IconOf(const Network::Response::CardTree::Tree& node);
  /// The key of a reward's label, by the type of the collection it grants.
  static std::string RewardMassKey(int collectionType);

 private:
  void ViewIcon();
  void ViewParts(int status, int kind);
  void SetPulse(bool on);

  OptionalRef<RawImage> iconImage;
  OptionalRef<engine::Animation> anim;
  OptionalRef<GameObject> lockImage;
  OptionalRef<GameObject> unlockImage;
  OptionalRef<GameObject> getObj;
  OptionalRef<GameObject> getObj_move;
  OptionalRef<GameObject> needLvObj;
  OptionalRef<GameObject> nodeNameObj;
  OptionalRef<GameObject> rootObj;
  OptionalRef<GameObject> itemObj;
  Ref<Transform> pos;
  OptionalRef<Text> needLvText;
  OptionalRef<Text> nodeNameText;
  OptionalRef<Button> button;
  Action<Node> action;
  Node nodeInfo;
  Vec3 animScale{1};
  bool hasRestingScale = false;
  FIELDS(EnhanceNode, iconImage, anim, lockImage, unlockImage, getObj, getObj_move, needLvObj,
         nodeNameObj, rootObj, itemObj, pos, needLvText, nodeNameText, button)
};

/// A route line between a node and one of its predecessors, styled by the follower's status.
class EnhanceTreeRoute : public UIBase {
 public:
  void Init(Vec3 startPos, int preNode, int nextNode);
  void SetEndPos(Vec3 endPos);
  void RouteType(int status);
  int PreNodeId() const { return preNodeId; }
  int NextNodeId() const { return nextNodeId; }

 private:
  OptionalRef<Image> image;
  Ref<Transform> rootObj;
  OptionalRef<GameObject> onObj;
  int preNodeId = 0;
  int nextNodeId = 0;
  Vec3 startPos{0};
  FIELDS(EnhanceTreeRoute, image, rootObj, onObj)
};

}  // namespace TAVRO::SceneContacts
