/*
 * Exercises the check for a new version at two levels: stored answers handed straight to
 * Fncts::VrfVerMaJ, and whole exchanges in which a VerifMaJ talks to a small server living in the
 * same process. Dialogs, beeps, opened pages and developer alerts go to hooks that record them,
 * and the tests judge a run by what was recorded. Those hooks, Journal and the Fncts variables are
 * global, so init sets them before each test or data row and cleanup takes the hooks out. Client
 * and server share this thread: a network test must wait with the event loop running, as the QTRY
 * macros do.
 */
#include "Fncts.h"
#include "Identite.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "VerifMaJ.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// One line of the journal per beep and per dialog, so that their order can be checked.
QStringList Journal;

// The arguments of one dialog, copied so that they can be compared after the call has returned.
struct Question {
    QString message, explication, action, annuler, alternatif;
    int icone = -1;
};

// Stands in for the user: notes each question and answers at once with the number set beforehand,
// where a real dialog would wait for a click.
class RepondeurNote : public RepondeurDialogue {
  public:
    int16_t Repond(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternatif, int16_t icone) override {
        questions << Question{message, explication, action, annuler, alternatif, icone};
        Journal << QStringLiteral("dialogue");
        return reponse;
    }
    QList<Question> questions;
    // Number of the button pressed, in the order action, annuler, alternatif. The same caption can
    // move: "Historique" is 2 in the up-to-date dialog and 3 in the new-version one, where 2 is
    // "Fermer".
    int16_t reponse = 1;
};

// A small web server on the loopback interface: answers every request with the bytes it was
// given, then closes the connection, keeps it open, trickles more bytes for ever, or never answers
// at all.
class ServeurEssai : public QObject {
  public:
    // The values travel through the int column "mode" of reseau_data, where -1, outside the enum,
    // means that nobody listens at the address.
    enum Mode { Ferme, GardeOuvert, Muet, Goutte };

    // Becomes the owner of the server it is given, plain or TLS, by making it a child.
    explicit ServeurEssai(QTcpServer* serveur) : Serveur(serveur) {
        Serveur->setParent(this);
        // With TLS a connection is ready only after the handshake, which
        // pendingConnectionAvailable waits for; on newConnection, nextPendingConnection would
        // still find nothing.
        if (auto* ssl = qobject_cast<QSslServer*>(Serveur))
            connect(ssl, &QSslServer::pendingConnectionAvailable, this, &ServeurEssai::Accepte);
        else
            connect(Serveur, &QTcpServer::newConnection, this, &ServeurEssai::Accepte);
        // No port is given, so the system picks a free one; Adresse depends on this having been
        // done.
        QVERIFY(Serveur->listen(QHostAddress::LocalHost));
    }
    QUrl Adresse(const QString& schema = QStringLiteral("http")) const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/tessorine/Tessorine_V.txt")
                        .arg(schema)
                        .arg(Serveur->serverPort()));
    }

    // Sent as it stands, status line and headers included, so that a test can also send a wrong or
    // missing length.
    QByteArray reponse;
    Mode mode = Ferme;
    // Counts requests whose headers came in full; a client that gives up during the TLS handshake
    // leaves it at 0.
    int nbRequetes = 0;
    // Set when a connection ends without this server having asked for it, and never reset.
    bool fermeeParClient = false;

  private:
    void Accepte() {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* s = Serveur->nextPendingConnection()) {
            // A request may arrive in pieces, so each connection gathers its own bytes. The buffer
            // is on the heap because the lambda outlives this call, and it is freed with the
            // socket.
            auto* recu = new QByteArray;
            connect(s, &QObject::destroyed, [recu] { delete recu; });
            connect(s, &QTcpSocket::readyRead, this, [this, s, recu] {
                *recu += s->readAll();
                // The empty line ends the headers, and a request is taken to have no body. The
                // buffer is then emptied so that a second request on the same connection is
                // counted and answered too.
                if (!recu->contains("\r\n\r\n")) return;
                recu->clear();
                ++nbRequetes;
                // Counted before being left without an answer, so that a test can wait until the
                // request has really arrived.
                if (mode == Muet) return;
                s->write(reponse);
                if (mode == Goutte) {
                    // One more byte every tenth of a second, never the end.
                    auto* goutte = new QTimer(s);
                    // The socket is both parent and context of the timer, so the trickle cannot
                    // outlive the connection it writes to.
                    connect(goutte, &QTimer::timeout, s, [s] { s->write("a"); });
                    goutte->start(100);
                }
                if (mode == Ferme) {
                    // Marked before the call below, which may emit disconnected at once when
                    // nothing is left to send. That call first sends what is still buffered, so
                    // the answer is not cut.
                    s->setProperty("parNous", true);
                    s->disconnectFromHost();
                }
            });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                if (!s->property("parNous").toBool()) fermeeParClient = true;
                // The socket is still emitting its signal here, so its deletion is left to the
                // event loop; the buffer and the trickle timer go with it.
                s->deleteLater();
            });
        }
    }

    QTcpServer* Serveur;
};

