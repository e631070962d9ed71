/*
 * Drives the box gacha screen from the event's stored record. Prepare reads that record, loads the
 * first pictures and fills the tabs; ChangeTab then makes one row current and redraws the
 * pictures, draw buttons, skip button, effect and period from it. A successful draw stores the
 * record that comes back and ends in UpdateView, which runs ChangeTab again on the fresh rows.
 * currentGacha and validGachas point into that record, so they have to be renewed whenever it is
 * replaced.
 */
#include "gacha/box/box_gacha_root.h"

#include <algorithm>

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/save/save_data.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/widgets/toggle.h"
#include "events/entry.h"
#include "gacha/box/box_gacha_header.h"
#include "gacha/box/button_execute.h"
#include "gacha/box/modal_box_result.h"
#include "gacha/box/modal_detail.h"
#include "gacha/entry.h"
#include "net/api/gacha.h"
#include "net/records/server_date.h"
#include "net/response_cache.h"
#include "ui_common/items/effect_loader.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneBoxGacha {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::Response::BoxGacha;

constexpr std::string_view kPeriodFormat = "yyyy/MM/dd HH:mm";
/// The child of a tab that holds its name.
constexpr std::string_view kTabLabel = "Label";
/// Events of no animation type, or of the first two, share the first in-clip.
constexpr int kFirstInType = 1;
constexpr int kLeastOwnInType = 2;
constexpr std::string_view kHelpPicturePrefix = "EventRule/BoxGachaRule_";

void ShowLoading(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

}  // namespace

COMPONENT(BoxGachaRoot)

Shared<BoxGacha> BoxGachaRoot::Stored() const {
  return boxGachaData ? boxGachaData->Data : nullptr;
}

int BoxGachaRoot::StoredPoint() const {
  const auto stored = Stored();
  return stored ? stored->point : 0;
}

// Builds the screen unseen: alpha goes to 0 here and back to 1 in PlayInAnimation, so that call
// has to wait until this step has ended.
Step BoxGachaRoot::Prepare(Ref<SceneBoxGacha> owner, int event, int initBoxGachaId) {
  scene = owner;
  eventId = event;
  boxGachaData = Data::BoxGachaDataManager::Get(eventId);
  eventData = Data::EventDataManager::GetByEventID(eventId);
  const auto stored = Stored();
  validGachas.clear();
  if (stored) validGachas.assign(stored->list.begin(), stored->list.end());
  if (canvasGroup) canvasGroup->alpha = 0;
  SetText(textBox, LocalizeManager::Get("BOXGACHA_CURRENTBOX"));
  SetText(textPrerelease, LocalizeManager::Get("BOXGACHA_PRERELEASE_TEXT"));
  SetText(textPrereleaseAt, LocalizeManager::Get("BOXGACHA_PRERELEASE_COUNTDOWN_TEXT"));
  SetText(textEventEnd, LocalizeManager::Get("BOXGACHA_EVENT_END"));
  if (buttonHelp) buttonHelp->Init("", {this, &BoxGachaRoot::OnHelp});
  const auto master = eventData ? eventData->MasterData() : nullptr;
  // A missing master row or a type below 2 gives BoxGacha_In_Type01; type 3 gives
  // BoxGacha_In_Type03, as the number is padded to two digits.
  const int inType =
      master && master->animation_type >= kLeastOwnInType ? master->animation_type : kFirstInType;
  if (animInOut)
    animInOut->SetAnimationName(Format("BoxGacha_In_Type{0:00}", inType), "BoxGacha_Out");
  // Awaited before the widgets below are filled, since the header and both draw buttons take
  // huntItemIcon as it stands at that moment.
  co_await LoadImages(initBoxGachaId);
  // Without the event's record there is nothing to draw from; back still works.
  SetActive(goEmpty, validGachas.empty());
  if (!validGachas.empty()) {
    size_t initIndex = 0;
    // Running from the back leaves the lowest matching index: with ids 7, 9, 9 and 9 asked for, i
    // = 2 sets 2, then i = 1 sets 1. An id that is not found leaves 0.
    for (size_t i = validGachas.size(); i-- > 0;) {
      if (validGachas[i] && validGachas[i]->box_gacha_id == initBoxGachaId) initIndex = i;
    }
    // SetTabs lights the tab without notifying its listener, so the ChangeTab call after it is
    // what fills the page.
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
    header->SetIcon(huntItemIcon);
    header->SetPoint(StoredPoint());
  }
  if (buttonList)
    buttonList->Init(LocalizeManager::Get("BOXGACHA_LIST_BUTTON_TEXT"),
                     {this, &BoxGachaRoot::OnList});
  if (buttonSkip) {
    buttonSkip->Init(LocalizeManager::Get("BOXGACHA_SKIP_BUTTON_TEXT"),
                     {this, &BoxGachaRoot::_OnSkip});
  }
  for (const auto& button : {buttonExecute1, buttonExecute10}) {
    if (!button) continue;
    button->SetIcon(huntItemIcon);
    button->OnExecute = {this, &BoxGachaRoot::ExecuteGacha};
  }
}

