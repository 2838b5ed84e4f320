/*
 * Converts the preferences between their text and a ValeursPrefs, without touching a file. Lit
 * cuts the text with Lignes and hands each line to AppliqueLigne, which sets one value or leaves v
 * alone; what the caller put in v beforehand therefore serves as the defaults. Numbers pass
 * through Nombre, which clamps to 32 bits, and are then narrowed to the setting's type. Ecrit goes
 * the other way, pairing two parallel lists and then adding the later settings.
 */
#include "TextePrefs.h"

#include <QStringList>
#include <iterator>
#include <limits>
#include <string>

namespace TextePrefs {

namespace {

constexpr char16_t FormatDate[] = u"yyyy-MM-dd HH:mm:ss";

// The hints' shapes: a line appended after the 17 first ones, written last.
constexpr char16_t CleFormes[] = u"Formes";
constexpr char16_t CleAnimations[] = u"Animations";
constexpr char16_t CleCouleurs[] = u"Couleurs";
// The values of "Couleurs", by palette.
constexpr const char16_t* NomsCouleurs[] = {u"Standard", u"Daltonisme"};

// ASCII digits only: Nombre subtracts '0' from what passes, which would misread the digits of
// other scripts.
bool Chiffre(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool EstCle(QStringView cle, QStringView nom) {
    return cle.compare(nom, Qt::CaseInsensitive) == 0;
}

// Anything but the word True, whatever its case, is false: "1" and an empty value too.
bool Booleen(QStringView valeur) {
    return valeur.compare(u"True", Qt::CaseInsensitive) == 0;
}

// The field number no (from 0) of a position cut at ","; empty when missing.
QStringView Champ(QStringView valeur, int no) {
    // For field 1 of "10,20,300" the loop leaves debut at 3, the next comma is at 5 and "20" comes
    // out. The last field has no comma after it, and the length -1 takes the rest.
    qsizetype debut = 0;
    for (int i = 0; i < no; ++i) {
        const qsizetype virgule = valeur.indexOf(u',', debut);
        if (virgule < 0) return {};
        debut = virgule + 1;
    }
    const qsizetype fin = valeur.indexOf(u',', debut);
    return valeur.mid(debut, fin < 0 ? -1 : fin - debut);
}

// moveTo shifts the corner and keeps the size, so the width and height that the other Position
// writes are not taken back. Casting 70000 to 16 bits gives 4464; a missing field gives 0.
void Position(QStringView valeur, QRect& fenetre) {
    // Only the low 16 bits are kept, as for every 16-bit setting.
    fenetre.moveTo(static_cast<int16_t>(Nombre(Champ(valeur, 0))),
                   static_cast<int16_t>(Nombre(Champ(valeur, 1))));
}

QString Position(const QRect& r) {
    return QString::number(r.x()) + u',' + QString::number(r.y()) + u',' +
           QString::number(r.width()) + u',' + QString::number(r.height());
}

} // namespace

// The lines are views into texte, whose characters must outlive them. LF, CR and CR LF each end
// one line, an empty line between two ends is kept, and a final end adds none: "a\r\n\nb" gives
// "a", "" and "b".
QList<QStringView> Lignes(QStringView texte) {
    QList<QStringView> lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != u'\n' && c != u'\r') continue;
        lignes.append(texte.mid(debut, i - debut));
        if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    if (debut < n) lignes.append(texte.mid(debut));
    return lignes;
}

// Reads the number at the start, cuts it toward zero and clamps it to 32 bits; what follows it is
// ignored. "-12.9e1x" collects 129 with two digits before the point, the exponent makes that
// three, and the result is -129.
int32_t Nombre(QStringView t) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    bool negatif = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        negatif = t[i] == u'-';
        ++i;
    }
    // The digits without their leading zeros, and how many of them stand before the decimal
    // point: the truncation is then exact, with no rounding of a binary real in the way.
    std::string chiffres;
    int64_t avantPoint = 0;
    bool unChiffre = false;
    for (; i < n && Chiffre(t[i]); ++i) {
        unChiffre = true;
        if (chiffres.empty() && t[i] == u'0') continue;
        chiffres += static_cast<char>(t[i].unicode());
        ++avantPoint;
    }
    if (i < n && t[i] == u'.') {
        for (++i; i < n && Chiffre(t[i]); ++i) {
            unChiffre = true;
            if (chiffres.empty() && t[i] == u'0') {
                // A zero after the point with no digit kept yet moves the point left: "0.05e3"
                // keeps 5 with avantPoint at -1, the exponent raises it to 2, and the missing
                // digit is filled with 0, giving 50.
                --avantPoint;
                continue;
            }
            chiffres += static_cast<char>(t[i].unicode());
        }
    }
    if (!unChiffre || chiffres.empty()) return 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegatif = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) {
            expNegatif = t[j] == u'-';
            ++j;
        }
        int64_t exposant = 0;
        for (; j < n && Chiffre(t[j]); ++j) {
            // Far beyond any 32-bit value either way; the cap keeps the sum from overflowing.
            if (exposant < 1'000'000'000) exposant = exposant * 10 + (t[j].unicode() - u'0');
        }
        // An e with no digit after it, as in "5e" or "5e+", changes nothing.
        if (j > i + 1 && Chiffre(t[j - 1])) avantPoint += expNegatif ? -exposant : exposant;
    }
    if (avantPoint <= 0) return 0;

    // 2^31 is one more than the largest int32_t and exactly the magnitude of the smallest, so one
    // comparison serves both signs.
    constexpr int64_t limite = int64_t{1} << 31;
    int64_t valeur = 0;
    if (avantPoint > 10) {
        valeur = limite; // at least 10^10: beyond the range
    } else {
        for (int64_t k = 0; k < avantPoint; ++k) {
            const int64_t c = k < static_cast<int64_t>(chiffres.size()) ? chiffres[k] - '0' : 0;
            valeur = valeur * 10 + c;
        }
    }
    if (negatif)
        return valeur >= limite ? std::numeric_limits<int32_t>::min()
                                : static_cast<int32_t>(-valeur);
    return valeur >= limite ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(valeur);
}

