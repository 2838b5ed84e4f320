#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>

class QSocketNotifier;
class Son;

// Hands the sounds asked for by worker threads over to the UI thread without ever blocking the
// worker: the UI thread may itself be waiting for that worker to end.
// The request travels in our own locked queue and the UI thread is woken through a pipe watched
// by a socket notifier; nothing the worker made is ever freed by Qt on the UI thread, which keeps
// the hand-over clean under ThreadSanitizer (Qt's own queues are invisible to it).
class RelaisSons : public QObject {
  public:
    // UI thread, once the application object exists; traite is then called on the UI thread
    // for every request.
    static void Installe(std::function<void(Son*)> traite);
    // Any thread. False when no relay exists (no application object, or it is gone).
    static bool Envoie(Son* son);

    ~RelaisSons() override;

  private:
    RelaisSons(QObject* parent, std::function<void(Son*)> traite, int lecture, int ecriture);
    void Vide();

    std::function<void(Son*)> traite;
    int lecture;
    int ecriture;
    QSocketNotifier* notificateur;

    static std::mutex Verrou; // guards Instance and Attente
    static RelaisSons* Instance;
    static std::deque<Son*> Attente;
};
