#pragma once

#include <cstdint>

// What a mode change does outside the board: the window marks the mode item, sets its title
// and recomposes the background.
class VueModeJeu {
  public:
    virtual ~VueModeJeu() = default;
    virtual void CocheModeJeu(int16_t mode) = 0;
    virtual void TitreModeJeu(int16_t mode) = 0;
    virtual void ComposeFond() = 0;
};
