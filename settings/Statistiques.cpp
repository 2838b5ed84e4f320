/*
 * Keeps the figures of every game between runs by turning them into lines of key and value and
 * back. Ecrit and Lit share the key names and field tables, so a name written is the name looked
 * for. Charge empties the record, reads the file within a size bound, hands the text to Lit and
 * sets a file it cannot use aside; Sauve passes Ecrit's text to the file writer. Lit fills a local
 * record and copies it out only at the end, so a refused text changes nothing.
 */
#include "Statistiques.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "Fncts.h"

namespace {
// Lit cuts a line at the first occurrence of this, so no key may contain it.
const QString Separateur = QStringLiteral(" :@: ");
const QString Entete = QStringLiteral("Tessorine Statistiques");
// The names of the figures in the file, after "Jeu <mode> ".
const char* const NomsChamps[] = {"Commencees", "Gagnees", "Plus Haut", "Meilleur Temps",
                                  "Sans Aide"};

// Exactly one of the returned pointer and court is non-null: court serves the one 16-bit figure,
// PlusHaut. The index i follows the order of NomsChamps, so a name added or moved there needs its
// case here; an index outside 0 to 3 falls to SansAide.
int64_t* Champ(Statistiques::Jeu& j, int i, int16_t*& court) {
    court = nullptr;
    switch (i) {
    case 0:
        return &j.Commencees;
    case 1:
        return &j.Gagnees;
    case 2:
        court = &j.PlusHaut;
        return nullptr;
    case 3:
        return &j.MeilleurTempsMs;
    default:
        return &j.SansAide;
    }
}

// The défi figures of game m, each with its name in the file and whether it is a time (-1 for
// none) rather than a count: "Defi <mode> <niveau> Gagnes", "Defi Jour <mode> Serie"...
struct ChampDefi {
    QString Nom;
    int64_t* Valeur;
    bool Temps;
};

// Ecrit reads through these pointers and Lit writes through them. They point into d, so d must
// stay alive and in place as long as the list is used. Levels count from 1 in the names: index 0
// of game 2 gives "Defi 2 1 Gagnes".
std::vector<ChampDefi> ChampsDefi(RecordsDefi& d, int m) {
    std::vector<ChampDefi> champs;
    for (int n = 0; n < RecordsDefi::NbNiveaux; ++n) {
        const QString niveau = QStringLiteral("Defi %1 %2 ").arg(m).arg(n + 1);
        champs.push_back({niveau + QStringLiteral("Gagnes"), &d.Gagnes[n], false});
        champs.push_back({niveau + QStringLiteral("Meilleur Temps"), &d.MeilleurTempsMs[n], true});
    }
    const QString jour = QStringLiteral("Defi Jour %1 ").arg(m);
    champs.push_back({jour + QStringLiteral("Gagnes"), &d.JoursGagnes, false});
    champs.push_back({jour + QStringLiteral("Serie"), &d.Serie, false});
    champs.push_back({jour + QStringLiteral("Plus Longue Serie"), &d.PlusLongueSerie, false});
    champs.push_back({jour + QStringLiteral("Temps"), &d.TempsDernierJourMs, true});
    return champs;
}

// The last daily défi won is kept as a date a person reads (AAAA-MM-JJ), not a day number.
QString CleDernierJour(int m) {
    return QStringLiteral("Defi Jour %1 Dernier Jour").arg(m);
}

// The zero padding is what LitJour's pattern requires: year 2024, month 3, day 7 gives
// "2024-03-07".
QString TexteJour(int64_t numero) {
    const JourDefi j = JourDefi::DeNumero(numero);
    return QStringLiteral("%1-%2-%3")
        .arg(j.Annee, 4, 10, QChar(u'0'))
        .arg(j.Mois, 2, 10, QChar(u'0'))
        .arg(j.Jour, 2, 10, QChar(u'0'));
}

// A day won, with its best time: "Defi Jour <mode> AAAA-MM-JJ".
QString CleJourGagne(int m, int64_t numero) {
    return QStringLiteral("Defi Jour %1 ").arg(m) + TexteJour(numero);
}

// RecordsDefi::AucunJour for anything but a real date written so.
int64_t LitJour(const QString& texte) {
    static const QRegularExpression forme(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch()) return RecordsDefi::AucunJour;
    const JourDefi j{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    return j.Valide() ? j.Numero() : RecordsDefi::AucunJour;
}

// The automatic save's défi day, as InfosDefi keeps it (yyyymmdd; 0: none).
QString TexteAAAAMMJJ(int32_t aaaammjj) {
    // The day must already be known to convert: the optional is dereferenced without a test, and
    // Ecrit calls this only after making one.
    const std::optional<JourDefi> j = JourDefi::DeAAAAMMJJ(aaaammjj);
    return TexteJour(j->Numero());
}

// Goes through the day number so that an unreal date becomes 0, the value for none. Otherwise the
// parts are packed in decimal: "2024-03-07" gives 20240000 + 300 + 7 = 20240307.
int32_t LitAAAAMMJJ(const QString& texte) {
    const int64_t numero = LitJour(texte);
    if (numero == RecordsDefi::AucunJour) return 0;
    const JourDefi j = JourDefi::DeNumero(numero);
    return j.Annee * 10000 + j.Mois * 100 + j.Jour;
}
} // namespace

// Each byte is mixed in by XOR before the multiplication, which wraps modulo 2^64 as unsigned
// arithmetic does. The order of the two steps and both constants define the result, so
// fingerprints already in files depend on them. An empty text gives the starting constant, not 0.
uint64_t Statistiques::Empreinte(std::string_view texte) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : texte) {
        // Where char is signed, a byte above 127 would extend its sign over the upper 56 bits; the
        // cast prevents that.
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

void Statistiques::RemetAZero() {
    for (Jeu& j : Jeux)
        j = Jeu{};
    for (RecordsDefi& d : Defis)
        d = RecordsDefi{};
}

QString Statistiques::NomFichier() {
    return QStringLiteral("Tessorine Statistiques.txt");
}

QString Statistiques::Chemin() {
    if (Fncts::DossierPref.isEmpty()) return {};
    return Fncts::DossierPref + u'/' + NomFichier();
}

QString Statistiques::Ecrit() const {
    QString t = Entete + Separateur + QStringLiteral("1\n");
    for (int m = 0; m < NbJeux; ++m) {
        Jeu j = Jeux[m];
        for (int i = 0; i < int(std::size(NomsChamps)); ++i) {
            int16_t* court = nullptr;
            const int64_t* v = Champ(j, i, court);
            t += QStringLiteral("Jeu %1 %2").arg(m).arg(QLatin1String(NomsChamps[i])) + Separateur +
                 QString::number(v != nullptr ? *v : *court) + u'\n';
        }
    }
    for (int m = 0; m < NbJeux; ++m) {
        RecordsDefi d = Defis[m];
        for (const ChampDefi& c : ChampsDefi(d, m))
            t += c.Nom + Separateur + QString::number(*c.Valeur) + u'\n';
        if (d.DernierJour != RecordsDefi::AucunJour)
            t += CleDernierJour(m) + Separateur + TexteJour(d.DernierJour) + u'\n';
        for (const auto& [jour, ms] : d.Jours)
            t += CleJourGagne(m, jour) + Separateur + QString::number(ms) + u'\n';
        for (const RecordsDefi::DefiVu& v : d.Vus)
            t += QStringLiteral("Defi Vu %1 %2").arg(m).arg(v.Empreinte, 16, 16, QChar(u'0')) +
                 Separateur +
                 (v.ParRecherche ? QStringLiteral("Recherche") : QStringLiteral("Gagne")) + u'\n';
    }
    t += QStringLiteral("Temps SauveAuto") + Separateur + QString::number(TempsSauveAuto) + u'\n';
    t += QStringLiteral("Aidee SauveAuto") + Separateur +
         (AideeSauveAuto ? QStringLiteral("True") : QStringLiteral("False")) + u'\n';
    t += QStringLiteral("Temps Complet SauveAuto") + Separateur +
         (TempsCompletSauveAuto ? QStringLiteral("True") : QStringLiteral("False")) + u'\n';
    // Padded to sixteen hexadecimal digits, since Lit accepts no shorter form; 255 is written
    // 00000000000000ff. Zero means none and is left out.
    if (EmpreinteSauveAuto != 0)
        t += QStringLiteral("Empreinte SauveAuto") + Separateur +
             QStringLiteral("%1").arg(EmpreinteSauveAuto, 16, 16, QChar(u'0')) + u'\n';
    const std::optional<JourDefi> jour = JourDefi::DeAAAAMMJJ(JourSauveAuto);
    if (jour && jour->Valide()) {
        t += QStringLiteral("Jour SauveAuto") + Separateur + TexteAAAAMMJJ(JourSauveAuto) + u'\n';
        const std::optional<JourDefi> joueLe = JourDefi::DeAAAAMMJJ(JoueLeSauveAuto);
        if (joueLe && joueLe->Valide())
            t += QStringLiteral("Jour Joue SauveAuto") + Separateur +
                 TexteAAAAMMJJ(JoueLeSauveAuto) + u'\n';
    }
    return t;
}

bool Statistiques::Lit(const QString& texte, Statistiques& s, JourDefi aujourdhui) {
    QString normal = texte;
    // Pairs first, or each CR LF would become two line ends.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lignes = normal.split(u'\n');
    if (lignes.isEmpty() || !lignes[0].startsWith(Entete + Separateur)) return false;
    Statistiques lu;
    // These pointers lead into lu, which therefore stays where it is until every line has been
    // read.
    std::vector<ChampDefi> champsDefi;
    for (int m = 0; m < NbJeux; ++m)
        for (const ChampDefi& c : ChampsDefi(lu.Defis[m], m))
            champsDefi.push_back(c);
    for (const QString& ligne : lignes) {
        const qsizetype sep = ligne.indexOf(Separateur);
        if (sep < 0) continue;
        const QString cle = ligne.left(sep);
        const QString valeur = ligne.mid(sep + Separateur.size()).trimmed();
        // Keys whose values are not plain integers are handled before the numeric conversion
        // below, which would discard them. A word other than True or False leaves the field's
        // initial value.
        if (cle == QStringLiteral("Temps Complet SauveAuto")) {
            if (valeur == QStringLiteral("True") || valeur == QStringLiteral("False"))
                lu.TempsCompletSauveAuto = valeur == QStringLiteral("True");
            continue;
        }
        if (cle == QStringLiteral("Aidee SauveAuto")) {
            if (valeur == QStringLiteral("True") || valeur == QStringLiteral("False"))
                lu.AideeSauveAuto = valeur == QStringLiteral("True");
            continue;
        }
        if (cle == QStringLiteral("Empreinte SauveAuto")) {
            static const QRegularExpression forme(QStringLiteral("^[0-9a-f]{16}$"));
            if (forme.match(valeur).hasMatch())
                lu.EmpreinteSauveAuto = valeur.toULongLong(nullptr, 16);
            continue;
        }
        if (cle == QStringLiteral("Jour SauveAuto")) {
            lu.JourSauveAuto = LitAAAAMMJJ(valeur);
            continue;
        }
        if (cle == QStringLiteral("Jour Joue SauveAuto")) {
            lu.JoueLeSauveAuto = LitAAAAMMJJ(valeur);
            continue;
        }
        static const QRegularExpression formeVu(QStringLiteral("^Defi Vu ([0-9]) ([0-9a-f]{16})$"));
        if (const QRegularExpressionMatch v = formeVu.match(cle); v.hasMatch()) {
            const int m = v.captured(1).toInt();
            bool ok = false;
            const uint64_t empreinte = v.captured(2).toULongLong(&ok, 16);
            const bool recherche = valeur == QStringLiteral("Recherche");
            // The pattern lets game digits up to 9 through, so the bound is checked before Defis
            // is indexed. A value that is neither word adds nothing.
            if (m < NbJeux && ok && (recherche || valeur == QStringLiteral("Gagne")))
                lu.Defis[m].NoteVu(empreinte, recherche);
            continue;
        }
        // This catches won days alone: "Defi Jour 1 Serie" does not have the date form and goes on
        // to the table of figures.
        static const QRegularExpression formeJourGagne(
            QStringLiteral("^Defi Jour ([0-9]) ([0-9]{4}-[0-9]{2}-[0-9]{2})$"));
        if (const QRegularExpressionMatch j = formeJourGagne.match(cle); j.hasMatch()) {
            const int m = j.captured(1).toInt();
            const int64_t jour = LitJour(j.captured(2));
            bool ok = false;
            const qlonglong ms = valeur.toLongLong(&ok);
            // A time of -1 is let in, as in the table of figures. A day given twice keeps the
            // later line's time.
            if (m < NbJeux && jour != RecordsDefi::AucunJour && ok && ms >= -1)
                lu.Defis[m].Jours[jour] = ms;
            continue;
        }
        if (cle.startsWith(QStringLiteral("Defi Jour ")) &&
            cle.endsWith(QStringLiteral(" Dernier Jour"))) {
            const int64_t jour = LitJour(valeur);
            for (int m = 0; m < NbJeux; ++m)
                if (cle == CleDernierJour(m) && jour != RecordsDefi::AucunJour)
                    lu.Defis[m].DernierJour = jour;
            continue;
        }
        bool ok = false;
        const qlonglong n = valeur.toLongLong(&ok);
        // A figure is never negative, but a best time may be -1 (no win yet).
        if (!ok || n < -1) continue;
        if (cle == QStringLiteral("Temps SauveAuto")) {
            if (n >= 0 && n < RecordsJeu::TempsMaxMs) lu.TempsSauveAuto = n;
            continue;
        }
        for (const ChampDefi& c : champsDefi)
            if (cle == c.Nom && (n >= 0 || c.Temps)) *c.Valeur = n;
        for (int m = 0; m < NbJeux; ++m) {
            for (int i = 0; i < int(std::size(NomsChamps)); ++i) {
                if (cle != QStringLiteral("Jeu %1 %2").arg(m).arg(QLatin1String(NomsChamps[i])))
                    continue;
                int16_t* court = nullptr;
                int64_t* v = Champ(lu.Jeux[m], i, court);
                if (v != nullptr) {
                    // Index 3 is MeilleurTempsMs, the one figure of this group that may be -1.
                    // PlusHaut is held to 0 to 100 before its cast to 16 bits, so 70000 is ignored
                    // rather than wrapped to 4464.
                    if (n >= 0 || i == 3) *v = n;
                } else if (n >= 0 && n <= 100) {
                    *court = static_cast<int16_t>(n);
                }
            }
        }
    }
    for (int m = 0; m < NbJeux; ++m)
        lu.Jeux[m] = RecordsJeu::Controle(lu.Jeux[m], Modes::Cote(Modes::Tous[m]) *
                                                          Modes::Cote(Modes::Tous[m]));
    for (RecordsDefi& d : lu.Defis)
        d = RecordsDefi::Controle(d, aujourdhui);
    // A day played on without the day itself means nothing.
    if (lu.JourSauveAuto == 0) lu.JoueLeSauveAuto = 0;
    s = lu;
    return true;
}

bool Statistiques::Charge(Statistiques& s, QString* raison, std::optional<JourDefi> aujourdhui) {
    if (!aujourdhui) {
        const QDate d = QDate::currentDate();
        aujourdhui = JourDefi{d.year(), d.month(), d.day()};
    }
    // Emptied before any return, so that s holds no earlier figures whichever way this ends.
    s = Statistiques{};
    const QString chemin = Chemin();
    if (chemin.isEmpty()) return true;
    const QFileInfo fi(chemin);
    // A dangling link does not exist for the first test; the second sends it on to the reading
    // instead of counting it as a missing file.
    if (!fi.exists() && !fi.isSymLink()) return true;
    QByteArray octets;
    QString pourquoi;
    if (Fncts::LitFichierBorne(chemin, TailleMax, octets, &pourquoi)) {
        if (Lit(QString::fromUtf8(octets), s, *aujourdhui)) return true;
        // The file could be read but is not a records file, so there is no reading error to pass
        // on and raison becomes empty.
        pourquoi.clear();
    }
    // Set aside rather than overwritten: the player may still want what it held, and so what
    // an earlier one held.
    QString aCote = chemin + QStringLiteral(".cassé");
    // The first free name is taken: .cassé, then .cassé-2, .cassé-3 and so on. Dangling links
    // count as taken.
    for (int n = 2; QFileInfo(aCote).exists() || QFileInfo(aCote).isSymLink(); ++n)
        aCote = chemin + QStringLiteral(".cassé-%1").arg(n);
    QFile::rename(chemin, aCote);
    if (raison != nullptr) *raison = pourquoi;
    return false;
}

bool Statistiques::Sauve() const {
    const QString chemin = Chemin();
    if (chemin.isEmpty()) return false;
    return Fncts::EcritFichierSur(chemin, Ecrit().toUtf8());
}
