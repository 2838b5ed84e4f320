/*
 * Checks that a second launch under the same name hands its document paths to the one already
 * running, over a local socket. Demarre returns false to the launch that goes on to listen and
 * true to one that has passed its documents on; the listener then emits DocumentRecu for each
 * accepted path and AutreLancement for the launch. Both ends live in this process, so the tests
 * keep the event loop turning while they wait. Some tests use raw sockets to play a dead program,
 * a garbled sender or a silent one.
 */
#include "InstanceUnique.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QStringList Recus(const QSignalSpy& spy) {
    QStringList chemins;
    for (const QList<QVariant>& signal : spy)
        chemins << signal.at(0).toString();
    return chemins;
}

} // namespace

class TestInstanceUnique : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;

    // Instances given the same name share a socket, so each test uses a name of its own.
    QString Nom(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }

  private slots:
    void initTestCase() { QVERIFY(dossier.isValid()); }

    void secondLancementPasseSesDocuments() {
        InstanceUnique premiere(Nom("passation"));
        QSignalSpy recus(&premiere, &InstanceUnique::DocumentRecu);
        QSignalSpy autre(&premiere, &InstanceUnique::AutreLancement);
        QCOMPARE(premiere.Demarre({}), false);
        QVERIFY(premiere.Ecoute());
        // Only the user who started it may connect.
        const QFileDevice::Permissions droits = QFileInfo(premiere.NomServeur()).permissions();
        QVERIFY(droits & QFileDevice::WriteOwner);
        QVERIFY(!(droits & (QFileDevice::WriteGroup | QFileDevice::WriteOther |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther)));

        // The running program has another current folder: paths travel absolute. A name with
        // a line break cannot travel as a line and is left out rather than split in two.
        InstanceUnique seconde(Nom("passation"));
        // Three paths go in and two come out: the relative one is resolved against the current
        // folder, where parties/../Tessori.tessorine becomes Tessori.tessorine, and the last is
        // dropped.
        QCOMPARE(seconde.Demarre({QStringLiteral("parties/../Tessori.tessorine"),
                                  QStringLiteral("/home/é/Partie 2.tessorine"),
                                  QStringLiteral("/tmp/deux\nlignes.tessorine")}),
                 true);
        QVERIFY(!seconde.Ecoute());
        QTRY_COMPARE(recus.size(), 2);
        QCOMPARE(Recus(recus), QStringList({QDir::current().filePath("Tessori.tessorine"),
                                            QStringLiteral("/home/é/Partie 2.tessorine")}));
        QTRY_COMPARE(autre.size(), 1);

        // A launch without documents only wakes the running program.
        InstanceUnique troisieme(Nom("passation"));
        QCOMPARE(troisieme.Demarre({}), true);
        QTRY_COMPARE(autre.size(), 2);
        QCOMPARE(recus.size(), 2);
    }

    void socketAbandonneRemplace() {
        // A program that ended without closing left its socket file: nobody answers there.
        const QByteArray chemin = QFile::encodeName(Nom("abandonne"));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // The structure starts zeroed and at most its size minus one is copied, so the path stays
        // null-terminated.
        std::strncpy(adresse.sun_path, chemin.constData(), sizeof(adresse.sun_path) - 1);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
        ::close(fd);
        // Closing a bound socket does not delete its file, so the path exists but connections to
        // it are refused.
        QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(chemin)));

        InstanceUnique premiere(Nom("abandonne"));
        QSignalSpy recus(&premiere, &InstanceUnique::DocumentRecu);
        QCOMPARE(premiere.Demarre({QStringLiteral("/a.tessorine")}), false);
        QVERIFY(premiere.Ecoute());
        InstanceUnique seconde(Nom("abandonne"));
        QCOMPARE(seconde.Demarre({QStringLiteral("/b.tessorine")}), true);
        // The path given to premiere is absent: a first launch does not signal its own documents.
        QTRY_COMPARE(Recus(recus), QStringList{QStringLiteral("/b.tessorine")});
    }

    // What another program of the same user might write to the socket.
    void messagesMalFormes_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QStringList>("attendus");
        // The first path is relative, the next line is empty, the third ends in a carriage return
        // and the fourth holds a tab, so only /d.tessorine is left.
        QTest::newRow("relatifs, vides et caractères de contrôle ignorés")
            << QByteArray("x.tessorine\n\n/a.tessorine\r\n/b\tc\n/d.tessorine\n")
            << QStringList{"/d.tessorine"};
        // A path counts only once its line feed has arrived, so a truncated name is not reported.
        QTest::newRow("dernière ligne coupée")
            << QByteArray("/a.tessorine\n/b.tesso") << QStringList{"/a.tessorine"};
        // The slash plus TailleMaxChemin letters makes a line one longer than that constant. The
        // path before it is still delivered.
        QTest::newRow("ligne trop longue : la suite n'est pas lue")
            << "/a.tessorine\n/" + QByteArray(InstanceUnique::TailleMaxChemin, 'x') +
                   "\n/b.tessorine\n"
            << QStringList{"/a.tessorine"};
        QTest::newRow("ligne sans fin trop longue")
            << "/" + QByteArray(3 * InstanceUnique::TailleMaxChemin, 'x') << QStringList();
    }
    void messagesMalFormes() {
        QFETCH(QByteArray, message);
        QFETCH(QStringList, attendus);
        InstanceUnique premiere(Nom("malformes"));
        QSignalSpy recus(&premiere, &InstanceUnique::DocumentRecu);
        QCOMPARE(premiere.Demarre({}), false);
        QLocalSocket client;
        client.connectToServer(premiere.NomServeur());
        QVERIFY(client.waitForConnected(1000));
        client.write(message);
        QVERIFY(client.waitForBytesWritten(1000));
        client.disconnectFromServer();
        // Every line has had its turn once the server has seen the end of the connection.
        QTest::qWait(200);
        QCOMPARE(Recus(recus), attendus);
    }

    void expediteurMuetCoupe() {
        InstanceUnique premiere(Nom("muet"));
        premiere.DefinitDelaiLecture(100);
        QCOMPARE(premiere.Demarre({}), false);
        QLocalSocket client;
        client.connectToServer(premiere.NomServeur());
        QVERIFY(client.waitForConnected(1000));
        // The client sends nothing and does not hang up, so this state can only come from the
        // server closing the connection.
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
    }
};

QTEST_MAIN(TestInstanceUnique)
#include "TestInstanceUnique.moc"
