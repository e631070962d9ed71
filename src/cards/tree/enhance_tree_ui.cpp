/*
 * Builds the scrolling board of a card's tree and keeps it in step with the card. Build stores the
 * card, tree and layout; ViewTree then places node widgets and lines, and NodeStatusChange repeats
 * the status rule until nothing changes. Each such run ends in FollowUp, which scrolls and may
 * reopen a dialog. A tap opens the release dialog or replays a reward, and the dialog's callback
 * merges the reply into the held tree and runs the rule again. Clear moves the widgets to pools,
 * from which ViewTree takes them first.
 */
#include "cards/tree/enhance_tree_ui.h"

#include <algorithm>

#include "cards/modal/contacts_modal_ui.h"
#include "cards/tree/enhance_node.h"
#include "cards/tree/node_status_rule.h"
#include "chat_phone/entry.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "dance_battle/movie/battle_cutin_movie_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/input/input.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "options/entry.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/card_movie_loader.h"
#include "ui_common/card/contacts_api_manager.h"
#include "vestaire/entry.h"

namespace TAVRO::SceneContacts {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using Kind = EnhanceTreeOption::NodeType;
using Status = EnhanceTreeOption::UnlockStatus;
using CardType = Common::Card::CardLUI::Type;

constexpr int kSinCount = 7;
// The tree lesson's step once its pages have been read.
constexpr auto kTreeLessonSeen = static_cast<Tutorial::TutorialStep>(1);

bool IsTopBackAction(const Action<>& action) {
  // Asked first, so that the stack is not touched when the manager does not exist, as OnDisable
  // also checks.
  if (!BackButtonManager::IsExistInstance()) return false;
  const auto& stack = BackButtonManager::backActions();
  return !stack.empty() && stack.back() == action;
}

// The layout's y grows downward and the board's upward: a row at (120, 80) is placed at (120,
// -80).
Vec3 BoardPos(const EnhanceTreeCsvManager::EnhanceTreePosData& row) { return {row.x, -row.y, 0}; }

}  // namespace

COMPONENT(EnhanceTreeUI)

float EnhanceTreeUI::BoardWidth(const Layout& layout) {
  // Both limits start at 0, so the origin always counts: rows from x 100 to 900 give 900, rows
  // from -200 to 600 give 800, and an empty layout gives 0.
  float most = 0;
  float least = 0;
  for (const auto& row : layout) {
    most = std::max(most, row.x);
    least = std::min(least, row.x);
  }
  return most - least;
}

float EnhanceTreeUI::ScrollPosition(float left, float right, float boardLeft, float boardRight,
                                    float targetLeft, float targetRight) {
  // Works on distances from the board's left edge. With a window of 0 to 1000, a board of 0 to
  // 3000 and a target of 1450 to 1550, half is 500 and centre is 1500, so the result is 1000 /
  // 2100, about 0.48.
  const float half = (right - left) / 2;
  const float centre = (targetLeft + targetRight) / 2 - boardLeft;
  const float board = boardRight - boardLeft;
  // Near an end the board cannot move far enough to centre the target: in the same example a
  // centre of 300 gives 0 and one of 2700 gives 1. A board narrower than the window always leaves
  // through one of these two lines, so the division never sees a negative scroll range.
  if (half > centre) return 0;
  if (centre > board - half) return 1;
  return (centre - half) / (board - (right - left) + (targetRight - targetLeft));
}

int EnhanceTreeUI::cardId() const {
  if (charaCardData) return charaCardData->row().card_id;
  return memoryCardData ? memoryCardData->row().card_id : 0;
}

Shared<Data::CardData> EnhanceTreeUI::Card() const {
  if (charaCardData) return charaCardData;
  return memoryCardData;
}

void EnhanceTreeUI::Init(Shared<Data::CharaCardData> data, Tree treeInfo, const Layout& layout,
                         Ref<ContactsModalUI> modal) {
  Build(std::move(data), std::move(treeInfo), layout, std::move(modal));
}

void EnhanceTreeUI::Init(Shared<Data::MemoryCardData> data, Tree treeInfo, const Layout& layout,
                         Ref<ContactsModalUI> modal) {
  Build(std::move(data), std::move(treeInfo), layout, std::move(modal));
}

