#include "Son.h"

#include <QFile>
#include <QtEndian>
#include <utility>

Son::Son(QString n, QString c, int d) : nom(std::move(n)), chemin(std::move(c)), dureeMs(d) {}

Son* Son::Charge(const QString& nom, const QString& chemin) {
    const int duree = DureeFichierMs(chemin);
    return duree < 0 ? nullptr : new Son(nom, chemin, duree);
}

int Son::DureeFichierMs(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return -1;
    const qint64 taille = fichier.size();
    char entete[12];
    if (fichier.read(entete, 12) != 12 || qstrncmp(entete, "RIFF", 4) != 0 ||
        qstrncmp(entete + 8, "WAVE", 4) != 0)
        return -1;

    quint32 octetsParSeconde = 0;
    quint16 format = 0;
    bool fmtVu = false;
    // Walk the chunks up to "data"; its size (bounded by what the file really holds) and the
    // byte rate of "fmt " give the length.
    while (fichier.pos() + 8 <= taille) {
        char bloc[8];
        if (fichier.read(bloc, 8) != 8) return -1;
        const quint32 tailleBloc = qFromLittleEndian<quint32>(bloc + 4);
        const qint64 debut = fichier.pos();
        if (qstrncmp(bloc, "fmt ", 4) == 0) {
            char fmt[16];
            if (tailleBloc < 16 || fichier.read(fmt, 16) != 16) return -1;
            format = qFromLittleEndian<quint16>(fmt);
            octetsParSeconde = qFromLittleEndian<quint32>(fmt + 8);
            fmtVu = true;
        } else if (qstrncmp(bloc, "data", 4) == 0) {
            // 1 = PCM, 0xFFFE = extensible (PCM in practice for the players we use).
            if (!fmtVu || octetsParSeconde == 0 || (format != 1 && format != 0xFFFE)) return -1;
            const qint64 donnees = std::min<qint64>(tailleBloc, taille - debut);
            return int(donnees * 1000 / octetsParSeconde);
        }
        // Chunks are padded to an even size.
        if (!fichier.seek(debut + qint64(tailleBloc) + (tailleBloc & 1))) return -1;
    }
    return -1;
}
