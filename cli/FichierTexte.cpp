#include "FichierTexte.h"

#include "TextesCli.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

bool EcritTout(int fd, std::string_view texte) {
    while (!texte.empty()) {
        const ssize_t n = ::write(fd, texte.data(), texte.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        texte.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::string FichierTexte::Lit(const std::string& chemin, std::string& texte) {
    texte.clear();
    int fd = STDIN_FILENO;
    if (chemin != "-") {
        fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return RaisonSysteme(errno);
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            return RaisonSysteme(EISDIR);
        }
    }
    std::string raison;
    char tampon[16384];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            raison = RaisonSysteme(errno);
            break;
        }
        if (n == 0) break;
        if (texte.size() + static_cast<size_t>(n) > TailleMax) {
            raison = TextesCli::Texte("TropGrand");
            break;
        }
        texte.append(tampon, static_cast<size_t>(n));
    }
    if (fd != STDIN_FILENO) ::close(fd);
    if (!raison.empty()) texte.clear();
    return raison;
}

std::string FichierTexte::Ecrit(const std::string& chemin, std::string_view texte) {
    if (chemin == "-") {
        if (!EcritTout(STDOUT_FILENO, texte)) return RaisonSysteme(errno);
        return {};
    }
    const size_t barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string temporaire = dossier + "." + nom + ".XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) return RaisonSysteme(errno);

    // The new file keeps the permissions of the one it replaces, or gets the usual ones.
    struct stat st {};
    mode_t droits;
    if (::stat(chemin.c_str(), &st) == 0) {
        droits = st.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        droits = 0666 & ~masque;
    }
    int err = 0;
    if (!EcritTout(fd, texte) || ::fchmod(fd, droits) != 0 || ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temporaire.c_str(), chemin.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temporaire.c_str());
        return RaisonSysteme(err);
    }
    return {};
}
