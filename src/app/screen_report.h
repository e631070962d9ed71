#pragma once

/// Scripts that play the real window ask it what is on the screen with SIGUSR1, whether the game
/// is played by hand or by a play file. At the end of the next frame the game writes its answer to
/// screen.txt in the data folder: a first line giving the screen's place in the window, then the
/// lines of the play files' `dump`.
void ListenForScreenReports();
