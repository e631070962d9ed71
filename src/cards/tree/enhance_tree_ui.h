#pragma once

#include <vector>

#include "cards/entry.h"
#include "cards/tree/enhance_tree_csv_manager.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace TAVRO::SceneContacts {

class ContactsModalUI;
class ContactsBirthdayMarkUI;
class EnhanceNode;
class EnhanceTreeRoute;
class NodeStatusRule;

/// One card's enhance tree: the card on one side, a board of nodes and route lines that scrolls
/// sideways on the other, and a pin on the node released last.
class EnhanceTreeUI : public UIBase {
 public:
  using Node = Shared<Network::Response::CardTree::Tree>;
  using Tree = Shared<Network::Response::CardTree>;
  using Layout = EnhanceTreeCsvManager::Rows;

  void Init(Shared<Data::CharaCardData> data, Tree treeInfo, const Layout& layout,
            Ref<ContactsModalUI> modal);
  void Init(Shared<Data::MemoryCardData> data, Tree treeInfo, const Layout& layout,
            Ref<ContactsModalUI> modal);
  void Clear();
  void Reload();
  void ReloadCard();
  void ViewTree();
  void NodeStatusChange();
  void ViewCardInfo();
  void IconTap(Node data);
  bool IsBeforeNodeNoOpen(const Node& data) const;
  void UnlockNode();
  void LevelChange();
  void LevelUp();
  void LevelLimitExceeded();
  /// Scrolls the board so that `target` shows; the whole board's middle without one.
  Step SetScrollPos(Ref<Transform> target);
  void CheckTutorial();
  void selectKaikaNode();
  void setBackAction(Action<> action);
  void SetHeaderActiveAction(Action<bool> act) { headerActiveAct = std::move(act); }

  bool isChara() const { return isChara_; }
  int cardId() const;
  const std::vector<Ref<EnhanceNode>>& NodeList() const { return nodeList; }
  Tree CardTreeInfo() const { return cardTreeInfo; }
  /// The normalised position at which a target lies in view; 0 to 1.
  static float ScrollPosition(float windowLeft, float windowRight, float boardLeft,
                              float boardRight, float targetLeft, float targetRight);
  /// The board's width: the largest x not below 0 less the smallest not above 0.
  static float BoardWidth(const Layout& layout);

  Action<> backAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class CardRow>
  void Build(Shared<CardRow> data, Tree treeInfo, const Layout& layout, Ref<ContactsModalUI> modal);
  void TakeReopenFlags();
  void PlaceMark();
  Ref<Transform> NodeRect(int nodeNo) const;
  Ref<EnhanceNode> WidgetOf(int nodeNo) const;
  Node FocusNode() const;
  void FollowUp(const Ref<Transform>& focus);
  void StartScroll(Ref<Transform> target);
  Shared<Data::CardData> Card() const;
  Step TutorialProc();

  OptionalRef<Common::Card::CardLUI> cardL;
  OptionalRef<Common::Card::CardLUI> cardLS;
  OptionalRef<Text> charaName;
  OptionalRef<Text> cardName;
  OptionalRef<Text> levelText;
  OptionalRef<Text> levelUpText;
  Ref<Transform> iconRootObj;
  Ref<Transform> scrollRootObj;
  OptionalRef<Transform> cardAreaRootObj;
  OptionalRef<Transform> sinRootObj;
  OptionalRef<GameObject> levelupDisable;
  OptionalRef<GameObject> levelupDisableBase;
  OptionalRef<Button> levelUpButton;
  OptionalRef<engine::ScrollRect> scroll;
  OptionalRef<ContactsBirthdayMarkUI> birthday;
  Ref<GameObject> nodePrefab;
  Ref<GameObject> linePrefab;
  OptionalRef<GameObject> sinParamObj;
  Ref<GameObject> markPrefab;
  OptionalRef<Button> buttonLvLimitExceeded;
  OptionalRef<Text> buttonLvLimitExceededText;

  Ref<ContactsModalUI> modalUI;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
  Tree cardTreeInfo;
  Layout cardTreePosInfo;
  Ref<Transform> mark;
  Action<bool> headerActiveAct;
  bool isNodeSelect = false;
  bool isFirstView = true;
  bool isLevelLimitExceedModal = false;
  bool isChara_ = true;
  std::vector<Ref<EnhanceNode>> nodeList;
  std::vector<Ref<EnhanceTreeRoute>> routeList;
  FIELDS(EnhanceTreeUI, cardL, cardLS, charaName, cardName, levelText, levelUpText, iconRootObj,
         scrollRootObj, cardAreaRootObj, sinRootObj, levelupDisable, levelupDisableBase,
         levelUpButton, scroll, birthday, nodePrefab, linePrefab, sinParamObj, markPrefab,
         buttonLvLimitExceeded, buttonLvLimitExceededText)
};

}  // namespace TAVRO::SceneContacts