// A well-formed answer whose announced length is the real one: an empty body gives
// "Content-Length: 0". Rows that need a length missing or never reached write their headers by
// hand.
QByteArray Http(const QByteArray& statut, const QByteArray& corps) {
    return "HTTP/1.1 " + statut +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
}

const QByteArray FichierAJour = "Release Notes\r\nhttps://www.example.org/telecharger\r\n"
                                "v.1.4.9\r\n-- Premier point\r\n";
// Two notes on one line, then an "Older versions" section that must not reach the dialog.
const QByteArray FichierNouveau = "Release Notes\r\nhttps://www.example.org/telecharger\r\n"
                                  "v.1.5.0\r\n-- Premier point -- Second point\r\n\r\n"
                                  "Older versions\r\nv.1.4.9\r\n-- Ancien point\r\n";

// The address asked is the first line of a stored answer; the history page is expected in the same
// folder, under another file name.
const QString AdresseVersion = QStringLiteral("https://www.example.org/tessorine/Tessorine_V.txt");
const QString PageHisto = QStringLiteral("https://www.example.org/tessorine/Tessorine_AffV.html");

// Handles the stored answer as version 1.4.9 would. True means that the program was busy and the
// answer still waits; false that it has been dealt with.
bool Traite() {
    return Fncts::VrfVerMaJ(QStringLiteral("1.4.9"), Localisation::Txt_Ver_a_jour(),
                            Localisation::Txt_Ver_Nouv(), Localisation::Txt_Ver_MaJ_impo(),
                            Localisation::Btn_Ok(), Localisation::Btn_Historic(),
                            Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer());
}

QString Impo() {
    return Localisation::Txt_Ver_MaJ_impo();
}

} // namespace

class TestVerifMaJ : public QObject {
    Q_OBJECT

    RepondeurNote repondeur;
    QList<QUrl> ouvertes;
    QStringList alertes;

  private slots:
    void init() {
        Journal.clear();
        ouvertes.clear();
        alertes.clear();
        // Forgets the questions of the previous row and sets the answer back to 1. The object
        // keeps its address, which is what the next line registers.
        repondeur = RepondeurNote();
        DefinitRepondeur(&repondeur);
        Fncts::DefinitBip([] { Journal << QStringLiteral("bip"); });
        Fncts::DefinitOuvreUrl([this](const QUrl& u) { ouvertes << u; });
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
        Fncts::AlertVerAjour = true;
        Fncts::TexteVerMaJ.clear();
    }
    void cleanup() {
        DefinitRepondeur(nullptr);
        Fncts::DefinitBip(nullptr);
        Fncts::DefinitOuvreUrl(nullptr);
        Fncts::DefinitAlerte(nullptr);
        // Comes last because a failed QVERIFY returns from the function: placed higher, it would
        // leave hooks that capture this object installed.
        QVERIFY(alertes.isEmpty());
    }

