#include "chat_phone/chat/room/select/select_view.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "engine/render/screen.h"
#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Room::Select {
namespace {

using Common::MessageUtility;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// An answer's text as the reader sees it: their language, its spaces kept from breaking, and the
/// player's name in place of its token. Chats write answers that name the player; left as it is,
/// the token would show in the form as a raw placeholder, while the same answer once sent shows
/// the name in the timeline.
std::string Readable(const Choice& answer) {
  return Adv::Message::ReplaceName(
      MessageUtility::ReplaceSpace(MessageUtility::SplitByLanguage(answer.data.cmd->Text())));
}

constexpr std::string_view kStampSelectIn = "Stamp_Select_In";
constexpr std::string_view kStampNotSelectIn = "Stamp_NotSelect_In";

}  // namespace

void ItemViewBase::Init(const Choice& answer) {
  choice = answer;
  SetToggleListener(toggle, {this, &ItemViewBase::OnToggle});
  SetToggleValue(toggle, false);
  if (goSelect) goSelect->SetActive(choice.bSelected);
  if (goUnselect) goUnselect->SetActive(!choice.bSelected);
}

void ItemViewBase::KeepPicked() { toggle->SetIsOnWithoutNotify(true); }

void ItemViewBase::OnToggle(bool value) {
  if (OnSelect) OnSelect(this, value);
}

void ItemViewBase::ShowCost(bool shown) {
  if (goCostRoot) goCostRoot->SetActive(shown);
  if (shown) SetText(textCost, Format("{0:#,0}", choice.data.PurchaseCost()));
}

void ViewBase::Awake() {
  for (const Ref<GameObject>& prefab : {itemPrefab, itemCostPrefab}) prefab->SetActive(false);
}

void ViewBase::Init() {
  currentSelectItem = nullptr;
  RemoveAll();
  if (textBeforeSelect) textBeforeSelect->gameObject()->SetActive(true);
}

void ViewBase::RemoveAll() {
  for (const Ref<ItemViewBase>& row : items) {
    if (row) Destroy(row->gameObject());
  }
  items.clear();
}

Ref<ItemViewBase> ViewBase::AddItem(const Choice& answer) {
  const Ref<GameObject>& prefab = answer.data.IsPurchase() ? itemCostPrefab : itemPrefab;
  const Ref<GameObject> made = Instantiate(prefab, prefab->transform()->parent());
  made->name = fmt::format("Answer{}", items.size() + 1);
  made->SetActive(true);
  const Ref<ItemViewBase> row = made->GetComponent<ItemViewBase>();
  if (!row) return nullptr;
  row->Init(answer);
  if (toggleGroup) row->GetToggle()->SetGroup(toggleGroup);
  row->OnSelect = {this, &ViewBase::OnSelectItem};
  items.push_back(row);
  return row;
}

void ViewBase::AnimOn(bool on) {
  if (!animOn) return;
  if (on) {
    animOn->In();
  } else {
    animOn->Out(nullptr, true);
  }
}

bool ViewBase::AnyToggleOn() const {
  return std::ranges::any_of(
      items, [](const Ref<ItemViewBase>& row) { return row && row->GetToggle()->isOn(); });
}

