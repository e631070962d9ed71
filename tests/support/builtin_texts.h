#pragma once

/// Lets every text with a key show the English built-in text, as the game does once it has loaded
/// its texts, for tests that start a feature without the title.
void ResolveBuiltInTexts();
