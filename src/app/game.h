#pragma once

/// Gives the engine the scene table and asks for the root scene, which loads with the next frame.
void StartGame();

/// Pictures and their decoding buffers are blocks of megabytes, freed once they are on the device,
/// some by another thread than the one that made them. glibc's moving threshold would keep such
/// blocks in that thread's heap for good; below a fixed one, each goes back to the system when
/// freed. Every process that runs the game sets this before it starts, so that what it holds is
/// what a player's game holds.
void GiveLargeBlocksBack();
