/*
 * Holds three state flags that start out false, and helpers that return at once: the beep, pause
 * and alert do nothing, while Naff and NrmStgEnc hand their text back unchanged.
 */
#include "Fncts.h"
namespace Fncts {
bool DrapMenu = false;
bool DrapDiagBox = false;
bool AinitProg = false;
void BeepNbT(int16_t) {}
void Pause(uint16_t, bool) {}
void AlerteDev(const QString&) {}
int64_t Ticks() { return 0; }
double Microsecondes() { return 0; }
void DefinitBip(std::function<void()>) {}
void DefinitAlerte(std::function<void(const QString&)>) {}
QString FracTexte(const QString&, int16_t) { return {}; }
QString Naff(const QString& texte, bool, bool) { return texte; }
QString NrmStgEnc(const QString& texte, uint32_t) { return texte; }
QString IdentifiantAppli() { return {}; }
}  // namespace Fncts
