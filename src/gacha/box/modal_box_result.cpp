#include "gacha/box/modal_box_result.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/scene/instantiate.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {
namespace {

using Data::CardDataManager;
using Localize::LocalizeManager;
using Network::Response::BoxGachaResult;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kCardTypeMemory = 2;
constexpr int kResultTypeNew = 1;
constexpr int kResultTypeConverted = 3;

std::string CardName(int cardType, int cardId) {
  if (cardType == kCardTypeMemory) {
    const auto row = Data::FindFirst(CardDataManager::masterMemoryCard().list,
                                     &Network::Response::MasterMemoryCard::List::card_id, cardId);
    return row ? row->card_name : "";
  }
  const auto row = Data::FindFirst(CardDataManager::masterCharaCard().list,
                                   &Network::Response::MasterCharaCard::List::card_id, cardId);
  return row ? row->card_name : "";
}

std::string ItemName(int itemId) {
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  return master ? master->title : "";
}

/// The name and the count a drawn reward shows; a card the player held already shows the item it
/// turned into.
std::pair<std::string, int> Shown(const BoxGachaResult::List& row) {
  if (row.card_id < 1) return {ItemName(row.item_id), row.get_count};
  const auto& card = row.card_result;
  if (card && card->result_type == kResultTypeConverted && !card->item.empty() && card->item[0])
    return {ItemName(card->item[0]->id), card->item[0]->count};
  return {CardName(row.card_type, row.card_id), 1};
}

bool IsNew(const BoxGachaResult::List& row) {
  if (row.card_id >= 1 && row.card_result) return row.card_result->result_type == kResultTypeNew;
  return row.is_new != 0;
}

void ShowChild(const Ref<GameObject>& item, std::string_view name, bool shown) {
  if (const auto child = item->transform()->Find(name)) child->gameObject()->SetActive(shown);
}

void SetChildText(const Ref<GameObject>& item, std::string_view name, std::string text) {
  const auto child = item->transform()->Find(name);
  if (const auto label = child ? child->GetComponent<Text>() : nullptr) label->text = text;
}

}  // namespace

COMPONENT(ModalResult)

Ref<ModalResult> ModalResult::Create(const Ref<Transform>& parent) {
  return TAVRO::Modal::ModalManager::OpenFeature<ModalResult>(kTemplatePath, parent);
}

void ModalResult::Awake() {
  ModalBase::Awake();
  SetActive(resultItemPrefab, false);
  SetText(textTitle, LocalizeManager::Get("BOXGACHA_RESULTMODAL_TITLE"));
  SetText(textComplete, LocalizeManager::Get("BOXGACHA_RESULTMODAL_COMPLETE"));
  SetActive(goSkipRoot, false);
  SetActive(goMarkComplete, false);
}

void ModalResult::OnDestroy() {
  BackButtonManager::DelBackAction({this, &ModalResult::OnClose});
  ModalBase::OnDestroy();
}

Step ModalResult::Open(Shared<BoxList> boxGacha, Shared<BoxGachaResult> result, int currentPoint,
                       SkipButtonState skipButtonState, bool bSkipNew, SkipProc skipProc) {
  const Weak<ModalResult> self = this;
  if (!boxGacha || !result) {
    Destroy(gameObject());
    co_return;
  }
  SetText(textHavePoint, Format("{0:#,0}", currentPoint));
  SetExecuteButtons(*boxGacha, currentPoint, result->is_finish != 0);
  if (buttonClose) {
    buttonClose->Init(LocalizeManager::Get("BOXGACHA_RESULTMODAL_CLOSE"),
                      {this, &ModalResult::OnClose}, true);
  }
  SetItems(*boxGacha, *result);
  const bool skipShown = skipButtonState == SkipButtonState::Active;
  SetActive(goSkipRoot, skipShown);
  if (skipShown && buttonSkip) {
    buttonSkip->Init(LocalizeManager::Get("BOXGACHA_RESULT_SKIP"),
                     {this, [this, boxGacha, skipProc] {
                        if (!skipProc) return;
                        skipProc(boxGacha, {this, [this](bool didSkip) {
                                              if (didSkip) OnClose();
                                            }});
                      }});
  }
  SePlayer::PlaySE(SeId::GachaResultList);
  co_await ModalBase::Open();
  if (!Ref<ModalResult>(self)) co_return;
  SetActive(goMarkComplete, result->is_finish != 0);
  if (bSkipNew)
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("BOXGACHA_RESULT_SKIP_TOAST"));
  BackButtonManager::SetBackAction({this, &ModalResult::OnClose});
  if (buttonBg) buttonBg->SetButtonListener({this, &ModalResult::OnClose});
  co_await While([self] {
    const Ref<ModalResult> open = self;
    return open && !open->bFinished;
  });
  if (!Ref<ModalResult>(self)) co_return;
  co_await Close();
  if (const Ref<ModalResult> open = self) Destroy(open->gameObject());
}

void ModalResult::OnClose() {
  bFinished = true;
  BackButtonManager::DelBackAction({this, &ModalResult::OnClose});
}

void ModalResult::SetExecuteButtons(const BoxList& data, int currentPoint, bool bFinishBox) {
  SetActive(goExecuteButtonRoot, false);
  if (bFinishBox) return;
  const DrawCounts counts = CountDraws(data, currentPoint);
  const int multi =
      counts.multi > 1 && currentPoint >= counts.multi * counts.cost ? counts.multi : 0;
  if (!data.IsInPeriod()) return;
  if (!counts.single && multi < 1) return;
  SetActive(goExecuteButtonRoot, true);
  if (buttonExecute1) buttonExecute1->gameObject()->SetActive(counts.single);
  if (counts.single) SetExecuteButton(buttonExecute1, counts.cost, 1);
  if (buttonExecute10) buttonExecute10->gameObject()->SetActive(multi > 0);
  if (multi > 0) SetExecuteButton(buttonExecute10, counts.cost, multi);
  StartCoroutine(WatchPeriod(MakeShared<BoxList>(data)));
}

void ModalResult::SetExecuteButton(const Ref<::UI::TextButton>& button, int cost, int times) {
  if (!button) return;
  button->Init(Format(LocalizeManager::Get("BOXGACHA_RESULTMODAL_EXECUTE_TIMES"), times,
                      Format("{0:#,0}", static_cast<int64_t>(cost) * times)),
               {this,
                [this, times] {
                  if (OnExecute) OnExecute(times);
                }},
               true);
}

Step ModalResult::WatchPeriod(Shared<BoxList> data) {
  co_await While([data] { return data->IsInPeriod(); });
  SetActive(goExecuteButtonRoot, false);
}

void ModalResult::SetItems(const BoxList& boxGacha, const BoxGachaResult& result) {
  for (const auto& item : items) Destroy(item);
  items.clear();
  const auto master = boxGacha.Master();
  if (!master || !resultItemPrefab || !goResultRoot) return;
  const int shown = std::min(result.list.size(), kMaxDrawCount);
  for (int i = 0; i < shown; ++i) {
    const auto& row = result.list[i];
    const auto reward = row ? master->GetReward(row->reward_id) : nullptr;
    if (!reward) continue;
    const auto [name, count] = Shown(*row);
    if (name.empty()) continue;
    const Ref<GameObject> item = Instantiate(resultItemPrefab, goResultRoot);
    SetChildText(item, "Name", name);
    SetChildText(item, "Count", Format("×{0:#,0}", count));
    ShowChild(item, "Pickup", reward->IsSpecial());
    ShowChild(item, "New", IsNew(*row));
    item->SetActive(true);
    items.push_back(item);
  }
}

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
