#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C) become a call on
// the UI thread, so that the program closes through its own closing sequence instead of dying
// with the game unsaved. The handler only writes a byte into a pipe (async-signal-safe); a socket
// notifier on the UI thread reads it and calls recu.
class SignauxFin : public QObject {
  public:
    // UI thread; one at a time.
    explicit SignauxFin(std::function<void()> recu, QObject* parent = nullptr);
    ~SignauxFin() override;

  private:
    static void Gestionnaire(int signal);
    void Lit();

    std::function<void()> Recu;
    QSocketNotifier* Notificateur = nullptr;
};
