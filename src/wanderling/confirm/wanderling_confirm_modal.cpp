/*
 * Fills and runs the dialog that starts a re-run. Init stores the rows, picks the free or the
 * paying layout from is_free and opens the panel, while a coroutine watches that flag and swaps
 * the layouts when it drops to 0. A tap on a pay or free button leads to OpenEvent, which sends
 * the request, tells the opener on success, plays the closing animation and starts the story if
 * there is one. isStarting links these paths: until Hide clears it, it blocks a second start,
 * closing and the layout swap.
 */
#include "wanderling/confirm/wanderling_confirm_modal.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/items/item_data_manager.h"
#include "home/entry.h"
#include "net/response_cache.h"
#include "scenario/manager.h"
#include "ui_common/header/currency_base.h"
#include "wanderling/entry.h"
#include "wanderling/wanderling_api_manager.h"

namespace TAVRO::SceneWanderling {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

using Localize::LocalizeManager;
using Network::ItemType;
using OrbisUtil::GeneralImageManager;

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingConfirmModal)

void WanderlingConfirmModal::Init(RevivalDetailRow detail, ReleaseRow release, RevivalRow row,
                                  Action<> end) {
  // Kept past this call: SetPayingLayout reads the costs from the detail, FirstFreeCount watches
  // the re-run row, and OpenEvent needs the release row for the story after the start.
  revivalDetail = detail;
  releaseData = release;
  revival = row;
  endAct = std::move(end);
  isStarting = false;
  const int eventId = detail->event_id;
  SetText(messageText, LocalizeManager::Get("WANDERLING_MODAL_MESSAGE"));
  const auto master = Network::ResponseCache::GetMasterEvent(eventId);
  SetText(eventNameText, master ? master->title : "");
  GeneralImageManager::Load(Home::EventIconTexPath(eventId), {this, [this](Ref<Texture> texture) {
                                                                if (texture)
                                                                  SetTexture(iconTex, texture);
                                                              }});

  if (row->is_free == 1) {
    // The whole group goes, so pay buttons left from an earlier opening need no reset of their
    // own.
    SetActive(normalBtnGroup, false);
    SetActive(freeButton, true);
    SetText(freeButtonText, LocalizeManager::Get("WANDERLING_MODAL_FREE"));
    SetText(freeButtonFirstOnlyText, LocalizeManager::Get("WANDERLING_MODAL_FREE_FIRST_ONLY"));
    SetButtonListener(freeButton, {this, [this, eventId] {
                                     SePlayer::PlaySE(SeId::DecideSmall);
                                     StartCoroutine(OpenEvent(eventId, 0));
                                   }});
  } else {
    SetPayingLayout();
  }

  SetText(closeButtonText, LocalizeManager::Get("WANDERLING_MODAL_CANCEL"));
  SetButtonListener(closeButton, {this, &WanderlingConfirmModal::closeAction});
  SetEventTriggerOnClick(eventTrigger, {this, &WanderlingConfirmModal::closeAction});

  // The object is made active before the animation and the coroutine begin, as steps do not run on
  // a hidden object.
  gameObject()->SetActive(true);
  SetActive(anim01, true);
  anim01->In(nullptr, false, 1);
  // Started for the paying layout too: with the flag already 0 the loop ends at once and the same
  // layout is merely built again.
  StartCoroutine(FirstFreeCount());
}