// False means no separator or an unknown key. A known key returns true even when its value is
// refused and v keeps what it had.
bool AppliqueLigne(QStringView ligne, ValeursPrefs& v) {
    const qsizetype sep = ligne.indexOf(QStringView(Separateur));
    if (sep < 0) return false;
    const QStringView cle = ligne.left(sep);
    const QStringView valeur = ligne.mid(sep + QStringView(Separateur).size());

    if (EstCle(cle, u"Date Launch")) {
        const QDateTime d = QDateTime::fromString(valeur.toString(), FormatDate);
        if (d.isValid()) v.DateLaunch = d;
    } else if (EstCle(cle, u"Deja Envoye Don 02")) {
        v.DejaDonne = Booleen(valeur);
    } else if (EstCle(cle, u"Auto Check Update")) {
        v.AutoCheckUpdt = Booleen(valeur);
    } else if (EstCle(cle, u"Partie en cours")) {
        v.PartieEnCours = valeur.toString();
    } else if (EstCle(cle, u"AffPref")) {
        v.AffPref = Booleen(valeur);
    } else if (EstCle(cle, u"TpsCalcul")) {
        v.TpsCalcul = static_cast<uint16_t>(Nombre(valeur));
    } else if (EstCle(cle, u"AffNbDir")) {
        v.AffNbDir = Booleen(valeur);
    } else if (EstCle(cle, u"Vol")) {
        v.VolSons = static_cast<uint8_t>(Nombre(valeur));
    } else if (EstCle(cle, u"Transp")) {
        v.Transp = static_cast<uint8_t>(Nombre(valeur));
    } else if (EstCle(cle, u"Aide")) {
        // The range is tested at 16 bits, before narrowing to 8: 257 is refused instead of
        // becoming 1.
        const auto aide = static_cast<int16_t>(Nombre(valeur));
        if (aide >= 0 && aide <= 3) v.Aide = static_cast<uint8_t>(aide);
    } else if (EstCle(cle, u"OuvPart")) {
        v.SauvPart = Booleen(valeur);
    } else if (EstCle(cle, u"DiagAlert")) {
        v.DiagAlert = Booleen(valeur);
    } else if (EstCle(cle, u"TouchMagic")) {
        v.N_Magic = static_cast<int16_t>(Nombre(valeur));
    } else if (EstCle(cle, u"Fenetre Jeu")) {
        Position(valeur, v.FenetreJeu);
    } else if (EstCle(cle, u"Fenetre Pref")) {
        Position(valeur, v.FenetrePref);
    } else if (EstCle(cle, u"Taille Jeu")) {
        // A size no screen has is no size: the window keeps its first one.
        const int w = Nombre(Champ(valeur, 0)), h = Nombre(Champ(valeur, 1));
        if (w > 0 && h > 0 && w <= 32767 && h <= 32767) v.TailleJeu = QSize(w, h);
    } else if (EstCle(cle, u"Chemin")) {
        v.AffChemin = Booleen(valeur);
    } else if (EstCle(cle, u"Langue")) {
        // "Auto", which Ecrit writes for an empty code, matches neither and so comes back as
        // empty.
        const QString code = valeur.toString().toLower();
        v.Langue = code == u"fr" || code == u"en" ? code : QString();
    } else if (EstCle(cle, CleFormes)) {
        v.AffFormes = Booleen(valeur);
    } else if (EstCle(cle, CleAnimations)) {
        v.Animations = Booleen(valeur);
    } else if (EstCle(cle, CleCouleurs)) {
        // As for the language: a name not known is the default.
        v.Couleurs = 0;
        for (uint8_t i = 0; i < std::size(NomsCouleurs); ++i)
            if (EstCle(valeur, NomsCouleurs[i])) v.Couleurs = i;
    } else {
        return false;
    }
    return true;
}

