#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whole-file writes that never leave a half-written file in place of the old one, and reads that
// never take more than a bound. Plain C++, shared by the game and the command-line tool.
namespace FichierSur {

// Writes contenu into a new file of the target's folder, which replaces the target only once it
// is complete and on the disk. A link is written through: the file it leads to is replaced and
// the link stays. The replaced file's permissions are kept (a read-only file is replaced as its
// folder allows); a new file gets the usual ones. A folder (EISDIR) or anything else that is not
// a regular file (EINVAL: a device, a pipe) is not replaced. 0 on success, otherwise the error
// number of the failure, the old file then left as it was.
int Ecrit(const std::string& chemin, std::string_view contenu);
// The same into an open descriptor (the standard output), which is left open.
int EcritDescripteur(int fd, std::string_view contenu);

enum class Refus { Aucun, Systeme, Dossier, PasOrdinaire, TropGrand };
struct Lecture {
    Refus refus = Refus::Aucun;
    int erreur = 0; // the error number of Refus::Systeme
    bool Reussie() const { return refus == Refus::Aucun; }
};

// Reads the whole file, at most tailleMax bytes (a file still growing is read no further).
// ordinaireSeul: only a regular file is read (a link counts for what it leads to), and a pipe or
// a device is refused without being opened or waited on; otherwise a pipe is read to its end
// (its writer awaited). A folder is always refused. contenu is empty unless the read succeeded.
Lecture Lit(const std::string& chemin, size_t tailleMax, bool ordinaireSeul, std::string& contenu);
// The same from an open descriptor (the standard input), which is left open.
Lecture LitDescripteur(int fd, size_t tailleMax, std::string& contenu);

} // namespace FichierSur
