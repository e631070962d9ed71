/*
 * Fills one answer button from a choice and reports a single tap on it. `Init` sets text, price
 * and marks, then arms the toggle; a tap disarms it before `OnClick` passes the button on. It then
 * ignores taps until `SetToggleListener` runs again, as the controller does after a refusal.
 */
#include "scenario/select/text/button.h"

#include <stdexcept>

#include "data/save/save_data.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Adv::Select::Text {
namespace {

using Common::MessageUtility;

}  // namespace

COMPONENT(Adv::Select::Text::Button)

void Button::Init(Select::Data shown, Color colorSelected) {
  data = std::move(shown);
  if (anmInOut) anmInOut->SetAnimationName("Bar_In", "Bar_Out");
  const std::string original = data.cmd->Text();
  const std::string text = MessageUtility::ReplaceSpace(MessageUtility::SplitByLanguage(original));
  SetText(textSelect, text);
  // An empty text is only logged: the button is still set up and can be tapped.
  if (text.empty()) {
    Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(
        Format("[Select.Text.Button.Init] text is null. originalText={0}, lang={1}", original,
               static_cast<int>(TAVRO::Data::SaveData::Instance().userData.LanguageId()))));
  }
  const bool isPurchase = data.IsPurchase();
  SetActive(goCost, isPurchase);
  if (isPurchase) SetText(textMoney, Format("{0:#,0}", data.PurchaseCost()));
  const bool isSelected = data.IsSelected();
  if (isSelected) SetTextColor(colorSelected);
  SetActive(goUnselect, !isSelected);
  SetActive(goSelect, isSelected);
  SetActive(goMarkDone, data.IsPaid());
  SetToggleListener();
}

void Button::SetToggleListener() {
  if (!toggle) return;
  toggle->onValueChanged.RemoveAllListeners();
  // A tap leaves the toggle on, so the next one would turn it off, which `OnClickToggle` ignores.
  // It is put back without raising the event.
  toggle->SetIsOnWithoutNotify(false);
  toggle->onValueChanged.AddListener({this, &Button::OnClickToggle});
}

void Button::RemoveToggleListener() {
  if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void Button::OnClickToggle(bool on) {
  if (!on) return;
  // One pick for each arming.
  RemoveToggleListener();
  if (OnClick) OnClick(this);
}

void Button::In(Action<> action) {
  if (anmInOut) {
    anmInOut->In(std::move(action));
  } else if (action) {
    // Without an animation the slide counts as done at once; the controller waits for this call
    // from its last button.
    action();
  }
}

void Button::Out(Action<> action) {
  if (anmInOut) {
    anmInOut->Out(std::move(action));
  } else if (action) {
    action();
  }
}

Color Button::TextColor() const { return textSelect ? textSelect->color : Color::White(); }

void Button::SetTextColor(Color color) { SetColor(textSelect, color); }

}  // namespace TAVRO::Adv::Select::Text
