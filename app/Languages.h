#pragma once
// The languages the voices speak and the parental gate writes its numbers in. English is the
// pack's own voice; the others are folders of the same sound names ("voices/fr/great.mp3").
#include <array>
#include <string_view>

struct Language {
  const char* code;    // ISO 639-1, as a locale starts ("fr" of "fr-FR", "fr_FR.UTF-8")
  const char* folder;  // where its voices are ("" for English: the pack's own files)
  const char* name;    // its own name, as a parent looks for it
  std::array<const char*, 10> digits;  // the numbers 0 to 9 written as words
};

// Index 0 is English, the fallback for every language the game does not speak.
inline constexpr int kEnglish = 0;
inline constexpr int kLanguageCount = 6;
const std::array<Language, kLanguageCount>& languages();

// The language of a locale ("fr-FR", "pt_BR.UTF-8", "de", "C"): English when it is none of ours.
int languageOfLocale(std::string_view locale);

// The desktop's locale from the environment (LC_ALL, then LC_MESSAGES, then LANG), "" if none.
const char* localeFromEnvironment();
