#pragma once

/// Gives the engine the scene table and asks for the root scene, which loads with the next frame.
void StartGame();
