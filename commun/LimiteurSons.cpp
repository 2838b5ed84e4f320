/*
 * Lets a count of started sounds drain by one every twelve ticks since the last accepted start,
 * refusing at fifty.
 */
#include "LimiteurSons.h"

#include <algorithm>

bool LimiteurSons::Accepte(int64_t maintenant) {
    const int64_t periodes = std::max<int64_t>(0, (maintenant - dernierDepart) / TicksParPeriode);
    nbJoues = int16_t(std::max<int64_t>(0, nbJoues - periodes));
    if (nbJoues >= NbMax) return false;
    dernierDepart = maintenant;
    ++nbJoues;
    return true;
}

void LimiteurSons::Repousse() {
    dernierDepart += Recul;
}