void BoxGachaRoot::PlayInAnimation() {
  if (canvasGroup) canvasGroup->alpha = 1;
  if (animInOut) animInOut->In(nullptr, false, 1);
}

Step BoxGachaRoot::LoadImages(int initBoxGachaId) {
  const auto stored = Stored();
  if (!stored) co_return;
  if (const auto first = stored->GetData(initBoxGachaId)) co_await LoadImage(first);
  const auto item = eventData ? Data::ItemDataManager::Get(eventData->HantItemId()) : nullptr;
  const auto itemMaster = item ? item->MasterData() : nullptr;
  if (itemMaster) {
    const auto done = MakeShared<bool>(false);
    OrbisUtil::GeneralImageManager::Load(itemMaster->ItemIconPath(),
                                         {this, [this, done](Ref<Texture> texture) {
                                            huntItemIcon = texture;
                                            *done = true;
                                          }});
    co_await While([done] { return !*done; });
  }
  // The other box gachas' pictures come in behind the screen, ready for a tab change.
  for (const auto& row : stored->list) {
    if (row && row->box_gacha_id != initBoxGachaId) StartCoroutine(LoadImage(row));
  }
}

// Finds the entry of the id or adds an empty one. The reference holds only until another entry is
// added, as growing the vector can move its elements, so it must not be kept across a wait.
BoxGachaRoot::BoxGachaImage& BoxGachaRoot::ImagesOf(int boxGachaId) {
  for (BoxGachaImage& image : images) {
    if (image.boxGachaId == boxGachaId) return image;
  }
  return images.emplace_back(BoxGachaImage{.boxGachaId = boxGachaId});
}

Step BoxGachaRoot::LoadImage(Shared<BoxList> data) {
  const auto master = data ? data->Master() : nullptr;
  if (!master) co_return;
  const int id = data->box_gacha_id;
  ImagesOf(id);
  // Each path is paired with the member that receives its picture. They load one after another, so
  // SetImage can already show the background while the logo and banner are on their way.
  const std::pair<std::string, Ref<Texture> BoxGachaImage::*> pictures[] = {
      {master->BgImagePath(), &BoxGachaImage::textureBg},
      {master->LogoImagePath(), &BoxGachaImage::textureLogo},
      {master->BannerImagePath(), &BoxGachaImage::textureBanner}};
  for (const auto& [path, slot] : pictures) {
    const auto done = MakeShared<bool>(false);
    // The cache may grow while a picture loads: the entry is looked up again when it lands.
    OrbisUtil::GeneralImageManager::Load(path, {this, [this, id, slot, done](Ref<Texture> texture) {
                                                  ImagesOf(id).*slot = texture;
                                                  *done = true;
                                                }});
    co_await While([done] { return !*done; });
  }
}

