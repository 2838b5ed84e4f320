/*
 * Checks how the preferences text is turned into values and back, without touching the user's own
 * file: most texts are built in place, and the samples are opened for reading alone. The table
 * tests feed one text at a time to TextePrefs::Lit or TextePrefs::Nombre and look at one result.
 * The round trips go from ValeursPrefs through Ecrit to a fresh ValeursPrefs read by Lit, and
 * Compare then goes through the fields by name. Champ is what both kinds share: it turns a field's
 * name into a QVariant, so table rows and failure messages can speak of fields of different types.
 */
#include "TextePrefs.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Small numbers are widened to int so they compare with the plain int of a row and print as
// figures, not characters. The date becomes text to the second, the precision the file keeps, and
// an invalid date becomes an empty string. A window gives its top left corner alone, so a
// difference in its width or height goes unseen here.
QVariant Champ(const ValeursPrefs& v, const QString& nom) {
    if (nom == u"DateLaunch") return v.DateLaunch.toString(u"yyyy-MM-dd HH:mm:ss");
    if (nom == u"DejaDonne") return v.DejaDonne;
    if (nom == u"AutoCheckUpdt") return v.AutoCheckUpdt;
    if (nom == u"PartieEnCours") return v.PartieEnCours;
    if (nom == u"AffPref") return v.AffPref;
    if (nom == u"TpsCalcul") return int(v.TpsCalcul);
    if (nom == u"AffNbDir") return v.AffNbDir;
    if (nom == u"VolSons") return int(v.VolSons);
    if (nom == u"Transp") return int(v.Transp);
    if (nom == u"Aide") return int(v.Aide);
    if (nom == u"SauvPart") return v.SauvPart;
    if (nom == u"DiagAlert") return v.DiagAlert;
    if (nom == u"N_Magic") return int(v.N_Magic);
    if (nom == u"FenetreJeu") return v.FenetreJeu.topLeft();
    if (nom == u"FenetrePref") return v.FenetrePref.topLeft();
    if (nom == u"TailleJeu") return v.TailleJeu;
    if (nom == u"AffChemin") return v.AffChemin;
    if (nom == u"Langue") return v.Langue;
    if (nom == u"AffFormes") return v.AffFormes;
    if (nom == u"Animations") return v.Animations;
    if (nom == u"Couleurs") return int(v.Couleurs);
    // An unknown name is a slip in the tests themselves, so the whole run aborts. qFatal does not
    // return, which is why no value is needed after it.
    qFatal("champ inconnu %s", qPrintable(nom));
}

// Names here are those of the fields, which may differ from the keys in the file: SauvPart is
// written as OuvPart, N_Magic as TouchMagic. Each must have its branch in Champ, or the run
// aborts. A new field has to be added in both places, since Compare looks at nothing outside this
// list.
const QStringList TousLesChamps{
    u"DateLaunch"_qs, u"DejaDonne"_qs, u"AutoCheckUpdt"_qs, u"PartieEnCours"_qs, u"AffPref"_qs,
    u"TpsCalcul"_qs,  u"AffNbDir"_qs,  u"VolSons"_qs,       u"Transp"_qs,        u"Aide"_qs,
    u"SauvPart"_qs,   u"DiagAlert"_qs, u"N_Magic"_qs,       u"FenetreJeu"_qs,    u"FenetrePref"_qs,
    u"TailleJeu"_qs,  u"AffChemin"_qs, u"Langue"_qs,        u"AffFormes"_qs,     u"Animations"_qs,
    u"Couleurs"_qs};

