#include <gtest/gtest.h>

#include "Plateau.h"

TEST(Regles, PlateauVideEtoile) {
    Plateau p;
    p.ChgtModeJeu(0);
    p.InitCarre(true);
    p.CptNbreDir();
    EXPECT_EQ(p.NbreDir(0, 0), 3);
}
