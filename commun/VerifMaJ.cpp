#include "VerifMaJ.h"

#include "Fncts.h"
#include "Identite.h"
#include "Localisation.h"
#include "MyDialogBox.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace Fncts {

namespace {

// The marker is matched as written: a note that mentions older versions in passing must not
// cut the notes short.
const QString MarqueAnciennes = QStringLiteral("Older versions");

} // namespace

bool VrfVerMaJ(const QString& version, const QString& texteAJour, const QString& texteNouv,
               const QString& texteImpo, const QString& libelleOk, const QString& libelleHistorique,
               const QString& libelleSiteWeb, const QString& libelleFermer, QWidget* parent) {
    if (!DrapMenu()) return true;
    const TenueMenus tenue;

    QString texte = TexteVerMaJ;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');

    const qsizetype finAdresse = texte.indexOf(u'\n');
    if (finAdresse < 0) {
        // No line break: the text is the error of the connection.
        if (!AlertVerAjour) {
            AlertVerAjour = true;
        } else {
            BeepNbT(1);
            MyDialogBox(texteImpo, QStringLiteral("Server Error ") + texte, libelleOk, QString(),
                        QString(), 1, parent);
        }
    } else {
        const QUrl adresse(texte.left(finAdresse));
        QString fichier = texte.mid(finAdresse + 1);
        // Some editors start a UTF-8 text with a byte-order mark; it is no part of line 1.
        if (fichier.startsWith(QChar(0xFEFF))) fichier.remove(0, 1);
        const qsizetype anciennes = fichier.indexOf(MarqueAnciennes);
        if (anciennes >= 0) fichier.truncate(anciennes);

        const QString ligne1 = fichier.section(u'\n', 0, 0);
        const QString ligne2 = fichier.section(u'\n', 1, 1);
        const QString ligne3 = fichier.section(u'\n', 2, 2);
        QString notes = fichier.section(u'\n', 3);
        while (notes.endsWith(u'\n'))
            notes.chop(1);
        notes.replace(QStringLiteral(" -- "), QStringLiteral("\n• "));
        const qsizetype premier = notes.indexOf(QStringLiteral("-- "));
        if (premier >= 0) notes.replace(premier, 3, QStringLiteral("• "));

        const QUrl pageHistorique = Identite::PageHistorique(adresse);
        if (!ligne1.startsWith(QStringLiteral("Release Notes"), Qt::CaseInsensitive) ||
            !ligne2.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
            !ligne3.startsWith(QStringLiteral("v."), Qt::CaseInsensitive)) {
            // Not a version file: an error page, an empty or cut answer, another format.
            if (!AlertVerAjour) {
                AlertVerAjour = true;
            } else {
                BeepNbT(1);
                MyDialogBox(texteImpo, QString(), libelleOk, QString(), QString(), 1, parent);
            }
        } else if (QString::compare(ligne3, QStringLiteral("v.") + version, Qt::CaseInsensitive) !=
                   0) {
            // Any other version than ours is announced: there is no ordering, only equality.
            if (!AlertVerAjour) {
                AlertVerAjour = true;
                BeepNbT(1);
            }
            const int16_t r = MyDialogBox(texteNouv, ligne3 + u'\n' + notes, libelleSiteWeb,
                                          libelleFermer, libelleHistorique, 0, parent);
            if (r == 1)
                OuvreUrl(QUrl(ligne2.trimmed()));
            else if (r == 3)
                OuvreUrl(pageHistorique);
        } else if (!AlertVerAjour) {
            AlertVerAjour = true;
        } else {
            const int16_t r =
                MyDialogBox(texteAJour, ligne3, libelleOk, libelleHistorique, QString(), 0, parent);
            if (r == 2) OuvreUrl(pageHistorique);
        }
    }

    TexteVerMaJ.clear();
    return false;
}

qint64 NumeroJour(const QDateTime& date) {
    constexpr qint64 secondesParJour = 86'400;
    const qint64 secondes = date.toSecsSinceEpoch();
    qint64 jour = secondes / secondesParJour;
    if (secondes % secondesParJour < 0) --jour;
    return jour;
}

bool VerifAutoDue(const QDateTime& dateDuJour, const QDateTime& dateDerLaunch, bool autoCheckUpdt) {
    if (!autoCheckUpdt || !dateDuJour.isValid()) return false;
    if (!dateDerLaunch.isValid()) return true;
    return NumeroJour(dateDuJour) > NumeroJour(dateDerLaunch);
}

} // namespace Fncts

namespace {

// A reply that carries an HTTP status brings a body (an error page): that is content, which the
// handling finds unusable, not a failure of the connection. These are the errors Qt derives from
// an HTTP status (407 is its proxy error, 400 and 418 its invalid operation); any other error
// after the status (a time-out, a connection cut) means the body did not arrive whole.
bool ErreurDeStatut(QNetworkReply::NetworkError erreur) {
    return erreur == QNetworkReply::ProxyAuthenticationRequiredError ||
           erreur == QNetworkReply::ProtocolInvalidOperationError ||
           (erreur >= QNetworkReply::ContentAccessDenied &&
            erreur <= QNetworkReply::UnknownContentError) ||
           (erreur >= QNetworkReply::InternalServerError &&
            erreur <= QNetworkReply::UnknownServerError);
}

} // namespace

