// The veteran's evening under faults: one stretch of it, played by taps from the home, first
// cleanly and then again and again with the Nth request or the Nth file write failing. Whatever
// fails, the player meets a retry or a dialog, answers it as a person would and comes home; the
// server then holds exactly what the clean run left, and the client shows it after a restart.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "tests/journeys/veteran_journey.h"

namespace FaultEvening {

/// How the Nth request or write of a stretch fails. An HTTP 500 lasts through the game's own
/// resends, until the player meets the dialog; the other faults strike once.
enum class FaultKind { Http500, CutBody, ErrorStatus, Write };

void PrintTo(FaultKind kind, std::ostream* out);
std::string FaultName(const ::testing::TestParamInfo<FaultKind>& info);
inline constexpr FaultKind kFaultKinds[] = {FaultKind::Http500, FaultKind::CutBody,
                                            FaultKind::ErrorStatus, FaultKind::Write};

/// What a stretch changes, by name: items held, levels, draws made.
using Ledger = std::map<std::string, int>;

class FaultEveningTest : public VeteranJourney::VeteranJourneyTest,
                         public ::testing::WithParamInterface<FaultKind> {
 protected:
  void TearDown() override;

  /// Changes the player's state on the server before the login reads it.
  virtual void AtTheTitle() {}
  /// The stretch, by taps from the home at rest, or from the title if it starts there, through the
  /// helpers below that bear with faults.
  virtual void Play() = 0;
  virtual bool StartsAtTheTitle() const { return false; }
  /// The requests whose failure the ordinary run always tries: those that change the server.
  virtual std::vector<std::string> Changes() const = 0;
  /// What the stretch changes as the server holds it, and what of it the client shows, by the
  /// same names.
  virtual Ledger OnTheServer() = 0;
  virtual Ledger Shown() = 0;

  /// The clean run, then the runs with a fault of the parameter's kind.
  void Run();

  // Taps that bear with a fault: each waits on through a retry and answers a network dialog.
  void Await(const std::function<bool()>& done, std::string_view what) override;
  void NextFrame() override;
  void AwaitShown(const Target& target);
  void AwaitGone(const Target& target);
  void Press(const Target& target, std::string name);
  void Press(const char* target) { Press(target, target); }
  /// Lets time pass, answering what comes up.
  void Pause(float seconds);
  /// Until no request is waiting or under way.
  void Settle();
  /// The app list turned to the icon's page, and the icon tapped.
  void OpenApp(const char* icon);
  /// Until the app's scene is loaded, with input and no overlay.
  void AwaitApp(SceneId scene, std::string_view app);

  /// The items' counts on the server, and in the client.
  Ledger ItemsOnTheServer(std::initializer_list<int> itemIds);
  static Ledger ItemsShown(std::initializer_list<int> itemIds);

 private:
  struct Outcome {
    Ledger ledger;
    /// The requests or writes the stretch made.
    int count = 0;
    /// The requests in order, and the places of those named by Changes(), from 1.
    std::vector<std::string> names;
    std::vector<int> changing;
  };

  /// A new device's veteran at rest on the home or at the title, their state prepared.
  void Begin();
  /// The stretch and the way home, with the `failing`th request or write of the clean run failing,
  /// or none for the clean run itself; the fault's kind tells what is counted.
  Outcome PlayStretch(FaultKind kind, int failing, const Outcome* clean);
  void Arm(FaultKind kind, int failing, const Outcome& clean);
  void ComeBack();
  void TurnToTheFirstAppPage();
  /// The server's state as the clean run left it, and the client agreeing after a restart.
  void Check(const Ledger& clean);
  /// Reports that a fault of this kind is expected to make; anything else fails the test.
  void TakeFaultReports(FaultKind kind);
  bool AnswerNetworkDialog();
  std::vector<int> Spread(const Outcome& clean) const;

  bool begun_ = false;
  std::atomic<int> writes_ = 0;
};

}  // namespace FaultEvening
