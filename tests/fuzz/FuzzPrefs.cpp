// libFuzzer on the preferences reader. Any bytes may come in as the file; whatever values they
// give must be written as 21 lines that read back to the same values, and a second writing must
// give the same text, or the fuzzer stops.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "TextePrefs.h"

namespace {

[[noreturn]] void Echec(const char* quoi, const QString& detail) {
    std::fprintf(stderr, "fuzz_prefs : %s\n%s\n", quoi, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QString texte =
        QString::fromUtf8(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    ValeursPrefs v;
    TextePrefs::Lit(texte, v);
    if (v.Aide > 3) Echec("niveau d'aide hors de 0..3", texte);

    const QString ecrit = TextePrefs::Ecrit(v);
    if (TextePrefs::Lignes(ecrit).size() != 21 || !ecrit.endsWith(u'\n'))
        Echec("le texte écrit n'a pas 21 lignes", ecrit);

    ValeursPrefs relu;
    relu.Aide = 0;
    relu.AffPref = true;
    TextePrefs::Lit(ecrit, relu);
    // Every line is written, so nothing of the starting values may remain.
    if (TextePrefs::Ecrit(relu) != ecrit) Echec("la deuxième écriture diffère", ecrit);
    return 0;
}
