/*
 * Turns build-time macros into the program's version, build description and web addresses; a build
 * without a version stops with an error, while the other macros have defaults. UrlVersion() is the
 * base of the update addresses: PageFAQ() calls it, whereas PageHistorique() works on the address
 * its caller passes. Nothing is cached, so the environment is read again at each call.
 */
#include "Identite.h"

#include "Localisation.h"

#include <QSysInfo>
#include <QtGlobal>

#ifndef TESSORINE_VERSION
#error "TESSORINE_VERSION comes from the build: the project's version"
#endif
#ifndef TESSORINE_SITE_WEB
#define TESSORINE_SITE_WEB "https://www.example.org/"
#endif
#ifndef TESSORINE_EMAIL
#define TESSORINE_EMAIL "tessorine@example.org"
#endif
#ifndef TESSORINE_PAGE_DON
#define TESSORINE_PAGE_DON "https://www.example.org/site/don.html?Tessorine"
#endif
#ifndef TESSORINE_DOSSIER_WEB
#define TESSORINE_DOSSIER_WEB "https://www.example.org/tessorine/"
#endif

namespace Identite {

namespace {
QString DossierWeb() {
    QString dossier = QStringLiteral(TESSORINE_DOSSIER_WEB);
    // UrlVersion() appends a file name directly, so a folder set without its final slash would
    // merge with it.
    if (!dossier.endsWith(u'/')) dossier += u'/';
    return dossier;
}
} // namespace

QString VersionCourte() {
    return QStringLiteral(TESSORINE_VERSION);
}

QString TypeCompil() {
    // Clang is tested first because it defines __GNUC__ as well.
    QString compilateur;
#if defined(__clang__)
    compilateur = QStringLiteral("Clang ") + QStringLiteral(__clang_version__).section(u' ', 0, 0);
#elif defined(__GNUC__)
    compilateur =
        QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
    compilateur = QStringLiteral("C++");
#endif
    // The word size in the player's language: « 64 bits » in French, "64-bit" in English.
    return QStringLiteral("Linux ") + Localisation::Txt_BitsCompil().arg(QSysInfo::WordSize) +
           QStringLiteral(" (Qt ") + QStringLiteral(QT_VERSION_STR) + QStringLiteral(", ") +
           compilateur + u')';
}

QString SiteWeb() {
    return QStringLiteral(TESSORINE_SITE_WEB);
}

QString Email() {
    return QStringLiteral(TESSORINE_EMAIL);
}

QUrl PageDon() {
    return QUrl(QStringLiteral(TESSORINE_PAGE_DON));
}

QUrl UrlVersion() {
    // A variable set but empty counts as unset.
    const QByteArray autre = qgetenv("TESSORINE_URL_MAJ");
    if (!autre.isEmpty()) return QUrl(QString::fromUtf8(autre));
    return QUrl(DossierWeb() + QStringLiteral("Tessorine_V.txt"));
}

QUrl PageHistorique(QUrl urlVersion) {
    QString texte = urlVersion.toString();
    // Drops the six characters of "_V.txt" unchecked: "Tessorine_V.txt" leaves "Tessorine", then
    // gives "Tessorine_AffV.html".
    texte.chop(6);
    return QUrl(texte + QStringLiteral("_AffV.html"));
}

QUrl PageFAQ() {
    // Resolving replaces the last path segment, so this page follows an address taken from the
    // environment too.
    return UrlVersion().resolved(QUrl(QStringLiteral("Tessorine_FAQ.html")));
}

QUrl SiteOutilDev() {
    return QUrl(QStringLiteral("https://www.qt.io/"));
}

} // namespace Identite
