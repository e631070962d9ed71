#include <gmock/gmock.h>

#include "data/save/save_data.h"
#include "tests/support/engine_test.h"
#include "title/dialogs/modal_android_permission.h"

namespace {

using TAVRO::Network::LanguageId;
using TAVRO::SceneTitle::ModalAndroidPermission;

class TitleDialogsTest : public EngineTest {};

TEST_F(TitleDialogsTest, PermissionPictureSpeaksJapaneseOrEnglishAndATapGoesOn) {
  for (const LanguageId language : {LanguageId::Japanese, LanguageId::Korean}) {
    TAVRO::Data::SaveData::Instance().userData.SetLanguageId(language);
    const auto dialog = Show<ModalAndroidPermission>("Modal/Modal_AndroidPermission");
    bool tapped = false;
    dialog->Init({kNoOwner, [&] { tapped = true; }});
    driver.Frames();
    EXPECT_EQ(GameObject::Find("Jp") != nullptr, language == LanguageId::Japanese);
    EXPECT_EQ(GameObject::Find("En") != nullptr, language != LanguageId::Japanese);
    Shot(fmt::format("permission_{}", EnumName(language)));
    driver.Tap("Shade");
    EXPECT_TRUE(tapped);
    Destroy(dialog->gameObject());
    driver.Frames();
  }
}

}  // namespace