template <class CardRow>
void EnhanceTreeUI::Build(Shared<CardRow> data, Tree treeInfo, const Layout& layout,
                          Ref<ContactsModalUI> modal) {
  modalUI = std::move(modal);
  isChara_ = std::is_same_v<CardRow, Data::CharaCardData>;
  // Has to be decided at compile time: each branch moves data into a pointer of its own card type,
  // and the other branch would not compile for it.
  if constexpr (std::is_same_v<CardRow, Data::CharaCardData>) {
    charaCardData = std::move(data);
    memoryCardData = nullptr;
  } else {
    memoryCardData = std::move(data);
    charaCardData = nullptr;
  }
  // Needs the card pointers set above, as it returns early for anything but an animated character
  // card.
  PrepareMovie();
  cardTreeInfo = std::move(treeInfo);
  cardTreePosInfo = layout;
  // Set before ViewTree, whose closing FollowUp uses the flag once to scroll to the pin.
  isFirstView = true;
  SetActive(imageMovie, false);
  SetActive(movieRoot, false);
  SetActive(sinParamObj, false);
  SetText(levelUpText, LocalizeManager::Get("CONTACTS_LEVELUP_BTN"));
  SetButtonListener(levelUpButton, {this, &EnhanceTreeUI::LevelUp});
  // The order of these three calls matters: FollowUp, reached through ViewTree, reads the reopen
  // flags, and the status passes compare requirements with the level of the reloaded card.
  TakeReopenFlags();
  ReloadCard();
  ViewTree();
  if (birthday) birthday->Set();
  SetText(buttonLvLimitExceededText, LocalizeManager::Get("CONTACTS_RELEASE_LEVELCAP"));
  SetButtonListener(buttonLvLimitExceeded, {this, [this] {
                                              SePlayer::PlaySE(SeId::ShowPopup);
                                              LevelLimitExceeded();
                                            }});
}

// The level-cap dialog wins over the node's: only one reopens.
void EnhanceTreeUI::TakeReopenFlags() {
  isLevelLimitExceedModal = EnhanceTreeOption::IsGoLevelLimitExceedModal;
  // Cleared before it is copied on the next line; this is what lets the level-cap dialog win.
  if (isLevelLimitExceedModal) EnhanceTreeOption::isGoNode = false;
  isNodeSelect = EnhanceTreeOption::isGoNode;
  // Used up here, so a later Reload does not open the same node's dialog again.
  EnhanceTreeOption::isGoNode = false;
}

// The widgets go back to pools for the next tree rather than being destroyed: a board of a few
// hundred nodes is built at every tree opened, and making its widgets anew is most of that cost.
void EnhanceTreeUI::Clear() {
  cardTreeInfo = nullptr;
  cardTreePosInfo.clear();
  for (const auto& node : nodeList) {
    if (!node) continue;
    node->gameObject()->SetActive(false);
    // A spare no longer carries the number of a node from the old tree.
    node->gameObject()->name = "SpareNode";
    nodePool.push_back(node);
  }
  for (const auto& route : routeList) {
    if (!route) continue;
    route->gameObject()->SetActive(false);
    routePool.push_back(route);
  }
  // Spares must leave these lists: WidgetOf searches nodeList and would still find them by their
  // old records. ViewTree only appends, so a new tree needs this call first.
  nodeList.clear();
  routeList.clear();
}

Ref<EnhanceNode> EnhanceTreeUI::TakeNodeWidget() {
  while (!nodePool.empty()) {
    const Ref<EnhanceNode> widget = nodePool.back();
    nodePool.pop_back();
    // A pooled widget may have been destroyed meanwhile; such entries are dropped until a live one
    // turns up or the pool is empty.
    if (!widget) continue;
    widget->gameObject()->SetActive(true);
    return widget;
  }
  const Ref<GameObject> made = Instantiate(nodePrefab, iconRootObj);
  made->SetActive(true);
  return made->GetComponent<EnhanceNode>();
}

