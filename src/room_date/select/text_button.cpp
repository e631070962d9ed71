#include "room_date/select/text_button.h"

#include "scenario/message.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::RoomDate::Select::Text {
namespace {

constexpr std::string_view kRestState = "Normal 0";

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

COMPONENT(RoomDate::Select::Text::RoomDateSelectTextButton)

void RoomDateSelectTextButton::Init(Data shown) {
  data = std::move(shown);
  baseColor = TextColor();
  using Common::MessageUtility;
  // The player's name token is filled in here as in the line that echoes the choice in a call:
  // left alone, the button would show the bare token where the echo shows the name.
  SetText(textSelect, Adv::Message::ReplaceName(MessageUtility::ReplaceSpace(
                          MessageUtility::SplitByLanguage(data.cmd->Text()))));
  SetActive(selectedObj, data.IsSelected());
  if (data.IsPurchase()) SetText(textCost, std::to_string(data.PurchaseCost()));
  ArmToggle();
}

void RoomDateSelectTextButton::ArmToggle() {
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(false);
  toggle->onValueChanged.AddListener({this, &RoomDateSelectTextButton::OnClickToggle});
}

void RoomDateSelectTextButton::DisarmToggle() { toggle->onValueChanged.RemoveAllListeners(); }

void RoomDateSelectTextButton::OnClickToggle(bool on) {
  if (!on) return;
  DisarmToggle();
  if (OnClick) OnClick(this);
}

void RoomDateSelectTextButton::BtnColor(bool isSelect) {
  const Color color = isSelect ? selectColor : baseColor;
  SetTextColor(color);
  SetColor(selectedMark, color);
  if (baseImage) SetColor(baseImage, WithAlpha(baseImage->color, isSelect ? 0 : 1));
  if (baseOnImage) SetColor(baseOnImage, WithAlpha(baseOnImage->color, isSelect ? 1 : 0));
}

Step RoomDateSelectTextButton::BtnWait(Action<> act) {
  const Ref<RoomDateSelectTextButton> self = this;
  const Ref<Animator> animator = toggleAnimator;
  // Without the press animation, or without its resting state, there is nothing to wait for.
  const int rest = Animator::StringToHash(kRestState);
  if (animator && animator->layerCount() > 0 && animator->HasState(0, rest)) {
    while (self && animator && !animator->GetCurrentStateInfo(0).IsName(kRestState)) {
      co_await NextFrame();
    }
    if (animator) animator->SetEnabled(false);
  }
  if (self && act) act();
}

bool RoomDateSelectTextButton::PlayBar(bool bIn) {
  return anim && anim->Play(bIn ? "Bar_In" : "Bar_Out");
}

bool RoomDateSelectTextButton::IsBarPlaying() const { return anim && anim->isPlaying(); }

Color RoomDateSelectTextButton::TextColor() const {
  return textSelect ? textSelect->color : Color::White();
}

void RoomDateSelectTextButton::SetTextColor(Color color) { SetColor(textSelect, color); }

}  // namespace TAVRO::RoomDate::Select::Text
