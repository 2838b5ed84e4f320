#pragma once

#include <deque>
#include <functional>
#include <mutex>

// A queue of actions for one thread, the one that runs them: any thread queues an action under
// our own mutex and the reader's event loop is woken through a pipe, which it watches with a
// socket notifier on Descripteur(). The sender never blocks on the reader, and the whole hand-over
// is a std::mutex and a pipe, which ThreadSanitizer follows (Qt's posted events and queued calls
// are invisible to it). The relay to the UI thread and the sound thread both use it.
class FileReveil {
  public:
    FileReveil();
    ~FileReveil();
    FileReveil(const FileReveil&) = delete;
    FileReveil& operator=(const FileReveil&) = delete;

    // False when no pipe could be had: nothing can be queued then.
    bool Valide() const { return ecriture >= 0; }
    // The end of the pipe the reader watches.
    int Descripteur() const { return lecture; }

    // Any thread: queues action. proprietaire names whose request it is, so that Oublie can
    // drop it (nullptr: nobody's). False, the action dropped, without a pipe.
    bool Envoie(const void* proprietaire, std::function<void()> action);
    // Drops the requests of proprietaire not run yet; they are destroyed outside the lock.
    void Oublie(const void* proprietaire);
    // The reader's thread, when woken: runs the queued actions in their order of arrival.
    void Vide();

  private:
    struct Demande {
        const void* proprietaire = nullptr;
        std::function<void()> action;
    };
    // Under verrou: asks the reader to come and run the queue.
    void Reveille();

    int lecture = -1;
    int ecriture = -1;
    std::mutex verrou; // guards attente
    std::deque<Demande> attente;
};