Ref<EnhanceTreeRoute> EnhanceTreeUI::TakeRouteWidget() {
  while (!routePool.empty()) {
    const Ref<EnhanceTreeRoute> widget = routePool.back();
    routePool.pop_back();
    if (!widget) continue;
    widget->gameObject()->SetActive(true);
    return widget;
  }
  // Without a line root the lines share the parent of the nodes, and ViewTree then moves them
  // behind the nodes.
  const Ref<GameObject> made = Instantiate(linePrefab, lineRootObj ? lineRootObj : iconRootObj);
  made->SetActive(true);
  return made->GetComponent<EnhanceTreeRoute>();
}

void EnhanceTreeUI::Reload() {
  // Comes first because NodeStatusChange ends in FollowUp, which acts on these flags. The widgets
  // stay; only their statuses are worked out again.
  TakeReopenFlags();
  ReloadCard();
  NodeStatusChange();
  if (birthday) birthday->Set();
  PrepareMovie();
}

// An animated card's movie is made ready while the tree shows, for a movie reward to replay.
void EnhanceTreeUI::PrepareMovie() {
  if (!charaCardData || !charaCardData->master_charaCard()->IsAnim() || !battleCutinMoviePlayer)
    return;
  SetActive(battleCutinMoviePlayer, true);
  StartCoroutine(Common::Card::CardMovieLoader::Load(
      {battleCutinMoviePlayer, &SceneBattle::BattleCutinMoviePlayer::Prepare},
      charaCardData->row().card_id, false, this, true));
}

void EnhanceTreeUI::ReloadCard() {
  // Fetches the card again by row id, so that level, rank and parameters are those the manager
  // holds now.
  if (charaCardData) charaCardData = CardDataManager::GetCharaCardByID(charaCardData->row().id);
  if (memoryCardData) memoryCardData = CardDataManager::GetMemoryCardByID(memoryCardData->row().id);
  ViewCardInfo();
}

void EnhanceTreeUI::ViewCardInfo() {
  const auto card = Card();
  if (!card) return;
  const auto& row = card->row();
  SetActive(cardL, false);
  if (cardLS) {
    SetActive(cardLS, true);
    cardLS->Init(isChara_ ? CardType::Character : CardType::Memory, row.card_id);
  }
  if (charaCardData) {
    SetActive(charaName, true);
    SetText(charaName,
            "/" + LocalizeManager::Get("CONTACTS_CHARA" + std::to_string(card->master().chara_id)));
  } else {
    SetActive(charaName, false);
  }
  SetText(cardName, card->master().card_name);
  if (sinRootObj && sinParamObj) {
    // Walks a copy of the child list, since destroying children may change the list itself.
    for (const Ref<Transform>& child : std::vector(sinRootObj->children()))
      Destroy(child->gameObject());
    // The position fixes the number: pride at index 0 is sin 1 and sloth at index 6 is sin 7. A
    // change of order would put values beside the wrong icons.
    const std::array<int, kSinCount> values = {row.param_pride, row.param_greed, row.param_envy,
                                               row.param_wrath, row.param_lust,  row.param_glutony,
                                               row.param_sloth};
    for (int sin = 1; sin <= kSinCount; ++sin) {
      const Ref<GameObject> icon = Instantiate(sinParamObj, sinRootObj);
      // Build hides the sinParamObj template, so a copy has to be switched on.
      icon->SetActive(true);
      if (const auto attr = icon->GetComponent<CardInfoAttrUIIcon>())
        attr->Init(sin, values[sin - 1]);
    }
  }
  SetText(levelText, std::to_string(row.level));
  // Below the highest rank the remaining cap raises count as 0, so the cap button cannot appear.
  const int rest = card->IsMaxRank() ? row.exceed_rest_num : 0;
  const bool atCap = row.level == card->maxLevel();
  // The two buttons exclude each other. At level 60 of 60, with the highest rank and one raise
  // left, the cap button replaces level-up; with none left, level-up stays, but disabled and under
  // its covers.
  const bool canRaiseCap = rest >= 1 && atCap;
  SetActive(buttonLvLimitExceeded, canRaiseCap);
  SetButtonInteractable(buttonLvLimitExceeded, canRaiseCap);
  SetActive(levelUpButton, !canRaiseCap);
  if (!canRaiseCap) {
    SetActive(levelupDisable, atCap);
    SetActive(levelupDisableBase, atCap);
    SetButtonInteractable(levelUpButton, !atCap);
  }
}

