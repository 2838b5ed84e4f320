#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// What tessorine-cli says to a person (its help, errors, progress and outcomes), in French, the
// source language, and in English. Its machine-readable output ("L,C NOMBRE", "total", "valide",
// the hint colours, the saved games) is no text of this table: it reads the same in every
// language.
class TextesCli {
  public:
    enum class Langue { Francais, Anglais };

    // The language as gettext chooses it: the locale is the first set of LC_ALL, LC_MESSAGES
    // and LANG; under no locale, C or POSIX the messages stay in the source language; otherwise
    // the first entry of LANGUAGE (a colon-separated list), or the locale itself when LANGUAGE
    // is empty, that names a language the tool has. French when none does.
    static Langue Choisit(const char* language, const char* lcAll, const char* lcMessages,
                          const char* lang);
    static Langue DepuisEnvironnement();
    // The language of the texts that follow (French until set).
    static void Definit(Langue langue);

    // The text named nom in the current language, %1, %2... replaced by the arguments; a
    // developer's message naming the text when it is unknown.
    static std::string Texte(std::string_view nom, std::initializer_list<std::string> args = {});
    // The same for a text with a count: the English singular when n is 1.
    static std::string TexteNombre(std::string_view nom, int64_t n,
                                   std::initializer_list<std::string> args = {});

    // For checks: the number of texts, and text i in a language (singular: its singular form,
    // or nullptr when it has none).
    static int NbTextes();
    static std::string_view Nom(int i);
    static const char* Brut(int i, Langue langue, bool singulier = false);
};