Step BoxGachaRoot::SetImage(int boxGachaId, ImageType type) {
  // The order has to match the values of ImageType, which index this table: Bg 0, Banner 1, Logo
  // 2.
  const std::pair<Ref<Texture> BoxGachaImage::*, OptionalRef<RawImage>*> slots[] = {
      {&BoxGachaImage::textureBg, &imageBg},
      {&BoxGachaImage::textureBanner, &imageBanner},
      {&BoxGachaImage::textureLogo, &imageLogo}};
  const auto [slot, target] = slots[static_cast<size_t>(type)];
  // Looks once a frame for the picture that LoadImage puts in the cache, and gives up when another
  // tab is current, so a late picture cannot cover the new tab's. Until it arrives, the target
  // keeps what it showed before.
  while (currentGacha && currentGacha->box_gacha_id == boxGachaId) {
    if (const Ref<Texture> texture = ImagesOf(boxGachaId).*slot) {
      SetTexture(*target, texture);
      SetActive(*target, true);
      co_return;
    }
    co_await NextFrame();
  }
}

void BoxGachaRoot::UpdateView() {
  const auto stored = Stored();
  validGachas.clear();
  if (stored) validGachas.assign(stored->list.begin(), stored->list.end());
  if (currentGacha) ChangeTab(currentGacha->box_gacha_id);
}

// An unknown id leaves the screen as it is. ShowDrawButtons sets each button by points alone, so
// SetEventPeriod has to come after it; the other way round, a button switched off by the period
// could come back on.
void BoxGachaRoot::ChangeTab(int boxGachaId) {
  Shared<BoxList> found;
  for (const auto& row : validGachas) {
    if (row && row->box_gacha_id == boxGachaId) found = row;
  }
  if (!found) return;
  // Set before the picture coroutines start, as their loop runs only while this id is the current
  // one.
  currentGacha = found;
  for (const ImageType type : {ImageType::Bg, ImageType::Banner, ImageType::Logo})
    StartCoroutine(SetImage(boxGachaId, type));
  // An open end reads as the current time, which would stand there as the end: it says nothing.
  SetText(textPeriod,
          found->end.empty()
              ? ""
              : Format(LocalizeManager::Get("BOXGACHA_PERIOD"),
                       found->End().ToLocalTime().ToString(std::string(kPeriodFormat))));
  SetText(textBoxNum, BoxNumText(found->GetCurrentBoxNum()));
  ShowDrawButtons(*found);
  SetSkip(found);
  SetEffect(found);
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
  // The larger draw needs points for the whole batch: at cost 50 and multi 8 it takes 400, and 399
  // leaves it shown but off. With multi at 1 or below it would add nothing to the single draw, so
  // it stands disabled at the full count.
  if (counts.multi > 1) {
    buttonExecute10->Init(counts.cost, counts.multi, StoredPoint() >= counts.multi * counts.cost);
  } else {
    buttonExecute10->Init(counts.cost, kMaxDrawCount, false);
  }
}

// Tab i stands for validGachas[i]. With fewer than two rows there is nothing to choose and the
// selector is hidden; rows beyond the last tab get none. An initIndex of -1 lights no tab.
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
    // The tab's own clips light the chosen one's label.
    const auto clips = tab->GetComponent<OrbisUtil::Animation::AnimationInOut>();
    Common::Tab::PlayTabClip(clips, tab->isOn(), true);
    // The listener keeps the id rather than the row, because UpdateView refills validGachas while
    // the tabs keep their listeners.
    const int boxGachaId = validGachas[i]->box_gacha_id;
    const Weak<Toggle> weakTab = tab;
    tab->onValueChanged.AddListener({this, [this, weakTab, clips, boxGachaId](bool on) {
                                       if (const Ref<Toggle> self = weakTab)
                                         self->interactable = !on;
                                       Common::Tab::PlayTabClip(clips, on, false);
                                       if (on) ChangeTab(boxGachaId);
                                     }});
  }
}

