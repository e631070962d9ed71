#pragma once

#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "engine/step/time.h"
#include "net/network_manager.h"
#include "tests/support/game_test.h"

namespace TAVRO::Network {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// The client's requests against the real server, with the network's dialogs on screen.
class NetTest : public GameTest {
 protected:
  static std::string Localized(std::string_view key) {
    return Localize::LocalizeManager::Get(std::string(key));
  }

  NetTest() { Stage(); }

  /// Whether the network's dialog with that title is up.
  bool IsDialogShown(std::string_view title) const {
    return driver.IsVisible(engine::ByText(Localized(title)));
  }

  /// Waits for the network's dialog with that title and taps its button.
  void Answer(std::string_view title, std::string_view button) {
    const std::string titleText = Localized(title);
    ASSERT_FALSE(titleText.empty()) << title;
    driver.WaitFor(engine::ByText(titleText));
    driver.Tap(engine::ByText(Localized(button)));
    driver.Frames();
  }

  /// The request, sent and not waited for.
  template <class Request>
  Ref<Request> Dispatch() {
    const auto request = New<Request>();
    request->Send(false);
    return request;
  }
};

/// Runs the `openssl` command on `input` with the key and vector derived from the passphrase as
/// the wire's cipher derives them: code unit i of the key is passphrase[i % length] + i.
std::string Openssl(bool decipher, const std::string& passphrase, const std::string& input);

}  // namespace TAVRO::Network
