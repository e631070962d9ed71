#include "gacha/box/box_gacha_root.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "engine/ui/widgets/toggle.h"
#include "gacha/box/box_gacha_header.h"
#include "gacha/box/button_execute.h"
#include "gacha/box/modal_box_result.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "net/response_cache.h"
#include "net/records/server_date.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneBoxGacha {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Response::BoxGacha;

constexpr std::string_view kPeriodFormat = "yyyy/MM/dd HH:mm";
/// The child of a tab that holds its name.
constexpr std::string_view kTabLabel = "Label";

void ShowLoading(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

}  // namespace

COMPONENT(BoxGachaRoot)

Shared<BoxGacha> BoxGachaRoot::Stored() const {
  const auto holder = Data::BoxGachaDataManager::Get(eventId);
  return holder ? holder->Data : nullptr;
}

int BoxGachaRoot::StoredPoint() const {
  const auto stored = Stored();
  return stored ? stored->point : 0;
}

Step BoxGachaRoot::Prepare(Ref<SceneBoxGacha> owner, int event, int initBoxGachaId) {
  scene = owner;
  eventId = event;
  eventData = Data::EventDataManager::GetByEventID(eventId);
  const auto stored = Stored();
  validGachas.clear();
  if (stored) validGachas.assign(stored->list.begin(), stored->list.end());
  SetText(textBox, LocalizeManager::Get("BOXGACHA_CURRENTBOX"));
  SetText(textPrerelease, LocalizeManager::Get("BOXGACHA_PRERELEASE_TEXT"));
  SetText(textPrereleaseAt, LocalizeManager::Get("BOXGACHA_PRERELEASE_COUNTDOWN_TEXT"));
  SetText(textEventEnd, LocalizeManager::Get("BOXGACHA_EVENT_END"));
  // Without the event's record there is nothing to draw from; back still works.
  SetActive(goEmpty, validGachas.empty());
  if (!validGachas.empty()) {
    size_t initIndex = 0;
    for (size_t i = 0; i < validGachas.size(); ++i) {
      if (validGachas[i] && validGachas[i]->box_gacha_id == initBoxGachaId) initIndex = i;
    }
    SetTabs(static_cast<int>(initIndex));
    ChangeTab(validGachas[initIndex]->box_gacha_id);
  } else {
    SetSkip(nullptr);
    SetTabs(-1);
    if (buttonExecute1) buttonExecute1->gameObject()->SetActive(false);
    if (buttonExecute10) buttonExecute10->gameObject()->SetActive(false);
  }
  if (header) {
    header->Init({this,
                  [this] {
                    if (OnReturnApp) OnReturnApp();
                  }},
                 {this, [this] {
                    if (OnHome) OnHome();
                  }});
    header->SetPoint(StoredPoint());
  }
  if (buttonSkip) {
    buttonSkip->Init(LocalizeManager::Get("BOXGACHA_SKIP_BUTTON_TEXT"),
                     {this, &BoxGachaRoot::_OnSkip});
  }
  for (const auto& button : {buttonExecute1, buttonExecute10}) {
    if (button) button->OnExecute = {this, &BoxGachaRoot::ExecuteGacha};
  }
  co_return;
}

void BoxGachaRoot::UpdateView() {
  const auto stored = Stored();
  validGachas.clear();
  if (stored) validGachas.assign(stored->list.begin(), stored->list.end());
  if (currentGacha) ChangeTab(currentGacha->box_gacha_id);
}

void BoxGachaRoot::ChangeTab(int boxGachaId) {
  Shared<BoxList> found;
  for (const auto& row : validGachas) {
    if (row && row->box_gacha_id == boxGachaId) found = row;
  }
  if (!found) return;
  currentGacha = found;
  const auto master = found->Master();
  SetText(textName, master ? master->name : "");
  SetText(textPeriod,
          found->end.empty()
              ? ""
              : Format(LocalizeManager::Get("BOXGACHA_PERIOD"),
                       found->End().ToLocalTime().ToString(std::string(kPeriodFormat))));
  SetText(textBoxNum, BoxNumText(found->GetCurrentBoxNum()));
  SetText(textRemaining,
          Format(LocalizeManager::Get("BOXGACHA_REMAINING"), found->GetCurrentRemainingNum()));
  ShowDrawButtons(*found);
  SetSkip(found);
  SetEventPeriod(found);
}

void BoxGachaRoot::ShowDrawButtons(const BoxList& data) {
  const DrawCounts counts = CountDraws(data, StoredPoint());
  for (const auto& button : {buttonExecute1, buttonExecute10}) {
    if (button) button->gameObject()->SetActive(counts.hasCost);
  }
  if (!counts.hasCost) return;
  if (buttonExecute1) buttonExecute1->Init(counts.cost, 1, counts.single);
  if (!buttonExecute10) return;
  if (counts.multi > 1) {
    buttonExecute10->Init(counts.cost, counts.multi, StoredPoint() >= counts.multi * counts.cost);
  } else {
    buttonExecute10->Init(counts.cost, kMaxDrawCount, false);
  }
}

void BoxGachaRoot::SetTabs(int initIndex) {
  const int count = static_cast<int>(validGachas.size());
  if (count < 2 || tabs.empty()) {
    SetActive(goBoxSelectRoot, false);
    return;
  }
  SetActive(goBoxSelectRoot, true);
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    const Ref<Toggle> tab = tabs[i];
    if (!tab) continue;
    tab->gameObject()->SetActive(i < count);
    if (i >= count) continue;
    const auto labelObject = tab->transform()->Find(kTabLabel);
    if (const auto label = labelObject ? labelObject->GetComponent<Text>() : nullptr)
      label->text = LocalizeManager::Get(Format("BOXGACHA_TYPE_{0}", i));
    tab->onValueChanged.RemoveAllListeners();
    tab->SetIsOnWithoutNotify(initIndex >= 0 && i == initIndex);
    tab->interactable = !tab->isOn();
    const int boxGachaId = validGachas[i]->box_gacha_id;
    const Weak<Toggle> weakTab = tab;
    tab->onValueChanged.AddListener({this, [this, weakTab, boxGachaId](bool on) {
                                       if (const Ref<Toggle> self = weakTab)
                                         self->interactable = !on;
                                       if (on) ChangeTab(boxGachaId);
                                     }});
  }
}