// The state is stored even without a button, because the prize list and the draw result are handed
// it too. Disable hides the button, Active makes it tappable, and another state shows it but
// blocks taps.
void BoxGachaRoot::SetSkip(const Shared<BoxList>& data) {
  skipButtonState = SkipStateOf(data.get());
  if (!buttonSkip) return;
  buttonSkip->gameObject()->SetActive(skipButtonState != SkipButtonState::Disable);
  buttonSkip->SetButtonInteractable(skipButtonState == SkipButtonState::Active);
}

void BoxGachaRoot::SetEffect(const Shared<BoxList>& data) {
  // Removed before the checks that may return, so a tab without an effect does not keep the one of
  // the last tab.
  if (effectObj) Destroy(effectObj);
  effectObj = nullptr;
  const auto master = data ? data->Master() : nullptr;
  if (!Data::SaveData::Instance().userData.IsEffect() || !goEffectRoot || !master) return;
  // effect_type counts from 1: type 3 picks index 2, while 0 and 1 both pick index 0. A type past
  // the end of the prefab list shows no effect.
  const size_t index = static_cast<size_t>(std::max(master->effect_type - 1, 0));
  if (index >= effectType_Prefab.size() || !effectType_Prefab[index]) return;
  effectObj = Instantiate(Ref<GameObject>(effectType_Prefab[index]), goEffectRoot);
  effectObj->SetActive(true);
  if (!master->texture.empty())
    Common::Effect::EffectLoader::LoadTexture(effectObj, master->texture);
}

void BoxGachaRoot::SetEventPeriod(const Shared<BoxList>& data) {
  // A coroutine left from the last tab would go on writing its countdown and would close this
  // tab's buttons at its own end time. A row with neither date starts none, and its buttons keep
  // the state from Init.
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
    // The loop still runs at a difference of exactly zero, so the buttons open on the first frame
    // past the start time.
    while (data->Start() - ServerNow() >= engine::TimeSpan{}) {
      SetText(textPrereleaseTime, CountdownText(data->Start() - ServerNow()));
      co_await NextFrame();
    }
    // Opening does not force the buttons on: each goes back to the flag from its last Init, so a
    // draw that the points do not cover stays off.
    SetEventOpen(true);
    SetActive(goPrereleaseRoot, false);
  }
  if (data->end.empty()) co_return;
  // For a period that is already over this wait ends at once, and the buttons close along with the
  // end notice.
  co_await While([data] { return ServerNow() < data->End(); });
  SetEventOpen(false);
  SetActive(goEventEndRoot, true);
  SetSkip(data);
}

Ref<Texture> BoxGachaRoot::TagTexture() const {
  const auto owner = Ref<SceneBoxGacha>(scene);
  if (!owner) return nullptr;
  const auto at = std::ranges::find(validGachas, currentGacha);
  return owner->GetTagTexture(static_cast<int>(validGachas.size()),
                              static_cast<int>(at - validGachas.begin()));
}

void BoxGachaRoot::OnHelp() { StartCoroutine(OpenHelpModal()); }

Step BoxGachaRoot::OpenHelpModal() {
  const auto stored = Stored();
  if (!stored || stored->TextCount() <= 0) co_return;
  const auto master = Network::ResponseCache::Tables().GetMasterEvent(eventId);
  if (!master || !eventRuleModalPrefab) co_return;
  const Ref<GameObject> dialog = Instantiate(Ref<GameObject>(eventRuleModalPrefab));
  if (!dialog) co_return;
  const std::string language = EnumName(Data::SaveData::Instance().userData.LanguageId());
  std::vector<SceneQuest::UI::Event::EventRulePage> pages;
  for (const auto& page : stored->text) {
    if (!page || !page->IsInPeriod() || page->revival_hide != 0) continue;
    pages.push_back(
        {Format("{0}_{1:00}_{2}.png", master->code, page->page, language), page->message});
  }
  co_await SceneQuest::UI::Event::OpenEventRule(dialog, std::move(pages),
                                                std::string(kHelpPicturePrefix));
  if (dialog) Destroy(dialog);
}

