#pragma once

#include <QImage>
#include <QString>
#include <array>

// A picture shipped beside the program in three resolutions: "Nom.png", "Nom@2x.png" and
// "Nom@3x.png" in the resources folder. Loaded once, kept for the run; the variant that suits
// the screen is chosen at each paint.
class ImageMultiRes {
  public:
    explicit ImageMultiRes(const QString& nom);

    // The variant for the screen's pixel ratio, else a finer one, else a coarser one; its pixel
    // ratio is set so that it draws at its 1x size. A null image when no file could be read.
    const QImage& Pour(qreal pixelRatio) const;

  private:
    std::array<QImage, 3> Variantes; // 1x, 2x, 3x
};