void BoxGachaRoot::SetSkip(const Shared<BoxList>& data) {
  skipButtonState = SkipStateOf(data.get());
  if (!buttonSkip) return;
  buttonSkip->gameObject()->SetActive(skipButtonState != SkipButtonState::Disable);
  buttonSkip->SetButtonInteractable(skipButtonState == SkipButtonState::Active);
}

void BoxGachaRoot::SetEventPeriod(const Shared<BoxList>& data) {
  coEventPeriodProc.Stop();
  SetActive(goPrereleaseRoot, false);
  SetActive(goEventEndRoot, false);
  if (data && (!data->start.empty() || !data->end.empty()))
    coEventPeriodProc = StartCoroutine(EventPeriodProc(data));
}

void BoxGachaRoot::SetEventOpen(bool open) {
  for (const auto& button : {buttonExecute1, buttonExecute10}) {
    if (button) button->SetEventOpen(open);
  }
}

Step BoxGachaRoot::EventPeriodProc(Shared<BoxList> data) {
  using Network::Response::ServerNow;
  if (!data->start.empty() && ServerNow() < data->Start()) {
    SetActive(goPrereleaseRoot, true);
    SetEventOpen(false);
    while (data->Start() - ServerNow() >= engine::TimeSpan{}) {
      SetText(textPrereleaseTime, CountdownText(data->Start() - ServerNow()));
      co_await NextFrame();
    }
    SetEventOpen(true);
    SetActive(goPrereleaseRoot, false);
  }
  if (data->end.empty()) co_return;
  co_await While([data] { return ServerNow() < data->End(); });
  SetEventOpen(false);
  SetActive(goEventEndRoot, true);
  SetSkip(data);
}

Step BoxGachaRoot::OpenHelpModal() {
  const auto stored = Stored();
  if (!stored || stored->TextCount() <= 0) co_return;
  if (!Network::ResponseCache::Tables().GetMasterEvent(eventId)) co_return;
  std::vector<std::string> pages;
  for (const auto& page : stored->text) {
    if (page && page->IsInPeriod() && page->revival_hide == 0) pages.push_back(page->message);
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool last = i + 1 == pages.size();
    const auto dialog = TAVRO::Modal::ModalManager::Open1ButtonM(
        LocalizeManager::Get("BOXGACHA_HELP_TITLE"), pages[i],
        LocalizeManager::Get(last ? "BOXGACHA_HELP_CLOSE" : "BOXGACHA_HELP_NEXT"), nullptr);
    const Weak<TAVRO::Modal::ModalCommon> open = dialog;
    co_await While([open] { return static_cast<bool>(Ref<TAVRO::Modal::ModalCommon>(open)); });
  }
}

void BoxGachaRoot::ExecuteGacha(int times) { StartCoroutine(_ExecuteGacha(times)); }

void BoxGachaRoot::_OnSkip() {
  if (OnSkip) OnSkip(currentGacha);
}

Step BoxGachaRoot::_ExecuteGacha(int times) {
  if (!currentGacha) co_return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
  const SkipButtonState before = skipButtonState;
  const int boxGachaId = currentGacha->box_gacha_id;
  ShowLoading(true);
  const auto request = New<Network::Api::GachaBuyBox>();
  request->post_data.box_id = currentGacha->box_id;
  request->post_data.count = times;
  co_await request->Send(false);
  ShowLoading(false);
  // A refused draw hands back empty records: the box as it was stays, and the buttons with it.
  if (!request->IsSuccess() || !request->response_data->box_gacha) co_return;
  const auto reply = request->response_data;
  Data::BoxGachaDataManager::Set(eventId, reply->box_gacha);
  UpdateView();
  SetSkip(currentGacha);
  const auto result = reply->box_gacha_result;
  if (result) {
    const auto owner = Ref<SceneBoxGacha>(scene);
    if (const auto dialog =
            Modal::Result::ModalResult::Create(owner ? owner->transform() : nullptr)) {
      dialog->OnExecute = {this,
                           [this, weakDialog = Weak<Modal::Result::ModalResult>(dialog)](int n) {
                             if (const Ref<Modal::Result::ModalResult> open = weakDialog)
                               open->OnClose();
                             ExecuteGacha(n);
                           }};
      const bool skipNew =
          skipButtonState == SkipButtonState::Active && before != SkipButtonState::Active;
      co_await dialog->Open(reply->box_gacha->GetData(boxGachaId), result, reply->box_gacha->point,
                            skipButtonState, skipNew,
                            {this, [this](Shared<BoxList> data, Action<bool> didSkip) {
                               if (const auto owner = Ref<SceneBoxGacha>(scene))
                                 owner->OnSkipWithCallback(std::move(data), std::move(didSkip));
                             }});
    }
  }
  if (result && result->is_finish && currentGacha && currentGacha->GetCurrentRemainingNum() > 0) {
    Common::ToastCommonManager::SetToastCommon(
        Format(LocalizeManager::Get("BOXGACHA_NEXTBOX_TOAST"), currentGacha->GetCurrentBoxNum()));
  }
  if (header) header->SetPoint(StoredPoint());
  UpdateView();
}

}  // namespace TAVRO::SceneBoxGacha