void BoxGachaRoot::OnList() { StartCoroutine(_OnList()); }

Step BoxGachaRoot::_OnList() {
  const auto owner = Ref<SceneBoxGacha>(scene);
  if (!owner || !currentGacha) co_return;
  const Ref<Texture> tag = TagTexture();
  const auto dialog = Modal::Detail::ModalDetail::Create(owner->transform());
  if (!dialog) co_return;
  co_await dialog->Open(currentGacha, huntItemIcon, tag, skipButtonState,
                        {this, &BoxGachaRoot::_OnSkip});
}

void BoxGachaRoot::ExecuteGacha(int times) { StartCoroutine(_ExecuteGacha(times)); }

void BoxGachaRoot::_OnSkip() {
  if (OnSkip) OnSkip(currentGacha);
}

// Runs one draw from request to refreshed screen. The tag, skip state and id are taken first,
// because the reply replaces the rows they come from. The skip state is renewed before the result
// dialog, which needs it, while the header's points and the rest of the screen follow after the
// dialog.
Step BoxGachaRoot::_ExecuteGacha(int times) {
  if (!currentGacha) co_return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBuy);
  const Ref<Texture> tag = TagTexture();
  const SkipButtonState before = skipButtonState;
  const int boxGachaId = currentGacha->box_gacha_id;
  ShowLoading(true);
  const auto request = New<Network::Api::GachaBuyBox>();
  request->post_data.box_id = currentGacha->box_id;
  request->post_data.count = times;
  co_await request->Send(false);
  // Taken down before the success check, so a refused draw does not leave the loading display up.
  ShowLoading(false);
  // A refused draw hands back empty records: the box as it was stays, and the buttons with it.
  if (!request->IsSuccess() || !request->response_data->box_gacha) co_return;
  const auto reply = request->response_data;
  Data::BoxGachaDataManager::Set(eventId, reply->box_gacha);
  // The store keeps its holder and replaces the record: the rows are looked up again.
  if (const auto stored = Stored()) {
    currentGacha = stored->GetData(boxGachaId);
    validGachas.assign(stored->list.begin(), stored->list.end());
  }
  SetSkip(currentGacha);
  const auto result = reply->box_gacha_result;
  if (result) {
    const auto owner = Ref<SceneBoxGacha>(scene);
    if (const auto dialog =
            Modal::Result::ModalResult::Create(owner ? owner->transform() : nullptr)) {
      // Drawing again from the result closes that dialog and starts a new run of _ExecuteGacha,
      // while this run still carries on after its own Open. The dialog is held weakly because it
      // stores this callback itself.
      dialog->OnExecute = {this,
                           [this, weakDialog = Weak<Modal::Result::ModalResult>(dialog)](int n) {
                             if (const Ref<Modal::Result::ModalResult> open = weakDialog)
                               open->OnClose();
                             ExecuteGacha(n);
                           }};
      // True when this very draw made the skip available: Active now but not before. If it was
      // Active both times, this is false.
      const bool skipNew =
          skipButtonState == SkipButtonState::Active && before != SkipButtonState::Active;
      co_await dialog->Open(reply->box_gacha->GetData(boxGachaId), result, tag, huntItemIcon,
                            reply->box_gacha->point, skipButtonState, skipNew,
                            {this, [this](Shared<BoxList> data, Action<bool> didSkip) {
                               if (const auto owner = Ref<SceneBoxGacha>(scene))
                                 owner->OnSkipWithCallback(std::move(data), std::move(didSkip));
                             }});
    }
  }
  // A finished box alone is not enough: with nothing remaining in the current box there is no next
  // one to announce.
  if (result && result->is_finish && currentGacha && currentGacha->GetCurrentRemainingNum() > 0) {
    Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("BOXGACHA_NEXTBOX_TOAST"));
  }
  if (header) header->SetPoint(StoredPoint());
  UpdateView();
}

}  // namespace TAVRO::SceneBoxGacha
