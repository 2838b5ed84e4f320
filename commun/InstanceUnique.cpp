#include "InstanceUnique.h"

#include "Fncts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QtGlobal>
#include <unistd.h>

namespace {

// A path that cannot travel as one line, or that no file of ours could carry.
bool CheminTransmissible(const QString& chemin) {
    if (chemin.isEmpty() || !QDir::isAbsolutePath(chemin)) return false;
    for (const QChar c : chemin)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

} // namespace

QString InstanceUnique::NomServeurDefaut() {
    QString utilisateur = qEnvironmentVariable("USER");
    if (utilisateur.isEmpty()) utilisateur = QString::number(::getuid());
    const QString nom = Fncts::IdentifiantAppli() + u'-' + utilisateur;
    // The runtime folder belongs to the user alone (mode 0700): no other user can put a socket
    // of theirs under our name there, as they could in the shared temporary folder.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dossier.isEmpty() ? nom : dossier + u'/' + nom;
}

QStringList InstanceUnique::CheminsAbsolus(const QStringList& arguments) {
    QStringList chemins;
    for (const QString& a : arguments)
        if (!a.isEmpty()) chemins << QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    return chemins;
}

InstanceUnique::InstanceUnique(const QString& nomServeur, QObject* parent)
    : QObject(parent), Nom(nomServeur) {
    Serveur.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Serveur, &QLocalServer::newConnection, this, &InstanceUnique::Serveur_NewConnection);
}

bool InstanceUnique::Demarre(const QStringList& documents) {
    const QStringList chemins = CheminsAbsolus(documents);
    if (Transmet(chemins)) return true;
    if (Serveur.listen(Nom)) return false;
    if (Serveur.serverError() == QAbstractSocket::AddressInUseError) {
        // Either another instance has just started listening, or one that ended without
        // closing left its socket behind: only the second may be removed.
        if (Transmet(chemins)) return true;
        QLocalServer::removeServer(Nom);
        if (Serveur.listen(Nom)) return false;
    }
    qWarning("InstanceUnique: %s", qPrintable(Serveur.errorString()));
    return false;
}

bool InstanceUnique::Transmet(const QStringList& chemins) const {
    QLocalSocket socket;
    socket.connectToServer(Nom);
    if (!socket.waitForConnected(1000)) return false;
    QByteArray message;
    for (const QString& chemin : chemins) {
        if (!CheminTransmissible(chemin)) continue;
        const QByteArray ligne = chemin.toUtf8() + '\n';
        if (ligne.size() > TailleMaxChemin + 1) continue;
        if (message.size() + ligne.size() > TailleMaxMessage) break;
        message += ligne;
    }
    if (!message.isEmpty()) {
        // A local socket takes this much at once without the reader's help; a failure means
        // the other instance has gone.
        if (socket.write(message) != message.size() || !socket.waitForBytesWritten(2000))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return true;
}

void InstanceUnique::Serveur_NewConnection() {
    while (QLocalSocket* socket = Serveur.nextPendingConnection()) {
        Lectures.insert(socket, Lecture());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Lit(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            Lit(socket);
            // What follows the last line break is a cut message: dropped.
            Lectures.remove(socket);
            socket->disconnect(this);
            socket->deleteLater();
            QMetaObject::invokeMethod(
                this, [this] { emit AutreLancement(); }, Qt::QueuedConnection);
        });
        // A sender that never ends is not waited for.
        QTimer::singleShot(DelaiLecture, socket, [this, socket] { Ferme(socket); });
    }
}

void InstanceUnique::Lit(QLocalSocket* socket) {
    const auto it = Lectures.find(socket);
    if (it == Lectures.end()) return;
    const QByteArray nouveaux = socket->readAll();
    it->total += nouveaux.size();
    if (it->total > TailleMaxMessage) {
        Ferme(socket);
        return;
    }
    it->attente += nouveaux;
    QStringList recus;
    bool tropLong = false;
    qsizetype fin;
    while ((fin = it->attente.indexOf('\n')) >= 0) {
        const QByteArray ligne = it->attente.left(fin);
        it->attente.remove(0, fin + 1);
        if (ligne.size() > TailleMaxChemin) {
            tropLong = true;
            break;
        }
        const QString chemin = QString::fromUtf8(ligne);
        if (CheminTransmissible(chemin)) recus << chemin;
    }
    if (tropLong || it->attente.size() > TailleMaxChemin) Ferme(socket);
    // Delivered from the event loop: opening a document may show dialogs, which must not run
    // inside the socket's own handler.
    for (const QString& chemin : recus)
        QMetaObject::invokeMethod(
            this, [this, chemin] { emit DocumentRecu(chemin); }, Qt::QueuedConnection);
}

void InstanceUnique::Ferme(QLocalSocket* socket) {
    Lectures.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
