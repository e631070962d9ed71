// The names of the server pictures that rows stand for.
#include "data/save/save_data.h"
#include "net/master/master_box_gacha.h"
#include "net/master/master_character.h"
#include "net/master/master_event.h"
#include "net/master/master_gacha.h"
#include "net/master/master_shop.h"
#include "net/records/language_suffix.h"
#include "net/records/login_bonus.h"
#include "net/records/notice.h"
#include "net/records/sale.h"

namespace TAVRO::Network::Response {

// The language is read from the save data on each call, so a path built before the language
// changes keeps the old suffix and has to be built again.
std::string LanguageSuffix() {
  return "_" + EnumName(Data::SaveData::Instance().userData.LanguageId());
}

// The server's text is used as it stands, with no folder put in front. An empty one still yields
// the suffix, so the result is never empty.
std::string LoginBonus::List::TitleImage() const { return title_image + LanguageSuffix(); }

std::string LoginBonus::List::BackgroundImage() const {
  return background_image + LanguageSuffix();
}

std::string LoginBonus::List::BackgroundPatternImage() const {
  return background_pattern_image + LanguageSuffix();
}

// The suffix goes before the closing "_1", unlike the banner paths below, where it comes last:
// code "A" gives "Popup/Banner_Modal_A", then the suffix, then "_1".
std::string Popup::List::PopupImagePath() const {
  return "Popup/Banner_Modal_" + code + LanguageSuffix() + "_1";
}

std::string Sale::List::SaleModalImagePath() const {
  return "Sale/BG/" + background_image + LanguageSuffix();
}

std::string MasterBanner::List::BannerImagePath() const {
  return "ShopBanner/Banner_Shop_" + banner_code + LanguageSuffix();
}

std::string MasterBoxGacha::List::BgImagePath() const {
  return "BoxGacha/BG/" + box_gacha_code + LanguageSuffix();
}

std::string MasterBoxGacha::List::BannerImagePath() const {
  return "BoxGacha/Banner/" + box_gacha_code + LanguageSuffix();
}

std::string MasterBoxGacha::List::LogoImagePath() const {
  return "BoxGacha/Logo/" + box_gacha_code + LanguageSuffix();
}

std::string MasterGacha::List::TopImagePath() const {
  return "GachaBanner/Banner_Gacha_L_" + gacha_code + LanguageSuffix();
}

std::string MasterGacha::List::LogoImagePath() const {
  return "GachaBannerLogo/Banner_Logo_L_" + gacha_code + LanguageSuffix();
}

std::string MasterGacha::List::PickupImagePath() const {
  return "GachaBanner/Banner_Pickup_" + gacha_code + LanguageSuffix();
}

// Gives the suffix alone, leading underscore included, so a caller can join it straight onto a
// name.
std::string MasterEvent::List::LaungaugeCode() { return LanguageSuffix(); }

// The number is padded to three digits and the language plays no part: 7 gives
// "CharaIcon/icon_chara_ch007", while 1234 keeps its four digits.
std::string MasterCharacter::List::SnsIconPath() const {
  return fmt::format("CharaIcon/icon_chara_ch{:03}", no);
}

std::string MasterCharacter::List::LittleIconPath() const {
  return fmt::format("LittleCharaIcon/icon_chara_little_ch{:03}", no);
}

}  // namespace TAVRO::Network::Response
