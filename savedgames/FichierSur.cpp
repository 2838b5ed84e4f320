#include "FichierSur.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FichierSur {

namespace {

std::string DossierDe(const std::string& chemin) {
    const size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre + 1);
}

// The file a chain of links leads to, even when it does not exist yet (it is then created).
bool SuitLiens(std::string& chemin, int& erreur) {
    for (int i = 0; i < 40; ++i) {
        struct stat l {};
        if (::lstat(chemin.c_str(), &l) != 0 || !S_ISLNK(l.st_mode)) return true;
        char cible[PATH_MAX];
        const ssize_t n = ::readlink(chemin.c_str(), cible, sizeof cible);
        if (n < 0 || static_cast<size_t>(n) >= sizeof cible) {
            erreur = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string lien(cible, static_cast<size_t>(n));
        chemin = lien.front() == '/' ? lien : DossierDe(chemin) + lien;
    }
    erreur = ELOOP;
    return false;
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

// A new file beside the target, made with the usual permissions: the process's umask is read by
// the system, never changed, since another thread may be making a file meanwhile.
int CreeTemporaire(const std::string& cible, std::string& temporaire) {
    static std::atomic<unsigned> compteur{0};
    const std::string base = DossierDe(cible) + "." + cible.substr(DossierDe(cible).size()) + ".";
    const auto graine =
        static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int essai = 0; essai < 100; ++essai) {
        temporaire = base + std::to_string(::getpid()) + "-" +
                     std::to_string((graine + compteur.fetch_add(1)) % 1000000007UL);
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

int Ecrit(const std::string& chemin, std::string_view contenu) {
    std::string cible = chemin;
    int erreur = 0;
    if (!SuitLiens(cible, erreur)) return erreur;
    struct stat st {};
    const bool existe = ::stat(cible.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) return EISDIR;
    // A device or a pipe is no file to replace: the superuser would replace /dev/null itself.
    if (existe && !S_ISREG(st.st_mode)) return EINVAL;
    std::string temporaire;
    const int fd = CreeTemporaire(cible, temporaire);
    if (fd < 0) return errno;
    if (!EcritTout(fd, contenu) || (existe && ::fchmod(fd, st.st_mode & 07777) != 0) ||
        ::fsync(fd) != 0)
        erreur = errno;
    if (::close(fd) != 0 && erreur == 0) erreur = errno;
    if (erreur == 0 && ::rename(temporaire.c_str(), cible.c_str()) != 0) erreur = errno;
    if (erreur != 0) ::unlink(temporaire.c_str());
    return erreur;
}

int EcritDescripteur(int fd, std::string_view contenu) {
    return EcritTout(fd, contenu) ? 0 : errno;
}

Lecture LitDescripteur(int fd, size_t tailleMax, std::string& contenu) {
    contenu.clear();
    char tampon[16384];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int erreur = errno;
            contenu.clear();
            return {Refus::Systeme, erreur};
        }
        if (n == 0) return {};
        if (contenu.size() + static_cast<size_t>(n) > tailleMax) {
            contenu.clear();
            return {Refus::TropGrand, 0};
        }
        contenu.append(tampon, static_cast<size_t>(n));
    }
}

Lecture Lit(const std::string& chemin, size_t tailleMax, bool ordinaireSeul, std::string& contenu) {
    contenu.clear();
    const auto examine = [&](const struct stat& st) -> Lecture {
        if (S_ISDIR(st.st_mode)) return {Refus::Dossier, EISDIR};
        if (ordinaireSeul && !S_ISREG(st.st_mode)) return {Refus::PasOrdinaire, 0};
        if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > tailleMax)
            return {Refus::TropGrand, 0};
        return {};
    };
    // Looked at before opening, so that no device is even opened; the opening itself never
    // waits when only a regular file will do (a pipe without writer would hold it for ever),
    // and what was opened is checked again, since the name may have changed hands in between.
    struct stat avant {};
    if (::stat(chemin.c_str(), &avant) != 0) return {Refus::Systeme, errno};
    if (const Lecture l = examine(avant); !l.Reussie()) return l;
    const int fd =
        ::open(chemin.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (ordinaireSeul ? O_NONBLOCK : 0));
    if (fd < 0) return {Refus::Systeme, errno};
    struct stat ouvert {};
    Lecture l;
    if (::fstat(fd, &ouvert) != 0)
        l = {Refus::Systeme, errno};
    else
        l = examine(ouvert);
    if (l.Reussie()) l = LitDescripteur(fd, tailleMax, contenu);
    ::close(fd);
    return l;
}

} // namespace FichierSur
