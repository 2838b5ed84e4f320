#pragma once

#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

// One running program per user: a second launch hands the documents it was given to the first
// one and ends. The hand-over is a local socket in the user's own runtime folder that only the
// same user may connect to; a message is one absolute path per line, in UTF-8.
class InstanceUnique : public QObject {
    Q_OBJECT

  public:
    static constexpr qsizetype TailleMaxChemin = 4096;      // bytes of one path
    static constexpr qint64 TailleMaxMessage = 1024 * 1024; // bytes of one hand-over
    static constexpr int DelaiLectureDefaut = 5000;         // ms a sender may take

    // The socket's path: the user's runtime folder, then the application's identifier and the
    // user name.
    static QString NomServeurDefaut();
    // The paths of the command line made absolute against the current folder (the running
    // program has another one).
    static QStringList CheminsAbsolus(const QStringList& arguments);

    explicit InstanceUnique(const QString& nomServeur = NomServeurDefaut(),
                            QObject* parent = nullptr);

    // True: another instance answered and took the documents; the caller ends. False: this is
    // the first instance; it now listens (Ecoute()) unless the socket could not be made, in
    // which case it simply runs alone.
    bool Demarre(const QStringList& documents);
    bool Ecoute() const { return Serveur.isListening(); }
    QString NomServeur() const { return Nom; }

    // Test seam: how long a connection may stay open before it is dropped.
    void DefinitDelaiLecture(int ms) { DelaiLecture = ms; }

  signals:
    // A document handed over by a later launch, absolute path; sent from the event loop, one
    // signal per document, in the order given.
    void DocumentRecu(const QString& chemin);
    // A later launch has ended its hand-over (with or without documents): time to show the
    // window.
    void AutreLancement();

  private:
    struct Lecture {
        QByteArray attente;
        qint64 total = 0;
    };

    bool Transmet(const QStringList& chemins) const;
    void Serveur_NewConnection();
    void Lit(QLocalSocket* socket);
    void Ferme(QLocalSocket* socket);

    QString Nom;
    QLocalServer Serveur;
    QHash<QLocalSocket*, Lecture> Lectures;
    int DelaiLecture = DelaiLectureDefaut;
};
