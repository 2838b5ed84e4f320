/*
 * Loads up to three resolutions of a picture at construction, then picks among them in memory.
 */
#include "ImageMultiRes.h"

#include <algorithm>
#include <cmath>

#include "Sons.h"

ImageMultiRes::ImageMultiRes(const QString& nom) {
    const QString base = Sons::DossierRessources() + u'/' + nom;
    for (int i = 0; i < 3; ++i) {
        const QString suffixe = i == 0 ? QString() : QStringLiteral("@%1x").arg(i + 1);
        QImage image(base + suffixe + QStringLiteral(".png"));
        if (!image.isNull()) image.setDevicePixelRatio(i + 1);
        Variantes[size_t(i)] = image;
    }
}

const QImage& ImageMultiRes::Pour(qreal pixelRatio) const {
    // The 0.01 absorbs rounding: 2.005 still asks for 2x, while 1.25 goes up to 2x.
    const int voulu = std::clamp(static_cast<int>(std::ceil(pixelRatio - 0.01)), 1, 3);
    for (int i = voulu - 1; i < 3; ++i)
        if (!Variantes[size_t(i)].isNull()) return Variantes[size_t(i)];
    // When 1x was wanted this starts at -1 and does nothing.
    for (int i = voulu - 2; i >= 0; --i)
        if (!Variantes[size_t(i)].isNull()) return Variantes[size_t(i)];
    return Variantes[0];
}