Ref<EnhanceNode> EnhanceTreeUI::WidgetOf(int nodeNo) const {
  // Gives null for a node without a widget, as when the layout has no row for it; callers have to
  // allow for that.
  for (const auto& node : nodeList)
    if (node && node->nodeNo() == nodeNo) return node;
  return nullptr;
}

Ref<Transform> EnhanceTreeUI::NodeRect(int nodeNo) const {
  const auto widget = WidgetOf(nodeNo);
  return widget ? widget->GetPos() : nullptr;
}

void EnhanceTreeUI::ViewTree() {
  if (cardTreePosInfo.empty() || !cardTreeInfo) return;
  // SetScrollPos measures the board by this object's corners, so its width has to follow the
  // layout.
  iconRootObj->SetWidth(BoardWidth(cardTreePosInfo));
  // The pin is made once and kept for later trees, as Clear does not pool it; NodeStatusChange
  // moves it to the right node.
  if (!mark) {
    const Ref<GameObject> made = Instantiate(markPrefab, iconRootObj);
    made->SetActive(true);
    mark = made->transform();
    PlaceMark();
    mark->SetAsFirstSibling();
  }
  const NodeStatusRule rule(*cardTreeInfo, cardTreePosInfo);
  for (const Node& node : cardTreeInfo->tree) {
    const auto* row = node ? rule.RowOf(node->node_no) : nullptr;
    // A node without a row in the layout gets neither a widget nor lines.
    if (!row) continue;
    const Ref<EnhanceNode> widget = TakeNodeWidget();
    widget->gameObject()->name = "Node" + std::to_string(node->node_no);
    nodeList.push_back(widget);
    widget->Init({this, &EnhanceTreeUI::IconTap}, node);
    widget->SetPos(BoardPos(*row));
    // One line for each predecessor: a node that follows 3 and 4 gets two, both starting at its
    // own place.
    for (const auto& pre : row->pres) {
      const Ref<EnhanceTreeRoute> route = TakeRouteWidget();
      route->Init(BoardPos(*row), pre.Id, node->node_no);
      route->RouteType(node->unlock_status);
      routeList.push_back(route);
    }
  }
  // A second loop, because a predecessor may stand later in the tree than its follower and would
  // have no widget yet. A line whose predecessor has none keeps the zero length from Init.
  for (const auto& route : routeList) {
    if (const auto* row = rule.RowOf(route->PreNodeId()); row && WidgetOf(route->PreNodeId()))
      route->SetEndPos(BoardPos(*row));
    if (!lineRootObj) route->transform()->SetAsFirstSibling();
  }
  // Needs all widgets and lines in place, since it redraws both and looks up the widget to scroll
  // to.
  NodeStatusChange();
  // Brings the pin in front of the nodes added after it.
  mark->SetAsLastSibling();
}

// The pin stands on the node released last, or at the board's origin.
void EnhanceTreeUI::PlaceMark() {
  if (!mark || !cardTreeInfo) return;
  Vec2 at{0, 0};
  for (const Node& node : cardTreeInfo->tree) {
    // The pin is stored as a node_id while the layout is keyed by node_no, so the tree has to
    // translate between them.
    if (!node || node->node_id != cardTreeInfo->pin_position) continue;
    for (const auto& row : cardTreePosInfo)
      if (row.Id == node->node_no) at = {row.x, -row.y};
    break;
  }
  mark->anchoredPosition = at;
}

EnhanceTreeUI::Node EnhanceTreeUI::FocusNode() const {
  // Expects a tree: NodeStatusChange tests for it before calling here, directly or through
  // FollowUp.
  for (const Node& node : cardTreeInfo->tree) {
    if (!node) continue;
    // While a saved node is to be reopened, only its id counts; the collection asked for at
    // opening is looked at otherwise.
    if (isNodeSelect && node->node_id == EnhanceTreeOption::saveNode) return node;
    if (!isNodeSelect && EnhanceTreeOption::collectionId != 0 &&
        node->collection_id == EnhanceTreeOption::collectionId)
      return node;
  }
  return nullptr;
}

