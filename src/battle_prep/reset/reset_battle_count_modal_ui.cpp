/*
 * Lets the player buy back the plays of one part, paying with recovery items or with currency. The
 * setting loads the dialog from its prefab and hands it the part, the play limit and the owner's
 * callbacks. The dialog chooses the payment once, at Initialize, and gives the counter its plays
 * per reset and its upper bound; each press on the counter makes the dialog reprice itself.
 * Confirming compares the cost with what is held, then either opens the shortage flow or requests
 * the reset, runs the owner's action and closes.
 */
#include "battle_prep/reset/reset_battle_count_modal_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/animation/animation_in_out.h"
#include "core/input/back_button_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "quest/api_manager.h"
#include "shop/entry.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(SceneQuest::UI::ResetBattleCountModalBuyNum)
COMPONENT(SceneQuest::UI::ResetBattleCountModalUI)
COMPONENT(SceneQuest::UI::ResetBattleCountModalSetting)

using Data::ItemDataManager;
using Localize::LocalizeManager;
using Network::ItemType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

namespace {

/// One reset paid with an item brings back this many plays; one paid in currency, the limit.
constexpr int kPlaysPerItem = 3;
constexpr int kNoDebugCount = -99;

}  // namespace

// Each button steps once as the finger comes down, once at the long press, and again on every
// frame the press is held after it.
void ResetBattleCountModalBuyNum::Awake() {
  for (const auto& [button, step] :
       {std::pair{buttonMinus, &ResetBattleCountModalBuyNum::OnPressMinus},
        std::pair{buttonPlus, &ResetBattleCountModalBuyNum::OnPressPlus}}) {
    SetButtonOnPressInitListener(button, {this, step});
    SetButtonOnLongPressListener(button, {this, step});
    SetButtonOnLongPressingListener(button, {this, step});
  }
}

// The count starts at one reset. A negative haveItem means that there is no upper bound, which is
// how the dialog sets up payment in currency.
void ResetBattleCountModalBuyNum::Init(int cost, int plays, int haveItem) {
  costCount = cost;
  addNum = plays;
  haveItemCount = haveItem;
  currentCount = 1;
  UpdateView();
}

void ResetBattleCountModalBuyNum::UpdateView() {
  // Shows plays, not resets: at 3 plays per reset, a count of 2 reads 6.
  SetText(textNum, Format("{0:#,0}", addNum * currentCount));
  SetButtonInteractable(buttonMinus, currentCount > 1);
  SetButtonInteractable(buttonPlus, haveItemCount < 0 || currentCount < haveItemCount);
}

void ResetBattleCountModalBuyNum::OnPressMinus() {
  SePlayer::PlaySE(SeId::Select);
  // The bound is tested here as well as on the button, since a held press keeps stepping every
  // frame and must not take the count below 1.
  if (currentCount > 1) --currentCount;
  UpdateView();
  if (OnChangeBuyNum) OnChangeBuyNum();
}

void ResetBattleCountModalBuyNum::OnPressPlus() {
  if (haveItemCount < 0 || currentCount < haveItemCount) {
    SePlayer::PlaySE(SeId::Select);
    ++currentCount;
    UpdateView();
  }
  // Called even when the upper bound stopped the step; the owner then just writes the same cost
  // again.
  if (OnChangeBuyNum) OnChangeBuyNum();
}

int ResetBattleCountModalUI::Price() const {
  const auto setting = Data::ServerSettingManager::Get(Network::ServerSettingType::BattleResetHc);
  return setting ? setting->value : 0;
}

// The answer depends on billingMode, so it is meaningful only once Initialize has chosen the
// payment.
int ResetBattleCountModalUI::Held() const {
  return ItemDataManager::TotalCountByItemType(billingMode ? ItemType::BattleRecovery
                                                           : ItemType::NoctaCard);
}

void ResetBattleCountModalUI::Initialize(int part, int maxChallengeNum, Action<> onExe,
                                         Action<> onClose) {
  partID = part;
  exeAction = std::move(onExe);
  closeEvent = std::move(onClose);
  // Holding a single recovery item is enough to choose payment by item. The choice is made before
  // the first SetCostText, which uses it both for the amount held and for the label it writes, and
  // it stays fixed while the dialog lives.
  billingMode = ItemDataManager::TotalCountByItemType(ItemType::BattleRecovery) > 0;
  SetCostText(billingMode ? 1 : Price());
  SetText(textSentence,
          LocalizeManager::Get(billingMode ? "QUEST_RESET_BATTLE_COUNT_MODAL_ITEM_TEXT"
                                           : "QUEST_RESET_BATTLE_COUNT_MODAL_TEXT"));
  SetActive(costItem, billingMode);
  SetActive(costCard, !billingMode);
  if (billingMode) ShowItemIcon();
  SePlayer::PlaySE(SeId::ShowPopup);
  if (anim) anim->In();
  SetButtonListener(buttonNegative, {this, &ResetBattleCountModalUI::CloseModal}, true);
  SetButtonListener(blackBase, {this, &ResetBattleCountModalUI::CloseModal}, true);
  // Taps are blocked before the coroutine starts, so that a second tap cannot send a second reset.
  // The block is lifted again only on the way through the shortage flow.
  SetButtonListener(buttonPositive, {this, [this] {
                                       SetActiveBlockTap(true);
                                       StartCoroutine(ResetBattleCount());
                                     }});
  BackButtonManager::SetBackAction({this, &ResetBattleCountModalUI::CloseModal});
  if (!buyNum) return;
  // By item, each reset brings kPlaysPerItem plays and the count ends at the items held. In
  // currency, each brings the full play limit and the count has no bound, so a cost above the
  // holding can be chosen and is dealt with on confirming.
  if (billingMode)
    buyNum->Init(1, kPlaysPerItem, ItemDataManager::TotalCountByItemType(ItemType::BattleRecovery));
  else
    buyNum->Init(Price(), maxChallengeNum, -1);
  // Init does not call this, which is why the first cost is written further up. At a price of 50,
  // a count of 3 shows 150.
  buyNum->OnChangeBuyNum = {
      this, [this] { SetCostText((billingMode ? 1 : Price()) * buyNum->CurrentCount()); }};
}