void Lit(QStringView texte, ValeursPrefs& v) {
    // A byte-order mark left by an editor would otherwise hide the first key.
    if (texte.startsWith(QChar(0xFEFF))) texte = texte.mid(1);
    // Lines are applied in order, so a later line can replace the value an earlier one gave to the
    // same key.
    for (const QStringView ligne : Lignes(texte))
        AppliqueLigne(ligne, v);
}

QString Ecrit(const ValeursPrefs& v) {
    const auto booleen = [](bool b) {
        return b ? QStringLiteral("True") : QStringLiteral("False");
    };
    // A line break in the path would cut the line in two, and the rest could be read as another
    // setting; such a path is dropped.
    QString partie = v.PartieEnCours;
    if (partie.contains(u'\n') || partie.contains(u'\r')) partie.clear();

    // Entry i goes with cles[i], so the two lists must grow together and in the same order. An
    // invalid date or size is written empty, and AppliqueLigne then leaves the reader's value
    // alone.
    const QStringList valeurs{
        v.DateLaunch.isValid() ? v.DateLaunch.toLocalTime().toString(FormatDate) : QString(),
        booleen(v.DejaDonne),
        booleen(v.AutoCheckUpdt),
        partie,
        booleen(v.AffPref),
        QString::number(v.TpsCalcul),
        booleen(v.AffNbDir),
        QString::number(v.VolSons),
        QString::number(v.Transp),
        QString::number(v.Aide),
        booleen(v.SauvPart),
        booleen(v.DiagAlert),
        QString::number(v.N_Magic),
        Position(v.FenetreJeu),
        Position(v.FenetrePref),
        v.TailleJeu.isValid()
            ? QString::number(v.TailleJeu.width()) + u',' + QString::number(v.TailleJeu.height())
            : QString(),
        booleen(v.AffChemin),
        v.Langue.isEmpty() ? QStringLiteral("Auto") : v.Langue,
    };
    static const char16_t* const cles[] = {
        u"Date Launch",
        u"Deja Envoye Don 02",
        u"Auto Check Update",
        u"Partie en cours",
        u"AffPref",
        u"TpsCalcul",
        u"AffNbDir",
        u"Vol",
        u"Transp",
        u"Aide",
        u"OuvPart",
        u"DiagAlert",
        u"TouchMagic",
        u"Fenetre Jeu",
        u"Fenetre Pref",
        u"Taille Jeu",
        u"Chemin",
        u"Langue",
    };
    static_assert(std::size(cles) == 18);
    QString texte;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        texte += QStringView(cles[i]);
        texte += QStringView(Separateur);
        texte += valeurs[i];
        texte += QLatin1String(FinDeLigne);
    }
    texte += QStringView(CleFormes);
    texte += QStringView(Separateur);
    texte += booleen(v.AffFormes);
    texte += QLatin1String(FinDeLigne);
    texte += QStringView(CleAnimations);
    texte += QStringView(Separateur);
    texte += booleen(v.Animations);
    texte += QLatin1String(FinDeLigne);
    texte += QStringView(CleCouleurs);
    texte += QStringView(Separateur);
    // A number past the table is written as Standard, which keeps the index within bounds.
    texte += QStringView(NomsCouleurs[v.Couleurs < std::size(NomsCouleurs) ? v.Couleurs : 0]);
    texte += QLatin1String(FinDeLigne);
    return texte;
}

} // namespace TextePrefs
