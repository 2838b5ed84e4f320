// The records file: read bounded, unknown lines left out, and a file that is no records file set
// aside without a word to the preferences or the game.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "Fncts.h"
#include "Partie.h"
#include "Statistiques.h"

class TestStatistiques : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;

    // Replaces what the file held before. The file is closed when f goes out of scope, so the
    // bytes are on disk before the caller goes on to Charge.
    void Ecrit(const QByteArray& contenu) {
        QFile f(Statistiques::Chemin());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
    }

  private slots:
    void init() {
        QVERIFY(dossier.isValid());
        Fncts::DossierPref = dossier.path();
        // A .cassé file left by one row would make the next one's copy take the name .cassé-2, and
        // fichiers would then compare the wrong file.
        for (const QString& f : QDir(dossier.path()).entryList(QDir::Files))
            QFile::remove(dossier.filePath(f));
    }

    // Written, read back the same, through a temporary file.
    void allerRetour() {
        Statistiques s;
        s.Jeux[3] = {5, 2, 36, 191'000, 1};
        s.Jeux[0].PlusHaut = 57;
        s.Defis[2].NoteVictoire(NiveauDefi::Difficile, std::nullopt, 400'000, true);
        s.Defis[1].NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 12, 31}, 95'000, true);
        s.Defis[1].NoteVictoire(NiveauDefi::Moyen, JourDefi{2027, 1, 1}, 85'000, true);
        s.Defis[1].NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 12, 20}, 70'000, true,
                                JourDefi{2027, 1, 1});
        s.JourSauveAuto = 20261220;
        s.JoueLeSauveAuto = 20270101;
        s.TempsSauveAuto = 12'345;
        s.AideeSauveAuto = true;
        s.TempsCompletSauveAuto = false;
        QVERIFY(s.Sauve());
        Statistiques lu;
        QVERIFY(Statistiques::Charge(lu));
        for (int m = 0; m < Statistiques::NbJeux; ++m) {
            QVERIFY(lu.Jeux[m] == s.Jeux[m]);
            QVERIFY(lu.Defis[m] == s.Defis[m]);
        }
        QCOMPARE(lu.Defis[1].Serie, int64_t(2));
        QVERIFY(s.Ecrit().contains(QStringLiteral("\nDefi Jour 1 Dernier Jour :@: 2027-01-01\n")));
        // The days won, each on a line with its best time, in the order of the days.
        QVERIFY(s.Ecrit().contains(QStringLiteral("\nDefi Jour 1 2026-12-20 :@: 70000\n"
                                                  "Defi Jour 1 2026-12-31 :@: 95000\n"
                                                  "Defi Jour 1 2027-01-01 :@: 85000\n")));
        QCOMPARE(lu.Defis[1].Jours.size(), size_t(3));
        QVERIFY(s.Ecrit().contains(QStringLiteral("\nJour SauveAuto :@: 2026-12-20\n"
                                                  "Jour Joue SauveAuto :@: 2027-01-01\n")));
        QCOMPARE(lu.JourSauveAuto, 20261220);
        QCOMPARE(lu.JoueLeSauveAuto, 20270101);
        QCOMPARE(lu.TempsSauveAuto, s.TempsSauveAuto);
        QCOMPARE(lu.AideeSauveAuto, true);
        QCOMPARE(lu.TempsCompletSauveAuto, false);
        QVERIFY(QDir(dossier.path()).entryList(QDir::Files).size() == 1);
    }

    // Good, damaged and foreign files: what is read, and whether the file is set aside.
    void fichiers_data() {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("lisible");
        QTest::addColumn<qlonglong>("gagnees3");
        // split drops the line break, so it is put back for the lines that follow.
        const QByteArray entete = Statistiques().Ecrit().toUtf8().split('\n').first() + '\n';
        QTest::newRow("bon") << entete + "Jeu 3 Commencees :@: 5\nJeu 3 Gagnees :@: 4\n"
                             << true << 4LL;
        // The header's own line break is chopped off so that it ends in CR LF like the other
        // lines.
        QTest::newRow("fins CR LF")
            << entete.chopped(1) + "\r\nJeu 3 Commencees :@: 5\r\nJeu 3 Gagnees :@: 4\r\n"
            << true << 4LL;
        // A word, an unknown game, a line with no key, a number too high and a negative count:
        // none of them makes the file unreadable, since its header is good.
        QTest::newRow("lignes inconnues et valeurs fausses laissées")
            << entete + "Jeu 3 Gagnees :@: beaucoup\nJeu 9 Gagnees :@: 1\nautre chose\n"
                        "Jeu 3 Plus Haut :@: 999\nJeu 3 Gagnees :@: -5\n"
            << true << 0LL;
        // An empty file has no header and is set aside, unlike an absent one, which loads as empty
        // records.
        QTest::newRow("vide") << QByteArray() << false << 0LL;
        QTest::newRow("pas un fichier de statistiques")
            << QByteArray("Date Launch :@: x\n") << false << 0LL;
        // The length is given because the text starts with a zero byte, where a plain C string
        // would end.
        QTest::newRow("binaire") << QByteArray("\x00\xff\xfe Jeu 3", 8) << false << 0LL;
        // With the header added, the file exceeds TailleMax by the header's length, so a good
        // first line does not save it.
        QTest::newRow("bien trop grand")
            << entete + QByteArray(int(Statistiques::TailleMax), 'x') << false << 0LL;
    }
    void fichiers() {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, lisible);
        QFETCH(qlonglong, gagnees3);
        Ecrit(contenu);
        Statistiques s;
        // A leftover figure that no row expects: Charge must clear it even when it refuses the
        // file.
        s.Jeux[3].Gagnees = 77;
        QString raison;
        QCOMPARE(Statistiques::Charge(s, &raison), lisible);
        QCOMPARE(qlonglong(s.Jeux[3].Gagnees), gagnees3);
        if (!lisible) {
            // The file is kept aside as it was; the records start again from nothing.
            QVERIFY(!QFileInfo::exists(Statistiques::Chemin()));
            QFile aCote(Statistiques::Chemin() + QStringLiteral(".cassé"));
            QVERIFY(aCote.open(QIODevice::ReadOnly));
            QCOMPARE(aCote.readAll(), contenu);
            for (const Statistiques::Jeu& j : s.Jeux)
                QVERIFY(j == Statistiques::Jeu{});
        } else {
            QVERIFY(QFileInfo::exists(Statistiques::Chemin()));
            // The 999 of the bad lines row must not get through; the other readable rows have no
            // such line.
            QCOMPARE(s.Jeux[3].PlusHaut, int16_t(0));
        }
        // These files are older than the défis: none won.
        for (const RecordsDefi& d : s.Defis)
            QVERIFY(d == RecordsDefi{});
    }

    // A records file edited by hand: what no play can give is left out as an unreadable line is,
    // on the day it is read.
    void fichierEdite_data() {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<QString>("lu");     // a line the records read back hold
        QTest::addColumn<QString>("absent"); // one they do not
        const QByteArray gagne = "Jeu 1 Commencees :@: 5\nJeu 1 Gagnees :@: 1\n";
        QTest::newRow("9,223,372,036,854,775,807")
            << QByteArray("Jeu 1 Commencees :@: 9,223,372,036,854,775,807\n")
            << "Jeu 1 Commencees :@: 0\n"
            << "";
        QTest::newRow("9223372036854775807")
            << QByteArray("Jeu 1 Commencees :@: 9223372036854775807\n")
            << "Jeu 1 Commencees :@: 0\n"
            << "";
        QTest::newRow("10⁹") << QByteArray("Jeu 1 Commencees :@: 1000000000\n")
                             << "Jeu 1 Commencees :@: 1000000000\n"
                             << "";
        QTest::newRow("99 999 999 999")
            << QByteArray("Defi 1 3 Gagnes :@: 99 999 999 999\n") << "Defi 1 3 Gagnes :@: 0\n"
            << "";
        QTest::newRow("99999999999")
            << QByteArray("Defi 1 3 Gagnes :@: 99999999999\n") << "Defi 1 3 Gagnes :@: 0\n"
            << "";
        QTest::newRow("un meilleur temps sans victoire")
            << QByteArray("Jeu 1 Commencees :@: 5\nJeu 1 Meilleur Temps :@: 65000\n")
            << "Jeu 1 Meilleur Temps :@: -1\n"
            << "";
        QTest::newRow("un meilleur temps de défi sans victoire")
            << QByteArray("Defi 1 1 Meilleur Temps :@: 65000\n")
            << "Defi 1 1 Meilleur Temps :@: -1\n"
            << "";
        QTest::newRow("1 ms") << gagne + "Jeu 1 Meilleur Temps :@: 1\n"
                              << "Jeu 1 Meilleur Temps :@: -1\n"
                              << "";
        QTest::newRow("1 s") << gagne + "Jeu 1 Meilleur Temps :@: 1000\n"
                             << "Jeu 1 Meilleur Temps :@: 1000\n"
                             << "";
        const QByteArray jour = "Defi 1 2 Gagnes :@: 3\nDefi Jour 1 Gagnes :@: 1\n";
        QTest::newRow("dernier jour 9999-12-31")
            << jour + "Defi Jour 1 Serie :@: 1\nDefi Jour 1 Dernier Jour :@: 9999-12-31\n"
            << "Defi Jour 1 Serie :@: 0\n"
            << "Dernier Jour";
        QTest::newRow("un jour gagné demain") << jour + "Defi Jour 1 2027-01-03 :@: 65000\n"
                                              << ""
                                              << "2027-01-03";
        QTest::newRow("aujourd'hui") << jour + "Defi Jour 1 2027-01-02 :@: 65000\n"
                                     << "Defi Jour 1 2027-01-02 :@: 65000\n"
                                     << "";
    }
    void fichierEdite() {
        QFETCH(QByteArray, lignes);
        QFETCH(QString, lu);
        QFETCH(QString, absent);
        const QByteArray entete = Statistiques().Ecrit().toUtf8().split('\n').first() + '\n';
        Statistiques s;
        QVERIFY(Statistiques::Lit(QString::fromUtf8(entete + lignes), s, JourDefi{2027, 1, 2}));
        const QString relu = s.Ecrit();
        QVERIFY2(relu.contains(lu), qPrintable(relu));
        if (!absent.isEmpty()) QVERIFY2(!relu.contains(absent), qPrintable(relu));
    }

    // A count at its largest stays there: one new game more never wraps it.
    void compteAuPlus() {
        RecordsJeu jeux[Modes::NbModes];
        Partie p;
        p.SuitRecords(jeux);
        RecordsJeu& r = jeux[Modes::Indice(p.Jeu().ModeJeu())];
        r.Commencees = RecordsJeu::NbMax;
        QVERIFY(p.Joue(0, 0).Records.Commencee);
        QCOMPARE(r.Commencees, RecordsJeu::NbMax);
    }

    // Figures no game can give are left out, each alone, as an unreadable line is: the others of
    // the same game stay.
    void valeursImpossibles_data() {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<qlonglong>("commencees");
        QTest::addColumn<qlonglong>("gagnees");
        QTest::addColumn<qlonglong>("sansAide");
        QTest::addColumn<qlonglong>("meilleurTemps");
        QTest::addColumn<int>("plusHaut");
        const QByteArray bon =
            "Jeu 1 Commencees :@: 9\nJeu 1 Gagnees :@: 3\nJeu 1 Sans Aide :@: 2\n"
            "Jeu 1 Meilleur Temps :@: 65000\nJeu 1 Plus Haut :@: 36\n";
        QTest::newRow("possibles") << bon << 9LL << 3LL << 2LL << 65000LL << 36;
        QTest::newRow("temps nul") << bon + "Jeu 1 Meilleur Temps :@: 0\n"
                                   << 9LL << 3LL << 2LL << -1LL << 36;
        QTest::newRow("cent heures") << bon + "Jeu 1 Meilleur Temps :@: 360000000\n"
                                     << 9LL << 3LL << 2LL << -1LL << 36;
        QTest::newRow("juste sous cent heures") << bon + "Jeu 1 Meilleur Temps :@: 359999999\n"
                                                << 9LL << 3LL << 2LL << 359999999LL << 36;
        QTest::newRow("temps immense") << bon + "Jeu 1 Meilleur Temps :@: 9223372036854775807\n"
                                       << 9LL << 3LL << 2LL << -1LL << 36;
        QTest::newRow("sans aide au-delà des gagnées") << bon + "Jeu 1 Sans Aide :@: 4\n"
                                                       << 9LL << 3LL << 0LL << 65000LL << 36;
        // The wins left out take their best time along.
        QTest::newRow("gagnées au-delà des commencées") << bon + "Jeu 1 Gagnees :@: 10\n"
                                                        << 9LL << 0LL << 0LL << -1LL << 36;
        QTest::newRow("plus haut au-delà des cases du jeu") << bon + "Jeu 1 Plus Haut :@: 37\n"
                                                            << 9LL << 3LL << 2LL << 65000LL << 0;
    }
    void valeursImpossibles() {
        QFETCH(QByteArray, lignes);
        const QByteArray entete = Statistiques().Ecrit().toUtf8().split('\n').first() + '\n';
        Ecrit(entete + lignes + "Jeu 0 Plus Haut :@: 100\nTemps SauveAuto :@: 360000000\n");
        Statistiques s;
        QVERIFY(Statistiques::Charge(s));
        const Statistiques::Jeu& j = s.Jeux[1];
        QTEST(qlonglong(j.Commencees), "commencees");
        QTEST(qlonglong(j.Gagnees), "gagnees");
        QTEST(qlonglong(j.SansAide), "sansAide");
        QTEST(qlonglong(j.MeilleurTempsMs), "meilleurTemps");
        QTEST(int(j.PlusHaut), "plusHaut");
        // 100 is a highest number of the 10 x 10 games; a saved game of 100 hours is no time.
        QCOMPARE(s.Jeux[0].PlusHaut, int16_t(100));
        QCOMPARE(s.TempsSauveAuto, int64_t(0));
    }

    // The défi lines, each read within its range or left out as an unreadable line is; the
    // figures resting on one left out go with it (RecordsDefi::Controle).
    void defis_data() {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<qlonglong>("gagnesMoyen");
        QTest::addColumn<qlonglong>("meilleurMoyen");
        QTest::addColumn<qlonglong>("jours");
        QTest::addColumn<qlonglong>("serie");
        QTest::addColumn<qlonglong>("plusLongue");
        QTest::addColumn<QString>("dernierJour");
        QTest::addColumn<qlonglong>("temps");
        // Levels count from 1 in the file and from 0 in memory: "Defi 2 2" is game 2, Gagnes[1].
        // The figures agree with one another: 4 days within 6 wins, a series of 2 within a longest
        // of 3.
        const QByteArray bon = "Defi 2 2 Gagnes :@: 6\nDefi 2 2 Meilleur Temps :@: 61000\n"
                               "Defi Jour 2 Gagnes :@: 4\nDefi Jour 2 Serie :@: 2\n"
                               "Defi Jour 2 Plus Longue Serie :@: 3\n"
                               "Defi Jour 2 Dernier Jour :@: 2024-02-29\n"
                               "Defi Jour 2 Temps :@: 70000\n";
        const QString jour = QStringLiteral("2024-02-29");
        // bon with the value of one line changed.
        const auto avec = [&bon](const QByteArray& cle, const QByteArray& valeur) {
            // An unreadable line added at the end would be skipped and the earlier good value
            // kept, so the bad dates have to take the place of the line itself.
            QByteArrayList lignes = bon.split('\n');
            for (QByteArray& l : lignes)
                if (l.startsWith(cle + " :@: ")) l = cle + " :@: " + valeur;
            return lignes.join('\n');
        };
        QTest::newRow("possibles") << bon << 6LL << 61000LL << 4LL << 2LL << 3LL << jour << 70000LL;
        QTest::newRow("rien de gagné")
            << QByteArray() << 0LL << -1LL << 0LL << 0LL << 0LL << QString() << -1LL;
        // With no wins left, the best time has nothing to rest on and 4 days exceed 0 wins, so
        // everything falls.
        QTest::newRow("gagnés négatifs") << avec("Defi 2 2 Gagnes", "-3") << 0LL << -1LL << 0LL
                                         << 0LL << 0LL << QString() << -1LL;
        QTest::newRow("temps nul") << bon + "Defi 2 2 Meilleur Temps :@: 0\n"
                                   << 6LL << -1LL << 4LL << 2LL << 3LL << jour << 70000LL;
        QTest::newRow("cent heures") << bon + "Defi Jour 2 Temps :@: 360000000\n"
                                     << 6LL << 61000LL << 4LL << 2LL << 3LL << jour << -1LL;
        // 4 is more than the longest series of 3: the current series alone goes to 0.
        QTest::newRow("série au-delà de la plus longue")
            << bon + "Defi Jour 2 Serie :@: 4\n"
            << 6LL << 61000LL << 4LL << 0LL << 3LL << jour << 70000LL;
        // 7 days out of 6 wins: the daily figures go together, while the wins and best time of the
        // level stay.
        QTest::newRow("plus de jours que de gagnés")
            << bon + "Defi Jour 2 Gagnes :@: 7\n"
            << 6LL << 61000LL << 0LL << 0LL << 0LL << QString() << -1LL;
        // The first is no leap year, the others are not in the exact yyyy-MM-dd form. Without a
        // last day the series and that day's time go, but the days won and the longest series
        // remain.
        for (const char* faux : {"2023-02-29", "2024-2-29", "hier", "20240229", "2024-02-29x"})
            QTest::addRow("jour %s", faux) << avec("Defi Jour 2 Dernier Jour", faux) << 6LL
                                           << 61000LL << 4LL << 0LL << 3LL << QString() << -1LL;
        // A word is no number, so the line is skipped and the 2 read before stays, where a number
        // out of range would have cleared it.
        QTest::newRow("série illisible") << bon + "Defi Jour 2 Serie :@: deux\n"
                                         << 6LL << 61000LL << 4LL << 2LL << 3LL << jour << 70000LL;
        QTest::newRow("niveau et jeu qui ne sont pas")
            << bon + "Defi 2 4 Gagnes :@: 1\n"
                     "Defi 4 2 Gagnes :@: 1\n"
                     "Defi Jour 9 Gagnes :@: 1\n"
            << 6LL << 61000LL << 4LL << 2LL << 3LL << jour << 70000LL;
    }
    void defis() {
        QFETCH(QByteArray, lignes);
        const QByteArray entete = Statistiques().Ecrit().toUtf8().split('\n').first() + '\n';
        Ecrit(entete + lignes + "Jeu 2 Commencees :@: 3\n");
        Statistiques s;
        QVERIFY(Statistiques::Charge(s));
        const RecordsDefi& d = s.Defis[2];
        QTEST(qlonglong(d.Gagnes[1]), "gagnesMoyen");
        QTEST(qlonglong(d.MeilleurTempsMs[1]), "meilleurMoyen");
        QTEST(qlonglong(d.JoursGagnes), "jours");
        QTEST(qlonglong(d.Serie), "serie");
        QTEST(qlonglong(d.PlusLongueSerie), "plusLongue");
        QFETCH(QString, dernierJour);
        const int64_t numero = JourDefi{2024, 2, 29}.Numero();
        // The rows use one date, 29 February 2024; a row without it expects AucunJour.
        QCOMPARE(d.DernierJour, dernierJour.isEmpty() ? RecordsDefi::AucunJour : numero);
        QTEST(qlonglong(d.TempsDernierJourMs), "temps");
        // The other games' figures and the plain records are untouched by the défi lines.
        QCOMPARE(s.Jeux[2].Commencees, int64_t(3));
        QVERIFY(s.Defis[0] == RecordsDefi{});
    }

    // The days won, each line read alone: one that is no date, no time, of no game, or of a day
    // whose time cannot be, is left out (or keeps the day without its time); the others stay.
    void joursGagnes() {
        const QByteArray entete = Statistiques().Ecrit().toUtf8().split('\n').first() + '\n';
        Ecrit(entete + "Defi 3 2 Gagnes :@: 9\nDefi 3 2 Meilleur Temps :@: 50000\n"
                       "Defi Jour 3 2026-12-01 :@: 60000\n"
                       "Defi Jour 3 2026-12-02 :@: -1\n"
                       "Defi Jour 3 2026-12-03 :@: 40000\n"     // better than the level's best
                       "Defi Jour 3 2026-02-30 :@: 60000\n"     // no date
                       "Defi Jour 3 2026-12-04 :@: vite\n"      // no time
                       "Defi Jour 3 2026-12-05 :@: -2\n"        // no time either
                       "Defi Jour 4 2026-12-06 :@: 60000\n"     // no game
                       "Defi Jour 3 2026-12-7 :@: 60000\n"      // not the form of a date
                       "Defi Jour 3 2026-12-08 :@: 360000000\n" // 100 hours
                       "Jour SauveAuto :@: 2026-13-01\n"
                       "Jour Joue SauveAuto :@: 2026-12-09\n");
        Statistiques s;
        QVERIFY(Statistiques::Charge(s));
        const auto numero = [](int jour) { return JourDefi{2026, 12, jour}.Numero(); };
        const std::map<int64_t, int64_t> attendus = {
            {numero(1), 60'000}, {numero(2), -1}, {numero(3), -1}, {numero(8), -1}};
        QVERIFY(s.Defis[3].Jours == attendus);
        QCOMPARE(s.Defis[3].Gagnes[1], int64_t(9));
        for (int m = 0; m < 3; ++m)
            QVERIFY(s.Defis[m].Jours.empty());
        // The day played on without the day is no day at all.
        QCOMPARE(s.JourSauveAuto, 0);
        QCOMPARE(s.JoueLeSauveAuto, 0);
    }

    // The file at its largest: every game with every day kept won, each in the longest time
    // the file keeps, and every défi met kept, still reads whole.
    void tailleAuPlus() {
        Statistiques s;
        const int64_t premier = JourDefi{2024, 1, 1}.Numero();
        for (RecordsDefi& d : s.Defis) {
            for (int64_t j = 0; j < RecordsDefi::NbJoursGardes + 10; ++j)
                d.NoteVictoire(NiveauDefi::Moyen, JourDefi::DeNumero(premier + j), 359'999'999,
                               true);
            QCOMPARE(int64_t(d.Jours.size()), RecordsDefi::NbJoursGardes);
            for (uint64_t v = 0; v < RecordsDefi::NbVusGardes + 10; ++v)
                d.NoteVu(~v, v % 2 == 0);
            QCOMPARE(d.Vus.size(), RecordsDefi::NbVusGardes);
        }
        const qint64 taille = s.Ecrit().toUtf8().size();
        QVERIFY2(taille < Statistiques::TailleMax, qPrintable(QString::number(taille)));
        QVERIFY(s.Sauve());
        Statistiques lu;
        QVERIFY(Statistiques::Charge(lu));
        for (int m = 0; m < Statistiques::NbJeux; ++m)
            QVERIFY(lu.Defis[m] == s.Defis[m]);
    }

    // A second broken file does not take the place of the first one set aside.
    void deuxFichiersCasses() {
        // Neither text has the header, so both loads fail. The first moves its file away, which
        // leaves the place free for the second.
        Ecrit("premier");
        Statistiques s;
        QVERIFY(!Statistiques::Charge(s));
        Ecrit("second");
        QVERIFY(!Statistiques::Charge(s));
        QFile premier(Statistiques::Chemin() + QStringLiteral(".cassé"));
        QFile second(Statistiques::Chemin() + QStringLiteral(".cassé-2"));
        QVERIFY(premier.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        QCOMPARE(premier.readAll(), QByteArray("premier"));
        QCOMPARE(second.readAll(), QByteArray("second"));
    }

    // No file yet: empty records, nothing written or moved.
    void absent() {
        Statistiques s;
        // Figures already in the object must be cleared although there is nothing to read, and
        // Charge still reports success.
        s.Jeux[1].Commencees = 3;
        s.Defis[1].Gagnes[0] = 3;
        QVERIFY(Statistiques::Charge(s));
        QCOMPARE(s.Defis[1].Gagnes[0], int64_t(0));
        QCOMPARE(s.Jeux[1].Commencees, int64_t(0));
        QVERIFY(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatistiques)
#include "TestStatistiques.moc"