// May run again on an open dialog: all offers are hidden first and only the affordable ones come
// back, so nothing of the free layout or of an earlier event stays. A cost whose item has no local
// record is passed over.
void WanderlingConfirmModal::SetPayingLayout() {
  SetActive(normalBtnGroup, true);
  for (const auto& object :
       {leftButton->gameObject(), rightButton->gameObject(), leftItemHeader->gameObject(),
        rightItemHeader->gameObject(), freeButton->gameObject()})
    SetActive(object, false);
  SetText(leftButtonNeedHeadText, LocalizeManager::Get("WANDERLING_MODAL_NEED_HEAD"));
  SetText(rightButtonNeedHeadText, LocalizeManager::Get("WANDERLING_MODAL_NEED_HEAD"));
  const int eventId = revivalDetail->event_id;
  for (const auto& cost : revivalDetail->cost) {
    const auto item = cost ? Data::ItemDataManager::Get(cost->item_id) : nullptr;
    if (!item) continue;
    const int itemId = cost->item_id;
    const Action<> start{this, [this, eventId, itemId] {
                           SePlayer::PlaySE(SeId::DecideSmall);
                           StartCoroutine(OpenEvent(eventId, itemId));
                         }};
    const auto master = item->MasterData();
    // The bound is inclusive: with a need of 3, owning 3 or 5 offers the left button labelled 3,
    // while owning 2 leaves it hidden.
    if (item->ItemType() == ToInt(ItemType::Event) &&
        item->Data->TotalCount() >= cost->need_count) {
      SetText(leftButtonText, master ? master->title : "");
      SetText(leftButtonNeedNumText, std::to_string(cost->need_count));
      SetActive(leftButton, true);
      SetActive(leftItemHeader, true);
      // Hidden until the load answers, so the icon of an earlier item is not seen beside this cost
      // meanwhile; without a master row it stays hidden.
      SetActive(leftButtonIcon, false);
      if (master) {
        GeneralImageManager::Load(master->ItemIconPath(), {this, [this](Ref<Texture> texture) {
                                                             if (texture)
                                                               SetTexture(leftButtonIcon, texture);
                                                             SetActive(leftButtonIcon, true);
                                                           }});
      }
      SetButtonListener(leftButton, start);
    } else if (item->ItemType() == ToInt(ItemType::NoctaCard) &&
               Data::ItemDataManager::NoctaCardTotalCount() >= cost->need_count) {
      // Cards are judged by the manager's overall total, not by the count of the one item that the
      // cost names.
      SetText(rightButtonText, master ? master->title : "");
      SetText(rightButtonNeedNumText, std::to_string(cost->need_count));
      SetActive(rightButton, true);
      SetActive(rightItemHeader, true);
      SetButtonListener(rightButton, start);
    }
  }
  // Each way to pay shares a slot of the row with its counter; an empty slot leaves the row, so
  // that the ways offered stay centred.
  for (const Ref<Button>& button : {leftButton, rightButton})
    SetActive(button->transform()->parent()->gameObject(), button->gameObject()->activeSelf());
}

Step WanderlingConfirmModal::FirstFreeCount() {
  const Ref<WanderlingConfirmModal> self = this;
  const RevivalRow row = revival;
  while (self && row->is_free != 0) co_await NextFrame();
  // A free start under way ends the offer itself: the dialog is closing, not to be paid in.
  if (self && !isStarting) SetPayingLayout();
}

Step WanderlingConfirmModal::OpenEvent(int eventId, int ItemId) {
  const Ref<WanderlingConfirmModal> self = this;
  // One start at a time: a second tap while the request runs would pay twice.
  if (isStarting) co_return;
  isStarting = true;
  const bool started = co_await WanderlingApiManager::RevivalStart(eventId, ItemId, true);
  if (!self) co_return;
  // A refused start changes nothing: the panel keeps its state and no story plays.
  if (started && endAct) endAct();
  // Set by the end of the closing animation. Hide waits for the last line, because switching the
  // object off earlier would stop this coroutine before the story is requested.
  bool closed = false;
  anim01->Out({this, [&closed] { closed = true; }}, false, 1);
  co_await While([&] { return self && !closed; });
  if (!self) co_return;
  const ReleaseRow release = releaseData;
  if (started && release && release->scenario && release->scenario->scenario_id > 0) {
    // Stored before the scene changes, so the list can come back to the same event and year after
    // the story.
    SceneWanderling::option().selectEventId = eventId;
    SceneWanderling::option().selectYear = selectYear;
    Adv::Manager::PlayWithScene(release->scenario->scenario_id, SceneId::SceneWanderling, true);
  }
  Hide();
}

void WanderlingConfirmModal::Close() {
  if (isStarting) return;
  anim01->Out({this, &WanderlingConfirmModal::Hide}, false, 1);
}

void WanderlingConfirmModal::closeAction() {
  // Tested ahead of the sound, so a tap during a running start stays silent; Close tests again for
  // callers that reach it directly.
  if (isStarting) return;
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

void WanderlingConfirmModal::Hide() {
  isStarting = false;
  gameObject()->SetActive(false);
}

void WanderlingConfirmModal::OnEnable() {
  UIBase::OnEnable();
  // Held only while the dialog is shown. OnDisable takes the action off by an equal one, so both
  // must name the same method.
  BackButtonManager::SetBackAction({this, &WanderlingConfirmModal::closeAction});
}

void WanderlingConfirmModal::OnDisable() {
  BackButtonManager::DelBackAction({this, &WanderlingConfirmModal::closeAction});
  UIBase::OnDisable();
}

}  // namespace TAVRO::SceneWanderling
