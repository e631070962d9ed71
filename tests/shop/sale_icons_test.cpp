// The goods of a sale's dialog: one icon of its own kind for each, at most five, in the large row
// for up to three goods and the small one for more.
#include <gmock/gmock.h>

#include "net/meta_data_manager.h"
#include "shop/sale/item_sale_s.h"
#include "shop/sale/modal_sale.h"
#include "tests/shop/shop_test.h"
#include "tests/support/drawn_over.h"
#include "tests/support/languages.h"
#include "ui_common/card/card_info_modal.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_costumes_ui.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace SaleIconsTest {
namespace {

using TAVRO::Sale::Modal::ModalSale;
using testing::ElementsAre;

// Sample goods.
constexpr int kWaltzCard = 1017, kCharaCard = 1;
constexpr int kWaltzFragment = 11017;
constexpr int kEncorePass = 12;
constexpr int kEverydayClothes = 40101;  // a costume
constexpr int kStarlitHill = 50005;      // a home picture

// Each test starts with an open sale dialog that holds no goods. It queues goods with the Add
// calls, has CreateIcons build them in one go, and then reads the rows back through the helpers
// below.
class SaleIconsTest : public ShopTest {
 protected:
  void SetUp() override {
    StartSessionWithTexts();
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    WaitForManifest();
    modal = TAVRO::Modal::ModalManager::OpenSale<ModalSale>();
    // A fatal failure here ends the set-up and keeps the test body from running, so the tests can
    // use the dialog without checking it.
    ASSERT_TRUE(modal);
    modal->InitItemDatas();
    // What an offer of one lineup shows its goods in.
    UIBase::SetActive(modal->singleLayoutObj, true);
  }

  /// The icons drawn in a row, by name, in their order; the row's hidden template left out.
  std::vector<Ref<GameObject>> Icons(const std::string& row) const {
    // The row has to be a child of Card/Single. A child counts by its own switch, so icons are
    // listed even if something above them is hidden.
    std::vector<Ref<GameObject>> icons;
    for (const Ref<Transform>& child : modal->transform()->Find("Card/Single/" + row)->children())
      if (child->gameObject()->activeSelf()) icons.push_back(child->gameObject());
    return icons;
  }
  std::vector<std::string> IconNames(const std::string& row) const {
    std::vector<std::string> names;
    for (const Ref<GameObject>& icon : Icons(row)) names.push_back(icon->name);
    return names;
  }
  // A part that is missing counts as not shown, and so does one whose parent is switched off.
  static bool Shown(const Ref<GameObject>& icon, const std::string& path) {
    const Ref<Transform> part = icon->transform()->Find(path);
    return part && part->gameObject()->activeInHierarchy();
  }
  // An empty text stands for a count that is absent as well as one that is switched off, so the
  // caller cannot tell the two apart.
  static std::string CountOn(const Ref<GameObject>& icon) {
    const Ref<Transform> count = icon->transform()->Find("Count");
    return count && count->gameObject()->activeSelf() ? count->GetComponent<Text>()->text : "";
  }

