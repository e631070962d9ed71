/*
 * Checks how the icon loaders name their pictures and how a load ends when no picture can be
 * delivered. The naming test calls the static name builders directly, with no widget on screen.
 * The two loading tests hand a RawImage from a small layout and a counting callback to a loader,
 * let frames pass, then read the count and what is still on screen.
 */
#include "ui_common/items/icon_loaders.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

using TAVRO::Common::UserIconFrameLoader;
using TAVRO::Common::UserIconLoader;
using TAVRO::Relation::CharaIconLoader;

class IconLoadersTest : public EngineTest {};

TEST_F(IconLoadersTest, PicturesAreNamedByKindAndCharacter) {
  EXPECT_EQ(UserIconLoader::AssetName(UserIconLoader::IconType::Small), "icon");
  EXPECT_EQ(UserIconLoader::AssetName(UserIconLoader::IconType::Large), "iconL");
  EXPECT_EQ(UserIconFrameLoader::AssetName(UserIconFrameLoader::IconType::Large), "frame_L");
  EXPECT_EQ(UserIconFrameLoader::AssetName(UserIconFrameLoader::IconType::Item), "frame_item");
  // The number is padded to three digits but never cut: 7 becomes ch007, while 1234 keeps its
  // four.
  EXPECT_EQ(CharaIconLoader::PathOf(CharaIconLoader::IconType::Little, 7),
            "LittleCharaIcon/icon_chara_little_ch007");
  EXPECT_EQ(CharaIconLoader::PathOf(CharaIconLoader::IconType::RelationInfo, 1234),
            "Touch/icon_chara/icon_chara_m_ch1234");
  EXPECT_EQ(CharaIconLoader::PathOf(CharaIconLoader::IconType::Invalid, 7), "");
}

TEST_F(IconLoadersTest, AnUnknownCollectionLoadsNothingAndKeepsTheDefault) {
  const auto widget = ShowXml(R"(<Panel size="100 100">
      <RawImage name="Icon" anchor="fill"/>
      <Panel name="Default" anchor="fill" color="@mist"/>
    </Panel>)");
  int called = 0;
  UserIconLoader::Load(UserIconLoader::IconType::Small, 424242,
                       widget->transform()->Find("Icon")->GetComponent<RawImage>(),
                       widget->transform()->Find("Default")->gameObject(),
                       {kNoOwner, [&called] { ++called; }});
  driver.Frames(5);
  // Nothing was loaded, so the callback must stay silent; a caller cannot wait on it for an
  // unknown id.
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(GameObject::Find("Default"));
}

TEST_F(IconLoadersTest, ACharacterIconThatCannotArriveStillEndsItsLoad) {
  const auto widget = ShowXml(R"(<RawImage name="Icon" size="100 100"/>)");
  int called = 0;
  CharaIconLoader::LoadLittleIcon(widget->GetComponent<RawImage>(), 7,
                                  {kNoOwner, [&called] { ++called; }});
  EXPECT_TRUE(CharaIconLoader::IsLoading());
  // The load ends some frames after the call, so the test waits on the loader's own flag.
  driver.WaitUntil([] { return !CharaIconLoader::IsLoading(); });
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(GameObject::Find("Icon"));
}

}  // namespace
