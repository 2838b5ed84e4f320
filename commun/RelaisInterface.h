#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

class QSocketNotifier;

// The one way from a worker thread to the UI thread: a frame is ready, a count to show, the
// end of a worker, a developer alert, a sound to play. A request is a small action queued under
// our own mutex; the UI thread is woken through a pipe watched by a socket notifier and runs the
// actions in their order of arrival. The worker never blocks on the UI thread (which may itself
// be waiting for that worker to end), and the whole hand-over is made of a std::mutex and a
// pipe, which ThreadSanitizer follows (Qt's own posted events are invisible to it).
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
    struct Demande {
        const void* proprietaire;
        std::function<void()> action;
    };
    RelaisInterface(QObject* parent, int lecture, int ecriture);
    void Vide();
    // Any thread, under Verrou: asks the UI thread to come and run the queue.
    void Reveille();

    int lecture;
    int ecriture;
    QSocketNotifier* notificateur;

    static std::mutex Verrou; // guards Instance and Attente
    static RelaisInterface* Instance;
    static std::deque<Demande> Attente;
};