void EnhanceTreeUI::NodeStatusChange() {
  if (!cardTreeInfo) return;
  const NodeStatusRule rule(*cardTreeInfo, cardTreePosInfo);
  const auto card = Card();
  NodeStatusRule::Conditions conditions;
  conditions.level = card ? card->row().level : 0;
  conditions.skillLevel = card ? card->row().skill_level : 0;
  // An item that the master data lacks counts as none held.
  conditions.held = [](int itemId) {
    const auto item = Data::ItemDataManager::Get(itemId);
    return item && item->Data ? Data::ItemDataManager::TotalCountByItemId(itemId) : 0;
  };
  const Node focus = FocusNode();
  const Ref<Transform> focusRect = focus ? NodeRect(focus->node_no) : nullptr;
  std::vector<Node> nodes;
  // Null entries are kept so that nodes and nodeList share their indexes; Pass reports its changes
  // by index.
  for (const auto& widget : nodeList) nodes.push_back(widget ? widget->NodeInfo() : nullptr);
  // One node's new status can affect the nodes after it, so the rule runs until a pass changes
  // nothing, with MostPasses as the upper limit.
  for (size_t pass = 0; pass < NodeStatusRule::MostPasses(nodes.size()); ++pass) {
    PlaceMark();
    const auto changed = rule.Pass(nodes, conditions);
    for (const size_t index : changed) nodeList[index]->Reload(nodes[index]);
    // A line takes the status of the node it leads to, which this pass may just have changed.
    for (const auto& route : routeList)
      if (const Node next = rule.NodeOf(route->NextNodeId())) route->RouteType(next->unlock_status);
    if (changed.empty()) break;
  }
  // Comes after the passes, so that a reopened dialog sees the settled statuses.
  FollowUp(focusRect);
}

void EnhanceTreeUI::StartScroll(Ref<Transform> target) {
  // Runs on the modal and not on this screen, which is why SetScrollPos checks whether the screen
  // still exists.
  modalUI->StartCoroutine(SetScrollPos(std::move(target)));
}

void EnhanceTreeUI::FollowUp(const Ref<Transform>& focus) {
  // At most one branch runs, in this order: level-cap dialog, saved node, requested collection,
  // first view. Later status changes with no flag set leave the scroll position alone.
  if (isLevelLimitExceedModal) {
    isNodeSelect = isFirstView = isLevelLimitExceedModal = false;
    StartScroll(focus);
    const auto reply = Network::ResponseCache::Get<Network::Api::CardGetExceed>();
    modalUI->OpenLevelLimitExceedModal(reply ? reply->card_exceed : nullptr,
                                       reply ? reply->target_access : nullptr,
                                       {this, &EnhanceTreeUI::ReloadCard});
  } else if (isNodeSelect) {
    // A saved node that this tree lacks, or whose predecessors it lacks, has no dialog to open.
    const Node node = focus ? FocusNode() : nullptr;
    // Cleared only after FocusNode has read isNodeSelect, and before the dialog opens, because its
    // callback UnlockNode leads back into this method.
    isNodeSelect = isFirstView = false;
    StartScroll(focus);
    const NodeStatusRule rule(*cardTreeInfo, cardTreePosInfo);
    if (node && focus) {
      // Every predecessor named in the layout must be in the tree; one missing is enough to keep
      // the dialog shut. A node without predecessors passes.
      bool complete = true;
      if (const auto* row = rule.RowOf(node->node_no))
        for (const auto& pre : row->pres) complete = complete && rule.NodeOf(pre.Id) != nullptr;
      if (complete)
        modalUI->UnlockNode(cardId(), isChara_, rule.IsBeforeNodeNoOpen(node), node,
                            {this, &EnhanceTreeUI::UnlockNode});
    }
  } else if (EnhanceTreeOption::collectionId != 0) {
    isFirstView = false;
    StartScroll(focus);
    // Used up, so that a later release or level change does not scroll back to this node.
    EnhanceTreeOption::collectionId = 0;
  } else if (isFirstView) {
    isFirstView = false;
    StartScroll(mark);
  }
}

