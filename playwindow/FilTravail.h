#pragma once

#include <QImage>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// One worker thread of the main window and the hand-over of its frames.
//
// The worker draws a frame into a picture of its own and hands it over under the mutex; it then
// waits until the UI thread has taken it, or until its stop flag is raised (the UI thread wakes
// it after raising the flag). The UI thread takes a frame by swapping it with its screen
// picture, so the screen picture only ever holds finished frames and no picture is touched by
// two threads at a time. Nothing else passes between the threads here.
//
// A worker that must not wait for the screen (a search without the magic key) asks first
// whether the screen can show a new frame (EcranPret): not while a frame handed over waits to be
// taken or painted, nor within one screen refresh of the last paint. It then hands its frame over
// without waiting (LivreImage).
class FilTravail {
  public:
    FilTravail() = default;
    FilTravail(const FilTravail&) = delete;
    FilTravail& operator=(const FilTravail&) = delete;
    // The owner stops the worker (its stop flag, then Reveille) before it is destroyed.
    ~FilTravail();

    // --- UI thread ---------------------------------------------------------------------
    // Starts corps on a new thread; the previous run must have been joined (Actif false).
    void Lance(std::function<void()> corps);
    // Started and not joined yet (it may have finished its body already).
    bool Actif() const { return Fil.joinable(); }
    // The body has returned (join will not wait).
    bool Fini();
    // Takes the pending frame, if any, into ecran (swapped) and lets the worker go on.
    bool PrendImage(QImage& ecran);
    // The screen has painted what was taken; nsMaintenant on the steady clock.
    void ImagePeinte(int64_t nsMaintenant);
    // Wakes the worker if it waits on a frame, so that it reads its stop flag again.
    void Reveille();
    // Until the body has returned, serves the frames it hands over (into ecran, then montre()),
    // waiting on the condition between two; then joins. Processes no event.
    void AttendFin(QImage& ecran, const std::function<void()>& montre);

    // --- worker --------------------------------------------------------------------------
    // Hands over the frame in tampon (tampon gets a spare picture back), calls signale() to have
    // the UI thread told, and waits until the UI thread has taken the frame, or at once when
    // arret() is true. A frame still pending from before is replaced: only the latest is worth
    // showing.
    void RemetImage(QImage& tampon, const std::function<void()>& signale,
                    const std::function<bool()>& arret);
    // The screen can show a new frame now: none waits to be taken or painted, and the last one
    // was painted at least nsPeriode ago (the steady clock's nsMaintenant).
    bool EcranPret(int64_t nsMaintenant, int64_t nsPeriode);
    // Hands the frame over as RemetImage does, without waiting for the UI thread.
    void LivreImage(QImage& tampon, const std::function<void()>& signale);

  private:
    std::thread Fil;
    std::mutex M;
    std::condition_variable Cv;
    QImage Livree;      // the frame handed over, while Prete
    bool Prete = false; // a frame waits to be taken
    bool CorpsFini = true;
    bool APeindre = false;            // a frame taken waits for the screen's paint
    int64_t NsPeinte = INT64_MIN / 2; // when the screen last painted a frame of this worker
};
