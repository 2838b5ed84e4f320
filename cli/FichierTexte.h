#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file reads and writes for the command-line tool. "-" stands for the standard input or
// output. Both return an empty string on success, otherwise the reason in French.
class FichierTexte {
  public:
    // A saved game is well under a kilobyte; anything past this is not one, and reading on
    // (a device, a huge file) would only waste memory.
    static constexpr size_t TailleMax = 1 << 20;

    static std::string Lit(const std::string& chemin, std::string& texte);
    // Writes into a temporary file beside the target and renames it over the target only once
    // it is complete, so that a failed write leaves the old file whole (FichierSur::Ecrit).
    static std::string Ecrit(const std::string& chemin, std::string_view texte);
};
