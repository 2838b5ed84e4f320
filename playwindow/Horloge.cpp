/*
 * The default clocks forward to Fncts and keep no state.
 */
#include "Horloge.h"

#include "Fncts.h"

int64_t Horloge::Ticks() {
    return Fncts::Ticks();
}

double Horloge::Microsecondes() {
    return Fncts::Microsecondes();
}
