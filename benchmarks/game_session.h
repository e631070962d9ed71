// The whole game against its local server, driven as a player would, for the benchmarks that
// measure it. As with ./run, the server is a process of its own, so that what the game holds is
// measured alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/local_server.h"
#include "core/prelude.h"
#include "engine/driver/driver.h"
#include "engine/host/headless_host.h"

/// A 1280x720 window and a fresh data folder of its own, in English, with a veteran's account on
/// the server. Every frame it runs is also drawn, as on a screen.
class GameSession {
 public:
  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Starts the game at the root scene and runs frames until the title takes the tap.
  void ReachTitle();
  /// Taps the title and runs frames until the home character has begun his greeting.
  void EnterHome();
  /// Until the home character has finished speaking.
  void WaitForSilence();
  /// Ends the game without warning; the data folder, and with it the caches, stay.
  void Relaunch();

  /// Plays a sample story over the home, until its first page is being typed.
  void PlayStory(const std::string& code);
  /// Opens the chat app over the home, and in it the first room, until its first line shows.
  void OpenChatRoom();

  /// Runs and draws a frame.
  void Frame();
  void Frames(int count);
  /// Runs and draws frames until `condition` holds.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what);

  HeadlessHost host;
  Driver driver{host};

 private:
  void Connect();

  Path scratchDir_;
  std::optional<LocalServer> server_;
};