namespace Text {

COMPONENT(Chat::Room::Select::Text::ItemView)
COMPONENT(Chat::Room::Select::Text::View)

void ItemView::Init(const Choice& answer) {
  ItemViewBase::Init(answer);
  SetText(textSelect, Readable(answer));
  StartCoroutine(FitLabel());
  ShowCost(answer.data.IsPurchase());
  if (goMarkDone) goMarkDone->SetActive(answer.bPaid);
}

Step ItemView::FitLabel() {
  // The row's size is known once the grid has laid it out.
  co_await NextFrame();
  const Vec2 box = textSelect->transform()->rect().size();
  SetText(textSelect, MessageUtility::GetEllipsis(Readable(choice), textSelect, box, 1, false));
}

void ItemView::KeepPicked() {
  ItemViewBase::KeepPicked();
  if (anmInOut) anmInOut->In(nullptr, true);
}

void ItemView::OnToggle(bool value) {
  if (anmInOut) {
    if (value) {
      anmInOut->In();
    } else {
      anmInOut->Out();
    }
  }
  ItemViewBase::OnToggle(value);
}

void View::Init() {
  ViewBase::Init();
  ShowPrompt();
}

void View::ShowPrompt() {
  const bool picked = static_cast<bool>(currentSelectItem);
  if (textBeforeSelect) textBeforeSelect->gameObject()->SetActive(!picked);
  if (!textSelect) return;
  textSelect->gameObject()->SetActive(picked);
  if (picked) SetText(textSelect, Readable(currentSelectItem->Data()));
}

void View::OnSelectItem(Ref<ItemViewBase> row, bool on) {
  if (row == currentSelectItem) {
    if (on) SePlayer::PlaySE(SeId::Select);
    // Tapping the picked reply again sends it. It stays picked, as it looked before the tap: a
    // refused answer leaves the choice pending with its reply still marked.
    if (!on && !AnyToggleOn()) {
      row->KeepPicked();
      if (OnSend) OnSend();
      return;
    }
  } else if (on) {
    currentSelectItem = row;
    SePlayer::PlaySE(SeId::Select);
  }
  ShowPrompt();
  if (DidChangeSelect) DidChangeSelect(static_cast<bool>(currentSelectItem));
}

}  // namespace Text

namespace Stamp {

COMPONENT(Chat::Room::Select::Stamp::ItemView)
COMPONENT(Chat::Room::Select::Stamp::View)

void ItemView::Init(const Choice& answer) {
  ItemViewBase::Init(answer);
  lastPlayAnimationName.clear();
  SetTexture(imageStamp, nullptr);
  GeneralImageManager::Load(answer.data.cmd->GeneralImageId(), imageStamp);
  // A stamp taken before costs nothing again.
  ShowCost(answer.data.IsPurchase() && !answer.bSelected);
}

void ItemView::PlayAnimation(std::string_view name) {
  if (lastPlayAnimationName == name) return;
  lastPlayAnimationName = name;
  fadeBack.Stop();
  if (animation) animation->Play(name);
  if (name == kStampSelectIn) fadeBack = StartCoroutine(FadeBack());
}

Step ItemView::FadeBack() {
  const Ref<ItemView> self = this;
  const float seconds = kFadeBackFrames / static_cast<float>(Screen::targetFrameRate());
  const float from = imageStamp->color.a;
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::deltaTime()) {
    Color color = imageStamp->color;
    color.a = std::lerp(from, 1.0f, elapsed / seconds);
    SetColor(imageStamp, color);
    co_await NextFrame();
  }
  Color color = imageStamp->color;
  color.a = 1;
  SetColor(imageStamp, color);
}

void ItemView::RevertAlpha() {
  lastPlayAnimationName.clear();
  fadeBack.Stop();
  if (animation) animation->Stop();
  Color color = imageStamp->color;
  color.a = 1;
  SetColor(imageStamp, color);
}

void View::OnSelectItem(Ref<ItemViewBase> row, bool on) {
  // As for a text reply, the picked stamp stays picked while it is sent.
  if (row == currentSelectItem && !on && !AnyToggleOn()) {
    row->KeepPicked();
    if (OnSend) OnSend();
    return;
  }
  if (row != currentSelectItem && on) {
    SePlayer::PlaySE(SeId::Select);
    currentSelectItem = row;
    for (const Ref<ItemViewBase>& each : items) {
      const Ref<ItemView> stamp = each.As<ItemView>();
      if (stamp) stamp->PlayAnimation(each == row ? kStampSelectIn : kStampNotSelectIn);
    }
  }
  if (DidChangeSelect) DidChangeSelect(static_cast<bool>(currentSelectItem));
}

}  // namespace Stamp
}  // namespace TAVRO::Chat::Room::Select
