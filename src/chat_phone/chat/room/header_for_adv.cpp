/*
 * Fills a chat room's header with its name and member count, and links its buy button to the shop.
 * Init hides both back buttons, so SetBackForAdv has to come after it.
 */
#include "chat_phone/chat/room/header_for_adv.h"

#include "shop/entry.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::HeaderForAdv)

void HeaderForAdv::Init(Shared<Adv::Data::Sns> room) {
  snsData = std::move(room);
  SetActive(goNozoki, snsData && snsData->rightCharaId != 0);
  SetTitle();
  if (billing) billing->SetBuyListener({this, &HeaderForAdv::OpenShop}, false);
  SetActive(buttonBack, false);
  SetActive(buttonTapBack, false);
}

void HeaderForAdv::SetTitle() {
  // With a null room the old title stays, though Init has already switched goNozoki off.
  if (!snsData) return;
  const Vec2 box = textTitle->transform()->rect().size();
  SetText(textTitle, Common::MessageUtility::GetEllipsis(snsData->headerName, textTitle, box, 1,
                                                         false, snsData->RoomUserCountString()));
  textTitle->verticalOverflow = VerticalWrapMode::Truncate;
}

void HeaderForAdv::SetBackForAdv(Action<> action) {
  SetActive(buttonBack, true);
  SetButtonListener(buttonBack, std::move(action));
}

void HeaderForAdv::OpenShop() {
  // The option is static, so it is set before the shop scene starts; OnReturnAdv is looked up when
  // the callback runs, and may be assigned later.
  Shop::SceneShop::option.OnFinish = {this, [this] {
                                        if (OnReturnAdv) OnReturnAdv();
                                      }};
  if (OnShop) OnShop();
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, true);
}

}  // namespace TAVRO::Chat::Room