  Ref<ModalSale> modal;
};

TEST_F(SaleIconsTest, EachKindOfGoodsHasItsOwnIconAndASixthFindsNoRoom) {
  modal->AddCard(kWaltzCard, kCharaCard);
  modal->AddFragment(kWaltzFragment, 3);
  modal->AddItem(kEncorePass, 5, 0);
  modal->AddCostume(kEverydayClothes);
  modal->AddCollection(kStarlitHill);
  // The sixth good would be a third "Icon" at the end of the row. The five names expected below
  // show that the last one added is the one left out.
  modal->AddItem(kEncorePass, 1, 0);
  modal->CreateIcons();
  const auto icons = Icons("Row2");
  // This has to stop the test on a mismatch, because the icons are indexed up to 4 from here on.
  // Cards and plain items share the name "Icon", so only the order and the component checks tell
  // them apart.
  ASSERT_THAT(IconNames("Row2"),
              ElementsAre("Icon", "PartsIcon", "Icon", "CostumeIcon", "CollectionIcon"));
  // The unowned card's picture is found by its master row.
  driver.WaitUntil(
      [&] {
        // The picture is looked up again on each poll and must have its texture too, since being
        // switched on alone does not prove that an image has arrived.
        const Ref<Transform> picture = icons[0]->transform()->Find("Picture");
        const Ref<RawImage> image = picture ? picture->GetComponent<RawImage>() : nullptr;
        return Shown(icons[0], "Picture") && image && image->texture;
      },
      "the card's picture");
  driver.WaitUntil([&] { return !Shown(icons[3], "ItemCostumes/Placeholder"); },
                   "the costume's picture");
  Shot("sale_icons_every_kind");

  // Six goods were added, so this count is the limit and not the number of goods.
  EXPECT_EQ(modal->IconCount(), ModalSale::kMostIcons);
  EXPECT_TRUE(Icons("Row1").empty()) << "more than three goods take the small row";
  EXPECT_TRUE(icons[0]->GetComponent<TAVRO::Sale::UI::ItemSaleS>());
  EXPECT_EQ(CountOn(icons[0]), "") << "a card has no count";
  EXPECT_TRUE(icons[1]->GetComponentInChildren<TAVRO::Common::Card::CardPartsSUI>());
  EXPECT_EQ(CountOn(icons[2]), "×5");
  EXPECT_TRUE(icons[3]->GetComponentInChildren<TAVRO::Common::Item::ItemCostumesUI>());
  EXPECT_GT(icons[3]->transform()->Find("ItemCostumes")->rect().width, 100)
      << "drawn at the icons' size";
  const auto picture = icons[4]->GetComponentInChildren<TAVRO::Common::Item::ItemSUI>();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->gameObject()->activeInHierarchy()) << "a known collection stays shown";
}

TEST_F(SaleIconsTest, UpToThreeGoodsTakeTheLargeRowAndAnUnknownCollectionHidesItsIcon) {
  modal->AddItem(kEncorePass, 2, 0);
  modal->AddFragment(kWaltzFragment, 1);
  // No collection has this id. Its holder still takes a place in the row, as the three names below
  // show, and only the picture part inside is switched off.
  modal->AddCollection(999999);
  modal->CreateIcons();
  driver.Seconds(1);

  EXPECT_TRUE(Icons("Row2").empty());
  ASSERT_THAT(IconNames("Row1"), ElementsAre("Icon", "PartsIcon", "CollectionIcon"));
  EXPECT_EQ(CountOn(Icons("Row1")[0]), "×2");
  // The argument makes the search include inactive objects; the part is expected to be hidden, and
  // a plain search would pass over it.
  const auto unknown = Icons("Row1")[2]->GetComponentInChildren<TAVRO::Common::Item::ItemSUI>(true);
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->gameObject()->activeSelf());
}

// A card's tap opens its details over the sale.
TEST_F(SaleIconsTest, ACardsTapShowsItsDetailsOverTheSale) {
  modal->AddCard(kWaltzCard, kCharaCard);
  // One good is within the limit of three, so its icon lands in the large row, where the tap below
  // looks for it.
  modal->CreateIcons();
  // The same dialog and icon serve both languages, so each pass has to leave the sale as it found
  // it.
  for (const GameLanguage& language : {kGameLanguages[0], kGameLanguages[1]}) {
    SCOPED_TRACE(EnumName(language.id));
    PlayIn(language);
    driver.Tap("Row1/Icon");
    driver.WaitUntil([] { return static_cast<bool>(GameObject::Find("Modal_CardInfo")); },
                     "the card's details");
    const Ref<GameObject> details = GameObject::Find("Modal_CardInfo");
    const auto dialog = details->GetComponent<TAVRO::Modal::CardInfoModal>();
    ASSERT_TRUE(dialog);
    driver.Seconds(1);
    EXPECT_THAT(DrawnOver(details->transform(), modal->transform()), testing::IsEmpty());
    Shot(fmt::format("sale_card_details_{}", EnumName(language.id)));
    Destroy(details);
    // The next pass finds the details by the same name. Without this wait it could pick up the
    // dialog that is still being destroyed and take it for the newly opened one.
    driver.WaitUntil([] { return !GameObject::Find("Modal_CardInfo"); }, "the details to go");
  }
}

}  // namespace
}  // namespace SaleIconsTest