// Stops at the first field that differs and names it with both values. QFAIL marks the test as
// failed but returns from this function alone: the calling test carries on after it.
void Compare(const ValeursPrefs& a, const ValeursPrefs& b) {
    for (const QString& nom : TousLesChamps) {
        if (Champ(a, nom) != Champ(b, nom))
            QFAIL(qPrintable(nom + QStringLiteral(": ") + Champ(a, nom).toString() +
                             QStringLiteral(" != ") + Champ(b, nom).toString()));
    }
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once for each row it
// made, so Regles and Nombre see a single row at a time.
class TestTextePrefs : public QObject {
    Q_OBJECT

  private slots:
    // One row per rule: the file's text, the value it sets and what that value becomes.
    void Regles_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("champ");
        // A QVariant column lets one table hold numbers, booleans, texts, points and sizes; the
        // type given in a row must suit what Champ returns for that field.
        QTest::addColumn<QVariant>("attendu");
        QTest::newRow("absent: défaut") << ""
                                        << "VolSons" << QVariant(60);
        // The low 8 bits are kept, with no clamping to a largest volume: 300 - 256 = 44.
        QTest::newRow("Vol 300 gardé sur 8 bits") << "Vol :@: 300"
                                                  << "VolSons" << QVariant(44);
        // A value with no digits counts as 0 and does replace the default 60; it is not skipped as
        // an unreadable date is.
        QTest::newRow("Vol abc") << "Vol :@: abc"
                                 << "VolSons" << QVariant(0);
        QTest::newRow("Vol réel tronqué") << "Vol :@: 300.9"
                                          << "VolSons" << QVariant(44);
        QTest::newRow("Transp -1") << "Transp :@: -1"
                                   << "Transp" << QVariant(255);
        // 70000 does not fit in 16 bits and wraps to 4464.
        QTest::newRow("TpsCalcul 16 bits") << "TpsCalcul :@: 70000"
                                           << "TpsCalcul" << QVariant(70000 - 65536);
        QTest::newRow("TouchMagic 7 gardée, sans test de bornes") << "TouchMagic :@: 7"
                                                                  << "N_Magic" << QVariant(7);
        QTest::newRow("TouchMagic 16 bits signés") << "TouchMagic :@: 40000"
                                                   << "N_Magic" << QVariant(40000 - 65536);
        QTest::newRow("la dernière ligne gagne") << "Vol :@: 10\nVol :@: 20"
                                                 << "VolSons" << QVariant(20);
        // Aide is accepted from 0 to 3. Anything else leaves the value already there, here the
        // default 1.
        QTest::newRow("Aide 7 ignorée") << "Aide :@: 7"
                                        << "Aide" << QVariant(1);
        QTest::newRow("Aide -1 ignorée après une bonne") << "Aide :@: 2\nAide :@: -1"
                                                         << "Aide" << QVariant(2);
        QTest::newRow("Aide 3") << "Aide :@: 3"
                                << "Aide" << QVariant(3);
        // The value is cut to 16 bits before its range is tested: 65538 - 65536 = 2, which passes.
        // Testing first would refuse it and leave the default 1.
        QTest::newRow("Aide lue sur 16 bits") << "Aide :@: 65538"
                                              << "Aide" << QVariant(2);
        QTest::newRow("booléen False") << "OuvPart :@: False"
                                       << "SauvPart" << QVariant(false);
        QTest::newRow("booléen sans casse") << "AffNbDir :@: true"
                                            << "AffNbDir" << QVariant(true);
        QTest::newRow("clé sans casse") << "vol :@: 7"
                                        << "VolSons" << QVariant(7);
        // The space after True belongs to the value, so the text is no longer True and reads as
        // False.
        QTest::newRow("autre texte = False") << "DiagAlert :@: True "
                                             << "DiagAlert" << QVariant(false);
        QTest::newRow("date") << "Date Launch :@: 2024-03-05 14:07:09"
                              << "DateLaunch" << QVariant("2024-03-05 14:07:09");
        // Month 13 makes the second date invalid, and the first one stays: the last line wins only
        // if it can be read.
        QTest::newRow("date illisible ignorée")
            << "Date Launch :@: 2024-03-05 14:07:09\nDate Launch :@: 2024-13-05 14:07:09"
            << "DateLaunch" << QVariant("2024-03-05 14:07:09");
        QTest::newRow("position à un nombre") << "Fenetre Jeu :@: 100"
                                              << "FenetreJeu" << QVariant(QPoint(100, 0));
        QTest::newRow("position négative") << "Fenetre Pref :@: -8,40,300,200"
                                           << "FenetrePref" << QVariant(QPoint(-8, 40));
        // Each coordinate is a signed 16-bit number: 65536 wraps to 0 and 65535 to -1.
        QTest::newRow("position sur 16 bits") << "Fenetre Jeu :@: 65536,65535"
                                              << "FenetreJeu" << QVariant(QPoint(0, -1));
        // QSize() is the invalid size, -1 by -1, which tells that no size was stored.
        QTest::newRow("taille absente: la première") << ""
                                                     << "TailleJeu" << QVariant(QSize());
        QTest::newRow("taille") << "Taille Jeu :@: 640,700"
                                << "TailleJeu" << QVariant(QSize(640, 700));
        QTest::newRow("taille nulle ou illisible")
            << "Taille Jeu :@: 640,700\nTaille Jeu :@: 0,700\nTaille Jeu :@: abc"
            << "TailleJeu" << QVariant(QSize(640, 700));
        QTest::newRow("chemin tracé") << "Chemin :@: true"
                                      << "AffChemin" << QVariant(true);
        QTest::newRow("langue absente: automatique") << ""
                                                     << "Langue" << QVariant(QString());
        QTest::newRow("langue") << "Langue :@: EN"
                                << "Langue" << QVariant("en");
        // Unlike a bad Aide, an unknown language wipes the one read before it: fr is set, then de
        // brings back the empty text that means automatic.
        QTest::newRow("langue inconnue: automatique") << "Langue :@: fr\nLangue :@: de"
                                                      << "Langue" << QVariant(QString());
        QTest::newRow("formes des aides") << "Formes :@: TRUE"
                                          << "AffFormes" << QVariant(true);
        QTest::newRow("formes absentes: sans") << "Chemin :@: True"
                                               << "AffFormes" << QVariant(false);
        QTest::newRow("animations absentes: oui") << "Formes :@: True"
                                                  << "Animations" << QVariant(true);
        QTest::newRow("animations") << "Animations :@: false"
                                    << "Animations" << QVariant(false);
        QTest::newRow("animations, autre texte = False") << "Animations :@: oui"
                                                         << "Animations" << QVariant(false);
        QTest::newRow("couleurs absentes: standard") << "Formes :@: True"
                                                     << "Couleurs" << QVariant(0);
        QTest::newRow("couleurs daltonisme") << "Couleurs :@: DALTONISME"
                                             << "Couleurs" << QVariant(1);
        // The colours are stored by name, so the figure 1 is an unknown word although the field
        // itself holds 1 for Daltonisme; it sets the field back to 0.
        QTest::newRow("couleurs inconnues: standard") << "Couleurs :@: Daltonisme\nCouleurs :@: 1"
                                                      << "Couleurs" << QVariant(0);
        QTest::newRow("chemin vide") << "Partie en cours :@: "
                                     << "PartieEnCours" << QVariant(QString());
        // The line is split at its first separator; a path may therefore hold the same characters.
        QTest::newRow("la valeur garde ses séparateurs") << "Partie en cours :@: a :@: b"
                                                         << "PartieEnCours" << QVariant("a :@: b");
        // The separator includes the space on each side: neither line has it whole, so both are
        // left out and 60 stays.
        QTest::newRow("sans séparateur") << "Vol:@: 9\nVol 9"
                                         << "VolSons" << QVariant(60);
        QTest::newRow("clé inconnue") << "Volume :@: 9"
                                      << "VolSons" << QVariant(60);
        // Aide comes after a lone CR. Were that not a line end, its text would be part of the
        // Transp value and the default 1 would stay.
        QTest::newRow("fins CR LF, CR, LF")
            << "Vol :@: 5\r\nTransp :@: 6\rAide :@: 2\nTpsCalcul :@: 7"
            << "Aide" << QVariant(2);
        QTest::newRow("fins CR LF: dernière ligne") << "Vol :@: 5\r\nTpsCalcul :@: 7\r\n"
                                                    << "TpsCalcul" << QVariant(7);
        // Were the mark to stay at the head of the key, the line would match no known key and the
        // default 60 would stand.
        QTest::newRow("marque d'ordre des octets") << "\uFEFFVol :@: 12"
                                                   << "VolSons" << QVariant(12);
    }
    void Regles() {
        QFETCH(QString, texte);
        QFETCH(QString, champ);
        QFETCH(QVariant, attendu);
        // Lit writes over the values it is given, so a new object brings the defaults that the
        // rows on absent or ignored lines expect.
        ValeursPrefs v;
        TextePrefs::Lit(texte, v);
        QCOMPARE(Champ(v, champ), attendu);
    }

    void Nombre_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("attendu");
        QTest::newRow("entier") << "60" << 60;
        QTest::newRow("blancs puis texte après") << "  12abc" << 12;
        QTest::newRow("négatif tronqué vers zéro") << "-7.9" << -7;
        QTest::newRow("+") << "+3" << 3;
        // The exponent is applied before the fraction is dropped; cutting 1.5 to 1 first would
        // give 100.
        QTest::newRow("exposant") << "1.5e2" << 150;
        QTest::newRow("petits chiffres et exposant") << "0.005e3" << 5;
        // An exponent without digits is left out as trailing text is, and the 4 before it still
        // counts.
        QTest::newRow("exposant incomplet") << "4e+" << 4;
        QTest::newRow("exposant négatif") << "9e-1" << 0;
        QTest::newRow("fraction seule") << ".5" << 0;
        QTest::newRow("signe seul") << "-" << 0;
        QTest::newRow("virgule") << "1,5" << 1;
        QTest::newRow("plus grand 32 bits") << "2147483647.99" << 2147483647;
        // Out of range numbers stop at the 32-bit limits instead of wrapping.
        QTest::newRow("au-delà, vers le haut") << "99999999999" << INT32_MAX;
        QTest::newRow("au-delà, vers le bas") << "-2147483649" << INT32_MIN;
        QTest::newRow("énorme exposant") << "1e400" << INT32_MAX;
        // Here the exponent itself is too large for a 64-bit integer, and the result must still be
        // the upper limit.
        QTest::newRow("exposant sans fin") << "1e99999999999999999999" << INT32_MAX;
    }
    void Nombre() {
        QFETCH(QString, texte);
        QFETCH(int, attendu);
        QCOMPARE(TextePrefs::Nombre(texte), attendu);
    }

    // The 21 lines in their order, with their exact spellings; what is written reads back.
    void EcritEtRelit() {
        // Most fields get a value of their own, so that a line not read back shows up as a
        // difference. AutoCheckUpdt, AffPref, AffNbDir and SauvPart are left alone, and their
        // lines show the defaults.
        ValeursPrefs v;
        v.DateLaunch = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        v.DejaDonne = true;
        v.PartieEnCours = QStringLiteral("/\\home\\moi\\Tessori.tessorine");
        v.TpsCalcul = 9999;
        v.VolSons = 0;
        v.Transp = 235;
        v.Aide = 0;
        v.DiagAlert = false;
        v.N_Magic = -3;
        v.FenetreJeu = QRect(-8, 40, 400, 300);
        v.FenetrePref = QRect(20, 60, 300, 200);
        v.TailleJeu = QSize(640, 700);
        v.AffChemin = true;
        v.Langue = QStringLiteral("en");
        v.AffFormes = true;
        v.Animations = false;
        v.Couleurs = 1;
        const QString texte = TextePrefs::Ecrit(v);
        // This text is the file format itself: changing a key or a spelling here means that files
        // already written would no longer be read the same. The widths and heights of the two
        // windows are checked by this text, as Compare does not see them.
        QCOMPARE(texte, QStringLiteral("Date Launch :@: 2024-03-05 14:07:09\n"
                                       "Deja Envoye Don 02 :@: True\n"
                                       "Auto Check Update :@: False\n"
                                       "Partie en cours :@: /\\home\\moi\\Tessori.tessorine\n"
                                       "AffPref :@: False\n"
                                       "TpsCalcul :@: 9999\n"
                                       "AffNbDir :@: False\n"
                                       "Vol :@: 0\n"
                                       "Transp :@: 235\n"
                                       "Aide :@: 0\n"
                                       "OuvPart :@: True\n"
                                       "DiagAlert :@: False\n"
                                       "TouchMagic :@: -3\n"
                                       "Fenetre Jeu :@: -8,40,400,300\n"
                                       "Fenetre Pref :@: 20,60,300,200\n"
                                       "Taille Jeu :@: 640,700\n"
                                       "Chemin :@: True\n"
                                       "Langue :@: en\n"
                                       "Formes :@: True\n"
                                       "Animations :@: False\n"
                                       "Couleurs :@: Daltonisme\n"));
        ValeursPrefs relu;
        // Starts from a value that is neither the default nor the one written, so the 0 has to
        // come from the text; it also shows that 0 is within the accepted range.
        relu.Aide = 2;
        TextePrefs::Lit(texte, relu);
        Compare(relu, v);
    }

    // A path holding a line break would spill onto a line of its own; it is not stored.
    void CheminSurPlusieursLignes() {
        ValeursPrefs v;
        v.PartieEnCours = QStringLiteral("/\\tmp\\a\nVol :@: 3");
        v.DateLaunch = QDateTime();
        const QString texte = TextePrefs::Ecrit(v);
        // With the break written as it is, the path would take two lines and the count would be
        // 22. The end of line closing the text adds no empty line to the count.
        QCOMPARE(TextePrefs::Lignes(texte).size(), 21);
        QVERIFY(texte.endsWith(
            u"\nLangue :@: Auto\nFormes :@: False\nAnimations :@: True\nCouleurs :@: Standard\n"));
        // The whole path is dropped, not just the part after the break, while its key stays with
        // an empty value. An invalid date is written the same way.
        QVERIFY(texte.contains(u"\nPartie en cours :@: \n"));
        QVERIFY(texte.startsWith(u"Date Launch :@: \n"));
    }

    // Every sample read, written, and read again gives the same values.
    void Echantillons() {
        // DOSSIER_PREFS has to be defined by the build as a string literal, since QStringLiteral
        // takes nothing else.
        const QDir dossier(QStringLiteral(DOSSIER_PREFS));
        int nb = 0;
        for (const QString& sous : {u"bons"_qs, u"mauvais"_qs}) {
            const QDir d(dossier.filePath(sous));
            for (const QString& nom : d.entryList({u"*.txt"_qs}, QDir::Files)) {
                QFile f(d.filePath(nom));
                // Opened without QIODevice::Text, so the line ends reach Lit as they are in the
                // sample.
                QVERIFY(f.open(QIODevice::ReadOnly));
                ValeursPrefs v;
                TextePrefs::Lit(QString::fromUtf8(f.readAll()), v);
                // Holds for the samples in mauvais as well: whatever the text says, Lit must leave
                // Aide within its range.
                QVERIFY2(v.Aide <= 3, qPrintable(nom));
                ValeursPrefs relu;
                TextePrefs::Lit(TextePrefs::Ecrit(v), relu);
                // No expected values are kept for the samples: what is checked is that writing
                // loses nothing of what the first reading understood.
                Compare(relu, v);
                ++nb;
            }
        }
        // A missing or empty folder gives an empty list and the loops would pass without checking
        // anything; this count makes that a failure.
        QVERIFY(nb >= 6);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because a
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTextePrefs)
#include "TestTextePrefs.moc"
