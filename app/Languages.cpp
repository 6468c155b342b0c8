/*
 * Keeps the language table and turns a locale string into a row number of it.
 */
#include "app/Languages.h"

#include <cctype>
#include <cstdlib>
#include <string>

const std::array<Language, kLanguageCount>& languages() {
  // English must stay first, and a parent's choice is stored as row number plus one, so moving
  // rows would change what saved choices mean.
  static const std::array<Language, kLanguageCount> table{{
      {"en", "", "English",
       {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
      {"es", "voices/es", "Español",
       {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
      {"fr", "voices/fr", "Français",
       {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
      {"de", "voices/de", "Deutsch",
       {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
      {"pt", "voices/pt", "Português",
       {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"}},
      {"it", "voices/it", "Italiano",
       {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"}},
  }};
  return table;
}

int languageOfLocale(std::string_view locale) {
  // Only the leading letters count, lowercased, and they must equal a whole code: "pt_BR.UTF-8"
  // gives "pt", row 4; "C" gives "c", which matches none.
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (int i = 0; i < kLanguageCount; ++i)
    if (code == languages()[i].code) return i;
  return kEnglish;
}

const char* localeFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the next is tried.
    if (v && *v) return v;
  }
  return "";
}
