#pragma once

/// Lets every text with a key show its built-in text in the player's language, and break its lines
/// as that language does, as the game does once its title has loaded the texts. For tests that
/// start a feature without the title: a language set later, by a shape or the save, shows once the
/// texts resolve again.
void ResolveBuiltInTexts();
