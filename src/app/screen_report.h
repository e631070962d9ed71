#pragma once

/// Scripts that play the real window ask it what is on the screen with SIGUSR1. At the end of the
/// next frame the game writes its answer to screen.txt in the data folder: a first line giving the
/// screen's place in the window, then the lines of the play files' `dump`.
void ListenForScreenReports();
/// Writes the report when one was asked for since the last call.
void ReportScreenIfAsked();