Step EnhanceTreeUI::SetScrollPos(Ref<Transform> target) {
  // Tested after the wait, as the screen may be destroyed during that frame.
  const Ref<EnhanceTreeUI> self = this;
  co_await NextFrame();
  if (!self || !scroll) co_return;
  scroll->SetHorizontalNormalizedPosition(0);
  const auto window = scrollRootObj->GetWorldCorners();
  const auto board = iconRootObj->GetWorldCorners();
  // Without a target the board's own rectangle is the aim, so the calculation starts from the
  // board's centre.
  const auto aim = target ? target->GetWorldCorners() : board;
  // Lower left, upper left, upper right, lower right.
  scroll->SetHorizontalNormalizedPosition(
      ScrollPosition(window[0].x, window[2].x, board[0].x, board[2].x, aim[0].x, aim[2].x));
}

bool EnhanceTreeUI::IsBeforeNodeNoOpen(const Node& data) const {
  if (!cardTreeInfo) return false;
  return NodeStatusRule(*cardTreeInfo, cardTreePosInfo).IsBeforeNodeNoOpen(data);
}

void EnhanceTreeUI::IconTap(Node data) {
  if (!data || data->node_type == ToInt(Kind::start)) return;
  // Nodes that cannot be released yet open the dialog too, and it is told whether the nodes before
  // them are open. Covered nodes do not get here, since EnhanceNode::Tap drops them.
  if (data->unlock_status != ToInt(Status::released)) {
    modalUI->UnlockNode(cardId(), isChara_, IsBeforeNodeNoOpen(data), data,
                        {this, &EnhanceTreeUI::UnlockNode});
    return;
  }
  if (data->node_type == ToInt(Kind::reward)) Replay(data);
}

// A released reward plays again where it lives: the call here, the chat in its app, the player's
// icon and frame in the settings, the movie on this screen, the rest in the dress-up app.
void EnhanceTreeUI::Replay(const Node& data) {
  using Type = Network::CollectionType;
  const auto collection = Network::ResponseCache::GetMasterCollection(data->collection_id);
  if (!collection) return;
  // Stays 0 for a memory card; only the dress-up app is given this number.
  const int chara = charaCardData ? charaCardData->master().chara_id : 0;
  switch (static_cast<Type>(collection->collection_type)) {
    case Type::Phone:
      modalUI->StartCoroutine(modalUI->PhoneCall(data, true));
      break;
    case Type::Chat:
      SceneChat::PlayChat(data->collection_id);
      break;
    case Type::Icon:
      Option::OpenIconChange();
      break;
    case Type::Movie:
      StartCoroutine(CutinMoviePlay());
      break;
    case Type::Frame:
      Option::OpenFrameChange();
      break;
    case Type::Voice:
    case Type::Costume:
    case Type::Image:
    case Type::Bgm:
    case Type::MovieStill:
    case Type::Still:
      SceneVestaire::PlayScene(data->collection_id, chara);
      break;
    default:
      break;
  }
}

Step EnhanceTreeUI::CutinMoviePlay() {
  const Ref<EnhanceTreeUI> self = this;
  if (!battleCutinMoviePlayer || !imageMovie) co_return;
  // The header and the launcher are off during the movie and come back after it has stopped.
  if (headerActiveAct) headerActiveAct(false);
  Home::SetLauncherEnable(false);
  SetActive(movieRoot, true);
  SetActive(imageMovie, true);
  co_await battleCutinMoviePlayer->Play(imageMovie);
  // Two frames pass before the loop looks at input, so a release of the button within them does
  // not end the movie.
  co_await NextFrame();
  co_await NextFrame();
  // Ends when the movie finishes or the mouse button is released. self is tested first because the
  // player is a member of this screen.
  while (self && !battleCutinMoviePlayer->IsFinished() && !Input::GetMouseButtonUp())
    co_await NextFrame();
  if (!self) co_return;
  battleCutinMoviePlayer->Stop();
  SetActive(imageMovie, false);
  SetActive(movieRoot, false);
  if (headerActiveAct) headerActiveAct(true);
  Home::SetLauncherEnable(true);
}

