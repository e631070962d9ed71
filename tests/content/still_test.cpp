/*
 * Loads character stills through StillUtil and checks which clips or pictures come out. The
 * fixture builds two targets, a skeleton still and a plain image still, and a load call takes
 * both; the still setting decides which one is filled and left active. Loads are coroutines passed
 * to Run, and frames are then driven by hand so that the tracks advance. The setting lives in the
 * shared save data, so it has to be put back after a test.
 */
#include <gmock/gmock.h>

#include "content/still/still_util.h"
#include "data/save/save_data.h"
#include "tests/content/content_test.h"

namespace TAVRO::Util::Still {
namespace {

using Kind = StillUtil::AnimationKind;

class StillTest : public ContentTest {
 protected:
  StillTest() {
    DownloadManifest();
    const Ref<GameObject> root = GameObject::Create("Still", Stage());
    root->transform()->SetSize(Vec2(1920, 1080));
    stillObj = root->AddComponent<StillObjL>();
    stillObj->bgL = Layer<StillSkeleton>(root, "BG", Vec2(1920, 1080));
    stillObj->chara = Layer<StillSkeleton>(root, "Chara", Vec2(600, 1000));
    const Ref<GameObject> plain = GameObject::Create("ImageStill", Stage());
    imageStill = plain->AddComponent<ImageStillObjL>();
    imageStill->bgL = Layer<engine::RawImage>(plain, "BG", Vec2(1920, 1080));
    imageStill->chara = Layer<engine::RawImage>(plain, "Chara", Vec2(600, 1000));
  }
  void TearDown() override {
    // One test turns the setting off in the save data singleton; without this reset a later test
    // in the same process would get pictures where it expects skeletons.
    Data::SaveData::Instance().userData.SetIsStillOn(true);
    AssetBundles::Manager::UnloadAssetAll(true);
    ContentTest::TearDown();
  }

  template <class T>
  static Ref<T> Layer(const Ref<GameObject>& parent, const std::string& name, Vec2 size) {
    const Ref<GameObject> object = GameObject::Create(name, parent->transform());
    object->transform()->SetSize(size);
    return object->AddComponent<T>();
  }

  Ref<StillObjL> stillObj;
  Ref<ImageStillObjL> imageStill;
};

TEST_F(StillTest, AStillLoopsItsIdleAndTheLipsGiveWayToActions) {
  Run(StillUtil::LoadStillDataCharaAndBGL("c017", stillObj, imageStill, 1, "", true, true, false));
  const Ref<StillSkeleton> chara = stillObj->chara;
  ASSERT_TRUE(chara->data());
  ASSERT_TRUE(stillObj->bgL->data());
  EXPECT_FALSE(imageStill->gameObject()->activeSelf());
  const OptionalRef<TrackEntry> idle = chara->GetCurrent(1);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->name, "wait01");
  // The entry is held from before these 240 frames, so IsComplete speaks of that same entry, while
  // the fresh GetCurrent call shows that the track did not empty once the clip had played through.
  for (int frame = 0; frame < 60 * 4; ++frame) host.RunFrame();
  EXPECT_TRUE(idle->IsComplete());
  EXPECT_EQ(chara->GetCurrent(1)->name, "wait01");

  EXPECT_TRUE(StillUtil::SetAnimation(chara, Kind::Lip, true));
  for (int frame = 0; frame < 8; ++frame) host.RunFrame();
  Shot("still_talking");
  StillUtil::SetAnimation(chara, Kind::A, false);
  // The action empties track 0, and the lips are then refused by the same call that succeeded
  // before it.
  EXPECT_FALSE(chara->GetCurrent(0));
  EXPECT_FALSE(StillUtil::SetAnimation(chara, Kind::Lip, true));
}

TEST_F(StillTest, WithTheSettingOffOnlyThePicturesLoad) {
  Data::SaveData::Instance().userData.SetIsStillOn(false);
  Run(StillUtil::LoadStillDataCharaAndBGL("c005", stillObj, imageStill, 1, "", true, true, false));
  EXPECT_FALSE(stillObj->chara->data());
  EXPECT_TRUE(imageStill->chara->texture);
  EXPECT_TRUE(imageStill->bgL->texture);
  EXPECT_FALSE(stillObj->gameObject()->activeSelf());
  EXPECT_TRUE(imageStill->gameObject()->activeSelf());
}

TEST_F(StillTest, ALoopOfKindsPlaysEachOnceInTurn) {
  Run(StillUtil::LoadStillDataCharaAndBGL("c001", stillObj, imageStill, 1, "", false, true, true));
  const Ref<StillSkeleton> chara = stillObj->chara;
  const Coroutine loop = Start(StillUtil::SetLoopAnimation(chara, {Kind::Wait, Kind::A}));
  std::vector<std::string> played;
  for (int frame = 0; frame < 60 * 9; ++frame) {
    host.RunFrame();
    const OptionalRef<TrackEntry> current = chara->GetCurrent(1);
    // Only a change of name is recorded, so a clip that runs for many frames gives one entry.
    if (current && (played.empty() || played.back() != current->name))
      played.push_back(current->name);
  }
  EXPECT_THAT(played, ::testing::ElementsAre("wait01", "action_A", "wait01", "action_A", "wait01"));
  // The sequence starts over after its last kind and is still going after the 540 frames, so the
  // test has to stop it.
  loop.Stop();
}

TEST_F(StillTest, AMissingStillLoadsNothing) {
  // Starts true, so the check passes only if the callback runs and reports false.
  bool result = true;
  const Ref<GameObject> owner = GameObject::Create("Owner");
  Run(StillUtil::LoadSkeletonDataCharaAndBGL("nothing", stillObj->chara, stillObj->bgL, 1, "", true,
                                             {owner, [&result](bool found) { result = found; }}));
  EXPECT_FALSE(result);
  Destroy(owner);
}

}  // namespace
}  // namespace TAVRO::Util::Still
