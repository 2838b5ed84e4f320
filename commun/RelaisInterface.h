#pragma once

#include <QObject>
#include <functional>
#include <mutex>

#include "FileReveil.h"

class QSocketNotifier;

// The one way from a worker thread to the UI thread: a frame is ready, a count to show, the
// end of a worker, a developer alert, a sound to play. A request is a small action in a
// FileReveil that the UI thread runs in its order of arrival. The worker never blocks on the UI
// thread (which may itself be waiting for that worker to end).
class RelaisInterface : public QObject {
  public:
    // UI thread, once the application object exists (done at its creation).
    static void Installe();
    // Any thread: queues action for the UI thread. proprietaire names whose request it is, so
    // that Oublie can drop it (nullptr: nobody's, never dropped). False when no relay exists
    // (no application object, or it is gone): the action is then dropped.
    static bool Envoie(const void* proprietaire, std::function<void()> action);
    // UI thread: drops the requests of proprietaire not run yet (it is going away).
    static void Oublie(const void* proprietaire);

    // A member of an object whose requests travel through the relay: when the object goes
    // away (its workers joined), its requests not run yet go with it.
    class Garde {
      public:
        explicit Garde(const void* proprietaire) : proprietaire(proprietaire) {}
        Garde(const Garde&) = delete;
        Garde& operator=(const Garde&) = delete;
        ~Garde() { Oublie(proprietaire); }

      private:
        const void* proprietaire;
    };

    ~RelaisInterface() override;

  private:
    explicit RelaisInterface(QObject* parent);

    FileReveil File;
    QSocketNotifier* notificateur = nullptr;

    static std::mutex Verrou; // guards Instance
    static RelaisInterface* Instance;
};
