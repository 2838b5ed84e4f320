#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class QNetworkReply;

// The update check's routines live with the module state they work on (Fncts::TexteVerMaJ and
// Fncts::AlertVerAjour).
namespace Fncts {
// Handles the answer waiting in TexteVerMaJ (the request address, a line break and the
// downloaded text, or an error text without line break) against the program's version.
// True when the program was busy (DrapMenu() false): nothing was done, try again later.
// The dialogs it shows have parent as their window.
bool VrfVerMaJ(const QString& version, const QString& texteAJour, const QString& texteNouv,
               const QString& texteImpo, const QString& libelleOk, const QString& libelleHistorique,
               const QString& libelleSiteWeb, const QString& libelleFermer,
               QWidget* parent = nullptr);
// Whole days since 1970-01-01 00:00 UTC, rounded down (also before 1970).
qint64 NumeroJour(const QDateTime& date);
// Whether the start-up check is due: automatic checks on, and this start falls on a later day
// than the previous one. An unknown previous start counts as an earlier day.
bool VerifAutoDue(const QDateTime& dateDuJour, const QDateTime& dateDerLaunch, bool autoCheckUpdt);
} // namespace Fncts

// The update connection and its timer. The answer of the network is stored in
// Fncts::TexteVerMaJ and handled on the UI thread by TimerVerMaJ once no other operation holds
// the program. Owned by the main window for the whole run.
class VerifMaJ : public QObject {
    Q_OBJECT

  public:
    // A version file is a few kilobytes: a bigger answer is not one.
    static constexpr qint64 TailleMaxReponse = 1024 * 1024;
    static constexpr int DelaiMaxDefaut = 10'000; // ms without any data before giving up
    // ms from the request to the end of the answer: a server that trickles its answer a byte at
    // a time would never let the time-out without data run out.
    static constexpr int DelaiTotalDefaut = 30'000;

    // fenetre: the parent of the answer's dialogs (may be null).
    explicit VerifMaJ(QWidget* fenetre = nullptr, QObject* parent = nullptr);
    ~VerifMaJ() override;

    // Sends the version request (GET). A request still under way is dropped: only the newest
    // answer counts.
    void Envoie(const QUrl& adresse);
    // The check by hand: its outcome is reported whatever it is, also when it takes the place of
    // the day's silent check still under way or of an answer of it still waiting.
    void VerifieParLaMain(const QUrl& adresse);
    // The after-opening step's decision: when the daily check is due, silent mode and the
    // request is sent (true); otherwise reporting mode and nothing is sent (false).
    bool DemarrageAuto(const QDateTime& dateDuJour, const QDateTime& dateDerLaunch,
                       bool autoCheckUpdt, const QUrl& adresse);

    // Test seam: the limit without data, in milliseconds.
    void DefinitDelaiMax(int ms) { DelaiMax = ms; }
    // Test seam: the limit for the whole answer, in milliseconds.
    void DefinitDelaiTotal(int ms) { DelaiTotal = ms; }
    bool RequeteEnCours() const { return !Reponse.isNull(); }
    const QTimer& Minuterie() const { return TimerVerMaJ; }

  signals:
    // An answer has been handled; the menus are free again and may be refreshed.
    void ReponseTraitee();

  private:
    void URLCnctVerMaJ_ContentReceived(const QUrl& adresse, int statut, const QByteArray& contenu);
    void URLCnctVerMaJ_Error(int numero, const QString& message);
    void TimerVerMaJ_Action();
    void Reponse_ReadyRead();
    void Reponse_Finished();
    void Abandonne();

    QNetworkAccessManager URLCnctVerMaJ;
    QTimer TimerVerMaJ;
    QPointer<QNetworkReply> Reponse;
    QByteArray Contenu;
    bool TropGrande = false;
    int DelaiMax = DelaiMaxDefaut;
    int DelaiTotal = DelaiTotalDefaut;
    QTimer Echeance;
    QPointer<QWidget> Fenetre;
};
