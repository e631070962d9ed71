#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "net/request/request.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

using devserver::SampleAccount;

/// The client against a server of its own. It begins in English, with the queues running and
/// nothing sent.
class GameTest : public EngineTest {
 protected:
  explicit GameTest(Path packedDir = PackedDir());
  void TearDown() override;

  /// Starts the whole game at scene 0. The device's first login makes `account`.
  void Launch(SampleAccount account = SampleAccount::New());
  /// Logs in and loads what the title would (master data, cards, quest progress and home data),
  /// without any scene. The server's list of requests is empty afterwards.
  void LogIn(SampleAccount account = SampleAccount::Veteran());
  /// Only the addresses and the login.
  void StartSession(SampleAccount account = SampleAccount::Veteran());
  /// The auth code of the device of that name, as the server gave it when the device first
  /// connected: each name is one device, with an account of its own, for the whole test.
  std::string AuthCodeOf(const std::string& device);
  /// Until the title stands with no loading overlay over it.
  void WaitForTitle();
  /// Launches as `account` and waits until the title takes the tap.
  void ReachTitle(SampleAccount account = SampleAccount::Veteran());
  /// Ends the client without warning; the server and the data folder stay.
  void Relaunch();
  /// Ends the client and empties its data folder; the server keeps its accounts.
  void Reinstall();

  /// Sends a request on the foreground queue and runs frames until it has finished.
  template <class Request>
  Ref<Request> Send(Ref<Request> request = New<Request>()) {
    request->Send(false);
    WaitUntilFinished(request);
    return request;
  }
  void WaitUntilFinished(const Ref<TAVRO::Network::Api::Base>& request);
  /// Until all six queues are empty.
  void WaitForNetwork();
  /// Until the sparkles of the last touches have faded: before a picture of what a tap changed,
  /// which they would otherwise blot at the very place it changed.
  void WaitForTapSparkles();

  /// Puts a bare panel named `panel` in place of the scene `scene`, for a scene that a test
  /// passes through but does not look at. Before the scene is first loaded.
  void StandInScene(std::string_view scene, std::string_view panel);
  /// Fetches the served bundle list and runs frames until it is in.
  void WaitForManifest();
  /// What an app opened without the title needs besides the login: the bundle list, the built-in
  /// assets and texts, and an event system (the one there is, or a new one).
  void PrepareApps();
  /// Leaves the apps a test opened: unloads `scenes` and the event system, then the bundles and
  /// the text resolver. For a TearDown, before GameTest's own.
  void LeaveApps(std::initializer_list<const char*> scenes);
  /// Runs frames until no scene and no app is loading.
  void SettleApps();

  /// Closes the video app's announcement by its button once it has begun to open. Its opening
  /// first waits for the music to load and then blocks touches while its clip plays: a tap pressed
  /// in that wait would be lifted on the block and lost, and the dialog would stay.
  void CloseVideoAnnouncement();

  /// Expects that nothing holds the game: no loading overlay, no blurred dialog, input on, and
  /// the back key answers whoever asks for it next.
  void ExpectNothingHeld();

  /// Sets up the store as the title does, so that paid currency can be bought.
  void SetUpStore();
  /// Answers the store's own sheet with Buy, as the player would, once it stands.
  void BuyInStore() { driver.Tap("StoreSheet/Buy"); }

  /// Starts the part and its battle with the player's team of that number, as the battle
  /// preparation's start does: the server pays only for a battle begun so.
  void BeginBattle(int partId, int teamNo = 1);

  /// Reads or changes the logged-in player's state on the server.
  void OnServer(const std::function<void(devserver::Call&)>& work);
  /// How many of the item the player holds on the server.
  int ServerCount(int itemId);
  /// Leaves the player exactly `count` of the item on the server, all of it bought with money.
  void SetServerCount(int itemId, int count);

  TestServer server;

 private:
  std::set<std::string> issuedCodes_;
  void Connect();
  static void StartInEnglish();
};
