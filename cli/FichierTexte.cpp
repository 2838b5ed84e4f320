/*
 * Reads or writes a whole text through FichierSur, on a standard stream for "-" and on the named
 * file otherwise, and turns the outcome into an empty string or a message.
 */
#include "FichierTexte.h"

#include "FichierSur.h"
#include "TextesCli.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Errors with a wording of their own go through TextesCli; the rest fall back to strerror, whose
// text comes from the C library.
std::string RaisonSysteme(int err) {
    switch (err) {
    case ENOENT:
        return TextesCli::Texte("Introuvable");
    case EACCES:
    case EPERM:
        return TextesCli::Texte("PermissionRefusee");
    case EISDIR:
        return TextesCli::Texte("EstUnDossier");
    case ENOSPC:
        return TextesCli::Texte("DisquePlein");
    case EROFS:
        return TextesCli::Texte("LectureSeule");
    case ENOTDIR:
        return TextesCli::Texte("PasUnDossier");
    default:
        return std::strerror(err);
    }
}

} // namespace

std::string FichierTexte::Lit(const std::string& chemin, std::string& texte) {
    // Unlike the game's files, a pipe named on the command line (a process substitution) is
    // read, as the standard input is.
    const FichierSur::Lecture l = chemin == "-"
                                      ? FichierSur::LitDescripteur(STDIN_FILENO, TailleMax, texte)
                                      : FichierSur::Lit(chemin, TailleMax, false, texte);
    switch (l.refus) {
    case FichierSur::Refus::Aucun:
        return {};
    // Kept apart from the default case: the size limit is this tool's own rule, so a system error
    // text would not explain the refusal.
    case FichierSur::Refus::TropGrand:
        return TextesCli::Texte("TropGrand");
    default:
        return RaisonSysteme(l.erreur);
    }
}

std::string FichierTexte::Ecrit(const std::string& chemin, std::string_view texte) {
    const int erreur = chemin == "-" ? FichierSur::EcritDescripteur(STDOUT_FILENO, texte)
                                     : FichierSur::Ecrit(chemin, texte);
    return erreur == 0 ? std::string() : RaisonSysteme(erreur);
}