VerifMaJ::VerifMaJ(QWidget* fenetre, QObject* parent) : QObject(parent), Fenetre(fenetre) {
    TimerVerMaJ.setSingleShot(true);
    TimerVerMaJ.setInterval(1);
    connect(&TimerVerMaJ, &QTimer::timeout, this, &VerifMaJ::TimerVerMaJ_Action);
    Echeance.setSingleShot(true);
    connect(&Echeance, &QTimer::timeout, this, [this] {
        // Reported as the time-out without data is: the request was cancelled.
        if (!Reponse.isNull()) Reponse->abort();
    });
}

VerifMaJ::~VerifMaJ() {
    Abandonne();
}

void VerifMaJ::Abandonne() {
    Echeance.stop();
    if (Reponse.isNull()) return;
    QNetworkReply* ancienne = Reponse;
    Reponse.clear();
    ancienne->disconnect(this);
    ancienne->abort();
    ancienne->deleteLater();
}

void VerifMaJ::Envoie(const QUrl& adresse) {
    Abandonne();
    Contenu.clear();
    TropGrande = false;
    QNetworkRequest requete(adresse);
    // The limit runs while no data comes; certificate checks are Qt's default and never
    // relaxed here.
    requete.setTransferTimeout(DelaiMax);
    QNetworkReply* reponse = URLCnctVerMaJ.get(requete);
    Reponse = reponse;
    connect(reponse, &QNetworkReply::metaDataChanged, this, [this, reponse] {
        // A server that announces too much is not waited for.
        const QVariant longueur = reponse->header(QNetworkRequest::ContentLengthHeader);
        if (longueur.isValid() && longueur.toLongLong() > TailleMaxReponse) {
            TropGrande = true;
            reponse->abort();
        }
    });
    connect(reponse, &QNetworkReply::readyRead, this, &VerifMaJ::Reponse_ReadyRead);
    connect(reponse, &QNetworkReply::finished, this, &VerifMaJ::Reponse_Finished);
    Echeance.start(DelaiTotal);
}

void VerifMaJ::VerifieParLaMain(const QUrl& adresse) {
    Fncts::AlertVerAjour = true;
    // A waiting answer would only be replaced by this one's.
    TimerVerMaJ.stop();
    TimerVerMaJ.setInterval(1);
    Fncts::TexteVerMaJ.clear();
    Envoie(adresse);
}

bool VerifMaJ::DemarrageAuto(const QDateTime& dateDuJour, const QDateTime& dateDerLaunch,
                             bool autoCheckUpdt, const QUrl& adresse) {
    if (Fncts::VerifAutoDue(dateDuJour, dateDerLaunch, autoCheckUpdt)) {
        Fncts::AlertVerAjour = false;
        Envoie(adresse);
        return true;
    }
    Fncts::AlertVerAjour = true;
    return false;
}

void VerifMaJ::Reponse_ReadyRead() {
    if (Reponse.isNull() || TropGrande || !Reponse->isOpen()) return;
    Contenu += Reponse->read(TailleMaxReponse + 1 - Contenu.size());
    if (Contenu.size() > TailleMaxReponse) {
        TropGrande = true;
        Contenu.clear();
        Reponse->abort();
    }
}

void VerifMaJ::Reponse_Finished() {
    if (Reponse.isNull()) return;
    Echeance.stop();
    Reponse_ReadyRead();
    QNetworkReply* reponse = Reponse;
    Reponse.clear();
    reponse->deleteLater();

    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QUrl adresse = reponse->request().url();
    if (TropGrande) {
        // Handled as an answer that is no version file, with nothing of it kept.
        URLCnctVerMaJ_ContentReceived(adresse, statut.toInt(), QByteArray());
    } else if (reponse->error() == QNetworkReply::NoError ||
               (statut.isValid() && ErreurDeStatut(reponse->error()))) {
        URLCnctVerMaJ_ContentReceived(adresse, statut.toInt(), Contenu);
    } else {
        URLCnctVerMaJ_Error(int(reponse->error()), reponse->errorString());
    }
    Contenu.clear();
}

void VerifMaJ::URLCnctVerMaJ_ContentReceived(const QUrl& adresse, int, const QByteArray& contenu) {
    Fncts::TexteVerMaJ = adresse.toString() + u'\n' + QString::fromUtf8(contenu);
    TimerVerMaJ.start();
}

void VerifMaJ::URLCnctVerMaJ_Error(int numero, const QString& message) {
    QString texte = QString::number(numero) + u' ' + message;
    texte.remove(u'\r');
    texte.remove(u'\n');
    Fncts::TexteVerMaJ = texte;
    TimerVerMaJ.start();
}

void VerifMaJ::TimerVerMaJ_Action() {
    const bool occupe = Fncts::VrfVerMaJ(
        Identite::VersionCourte(), Localisation::Txt_Ver_a_jour(), Localisation::Txt_Ver_Nouv(),
        Localisation::Txt_Ver_MaJ_impo(), Localisation::Btn_Ok(), Localisation::Btn_Historic(),
        Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer(), Fenetre);
    if (occupe) {
        // The same answer is tried again a second later.
        TimerVerMaJ.setInterval(1000);
        TimerVerMaJ.start();
        return;
    }
    if (TimerVerMaJ.interval() != 1) {
        TimerVerMaJ.setInterval(1);
        TimerVerMaJ.stop();
    }
    emit ReponseTraitee();
}
