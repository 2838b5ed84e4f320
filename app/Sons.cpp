/*
 * Plays nothing: the sounds are null pointers, playback, volume and player settings are ignored,
 * and the resource folder comes back as an empty string.
 */
#include "Sons.h"
Son* Sons::Beep3() { return nullptr; }
Son* Sons::Bop() { return nullptr; }
Son* Sons::Bris_de_verre() { return nullptr; }
Son* Sons::Carillon() { return nullptr; }
Son* Sons::Diapo() { return nullptr; }
Son* Sons::SonCarte2() { return nullptr; }
Son* Sons::Zoum() { return nullptr; }
void Sons::PlayT(Son*, bool, const std::function<bool()>&) {}
void Sons::DefinitVolume(int) {}
void Sons::DefinitLecteur(LecteurSons*) {}
QString Sons::DossierRessources() { return {}; }
