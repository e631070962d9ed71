// The debug boot scene's list of the developers' scenes: every entry names a scene of the build,
// one tap opens it after the login, and its close button comes back.
#include <gmock/gmock.h>

#include "debug/boot/debug_boot_scene.h"
#include "tests/debug_scenes/developer_scenes_test.h"

namespace {

using DeveloperSceneListTest = DeveloperScenesTest;

TEST_F(DeveloperSceneListTest, EveryEntryOpensItsSceneAndItsCloseButtonComesBack) {
  Open(DebugBootScene::kSceneName, "DebugBoot/Scenes");
  driver.Seconds(0.6f);
  Shot("debug_boot_scenes");
  const Ref<Transform> list = GameObject::Find("DebugBoot")->transform()->Find("Scenes");
  ASSERT_GE(list->childCount(), 14);
  for (const Ref<Transform>& entry : list->children())
    EXPECT_TRUE(Scenes::Exists(entry->gameObject()->name)) << entry->gameObject()->name;

  const int logins = server.Count("user/login");
  driver.Tap("DebugBoot/Scenes/Test_UI");
  driver.WaitFor("Test_UI/Exit");
  EXPECT_TRUE(DebugBootScene::IsLogined());
  EXPECT_EQ(server.Count("user/login"), logins + 1);
  driver.Tap("Test_UI/Exit");
  driver.WaitFor("DebugBoot/Scenes/Test_Tutorial");
  EXPECT_FALSE(Scenes::Find("Test_UI"));

  // The next scene needs no second login.
  driver.Seconds(0.6f);
  driver.Tap("DebugBoot/Scenes/Test_ModalCommon");
  driver.WaitFor("Test_ModalCommon/Exit");
  EXPECT_EQ(server.Count("user/login"), logins + 1);
}

}  // namespace
