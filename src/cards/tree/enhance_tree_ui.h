#pragma once

#include <vector>

#include "cards/entry.h"
#include "cards/tree/enhance_tree_csv_manager.h"
#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Common::Card {
class CardLUI;
}

namespace TAVRO::SceneBattle {
class BattleCutinMoviePlayer;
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
  /// The card's own movie, which a released movie reward plays again over the whole screen until
  /// it ends or the player lets go of a press.
  Step CutinMoviePlay();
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
  void OnDestroy() override;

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
  Ref<EnhanceNode> TakeNodeWidget();
  Ref<EnhanceTreeRoute> TakeRouteWidget();
  void Replay(const Node& data);
  void PrepareMovie();

  OptionalRef<Common::Card::CardLUI> cardL;
  OptionalRef<Common::Card::CardLUI> cardLS;
  OptionalRef<Text> charaName;
  OptionalRef<Text> cardName;
  OptionalRef<Text> levelText;
  OptionalRef<Text> levelUpText;
  Ref<Transform> iconRootObj;
  /// The layer beneath the nodes that holds the route lines, so that no line needs moving under
  /// them one by one; the board itself without one.
  OptionalRef<Transform> lineRootObj;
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
  OptionalRef<SceneBattle::BattleCutinMoviePlayer> battleCutinMoviePlayer;
  OptionalRef<RawImage> imageMovie;
  /// The dark ground the movie plays on.
  OptionalRef<GameObject> movieRoot;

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
  // The widgets of trees shown before, hidden on the board for the next tree to take, where a
  // tree's clearing could destroy them: making them anew is most of what building a tree costs,
  // and took a 300-node tree from about 4 ms to 17 ms.
  std::vector<Ref<EnhanceNode>> nodePool;
  std::vector<Ref<EnhanceTreeRoute>> routePool;
  FIELDS(EnhanceTreeUI, cardL, cardLS, charaName, cardName, levelText, levelUpText, iconRootObj,
         lineRootObj, scrollRootObj, cardAreaRootObj, sinRootObj, levelupDisable,
         levelupDisableBase, levelUpButton, scroll, birthday, nodePrefab, linePrefab, sinParamObj,
         markPrefab, buttonLvLimitExceeded, buttonLvLimitExceededText, battleCutinMoviePlayer,
         imageMovie, movieRoot)
};

}  // namespace TAVRO::SceneContacts