    // The handling of a stored answer, every outcome in both modes.
    void traitement_data() {
        QTest::addColumn<QString>("texte"); // TexteVerMaJ
        // True stands for the automatic check, which speaks up only for a new version and keeps
        // "up to date" and failures to itself.
        QTest::addColumn<bool>("silencieux");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QStringList>("attendu"); // message, explanation, 3 captions; empty = none
        // 0 when a version could be read, 1 for a failure; the -1 of rows without a dialog is not
        // compared.
        QTest::addColumn<int>("icone");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QString>("ouverte");

        // An answer from a server is stored behind the address asked. The rows without it stand
        // for a failed connection: an error number, then its text.
        const QString a = AdresseVersion + u'\n';
        const QString ok = Localisation::Btn_Ok(), histo = Localisation::Btn_Historic(),
                      site = Localisation::Btn_SiteWeb(), fermer = Localisation::Btn_Fermer();
        const QString nouv = Localisation::Txt_Ver_Nouv(), ajour = Localisation::Txt_Ver_a_jour();
        const QStringList dial{QStringLiteral("dialogue")};
        // The beep must come before the dialog. It is expected for failures of a check by hand and
        // for a new version found by the silent check.
        const QStringList bipDial{QStringLiteral("bip"), QStringLiteral("dialogue")};
        // What FichierNouveau must become: "-- Premier point -- Second point" gives one bullet per
        // line below the version, and the older versions are gone.
        const QString puces = QStringLiteral("v.1.5.0\n• Premier point\n• Second point");

        QTest::newRow("à jour, par la main")
            << a + FichierAJour << false << 1 << QStringList{ajour, "v.1.4.9", ok, histo, ""} << 0
            << dial << "";
        QTest::newRow("à jour, Historique")
            << a + FichierAJour << false << 2 << QStringList{ajour, "v.1.4.9", ok, histo, ""} << 0
            << dial << PageHisto;
        QTest::newRow("à jour, automatique : rien")
            << a + FichierAJour << true << 1 << QStringList() << -1 << QStringList() << "";
        // A capital V does not make the version a different one, but it is shown as the file has
        // it.
        QTest::newRow("V.1.4.9 majuscule")
            << a + "Release Notes\nhttps://x.example\nV.1.4.9\n"
            << false << 1 << QStringList{ajour, "V.1.4.9", ok, histo, ""} << 0 << dial << "";
        // The title may be in lower case and be followed by other text. The scheme may be in
        // capitals: QUrl lowers it, so the opened address still compares equal.
        QTest::newRow("release notes 1.5, HTTPS:// : acceptés")
            << a + "release notes 1.5\nHTTPS://x.example/t\nv.1.5\n-- Point\n"
            << false << 1 << QStringList{nouv, "v.1.5\n• Point", site, fermer, histo} << 0 << dial
            << "https://x.example/t";
        QTest::newRow("nouvelle, CR LF, anciennes coupées, Site Web")
            << a + FichierNouveau << false << 1 << QStringList{nouv, puces, site, fermer, histo}
            << 0 << dial << "https://www.example.org/telecharger";
        // Bare CRs end lines as well as CR LF does, and the empty lines at the end add nothing:
        // the expected text is the same as in the row above.
        QTest::newRow("nouvelle, CR seuls, lignes vides finales, Historique")
            << a + "Release Notes\rhttps://x.example\rv.1.5.0\r-- Premier point -- Second "
                   "point\r\r\r"
            << false << 3 << QStringList{nouv, puces, site, fermer, histo} << 0 << dial
            << PageHisto;
        QTest::newRow("nouvelle, automatique : bip avant, Fermer")
            << a + FichierNouveau << true << 2 << QStringList{nouv, puces, site, fermer, histo} << 0
            << bipDial << "";
        // Versions are compared for being the same, not for their order, so 1.4.8 is announced to
        // 1.4.9. Without notes, the version is followed by a lone line end.
        QTest::newRow("v.1.4.8 plus ancienne : annoncée aussi")
            << a + "Release Notes\nhttps://x.example\nv.1.4.8" << false << 2
            << QStringList{nouv, "v.1.4.8\n", site, fermer, histo} << 0 << dial << "";
        // "older versions" cuts the text only as a heading of its own, not inside a note. A note
        // keeps its inner line break, and the space before the next "--" is dropped.
        QTest::newRow("notes sur plusieurs lignes, « older versions » en passant")
            << a + "Release Notes\nhttps://x.example\nv.2\n-- Lit les parties\ndes older versions "
                   "-- Plus vite\n"
            << false << 2
            << QStringList{nouv, "v.2\n• Lit les parties\ndes older versions\n• Plus vite", site,
                           fermer, histo}
            << 0 << dial << "";
        // The mark stands after the address line, at the start of the file's own text, and must
        // not spoil the recognition of the title.
        QTest::newRow("marque d'ordre des octets")
            << a + QChar(0xFEFF) + QString::fromUtf8(FichierAJour) << false << 1
            << QStringList{ajour, "v.1.4.9", ok, histo, ""} << 0 << dial << "";
        // The server did answer, so the explanation stays empty; only a failed connection adds its
        // error text.
        QTest::newRow("page d'erreur")
            << a + "<html><body>404 Not Found</body></html>" << false << 1
            << QStringList{Impo(), "", ok, "", ""} << 1 << bipDial << "";
        QTest::newRow("réponse vide")
            << a << false << 1 << QStringList{Impo(), "", ok, "", ""} << 1 << bipDial << "";
        QTest::newRow("ligne 3 manquante")
            << a + "Release Notes\nhttps://x.example\n"
            << false << 1 << QStringList{Impo(), "", ok, "", ""} << 1 << bipDial << "";
        QTest::newRow("page d'erreur, automatique : rien")
            << a + "<html></html>" << true << 1 << QStringList() << -1 << QStringList() << "";
        QTest::newRow("erreur de connexion")
            << "1 Connection refused" << false << 1
            << QStringList{Impo(), "Server Error 1 Connection refused", ok, "", ""} << 1 << bipDial
            << "";
        QTest::newRow("erreur de connexion, automatique : rien")
            << "1 Connection refused" << true << 1 << QStringList() << -1 << QStringList() << "";
    }
    void traitement() {
        QFETCH(QString, texte);
        QFETCH(bool, silencieux);
        QFETCH(int, reponse);
        QFETCH(QStringList, attendu);
        QFETCH(int, icone);
        QFETCH(QStringList, journal);
        QFETCH(QString, ouverte);
        Fncts::TexteVerMaJ = texte;
        Fncts::AlertVerAjour = !silencieux;
        repondeur.reponse = int16_t(reponse);

        QCOMPARE(Traite(), false);

        if (attendu.isEmpty()) {
            QCOMPARE(repondeur.questions.size(), 0);
        } else {
            QCOMPARE(repondeur.questions.size(), 1);
            const Question& q = repondeur.questions[0];
            // Compared as one list, so that a caption that should be absent is checked as an empty
            // string.
            QCOMPARE(QStringList({q.message, q.explication, q.action, q.annuler, q.alternatif}),
                     attendu);
            QCOMPARE(q.icone, icone);
        }
        QCOMPARE(Journal, journal);
        // No page opened is an empty list; a list holding one empty QUrl would not compare equal
        // to it.
        QCOMPARE(ouvertes, ouverte.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(ouverte)});
        // The answer is used up, the program free again and every later check reported.
        QCOMPARE(Fncts::TexteVerMaJ, QString());
        QCOMPARE(Fncts::DrapMenu(), true);
        QCOMPARE(Fncts::AlertVerAjour, true);
    }

    void occupeRienNeChange() {
        Fncts::TexteVerMaJ = AdresseVersion + u'\n' + FichierNouveau;
        // Keeps the program busy until the end of this function.
        const Fncts::TenueMenus tenue;
        Fncts::AlertVerAjour = false;
        QCOMPARE(Traite(), true);
        // Answer and silent mode must both survive a refused try, since the next one works from
        // them.
        QCOMPARE(Fncts::TexteVerMaJ, AdresseVersion + u'\n' + FichierNouveau);
        QCOMPARE(Fncts::DrapMenu(), false);
        QCOMPARE(Fncts::AlertVerAjour, false);
        QVERIFY(Journal.isEmpty());
    }

    void verifAutoDue_data() {
        QTest::addColumn<QDateTime>("jour");
        QTest::addColumn<QDateTime>("derniere");
        QTest::addColumn<bool>("auto_");
        QTest::addColumn<bool>("due");
        // The offset written in the text is honoured: 01:30 at +02:00 on 6 March is 23:30 UTC on 5
        // March, hence the same day as 08:00 UTC on the 5th.
        const auto utc = [](const char* t) { return QDateTime::fromString(t, Qt::ISODate); };
        QTest::newRow("même jour UTC")
            << utc("2024-03-05T23:59:00Z") << utc("2024-03-05T00:00:00Z") << true << false;
        // Calendar days count, not elapsed time: one second is enough here, while nearly 24 hours
        // in the row above are not.
        QTest::newRow("minuit UTC passé")
            << utc("2024-03-06T00:00:00Z") << utc("2024-03-05T23:59:59Z") << true << true;
        QTest::newRow("vérification automatique éteinte")
            << utc("2024-03-09T10:00:00Z") << utc("2024-03-05T10:00:00Z") << false << false;
        // The day must be a later one, not merely another one.
        QTest::newRow("horloge reculée")
            << utc("2024-03-05T10:00:00Z") << utc("2024-03-09T10:00:00Z") << true << false;
        // Days are counted in UTC, whatever the zone the dates were read in.
        QTest::newRow("même jour UTC, fuseaux différents")
            << utc("2024-03-06T01:30:00+02:00") << utc("2024-03-05T08:00:00Z") << true << false;
        // Rounded down, not towards zero: the last hour of 1969 is day -1.
        QTest::newRow("avant 1970")
            << utc("1970-01-01T00:30:00Z") << utc("1969-12-31T23:30:00Z") << true << true;
        // A null date, as when no earlier start is known, makes the check due.
        QTest::newRow("démarrage précédent inconnu")
            << utc("2024-03-05T10:00:00Z") << QDateTime() << true << true;
    }
    void verifAutoDue() {
        QFETCH(QDateTime, jour);
        QFETCH(QDateTime, derniere);
        QFETCH(bool, auto_);
        QFETCH(bool, due);
        QCOMPARE(Fncts::VerifAutoDue(jour, derniere, auto_), due);
    }

    // The whole road through a real connection: request, answer or failure, timer, handling.
    void reseau_data() {
        QTest::addColumn<QByteArray>("reponseServeur");
        QTest::addColumn<int>("mode");
        // Both limits are in milliseconds: this one ends a silence, the next one the whole answer.
        // A row that tests one leaves the other at its long value, so that it is clear which of
        // them fired.
        QTest::addColumn<int>("delaiMax");
        QTest::addColumn<int>("delaiTotal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explication"); // its beginning for a failure of the connection
        QTest::addColumn<bool>("fermeeParClient");

        // One byte over the limit, so that a check that lets even one too many through is caught.
        const QByteArray trop(VerifMaJ::TailleMaxReponse + 1, 'a');
        QTest::newRow("version courante")
            << Http("200 OK", FichierAJour) << int(ServeurEssai::Ferme) << 10000 << 30000
            << Localisation::Txt_Ver_a_jour() << "v.1.4.9" << false;
        QTest::newRow("nouvelle version")
            << Http("200 OK", FichierNouveau) << int(ServeurEssai::Ferme) << 10000 << 30000
            << Localisation::Txt_Ver_Nouv() << "v.1.5.0\n• Premier point\n• Second point" << false;
        QTest::newRow("page d'erreur 404")
            << Http("404 Not Found", "<html><body><h1>Not Found</h1></body></html>")
            << int(ServeurEssai::Ferme) << 10000 << 30000 << Impo() << "" << false;
        // Every HTTP status brings its page, whatever error Qt makes of it.
        for (const char* statut : {"400 Bad Request", "407 Proxy Authentication Required",
                                   "418 I'm a teapot", "500 Internal Server Error"}) {
            QTest::newRow(statut) << Http(statut, "<html><body>Non</body></html>")
                                  << int(ServeurEssai::Ferme) << 10000 << 30000 << Impo() << ""
                                  << false;
        }
        QTest::newRow("réponse vide") << Http("200 OK", "") << int(ServeurEssai::Ferme) << 10000
                                      << 30000 << Impo() << "" << false;
        // Both too big: the download is dropped at once, long before the limit of 10 s.
        QTest::newRow("trop grande, annoncée")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\n\r\nRelease Notes\r\n")
            << int(ServeurEssai::GardeOuvert) << 10000 << 30000 << Impo() << "" << true;
        // Without a Content-Length the excess shows only as the bytes arrive. The server keeps the
        // connection open, so only the client can end it.
        QTest::newRow("trop grande, non annoncée")
            << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + trop
            << int(ServeurEssai::GardeOuvert) << 10000 << 30000 << Impo() << "" << true;
        // The numbers after "Server Error" agree with QNetworkReply::NetworkError: 1 is
        // ConnectionRefusedError, 5 OperationCanceledError, 6 SslHandshakeFailedError.
        QTest::newRow("délai dépassé") << QByteArray() << int(ServeurEssai::Muet) << 300 << 30000
                                       << Impo() << "Server Error 5 " << true;
        // Data keeps coming, so only the limit on the whole answer ends the wait.
        QTest::newRow("un octet après l'autre")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nRelease Notes\r\n")
            << int(ServeurEssai::Goutte) << 10000 << 600 << Impo() << "Server Error 5 " << true;
        QTest::newRow("connexion refusée")
            << QByteArray() << -1 << 10000 << 30000 << Impo() << "Server Error 1 " << false;
    }
    void reseau() {
        QFETCH(QByteArray, reponseServeur);
        QFETCH(int, mode);
        QFETCH(int, delaiMax);
        QFETCH(int, delaiTotal);
        QFETCH(QString, message);
        QFETCH(QString, explication);
        QFETCH(bool, fermeeParClient);
        // Opens the history page from the up-to-date dialog, which the end of this test checks,
        // and merely closes the new-version one.
        repondeur.reponse = 2;

        ServeurEssai serveur(new QTcpServer);
        QUrl adresse = serveur.Adresse();
        if (mode < 0) {
            // A port nobody listens on any more.
            QTcpServer libre;
            // Listening for a moment yields a port that was free; it is let go at the end of this
            // block, so a connection to it is refused.
            QVERIFY(libre.listen(QHostAddress::LocalHost));
            adresse.setPort(libre.serverPort());
        } else {
            serveur.mode = ServeurEssai::Mode(mode);
            serveur.reponse = reponseServeur;
        }
        VerifMaJ verif;
        verif.DefinitDelaiMax(delaiMax);
        verif.DefinitDelaiTotal(delaiTotal);
        // Set up before the request leaves, so that no signal can be missed.
        QSignalSpy traitee(&verif, &VerifMaJ::ReponseTraitee);
        verif.Envoie(adresse);
        QVERIFY(verif.RequeteEnCours());

        // Five seconds is above the short limits of the rows, 300 and 600 ms, and below the long
        // ones: a dropped download that had to wait for the 10 s limit would fail here.
        QTRY_COMPARE_WITH_TIMEOUT(traitee.size(), 1, 5000);
        QCOMPARE(repondeur.questions.size(), 1);
        const Question& q = repondeur.questions[0];
        QCOMPARE(q.message, message);
        if (explication.startsWith(QStringLiteral("Server Error "))) {
            // Only the beginning is compared, since the text after the number comes from Qt or the
            // system; it must still fit on one line.
            QVERIFY2(q.explication.startsWith(explication), qPrintable(q.explication));
            QVERIFY(!q.explication.contains(u'\n'));
        } else {
            QCOMPARE(q.explication, explication);
        }
        QVERIFY(!verif.RequeteEnCours());
        QVERIFY(!verif.Minuterie().isActive());
        QCOMPARE(Fncts::TexteVerMaJ, QString());
        QCOMPARE(Fncts::DrapMenu(), true);
        // The server learns of the closing through its own socket, possibly after the dialog, so
        // this has to wait for it.
        if (fermeeParClient) QTRY_VERIFY_WITH_TIMEOUT(serveur.fermeeParClient, 2000);
        // "Historique" leads to the page beside the version file on the same server.
        if (message == Localisation::Txt_Ver_a_jour())
            QCOMPARE(ouvertes, QList<QUrl>{Identite::PageHistorique(adresse)});
    }

    void demarrageAutomatique() {
        ServeurEssai serveur(new QTcpServer);
        serveur.reponse = Http("200 OK", FichierNouveau);
        VerifMaJ verif;
        QSignalSpy traitee(&verif, &VerifMaJ::ReponseTraitee);
        const QDateTime maintenant = QDateTime::currentDateTimeUtc();

        // Already started today: reporting mode, nothing sent.
        QCOMPARE(verif.DemarrageAuto(maintenant, maintenant, true, serveur.Adresse()), false);
        QCOMPARE(Fncts::AlertVerAjour, true);
        QVERIFY(!verif.RequeteEnCours());

        // First start of the day: silent mode; a new version beeps, then is shown.
        Fncts::AlertVerAjour = true;
        // A previous start one day earlier always falls on another UTC day, whatever the time of
        // the run.
        QCOMPARE(verif.DemarrageAuto(maintenant, maintenant.addDays(-1), true, serveur.Adresse()),
                 true);
        QCOMPARE(Fncts::AlertVerAjour, false);
        QTRY_COMPARE(traitee.size(), 1);
        // One request after two calls: the refused start above sent nothing.
        QCOMPARE(serveur.nbRequetes, 1);
        QCOMPARE(Journal, QStringList({QStringLiteral("bip"), QStringLiteral("dialogue")}));
        QCOMPARE(Fncts::AlertVerAjour, true);

        // A check by hand while the day's silent check is still under way takes its place and
        // reports its outcome, even "up to date", which the silent check keeps to itself.
        ServeurEssai muet(new QTcpServer);
        // A server that never answers keeps the silent check under way for as long as the test
        // needs.
        muet.mode = ServeurEssai::Muet;
        serveur.reponse = Http("200 OK", FichierAJour);
        QCOMPARE(verif.DemarrageAuto(maintenant, maintenant.addDays(-1), true, muet.Adresse()),
                 true);
        // Makes sure that the silent request has really gone out before it is replaced.
        QTRY_COMPARE(muet.nbRequetes, 1);
        verif.VerifieParLaMain(serveur.Adresse());
        // Two and not three: the replaced check must not count as an answer handled.
        QTRY_COMPARE(traitee.size(), 2);
        QCOMPARE(repondeur.questions.size(), 2);
        QCOMPARE(repondeur.questions[1].message, Localisation::Txt_Ver_a_jour());
        QVERIFY(!verif.RequeteEnCours());
    }

    void reponsePendantUneOperation() {
        // The answer arrives while a search holds the program: it waits, is tried again every
        // second, and is shown once the program is free.
        ServeurEssai serveur(new QTcpServer);
        serveur.reponse = Http("200 OK", FichierNouveau);
        VerifMaJ verif;
        QSignalSpy traitee(&verif, &VerifMaJ::ReponseTraitee);
        // On the heap so that the hold can be released in the middle of the test.
        auto tenue = std::make_unique<Fncts::TenueMenus>();
        verif.Envoie(serveur.Adresse());
        // The answer is in but not handled: handling it would have emptied this text.
        QTRY_VERIFY(!Fncts::TexteVerMaJ.isEmpty());
        // The first try found the program busy, and the timer went over to its slower pace.
        QTRY_COMPARE(verif.Minuterie().interval(), 1000);
        QVERIFY(verif.Minuterie().isActive());
        QTest::qWait(1300); // at least one more try, still busy
        QCOMPARE(repondeur.questions.size(), 0);
        QVERIFY(verif.Minuterie().isActive());
        QVERIFY(Fncts::TexteVerMaJ.contains(QStringLiteral("v.1.5.0")));

        tenue.reset();
        // Leaves room for one whole period of 1000 ms, since the release may come just after a
        // try.
        QTRY_COMPARE_WITH_TIMEOUT(traitee.size(), 1, 2000);
        QCOMPARE(repondeur.questions.size(), 1);
        QCOMPARE(repondeur.questions[0].message, Localisation::Txt_Ver_Nouv());
        // Back to the short interval, so that the next answer does not inherit the slow pace.
        QCOMPARE(verif.Minuterie().interval(), 1);
        QVERIFY(!verif.Minuterie().isActive());
    }

    void certificatAutoSigneRefuse() {
        if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString cle = dossier.filePath(QStringLiteral("cle.pem"));
        const QString cert = dossier.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", cle, "-out", cert, "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForStarted()) QSKIP("openssl is needed to make the test certificate");
        QVERIFY(openssl.waitForFinished());
        QCOMPARE(openssl.exitCode(), 0);
        QFile fc(cert), fk(cle);
        QVERIFY(fc.open(QIODevice::ReadOnly) && fk.open(QIODevice::ReadOnly));
        const QSslCertificate certificat(fc.readAll());
        // The algorithm has to be named and must match the "ec" key asked of openssl above.
        const QSslKey clePrivee(fk.readAll(), QSsl::Ec);
        QVERIFY(!certificat.isNull() && !clePrivee.isNull());

        auto* ssl = new QSslServer;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certificat);
        conf.setPrivateKey(clePrivee);
        // Done before ServeurEssai takes the server over, because its constructor starts
        // listening.
        ssl->setSslConfiguration(conf);
        ServeurEssai serveur(ssl);
        serveur.reponse = Http("200 OK", FichierNouveau);

        VerifMaJ verif;
        QSignalSpy traitee(&verif, &VerifMaJ::ReponseTraitee);
        verif.Envoie(serveur.Adresse(QStringLiteral("https")));
        QTRY_COMPARE_WITH_TIMEOUT(traitee.size(), 1, 5000);
        QCOMPARE(repondeur.questions.size(), 1);
        QCOMPARE(repondeur.questions[0].message, Impo());
        QVERIFY2(repondeur.questions[0].explication.startsWith(QStringLiteral("Server Error 6 ")),
                 qPrintable(repondeur.questions[0].explication));
        // The client gave up before sending any request, so nothing was asked over the refused
        // connection.
        QCOMPARE(serveur.nbRequetes, 0);

        // The same server, once its certificate is trusted, is read: the refusal above came
        // from the certificate alone.
        const QSslConfiguration avant = QSslConfiguration::defaultConfiguration();
        QSslConfiguration confiance = avant;
        confiance.addCaCertificate(certificat);
        // Set before verif2 is created, so that its connection starts out with the added
        // authority.
        QSslConfiguration::setDefaultConfiguration(confiance);
        VerifMaJ verif2;
        QSignalSpy traitee2(&verif2, &VerifMaJ::ReponseTraitee);
        verif2.Envoie(serveur.Adresse(QStringLiteral("https")));
        QTRY_COMPARE_WITH_TIMEOUT(traitee2.size(), 1, 5000);
        // The default configuration belongs to the whole process, so the added trust is taken back
        // as soon as the answer is in.
        QSslConfiguration::setDefaultConfiguration(avant);
        QCOMPARE(repondeur.questions.size(), 2);
        QCOMPARE(repondeur.questions[1].message, Localisation::Txt_Ver_Nouv());
    }
};

QTEST_MAIN(TestVerifMaJ)
#include "TestVerifMaJ.moc"