// The icon stays hidden until its texture has arrived, and only then is the glyph hidden. Without
// item data or a texture, the glyph is left as it is.
void ResetBattleCountModalUI::ShowItemIcon() {
  SetActive(itemIcon, false);
  const auto items = ItemDataManager::GetsByItemType(ToInt(ItemType::BattleRecovery));
  const auto master = items.empty() || !items.front() ? nullptr : items.front()->MasterData();
  if (!master || !itemIcon) return;
  OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(), {this, [this](Ref<Texture> texture) {
                                                                  if (!texture) return;
                                                                  SetTexture(itemIcon, texture);
                                                                  SetActive(itemIcon, true);
                                                                  SetActive(itemGlyph, false);
                                                                }});
}

void ResetBattleCountModalUI::SetCostText(int value) {
  // With 100 held, a cost of 100 is shown plainly and a cost of 150 in the warning format.
  const std::string text = Held() >= value
                               ? Format("{0:#,0}", value)
                               : Format(LocalizeManager::Get("COMMON_SHOP_PAY_WARNING_NUM"), value);
  SetText(billingMode ? costItemText : costCardText, text);
}

Step ResetBattleCountModalUI::ResetBattleCount() {
  const int count = buyNum ? buyNum->CurrentCount() : 1;
  // The price of many resets is summed in 64 bits: a count times a price may pass any int.
  const int64_t cost = billingMode ? int64_t{count} : int64_t{count} * Price();
  // At a price of 50, three resets cost 150; with 120 held the difference is 30, and the shortage
  // flow opens with nothing reset. A difference of 0 or less goes on to the request.
  const int64_t difference = cost - Held();
  if (difference >= 1) {
    // Capped before the cast, so that a very large difference does not wrap when narrowed to int.
    SupplyItem(static_cast<int>(std::min<int64_t>(difference, std::numeric_limits<int>::max())));
    co_return;
  }
  const auto type =
      billingMode ? Network::ResetCostType::BattleRecovery : Network::ResetCostType::Hc;
  co_await ApiManager::QuestResetBattleCount(partID, ToInt(type), "", kNoDebugCount, kNoDebugCount,
                                             count);
  // Runs after the awaited request has returned and before the close, so the owner's action comes
  // ahead of its close callback.
  if (exeAction) exeAction();
  CloseModal();
}

void ResetBattleCountModalUI::SupplyItem(int difference) {
  // One action serves all three callbacks of the shortage flow: it makes the dialog tappable
  // again. The reset is not resumed by it, so the player has to confirm once more.
  const Action<> unblock{this, [this] { SetActiveBlockTap(false); }};
  StartCoroutine(Shop::ShopShortageController::ShortageProc(
      difference, ItemType::NoctaCard, unblock, unblock, unblock, true, nullptr));
}

// A second close would run the owner's close action again: the background and the back key can
// both still answer after the other, or after a reset has closed the dialog.
void ResetBattleCountModalUI::CloseModal() {
  if (std::exchange(isClosing, true)) return;
  BackButtonManager::DelBackAction({this, &ResetBattleCountModalUI::CloseModal});
  SePlayer::PlaySE(SeId::ShowPopup);
  StartCoroutine(Finish());
  // The owner is told at once, while Finish is still fading the dialog out.
  if (closeEvent) closeEvent();
}

Step ResetBattleCountModalUI::Finish() {
  // Blocks taps during the fade; the object is destroyed only after the animation has ended.
  SetActiveBlockTap(true);
  if (anim) co_await anim->Out();
  Destroy(gameObject());
}

void ResetBattleCountModalSetting::Initialize(int partID, int maxChallengeNum, Action<> exeAction,
                                              Action<> closeEvent) {
  const Ref<ResetBattleCountModalSetting> self = Instance();
  const Ref<GameObject> prefab = Resources::Load<GameObject>(kTemplatePath);
  const Ref<GameObject> made = prefab ? Instantiate(prefab) : Ref<GameObject>();
  self->resetBattleCountModalUI = made ? made->GetComponent<ResetBattleCountModalUI>() : nullptr;
  // If the prefab or its dialog component is missing, nothing opens and neither of the owner's
  // callbacks is run.
  if (!self->resetBattleCountModalUI) return;
  made->SetActive(true);
  self->resetBattleCountModalUI->Initialize(partID, maxChallengeNum, std::move(exeAction),
                                            {self.get(), [closeEvent] {
                                               // A closing dialog is forgotten at once: the next
                                               // one may open while it fades.
                                               Instance()->resetBattleCountModalUI = nullptr;
                                               // Comes after the reference is cleared, so IsOpen
                                               // already answers false inside the owner's callback,
                                               // which may open the next dialog.
                                               if (closeEvent) closeEvent();
                                             }});
}

void ResetBattleCountModalSetting::SetActiveResetBattleCountModalUI(bool active) {
  if (IsOpen()) Instance()->resetBattleCountModalUI->gameObject()->SetActive(active);
}

bool ResetBattleCountModalSetting::IsOpen() {
  // The instance's existence is tested first, so that merely asking does not go through
  // Instance().
  return IsExistInstance() && static_cast<bool>(Instance()->resetBattleCountModalUI);
}

}  // namespace TAVRO::SceneQuest::UI