// The release dialog's answer, for this card only: a reply of another card changes nothing.
void EnhanceTreeUI::UnlockNode() {
  const auto reply = Network::ResponseCache::Get<Network::Api::CardOpenNode>();
  const auto tree = reply ? reply->card_tree : nullptr;
  // A reply with card_id 0 is accepted as this card's.
  if (tree && cardTreeInfo && (tree->card_id == 0 || tree->card_id == cardTreeInfo->card_id)) {
    cardTreeInfo->pin_position = tree->pin_position;
    // Merged by node_no and not swapped whole, so nodes that the reply leaves out stay as they
    // are.
    for (const Node& fresh : tree->tree) {
      if (!fresh) continue;
      for (auto& held : cardTreeInfo->tree) {
        if (!held || held->node_no != fresh->node_no) continue;
        // The tree and the widget each hold a pointer to the record, so both must receive the new
        // one; otherwise the rule and the drawing would work from different statuses.
        held = fresh;
        if (const auto widget = WidgetOf(fresh->node_no)) widget->Reload(fresh);
      }
    }
  }
  NodeStatusChange();
  ReloadCard();
}

void EnhanceTreeUI::LevelChange() {
  // Reloaded first, since the status passes compare each node's requirements with the level of the
  // held card.
  ReloadCard();
  NodeStatusChange();
}

void EnhanceTreeUI::LevelUp() {
  const auto card = Card();
  // Uses the same limit that disables the button in ViewCardInfo, so at the cap neither sound nor
  // dialog starts.
  if (!card || card->row().level >= card->maxLevel()) return;
  SePlayer::PlaySE(SeId::ShowPopup);
  StartCoroutine(modalUI->LevelUpWithInfo(card->row().id, card->row().card_id, isChara_,
                                          {this, &EnhanceTreeUI::LevelChange}));
}

void EnhanceTreeUI::LevelLimitExceeded() {
  const auto card = Card();
  if (!card || card->row().card_id < 1) return;
  StartCoroutine(
      modalUI->LevelLimitExceedWithInfo(card->row().card_id, {this, &EnhanceTreeUI::ReloadCard}));
}

void EnhanceTreeUI::CheckTutorial() {
  if (Tutorial::TutorialManager::IsTutorial(Network::TutorialType::Tree,
                                            Tutorial::TutorialStep::Start))
    modalUI->StartCoroutine(TutorialProc());
}

Step EnhanceTreeUI::TutorialProc() {
  using Tutorial::TutorialManager;
  // Notice toasts are held back while the lesson is open and allowed again once its step is set.
  NoticeWidManager::SetEnableNoticeToast(false);
  co_await NextFrame();
  co_await TutorialManager::OpenModal(Network::TutorialType::Tree, Tutorial::TutorialStep::Start,
                                      nullptr, false, false);
  // Set only after the dialog's step has ended, so a lesson broken off earlier still counts as not
  // started.
  TutorialManager::SetTutorialStep(Network::TutorialType::Tree, kTreeLessonSeen, true);
  NoticeWidManager::SetEnableNoticeToast(true);
}

// The widget that shows the first blooming node, found by its number; none: the pin.
void EnhanceTreeUI::selectKaikaNode() {
  if (!cardTreeInfo) return;
  for (const Node& node : cardTreeInfo->tree) {
    if (!node || node->node_type != ToInt(Kind::blooming)) continue;
    const Ref<Transform> rect = NodeRect(node->node_no);
    StartCoroutine(SetScrollPos(rect ? rect : mark));
    // Stops at the first blooming node, even when that node has no widget.
    return;
  }
}

void EnhanceTreeUI::setBackAction(Action<> action) {
  // The old action is removed only from the top of the stack; when something else lies over it,
  // this call leaves the stack as it is.
  if (backAction && IsTopBackAction(backAction)) BackButtonManager::DelBackAction(backAction);
  backAction = std::move(action);
  if (backAction) BackButtonManager::SetBackAction(backAction);
}

void EnhanceTreeUI::OnEnable() {
  UIBase::OnEnable();
  // The test for the top entry keeps the same action from being pushed twice, as when
  // setBackAction has already put it there.
  if (backAction && !IsTopBackAction(backAction)) BackButtonManager::SetBackAction(backAction);
}

void EnhanceTreeUI::OnDestroy() {
  if (battleCutinMoviePlayer) battleCutinMoviePlayer->Dispose();
  UIBase::OnDestroy();
}

void EnhanceTreeUI::OnDisable() {
  // Takes the action off the stack but keeps backAction, so that OnEnable can register it again
  // when the screen returns.
  if (backAction && BackButtonManager::IsExistInstance())
    BackButtonManager::DelItemBackAction(backAction);
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneContacts
